#pragma once

#include "tags/markup_scanner.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QVector>

enum class EntityDirection {
    // Every character that is not ASCII becomes its named reference ("&agrave;"), or "&#N;"
    // where HTML names it nowhere.
    ToReferences,
    // The reverse: a reference to a character that is not ASCII becomes the character, where the
    // page can hold it. References to ASCII ("&lt;", "&amp;"...), to control characters and to
    // what is no character stay.
    ToCharacters,
};

// Converts the text of a page (MarkupScanner: tags, comments, SCRIPT and STYLE are left alone)
// between characters and references, reading the page's bytes as the edit control holds them
// (UTF-8; an 8-bit page's characters as theirs) a slice at a time, and telling what to replace
// in each. A reference is read as HTML reads it: with its ";", a name in its own case, a number
// in decimal or hexadecimal, 128 to 159 standing for what the Windows 8-bit code page puts there.
class EntityConversion {
public:
    // `eightBitPage`: the page holds only what the Windows 8-bit code page does, so a reference
    // to anything else ("&#8364;" stays when the page cannot hold the euro sign) is kept.
    EntityConversion(EntityDirection direction, bool eightBitPage);

    // Bytes to write over [from, to) of a slice.
    struct Change {
        qsizetype from = 0;
        qsizetype to = 0;
        QByteArrayView bytes;
    };
    // At most this many bytes at the end of a slice are left unread (a reference may go on).
    static constexpr qsizetype kLongestHeldBack = 40;

    // Reads `slice`, which follows on from the bytes read so far, and answers how many of its
    // bytes were read; the rest must come again at the start of the next slice (`last`: the
    // slice ends what is to be read, and all of it is read). With `changes` null the bytes are
    // only read, to know what the ones after them are; otherwise what to replace in the slice
    // is appended to it, in order and apart, adjacent conversions as one change, the bytes valid
    // until the next read.
    qsizetype read(QByteArrayView slice, bool last, QVector<Change> *changes);

    // How many characters or references were converted so far.
    qsizetype conversions() const { return m_conversions; }

private:
    // Converts in the text [from, to) of `slice`; answers where the slice must be read again
    // from, or -1 when it was read to the end.
    qsizetype convertText(QByteArrayView slice, qsizetype from, qsizetype to, bool mayGoOn);
    qsizetype toReferences(QByteArrayView slice, qsizetype from, qsizetype to, bool mayGoOn);
    qsizetype toCharacters(QByteArrayView slice, qsizetype from, qsizetype to, bool mayGoOn);
    // [from, to) of the slice becomes the bytes appended to m_bytes from `bytesFrom` on.
    void change(qsizetype from, qsizetype to, qsizetype bytesFrom);

    EntityDirection m_direction;
    bool m_eightBitPage;
    MarkupScanner m_scanner;
    qsizetype m_conversions = 0;
    // What the changes of the slice being read write, one after another, and where each lies.
    struct Written {
        qsizetype from, to, bytesFrom, bytesTo;
    };
    QByteArray m_bytes;
    QVector<Written> m_written;
};

// The bytes of a whole page after the conversion, and how many conversions, read in slices of
// `sliceBytes` (each grown as far as needed), as the edit control reads its page.
struct ConvertedBytes {
    QByteArray bytes;
    qsizetype conversions = 0;
};
ConvertedBytes convertedEntities(QByteArrayView utf8, EntityDirection direction, bool eightBitPage,
                                 qsizetype sliceBytes = 1 << 16);
