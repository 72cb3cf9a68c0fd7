#pragma once

#include <QHash>
#include <QList>
#include <QtGlobal>

#include <array>

// The edit control's styles handed out one per colour. Style numbers run from 1 up to 127,
// leaving out 32..39 (the edit control's own predefined styles); style 0 is not the pool's, and
// 128..255 are the twins of 0..127 (long_line_pieces.h).
// When every number is taken, the style made longest ago is given the new colour: text still
// in that style takes the new colour too. Pages with more than a hundred colours at once are
// beyond what this editor paints.
class ColourStylePool {
public:
    struct Style {
        int number;
        bool defined;  // false: newly made or taken over, its look is still to be set
    };

    static constexpr int kFirst = 1;
    static constexpr int kLast = 127;
    static constexpr int kFirstReserved = 32;
    static constexpr int kLastReserved = 39;

    Style styleFor(quint32 colour);
    // The styles handed out, the one made longest ago first.
    const QList<int> &inUse() const { return m_inUse; }

private:
    // The styles of colours asked for lately, found without the hash: a page painted in syntax
    // colours asks for one at every run of a few bytes.
    static constexpr std::size_t kRecent = 64;
    static constexpr quint32 kNoColour = 0xFFFFFFFF;
    static std::size_t recentSlot(quint32 colour) { return (colour * 2654435761u) >> 26; }
    std::array<quint32, kRecent> m_recentColour = filledRecent();
    std::array<int, kRecent> m_recentStyle{};
    static std::array<quint32, kRecent> filledRecent()
    {
        std::array<quint32, kRecent> colours;
        colours.fill(kNoColour);
        return colours;
    }
    QHash<quint32, int> m_styleOfColour;
    QHash<int, quint32> m_colourOfStyle;
    QList<int> m_inUse;
};
