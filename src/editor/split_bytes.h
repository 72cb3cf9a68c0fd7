#pragma once

#include <QByteArrayView>

#include <algorithm>
#include <cstring>

// A page's bytes as the edit control holds them: two runs, on either side of the gap its buffer
// keeps at the place of the last change. Reading them where they lie moves nothing, so the
// typing that follows pays nothing for it. Positions count from the start of the first run.
struct SplitBytes {
    QByteArrayView head;
    QByteArrayView tail;

    qsizetype size() const { return head.size() + tail.size(); }
    char at(qsizetype pos) const { return pos < head.size() ? head.at(pos) : tail.at(pos - head.size()); }

    // The first `c` in [from, to), or -1.
    qsizetype indexOf(char c, qsizetype from, qsizetype to) const
    {
        if (from < head.size()) {
            if (const qsizetype found = find(head, c, from, std::min(to, head.size())); found >= 0)
                return found;
            from = head.size();
        }
        if (from >= to)
            return -1;
        const qsizetype found = find(tail, c, from - head.size(), to - head.size());
        return found < 0 ? -1 : found + head.size();
    }
    // The last `c` in [notBefore, before), or -1.
    qsizetype lastIndexOf(char c, qsizetype before, qsizetype notBefore = 0) const
    {
        if (before > head.size()) {
            const qsizetype from = std::max<qsizetype>(notBefore - head.size(), 0);
            if (const qsizetype found = findLast(tail, c, from, before - head.size()); found >= 0)
                return found + head.size();
            before = head.size();
        }
        return findLast(head, c, notBefore, before);
    }

private:
    static qsizetype find(QByteArrayView run, char c, qsizetype from, qsizetype to)
    {
        if (from >= to)
            return -1;
        const void *hit = std::memchr(run.data() + from, c, static_cast<size_t>(to - from));
        return hit ? static_cast<const char *>(hit) - run.data() : -1;
    }
    static qsizetype findLast(QByteArrayView run, char c, qsizetype from, qsizetype before)
    {
        from = std::max<qsizetype>(from, 0);
        if (before <= from)
            return -1;
        const void *hit = memrchr(run.data() + from, c, static_cast<size_t>(before - from));
        return hit ? static_cast<const char *>(hit) - run.data() : -1;
    }
};
