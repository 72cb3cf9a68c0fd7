#pragma once

#include <QString>

// A colour is 0x00BBGGRR (red in the low byte).
using ColorRef = quint32;

// Six upper-case hexadecimal digits RRGGBB, to be written after a "#".
// Only the low 24 bits are read: a value above 0xFFFFFF (a system colour code) loses its top byte.
QString ColorToHex(ColorRef colour);
