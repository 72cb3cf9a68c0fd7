#pragma once

#include "tags/insertion_value.h"
#include "wizards/element_reading.h"

#include <QString>

// The fields of the video wizard frmAvi, each holding the text of its control (named in the
// comment).
struct VideoFields {
    QString picturePrefix;   // lstURL: prefix of the alternative picture
    QString pictureName;     // txtNomeFile: the alternative picture's name; empty writes no SRC
    QString moviePrefix;     // Combo1: prefix of the movie
    QString movieName;       // txtNomeFilmato: the movie's name; DYNSRC is written even when empty
    QString width;           // txtWidth
    QString height;          // txtHeigth
    QString hspace;          // txtHSpace
    QString vspace;          // txtVSpace
    QString align;           // lstAlign
    QString border = QStringLiteral("0");       // lstBordo
    QString start = QStringLiteral("MOUSEOVER"); // lstStart
    QString loop = QStringLiteral("INFINITE");   // lstLoop
    // The user typed into the Loop box. Its initial text writes nothing, so an untouched dialog
    // gives a tag without LOOP; once typed into, a non-empty Loop text is written as LOOP.
    bool loopTyped = false;
    QString movieDelay;      // Combo3: loop delay, the one valued attribute written without quotes
    bool showControls = false; // chkCon: show the player's controls
};

// The IMG tag with DYNSRC of OK, followed by CR LF, inserted at the caret. Nothing is escaped or
// checked.
Insertion buildVideoHtml(const VideoFields &fields);

// The attributes of that tag in the order they are written, for rewriting a video of the page.
AttributeTexts videoAttributes(const VideoFields &fields);
