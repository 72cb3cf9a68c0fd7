#pragma once

#include "tags/insertion_value.h"
#include "wizards/element_reading.h"

#include <QString>

// The fields of the video wizard frmAvi, named after its controls; each holds the control's text.
struct VideoFields {
    QString lstURL;          // prefix of the alternative picture
    QString txtNomeFile;     // the alternative picture's name; empty writes no SRC
    QString Combo1;          // prefix of the movie
    QString txtNomeFilmato;  // the movie's name; DYNSRC is written even when it is empty
    QString txtWidth;
    QString txtHeigth;
    QString txtHSpace;
    QString txtVSpace;
    QString lstAlign;
    QString lstBordo = QStringLiteral("0");
    QString lstStart = QStringLiteral("MOUSEOVER");
    QString lstLoop = QStringLiteral("INFINITE");
    // The user typed into the Loop box. Its initial text writes nothing, so an untouched dialog
    // gives a tag without LOOP; once typed into, a non-empty Loop text is written as LOOP.
    bool lstLoopTyped = false;
    QString Combo3;          // loop delay, the one valued attribute written without quotes
    bool chkCon = false;     // show the player's controls
};

// The IMG tag with DYNSRC of OK, followed by CR LF, inserted at the caret. Nothing is escaped or
// checked.
Insertion BuildVideoHtml(const VideoFields &fields);

// The attributes of that tag in the order they are written, for rewriting a video of the page.
AttributeTexts VideoAttributes(const VideoFields &fields);
