#pragma once

#include <QByteArrayView>
#include <QString>
#include <QVector>

// A word a reader of the page reads: where it is written in the page's bytes, and the word as
// it shows (its character references read: "perch&eacute;" is "perché").
struct SpellingWord {
    qsizetype start = 0;
    qsizetype end = 0;
    QString shown;

    bool operator==(const SpellingWord &other) const = default;
};

// The words to spell in a stretch of a page's UTF-8 bytes (an 8-bit page's characters as their
// UTF-8, as the edit control holds them) that starts in text: the text a browser shows and the
// values of ALT, TITLE and SUMMARY, and VALUE of a BUTTON or of an INPUT of type button, submit
// or reset. Never the names of tags and attributes, other values, comments (SSI commands among
// them), declarations, the contents of SCRIPT and STYLE, a reference standing for no letter,
// what holds a digit, a URL or a mail address. Offsets count from the stretch's start.
QVector<SpellingWord> wordsToSpell(QByteArrayView bytes);

// Where a stretch cut out of a page may be read from as text: after a comment, SCRIPT or STYLE
// that `before` (the bytes just before the cut, as many as are worth reading) leaves open, or
// that began before the cut and ends in it, and after a tag the cut begins inside.
qsizetype spellingStartOfCut(QByteArrayView before, QByteArrayView cut);
