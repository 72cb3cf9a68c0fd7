#include "tags/syntax_edits.h"

#include <algorithm>

void SyntaxEdits::restart()
{
    m_kept.clear();
    m_step = 0;
    m_stepDelta = 0;
    m_dirty = false;
    m_resumesAtFrom = false;
    m_colouredEnd = 0;
}

bool SyntaxEdits::nearColoured(qsizetype pos) const { return pos <= m_colouredEnd + SyntaxScanner::kLookahead; }

void SyntaxEdits::include(qsizetype from, qsizetype to)
{
    m_resumesAtFrom = false;
    if (!m_dirty) {
        m_from = from;
        m_to = to;
        m_dirty = true;
        return;
    }
    m_from = std::min(m_from, from);
    m_to = std::max(m_to, to);
}

qsizetype SyntaxEdits::keptAt(std::size_t index) const
{
    return m_kept[index].pos + (index >= m_step ? m_stepDelta : 0);
}

std::size_t SyntaxEdits::firstKeptFrom(qsizetype pos) const
{
    std::size_t low = 0;
    std::size_t high = m_kept.size();
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        if (keptAt(middle) < pos)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

void SyntaxEdits::moveStep(std::size_t index)
{
    if (m_stepDelta != 0) {
        for (std::size_t i = m_step; i < index; ++i)
            m_kept[i].pos += m_stepDelta;
        for (std::size_t i = index; i < m_step; ++i)
            m_kept[i].pos -= m_stepDelta;
    }
    m_step = index;
}

void SyntaxEdits::inserting(qsizetype pos, qsizetype length)
{
    if (length <= 0)
        return;
    moveStep(firstKeptFrom(pos + 1));
    m_stepDelta += length;
    if (m_dirty) {
        m_from = m_from > pos ? m_from + length : m_from;
        m_to = m_to > pos ? m_to + length : m_to;
    }
    // Bytes not read yet change nothing that is coloured, unless the bytes just before them
    // looked ahead at them.
    const bool near = nearColoured(pos);
    if (m_colouredEnd > pos)
        m_colouredEnd += length;
    if (near)
        include(pos, pos + length);
}

void SyntaxEdits::deleting(qsizetype pos, qsizetype length)
{
    if (length <= 0)
        return;
    const qsizetype end = pos + length;
    // A state kept where the bytes go is followed by the colours of other bytes from then on:
    // it goes too, so that no colouring stops there.
    const std::size_t first = firstKeptFrom(pos);
    const std::size_t last = firstKeptFrom(end + 1);
    moveStep(last);
    m_kept.erase(m_kept.begin() + first, m_kept.begin() + last);
    m_step = first;
    m_stepDelta -= length;
    const auto shifted = [&](qsizetype at) { return at >= end ? at - length : std::min(at, pos); };
    if (m_dirty) {
        m_from = shifted(m_from);
        m_to = shifted(m_to);
    }
    const bool near = nearColoured(pos);
    m_colouredEnd = shifted(m_colouredEnd);
    if (near)
        include(pos, pos);
}

bool SyntaxEdits::colour(const SplitBytes &text, qsizetype budget, qsizetype wanted, ReadClasses &read)
{
    read.count = 0;
    const qsizetype size = text.size();
    wanted = std::min(wanted, size);
    if (!m_dirty && m_colouredEnd >= wanted)
        return false;
    moveStep(m_kept.size());
    m_stepDelta = 0;
    if (!m_dirty) {
        // Read on from where reading stopped, from the state kept there.
        m_dirty = true;
        m_from = m_colouredEnd;
        m_to = m_colouredEnd;
        m_resumesAtFrom = m_colouredEnd == 0 || (!m_kept.empty() && m_kept.back().pos == m_colouredEnd);
    }
    const qsizetype to = std::min(m_to, size);
    // A byte's class depends on the bytes ahead of it: the scan starts that far before the change.
    const qsizetype resumeBefore = std::min(m_from, size) - (m_resumesAtFrom ? 0 : SyntaxScanner::kLookahead);
    auto kept = std::upper_bound(m_kept.begin(), m_kept.end(), resumeBefore, [](qsizetype pos, const Kept &k) { return pos < k.pos; });
    qsizetype start = 0;
    SyntaxState state;
    if (kept != m_kept.begin() && resumeBefore >= 0) {
        --kept;
        start = kept->pos;
        state = kept->state;
        ++kept;
    } else {
        kept = m_kept.begin();
    }
    SyntaxScanner scanner(text, start, state);
    std::vector<Kept> fresh;
    qsizetype lastKept = start;
    read.from = start;
    bool converged = false;
    bool leftUnread = false;
    const auto oldEnd = m_kept.end();
    const qsizetype stopAfter = start + std::max<qsizetype>(budget, 1);
    while (!scanner.atEnd()) {
        const qsizetype pos = scanner.position();
        while (kept != oldEnd && kept->pos < pos)
            ++kept;
        if (kept != oldEnd && kept->pos == pos) {
            // The state kept where the bytes not read yet begin only tells where to read on from.
            if (pos >= to && pos < m_colouredEnd && kept->state == scanner.state()) {
                converged = true;
                break;
            }
            // Kept places are used again, so that a later scan meets them; one left too near the
            // last is dropped.
            if (pos - lastKept >= kKeptEvery / 4 || pos >= to) {
                fresh.push_back({pos, scanner.state()});
                lastKept = pos;
            }
        } else if (pos - lastKept >= kKeptEvery) {
            fresh.push_back({pos, scanner.state()});
            lastKept = pos;
        }
        // What follows is not wanted now: it is read when it is, even what was coloured before.
        if (pos >= wanted && lastKept == pos) {
            leftUnread = true;
            break;
        }
        if (pos >= stopAfter && lastKept == pos)
            break;
        // Up to the next place that needs looking at: a kept place, or where one is to be kept.
        // Nothing is looked at before it, so the runs up to it are read in a loop of their own.
        qsizetype limit = lastKept + kKeptEvery;
        auto upcoming = kept;
        if (upcoming != oldEnd && upcoming->pos == pos)
            ++upcoming;
        if (upcoming != oldEnd)
            limit = std::min(limit, upcoming->pos);
        // Room for every byte up to the limit, so that the runs are written without a check
        const qsizetype room = std::min(limit, text.size()) - start;
        if (room > qsizetype(read.bytes.size()))
            read.bytes.resize(std::max(2 * read.bytes.size(), std::size_t(room)));
        char *const classes = read.bytes.data();
        do {
            const qsizetype at = scanner.position() - start;
            const char cls = char(scanner.nextRun(limit));
            // Most runs are a few bytes: a loop beats a call to fill them.
            for (qsizetype i = at, end = scanner.position() - start; i < end; ++i)
                classes[i] = cls;
        } while (scanner.position() < limit && !scanner.atEnd());
    }
    const qsizetype stop = scanner.position();
    read.count = stop - start;
    // The kept places scanned past give way to the fresh ones.
    const auto first = std::upper_bound(m_kept.begin(), m_kept.end(), start, [](qsizetype pos, const Kept &k) { return pos < k.pos; });
    // Converged, the place met is kept as it is; stopped short, the fresh state at the stop replaces it.
    // Left unread, what follows has no states kept any more.
    auto last = m_kept.end();
    if (converged)
        last = std::lower_bound(first, m_kept.end(), stop, [](const Kept &k, qsizetype pos) { return k.pos < pos; });
    else if (!scanner.atEnd() && !leftUnread)
        last = std::upper_bound(first, m_kept.end(), stop, [](qsizetype pos, const Kept &k) { return pos < k.pos; });
    const auto at = m_kept.erase(first, last);
    m_kept.insert(at, fresh.begin(), fresh.end());
    if (converged) {
        m_dirty = false;
        return m_colouredEnd < wanted;
    }
    if (scanner.atEnd() || leftUnread || stop >= m_colouredEnd) {
        m_colouredEnd = scanner.atEnd() ? size : stop;
        m_dirty = false;
        return m_colouredEnd < wanted;
    }
    // Stopped at a place just kept: the next call goes on from there. Its state is the new one
    // while the colours after it are still the old ones, so nothing may stop there.
    m_from = stop;
    m_resumesAtFrom = true;
    m_to = std::max(m_to, stop + 1);
    return true;
}
