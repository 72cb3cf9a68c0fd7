#pragma once

#include "tags/colours.h"
#include "tags/insertion_value.h"
#include "wizards/element_reading.h"

#include <QString>
#include <QtGlobal>

#include <array>

// The fields of the font wizard FrmFonte, each holding what the control named in its comment shows.
struct FontFields {
    quint32 colour = SwatchGrey;  // txtColore: the swatch's background colour, 0x00BBGGRR
    QString colourAsWritten;      // a COLOR of the page that is not "#RRGGBB", kept
    QString size;                 // cmbDimensione: typed or chosen, not validated
    QString typeface;             // lstAspetto: the selected one; empty when none is selected
    std::array<bool, 3> styles{}; // chkStile: 0 "Bold", 1 "Italic", 2 "Underlined"
};

// Whether OK acts: a colour, a size or a typeface is chosen. The style boxes do not count; while
// this is false OK does nothing and the dialog stays open.
bool fontHasChoice(const FontFields &fields);

// Builds the tags for OK: always a Wrap, the FONT element inside the B, I and U elements
// (underline outermost). The dialog calls it only when fontHasChoice holds; for other fields the
// result is still well defined (an attribute-less "<FONT  >").
Insertion buildFontHtml(const FontFields &fields);

// The attributes of the FONT tag in the order they are written, for rewriting a FONT of the
// page (the style boxes are not among them: their tags stand around the FONT element).
AttributeTexts fontAttributes(const FontFields &fields);
