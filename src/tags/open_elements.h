#pragma once

#include "tags/tag_tokens.h"

#include <QVector>

#include <functional>

// The stack of open elements a browser keeps while it reads a page, fed one tag at a time: which
// element each tag opens, and which end tag closes it, implicit ends included (a P closed by a
// block, an LI by the next LI, a cell by the next cell or row, a formatting element by the
// adoption of its end tag). The tree's insertion modes are left out: a cell outside a table is
// kept as any element, so that a stretch cut out of a page reads as it does inside the page.
//
// The stretch may start after the page does ("cut"): then an end tag or an implicit end that
// reaches past the bottom of the stack may close elements it does not see, and the elements open
// at that moment are no longer certain.
class OpenElements {
public:
    struct Element {
        QByteArrayView name;
        unsigned kinds = 0;
        qsizetype tagStart = 0;
        qsizetype tagEnd = 0;
        int id = 0;
    };
    // How an element ended: `closer` is its own end tag, or null for an implicit end.
    using Closed = std::function<void(const Element &element, const TagToken *closer, bool certain)>;

    OpenElements(bool cut, bool quirks, Closed closed) : m_cut(cut), m_quirks(quirks), m_closed(std::move(closed)) {}

    // The id of the element the start tag opened, or 0 when it opened none (a void element, an
    // ignored tag).
    int startTag(const TagToken &token);
    // Whether the end tag closed an element (told through Closed first).
    bool endTag(const TagToken &token);

    const QVector<Element> &elements() const { return m_stack; }
    // Whether the element at `index` may have been closed by something the stretch does not show.
    bool isUncertain(qsizetype index) const { return index < m_uncertain; }
    // Whether the last tag's search for what it closes went through the whole stack.
    bool searchReachedBottom() const { return m_reachedBottom; }

private:
    // The index of the nearest element, from the top, of a kind in `wanted`; -1 when a boundary
    // of `scope` comes first, or nothing does (then, in a cut stretch, the stack turns uncertain).
    qsizetype findInScope(unsigned wanted, unsigned boundaries) const;
    // `settles`: the kind whose first search through the whole stack settles what lies below (see
    // reachedBottomFor), 0 for none, kClosesNothingElse for an end tag that takes out only itself.
    qsizetype findNamed(QByteArrayView name, unsigned boundaries, unsigned settles) const;
    static constexpr unsigned kClosesNothingElse = ~0u;
    // Pops every element down to `index`, which ends by `closer`, the rest implicitly.
    void closeThrough(qsizetype index, const TagToken *closer);
    // Takes out the element at `index` alone, ended by `closer`.
    void remove(qsizetype index, const TagToken *closer);
    void popTop(const TagToken *closer);
    // The adoption of a formatting element's end: what is above it and not special ends with it,
    // the special elements stay open.
    void adopt(qsizetype index, const TagToken *closer);
    void closePInButtonScope();
    void count(const Element &element, int delta);
    bool holds(unsigned kind) const;
    void becomeUncertain() const;
    void reachedBottomFor(unsigned wanted) const;

    bool m_cut;
    bool m_quirks;
    Closed m_closed;
    QVector<Element> m_stack;
    mutable qsizetype m_uncertain = 0; // the elements at the bottom that are uncertain
    mutable bool m_reachedBottom = false;
    mutable unsigned m_settledBelow = 0; // kinds a search went through the whole stack for
    int m_nextId = 1;
    int m_counts[6] = {}; // open HTML, BODY, HEAD, FORM, SVG or MATH, and P elements
};

// Whether a page read in quirks mode, from its first bytes: no DOCTYPE, or an old public one with
// no system identifier. (In quirks mode a TABLE does not close a P.)
bool isQuirksPage(QByteArrayView firstBytes);
