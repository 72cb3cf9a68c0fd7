/*
 * Scans forward one tag per call, then yields the text after the last ">" once.
 */
#include "tags/tag_runs.h"

#include <algorithm>

TagRuns::TagRuns(QByteArrayView text) : m_text(text), m_afterLastTag(text.lastIndexOf('>') + 1) {}

bool TagRuns::next(Run &run)
{
    const qsizetype length = m_text.size();
    while (m_position < m_afterLastTag) {
        qsizetype start = m_text.indexOf('<', m_position);
        qsizetype searchFrom = start + 1;
        if (start < 0) {
            // Without a further "<" the run starts at P itself, so a stray ">" paints what
            // precedes it.
            start = m_position;
            searchFrom = m_position;
        }
        const qsizetype closing = m_text.indexOf('>', searchFrom);
        const qsizetype end = closing < 0 ? length : closing + 1;
        m_position = end;
        // In "a>b<c" the "<" at 3 is never closed, so the cut gives {3, 2}, which is empty and
        // skipped; the tail {2, 5} follows.
        run = {start, std::min(end, m_afterLastTag), true};
        if (run.start < run.end)
            return true;
    }
    if (m_tailGiven || m_afterLastTag >= length)
        return false;
    m_tailGiven = true;
    run = {m_afterLastTag, length, false};
    return true;
}
