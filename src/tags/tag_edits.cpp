#include "tags/tag_edits.h"

#include <algorithm>
#include <tuple>
#include <utility>

void TagEdits::restart(const SplitBytes &text)
{
    m_marks = {text.lastIndexOf('<', text.size()), text.lastIndexOf('>', text.size())};
    m_openLost = false;
    m_closeLost = false;
    m_dirty = false;
    m_structural = true;
    m_unread = false;
    include(0, text.size());
}

void TagEdits::include(qsizetype from, qsizetype to)
{
    from = std::max<qsizetype>(from, 0);
    if (!m_dirty) {
        m_from = from;
        m_to = to;
        m_dirty = true;
        return;
    }
    m_from = std::min(m_from, from);
    m_to = std::max(m_to, to);
}

void TagEdits::includeInserted(qsizetype pos, qsizetype length)
{
    if (m_dirty) {
        m_from = shiftedForInsert(m_from, pos, length);
        m_to = m_to > pos ? m_to + length : m_to;
    }
    include(pos, pos + length);
}

qsizetype TagEdits::shiftedForInsert(qsizetype at, qsizetype pos, qsizetype length)
{
    return at >= pos ? at + length : at;
}

// Between the old and the new place of the last "<" the tags after it change colour (a stray
// ">" paints the text before it only when no "<" follows), and between those of the last ">"
// the text after it does: both places are coloured again, and so is what lies between.
void TagEdits::markMoved(qsizetype &mark, qsizetype moved)
{
    if (moved == mark)
        return;
    include(std::min(mark, moved), std::max(mark, moved) + 1);
    mark = moved;
    m_structural = true;
}

void TagEdits::inserting(qsizetype pos, QByteArrayView bytes)
{
    const qsizetype length = bytes.size();
    if (length == 0)
        return;
    includeInserted(pos, length);
    for (auto [c, mark, lost] : {std::tuple{'<', &m_marks.lastOpen, m_openLost}, std::tuple{'>', &m_marks.lastClose, m_closeLost}}) {
        const qsizetype inserted = bytes.lastIndexOf(c);
        if (inserted >= 0)
            m_structural = true;
        if (lost)
            continue;
        *mark = shiftedForInsert(*mark, pos, length);
        if (inserted >= 0 && pos + inserted > *mark)
            markMoved(*mark, pos + inserted);
    }
}

void TagEdits::insertingUnread(qsizetype pos, qsizetype length)
{
    if (length <= 0)
        return;
    includeInserted(pos, length);
    m_marks.lastOpen = shiftedForInsert(m_marks.lastOpen, pos, length);
    m_marks.lastClose = shiftedForInsert(m_marks.lastClose, pos, length);
    m_unread = true;
}

void TagEdits::deleting(const SplitBytes &text, qsizetype pos, qsizetype length)
{
    if (length <= 0)
        return;
    const qsizetype end = pos + length;
    const bool holdsOpen = text.indexOf('<', pos, end) >= 0;
    const bool holdsClose = text.indexOf('>', pos, end) >= 0;
    const auto shifted = [&](qsizetype at) { return at >= end ? at - length : std::min(at, pos); };
    if (m_dirty) {
        m_from = shifted(m_from);
        m_to = shifted(m_to);
    }
    if (holdsOpen || holdsClose) {
        m_structural = true;
        include(pos, pos);
    }
    for (auto [mark, lost] : {std::pair{&m_marks.lastOpen, &m_openLost}, std::pair{&m_marks.lastClose, &m_closeLost}}) {
        if (*lost)
            continue;
        if (*mark >= end) {
            *mark -= length;
        } else if (*mark >= pos) {
            *lost = true;
            include(pos, pos + 1);
        }
    }
}

std::optional<TagEdits::Span> TagEdits::take(const SplitBytes &text)
{
    for (auto [c, mark, lost] : {std::tuple{'<', &m_marks.lastOpen, &m_openLost}, std::tuple{'>', &m_marks.lastClose, &m_closeLost}}) {
        if (!*lost)
            continue;
        *lost = false;
        const qsizetype found = text.lastIndexOf(c, text.size());
        // Lost with bytes whose place is already to be coloured: only where it is now is added.
        include(found, found + 1);
        *mark = found;
        m_structural = true;
    }
    // What went in unread is read within the span, which holds it: a "<" or ">" there is found
    // along with any other the span holds, which only widens what is coloured.
    if (std::exchange(m_unread, false) && m_dirty) {
        const qsizetype from = std::clamp<qsizetype>(m_from, 0, text.size());
        const qsizetype to = std::clamp<qsizetype>(m_to, 0, text.size());
        for (auto [c, mark] : {std::pair{'<', &m_marks.lastOpen}, std::pair{'>', &m_marks.lastClose}}) {
            const qsizetype found = text.lastIndexOf(c, to, from);
            if (found < 0)
                continue;
            m_structural = true;
            if (found > *mark)
                markMoved(*mark, found);
        }
    }
    if (!m_dirty)
        return std::nullopt;
    m_dirty = false;
    Span span{std::clamp<qsizetype>(m_from, 0, text.size()), std::clamp<qsizetype>(m_to, 0, text.size())};
    // A "<" or ">" that came or went changes what follows it up to the next ">"; past the last
    // ">" all is text before and after.
    if (std::exchange(m_structural, false) && span.to <= m_marks.lastClose) {
        span.to = text.indexOf('>', span.to, m_marks.lastClose + 1) + 1;
    }
    if (span.to <= span.from)
        return std::nullopt;
    return span;
}
