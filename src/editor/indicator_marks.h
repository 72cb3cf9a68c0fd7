#pragma once

#include "editor/edit_control.h"
#include "editor/scintilla_messages.h"

#include <QList>

#include <algorithm>

// The stretches of [from, to) where `indicator` is set, cut to that range.
inline QList<EditControl::HeldStretch> indicatorMarksWithin(const ScintillaMessages &sci, int indicator, long from, long to)
{
    QList<EditControl::HeldStretch> marks;
    for (long pos = from; pos < to;) {
        const long end = std::min(to, sci.indicatorEnd(indicator, pos));
        if (end <= pos)
            break;
        if (sci.indicatorValueAt(indicator, pos))
            marks.append({pos, end});
        pos = end;
    }
    return marks;
}
