#pragma once

#include <QByteArrayView>
#include <QStringView>

// Finding an ASCII text in UTF-8 bytes with letter case ignored, as QString's case-insensitive
// search finds it, without turning the bytes into a QString first.

// Whether the bytes of `needle` (ASCII) can be sought in `hay` this way: not when `hay` holds a
// character whose case folds to an ASCII letter (the Kelvin sign folds to "k", the long s to "s"),
// which only the QString search matches.
bool caselessBytesSearchable(QByteArrayView hay);
// The first place at or after `from` where `needle` (ASCII) stands in `hay`, ASCII letters of
// either case matching, or -1.
qsizetype indexOfCaseless(QByteArrayView hay, QByteArrayView needle, qsizetype from);
bool isAscii(QStringView text);
