#pragma once

#include <QString>

// A multi-line box's text with every line break (LF, CR or CR LF) written as CR LF, the line
// break of generated HTML; everything else stays exactly as typed.
QString WithCrLfBreaks(const QString &text);
