#pragma once

#include "editor/colour_run.h"
#include "editor/colour_style_pool.h"
#include "editor/long_line_pieces.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class ScintillaMessages;
template <class Transport>
class ScintillaCalls;

// The page's colours and looks as Scintilla styles: one style per colour and its twin for the
// pieces of long lines (long_line_pieces.h), the typing style, the font and background every
// style shares, and the measure cache the pieces are kept in. Positions are the widget's bytes.
class PageStyles {
public:
    PageStyles(const ScintillaMessages &messages, QString fontFamily);

    // The looks of the default and the typing style, as the control is made.
    void applyFirstStyles();
    // The style of a colour, made when it is new.
    int styleFor(quint32 colour);

    quint32 typingColour() const { return m_typingColour; }
    // Text already in the typing style keeps its colour under a style of its own.
    void setTypingColour(quint32 colour);
    quint32 backgroundColour() const { return m_backgroundColour; }
    void setBackgroundColour(quint32 colour);
    int fontSize() const { return m_fontSize; }
    void setFontSize(int points);
    // The foreground of the style at `pos`.
    quint32 colourAt(long pos) const;

    // Gives [startPos, endPos) one style, cutting what lies in long lines into pieces.
    void styleRange(long startPos, long endPos, int style);
    // Paints the runs `nextRun` gives, in order, until it returns false, in one pass over the page.
    void paintRuns(const std::function<bool(ColourRun &)> &nextRun);
    // The same within [from, to), which the runs do not leave.
    void paintRunsIn(long from, long to, const std::function<bool(ColourRun &)> &nextRun);
    // Paints each byte from `from` on in colours[its index in `indices`], every index within
    // `colours`. A long line met again, changed by little, is cut the way it was last time
    // rather than sampled anew: the sampling reads 64 KB, where painting a keystroke's colours
    // reads a few hundred bytes.
    void paintIndexedIn(long from, QByteArrayView indices, const QList<quint32> &colours);
    // Cuts [from, to), just inserted, into pieces where it lies in a long line and is long.
    void cutInsertedText(long from, long to);
    // Back to Scintilla's own measure cache, for a page about to be loaded.
    void resetMeasureCache();

private:
    // A byte's style as it was and as a rewrite makes it.
    struct StylePair {
        char before;
        char after;
    };
    // A span of styles to store, what it replaces, and the style before it.
    struct StyleStore {
        long start;
        QByteArray before;
        QByteArray after;
        std::optional<StylePair> previous;
    };
    static bool changesStyleWhereItDid(const StyleStore &store, std::optional<StylePair> next);
    // Sets a look of `style` and of its twin alike.
    using StyleCalls = ScintillaCalls<ScintillaMessages>;
    using StyleSetter = void (StyleCalls::*)(int style, long value) const;
    void setStyleAttribute(StyleSetter set, int style, long value);
    // The same for the default style, the typing style and every colour's style.
    void setOnEveryStyle(StyleSetter set, long value);
    void applyStyleLook(int style);
    // Gives every character of style `from` the style `to`.
    void restyleRuns(int from, int to);
    using StyleRewrite = std::function<void(long sliceStart, QByteArray &styles)>;
    // The rewrite that paints the runs `nextRun` gives over the slices it is handed in order.
    StyleRewrite runPainter(const std::function<bool(ColourRun &)> &nextRun);
    // Hands the styles of the whole text to `rewrite` a slice at a time (its first position and
    // one style byte per position, twin bits taken off) and stores what it leaves there, with
    // the long lines cut into pieces.
    void rewriteStyles(const StyleRewrite &rewrite);
    // The same over [from, to), whose long lines are `longLines`; `rewrite` may be empty.
    void rewriteStyleRange(long from, long to, const StyleRewrite &rewrite, const QList<LineSpan> &longLines);
    void storeStyles(const StyleStore &store, std::optional<StylePair> next);
    // How the pieces of a long line end: at wrap points on a wrapped page, else in words where
    // they come back.
    PieceCutter::Ends cutterEnds(const LineSpan &line);
    PieceCutter::Ends sampledEnds(const LineSpan &line) const;
    // Rewrites the parts of long lines within [from, to) (all of it on a wrapped page) and cuts
    // them into pieces; `between`, if any, is given each stretch of short lines between them.
    void rewriteLongLines(long from, long to, const StyleRewrite &rewrite, const std::function<void(long, long)> &between);
    QList<LineSpan> longLinesIn(long from, long to) const;
    // The measure cache holds a slot for every few bytes of the long lines it has to keep.
    void growMeasureCache(const QList<LineSpan> &longLines);
    void setMeasureCacheSize(long entries);

    const ScintillaMessages &m_messages;
    ColourStylePool m_styles;
    // Scintilla's own number of entries in its measure cache.
    static constexpr long kDefaultMeasureCache = 1024;
    long m_measureCacheSize = kDefaultMeasureCache;
    quint32 m_typingColour = 0;
    quint32 m_backgroundColour = 0xFFFFFF;
    int m_fontSize = 10;
    QString m_fontFamily;
    // How the long line painted last was cut, while painting keeps it (paintRunsIn).
    struct LineCut {
        long start;
        long length;
        PieceCutter::Ends ends;
    };
    std::optional<LineCut> m_lastLineCut;
    bool m_keepLineCut = false;
};
