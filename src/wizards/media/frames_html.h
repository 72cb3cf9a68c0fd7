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
    QString name;   // txtNome(i)
    QString source; // txtFile(i)
};

// The fields of the frames wizard frmFinestre, each holding what the control named in its comment
// shows.
struct FramesFields {
    FrameLayout layout = FrameLayout::Columns;
    int columnSplit = 0;                 // Slider1: left v%, right (100 - v)%
    int rowSplit = 0;                    // Slider2: top v%, bottom (100 - v)%
    std::array<FrameSource, 3> frames{}; // frames[0] is frame 1
    bool hideBorders = false;            // Check1 "Nascondi bordi"
    bool noResize = false;               // Check2 "Non dimensionabile"
    bool noScrolling = false;            // Check3 "Impedisci scorrimento"
    ColorRef borderColour = SwatchGrey;  // txtColore's background; the swatch grey writes none
    QString borderColourAsWritten;       // a BORDERCOLOR of the page that is not "#RRGGBB", kept
};

// Builds the FRAMESET block for OK, every line ending in CR LF. Two-frame layouts use frames 1
// and 2 and their own slider only; the three-frame layout nests a column FRAMESET, indented by
// three blanks, under the row FRAMESET. Names and sources are written as typed, even empty.
QString buildFramesHtml(const FramesFields &fields);
