#pragma once

#include "tags/insertion_value.h"
#include "wizards/element_reading.h"

#include <QString>

// The fields of the image wizard frmImage, named after its controls; each holds the control's text.
struct ImageFields {
    QString lstURL;       // prefix written in front of the file name, e.g. "immagini/"
    QString txtNomeFile;  // the picture's file name
    QString txtWidth;
    QString txtHeigth;
    QString lstAlign;
    QString txtHSpace;
    QString txtVSpace;
    QString lstBordo = QStringLiteral("0");  // written even when empty
    QString Text2;        // alternative text
    QString txtMappa;     // client-side map name, without "#"
    QString txtLowSrc;
};

// The IMG tag of OK, one line without a line break, inserted at the caret. SRC, ALT, LOWSRC and
// USEMAP values are quoted, the others are not; nothing is escaped or checked.
Insertion BuildImageHtml(const ImageFields &fields);

// The attributes of that tag in the order they are written, for rewriting an IMG of the page.
AttributeTexts ImageAttributes(const ImageFields &fields);
