#include "tags/tag_span_runs.h"

#include <algorithm>

TagSpanRuns::TagSpanRuns(const SplitBytes &text, qsizetype from, qsizetype to, TagMarks marks)
    : m_text(text), m_position(std::clamp<qsizetype>(from, 0, text.size())),
      m_to(std::clamp<qsizetype>(to, 0, text.size())), m_marks(marks)
{
    // After the last ">" all is text, whatever came before.
    if (m_position > m_marks.lastClose)
        return;
    const qsizetype close = m_text.lastIndexOf('>', m_position);
    m_inTag = m_text.lastIndexOf('<', m_position, close + 1) >= 0;
}

bool TagSpanRuns::next(TagRuns::Run &run)
{
    if (m_position >= m_to)
        return false;
    const qsizetype start = m_position;
    if (start > m_marks.lastClose) {
        run = {start, m_to, false};
        m_position = m_to;
        return true;
    }
    if (!m_inTag && m_marks.lastOpen >= start) {
        const qsizetype open = m_text.indexOf('<', start, m_to);
        if (open != start) {
            // Text up to the next "<", which opens a tag.
            m_position = open < 0 ? m_to : open;
            m_inTag = open >= 0;
            run = {start, m_position, false};
            return true;
        }
    }
    // A tag up to its ">"; with no "<" left in the page, a stray ">" closes the text before it
    // as a tag. Either way a ">" follows, since `start` is not past the last one.
    const qsizetype close = m_text.indexOf('>', start, m_to);
    m_position = close < 0 ? m_to : close + 1;
    m_inTag = close < 0;
    run = {start, m_position, true};
    return true;
}
