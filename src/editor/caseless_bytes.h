#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QStringView>

// Finding an ASCII text in UTF-8 bytes with letter case ignored, as QString's case-insensitive
// search finds it, without turning the bytes into a QString first.

// Whether an ASCII text can be sought in `hay` this way: not when `hay` holds a character whose
// case folds to an ASCII letter (the Kelvin sign folds to "k", the long s to "s"), which only
// the QString search matches.
bool caselessBytesSearchable(QByteArrayView hay);
bool isAscii(QStringView text);

// The places of one ASCII text in one run of bytes, ASCII letters of either case matching.
class CaselessBytes {
public:
    // The bytes are copied with their letters made small once; `needle` must be ASCII.
    CaselessBytes(QByteArrayView hay, QByteArrayView needle);
    // The first place at or after `from`, or -1.
    qsizetype indexFrom(qsizetype from) const;

private:
    QByteArray m_hay;
    QByteArray m_needle;
};
