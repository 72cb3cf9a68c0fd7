#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <atomic>

// What HTML Tidy reads of a page: its diagnostics, and the attribute values and comments that
// may name other files, each with its place. The page's bytes are never changed or written.
struct TidyMessageSeen {
    QByteArray key;  // Tidy's message key, e.g. "MISSING_ENDTAG_FOR"
    int line = 0;
    int column = 0;
    QString text;    // Tidy's English text
    QStringList arguments;
};

struct AttributeSeen {
    QByteArray element;    // upper case
    QByteArray attribute;  // upper case
    QString value;
    int line = 0;
    int column = 0;
};

struct CommentSeen {
    QString text;
    int line = 0;
    int column = 0;
};

struct TidyReading {
    QList<TidyMessageSeen> messages;
    QList<AttributeSeen> attributes;
    QList<CommentSeen> comments;
    // Tidy's tree grew deeper than its thread's stack allows it to be walked (Tidy recurses over
    // it): the reading stopped there and holds nothing.
    bool tooDeep = false;
    // `stop` was set: the reading stopped at once and holds nothing.
    bool stopped = false;
};

// The deepest tree of Tidy's walked, on a stack of TidyStackBytes: Tidy's walks take at most
// about 250 bytes a level (measured: 1 MB holds 4,300 levels of LI in TD, the hungriest found,
// 10,800 of DIV), so each of these levels has 1.6 KB, a sixfold margin.
inline constexpr int MaxTidyDepth = 40000;
inline constexpr unsigned TidyStackBytes = 64u << 20;

// Reads the page with HTML Tidy on the calling thread, which must have a stack of at least
// TidyStackBytes for MaxTidyDepth to hold (a smaller one only stops deeper pages sooner). Tidy
// builds its tree by recursion and may nest far deeper than the page's tags (it repeats open
// inline elements inside each new block): whenever it takes memory, the reading stops when it has
// used half the stack, or when `stop` is set.
TidyReading readWithTidy(const QByteArray &utf8, const std::atomic_bool *stop = nullptr);
