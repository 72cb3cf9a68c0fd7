#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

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
};

TidyReading ReadWithTidy(const QByteArray &utf8);
