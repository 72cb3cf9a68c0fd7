#pragma once

#include "tags/element_finder.h"

#include <QString>
#include <QStringList>

// A page written with its selection marked: "|" for the caret, "[" and "]" around a selection.
// The marks are taken out; `start` and `end` are where they stood.
struct MarkedPage {
    QString text;
    int start = 0;
    int end = 0;

    explicit MarkedPage(QString marked)
    {
        const qsizetype open = marked.indexOf(QLatin1Char('['));
        if (open >= 0) {
            const qsizetype close = marked.indexOf(QLatin1Char(']'));
            marked.remove(close, 1);
            marked.remove(open, 1);
            start = static_cast<int>(open);
            end = static_cast<int>(close - 1);
        } else {
            const qsizetype caret = marked.indexOf(QLatin1Char('|'));
            marked.remove(caret, 1);
            start = end = static_cast<int>(caret);
        }
        text = marked;
    }

    std::optional<PageElement> find(const QStringList &tags, QString *refusal = nullptr) const
    {
        const QString page = text;
        return findElementInPage([page](int from, int to) { return page.mid(from, to - from); },
                                 static_cast<int>(page.size()), start, end, tags, refusal);
    }
};
