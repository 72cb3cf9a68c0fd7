/*
 * A colour is sought among the recent ones, then in the hash, and only then takes a new number or
 * the oldest one.
 */
#include "editor/colour_style_pool.h"

ColourStylePool::Style ColourStylePool::styleFor(quint32 colour)
{
    const std::size_t slot = recentSlot(colour);
    if (m_recentColour[slot] == colour)
        return {m_recentStyle[slot], true};
    if (auto found = m_styleOfColour.constFind(colour); found != m_styleOfColour.constEnd()) {
        m_recentColour[slot] = colour;
        m_recentStyle[slot] = *found;
        return {*found, true};
    }
    // 127 - 8 = 119 styles.
    constexpr qsizetype kCapacity = (kLast - kFirst + 1) - (kLastReserved - kFirstReserved + 1);
    int number;
    if (m_inUse.size() == kCapacity) {
        number = m_inUse.takeFirst();
        m_styleOfColour.remove(m_colourOfStyle.take(number));
        // A recent slot may still pair the old colour with this number, and would answer it as
        // defined.
        m_recentColour = filledRecent();
    } else {
        // After 31 comes 40.
        number = m_inUse.isEmpty() ? kFirst : m_inUse.last() + 1;
        if (number >= kFirstReserved && number <= kLastReserved)
            number = kLastReserved + 1;
    }
    m_inUse.append(number);
    m_styleOfColour.insert(colour, number);
    m_colourOfStyle.insert(number, colour);
    return {number, false};
}
