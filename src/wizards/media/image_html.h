#pragma once

#include "tags/insertion_value.h"
#include "wizards/element_reading.h"

#include <QString>

// The fields of the image wizard frmImage, each holding the text of its control (named in the
// comment).
struct ImageFields {
    QString picturePrefix; // lstURL: written in front of the file name, e.g. "immagini/"
    QString pictureName;   // txtNomeFile: the picture's file name
    QString width;         // txtWidth
    QString height;        // txtHeigth
    QString align;         // lstAlign
    QString hspace;        // txtHSpace
    QString vspace;        // txtVSpace
    QString border = QStringLiteral("0"); // lstBordo; written even when empty
    QString altText;       // Text2
    QString mapName;       // txtMappa: client-side map name, without "#"
    QString lowSource;     // txtLowSrc
};

// The IMG tag of OK, one line without a line break, inserted at the caret. SRC, ALT, LOWSRC and
// USEMAP values are quoted, the others are not; nothing is escaped or checked.
Insertion buildImageHtml(const ImageFields &fields);

// The attributes of that tag in the order they are written, for rewriting an IMG of the page.
AttributeTexts imageAttributes(const ImageFields &fields);
