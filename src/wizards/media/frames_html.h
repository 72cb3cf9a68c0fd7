#pragma once

#include "tags/colours.h"

#include <QString>
#include <QtGlobal>

#include <array>

// How the frames wizard splits the page.
enum class FrameLayout {
    Columns = 1,      // frame 1 left, frame 2 right
    Rows = 2,         // frame 1 above, frame 2 below
    TopAndColumns = 3 // frame 3 on top; frames 1 and 2 side by side below it
};

// One frame's name and source, as typed or chosen.
struct FrameSource {
    QString txtNome;
    QString txtFile;
};

// The fields of the frames wizard frmFinestre, named after its controls.
struct FramesFields {
    FrameLayout layout = FrameLayout::Columns;
    int Slider1 = 0;                 // column split: left v%, right (100 - v)%
    int Slider2 = 0;                 // row split: top v%, bottom (100 - v)%
    std::array<FrameSource, 3> frames{}; // frames[0] is frame 1
    bool Check1 = false;             // "Nascondi bordi"
    bool Check2 = false;             // "Non dimensionabile"
    bool Check3 = false;             // "Impedisci scorrimento"
    ColorRef txtColore = SwatchGrey; // border colour; the swatch grey writes none
    QString txtColoreAsWritten;      // a BORDERCOLOR of the page that is not "#RRGGBB", kept
};

// Builds the FRAMESET block for OK, every line ending in CR LF. Two-frame layouts use frames 1
// and 2 and their own slider only; the three-frame layout nests a column FRAMESET, indented by
// three blanks, under the row FRAMESET. Names and sources are written as typed, even empty.
QString BuildFramesHtml(const FramesFields &fields);
