#pragma once

#include <QtGlobal>

// A run of the page's bytes (positions in its bytes) and the colour it takes.
struct ColourRun {
    qsizetype start = 0;
    qsizetype end = 0;
    quint32 colour = 0;
};
