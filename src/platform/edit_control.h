#pragma once

#include "platform/colour_style_pool.h"
#include "platform/file_names.h"
#include "platform/long_line_pieces.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QKeyCombination>
#include <QList>
#include <QWidget>

#include <functional>

class PageScintilla;
class QKeyEvent;
class QLabel;

// The page's edit control. Offsets and lengths count characters as QString does, a CR LF being
// two. Colours are 0x00BBGGRR values. This is the only class that talks to Scintilla.
class EditControl : public QWidget {
    Q_OBJECT
public:
    explicit EditControl(QWidget *parent = nullptr);
    ~EditControl() override;

    QString text() const;
    int textLength() const;

    QString selectedText() const;
    // Replaces the selection as one undo step; the caret then stands after the new text.
    void replaceSelection(const QString &text);
    int selStart() const;
    int selLength() const;
    // Clamped to the text; a length that would end inside the text's end stops there.
    void setSelection(int start, int length);
    // How many characters `text` takes once in this page: in an 8-bit page a character it
    // cannot hold is stored as a reference such as "&#937;".
    int storedLength(const QString &text) const;

    void setSelectionColour(quint32 colour);
    void setRangeColour(int start, int length, quint32 colour);
    quint32 colourAt(int offset) const;
    // The colour that typed and inserted text takes from now on.
    void setTypingColour(quint32 colour);
    quint32 typingColour() const { return m_typingColour; }
    void setBackgroundColour(quint32 colour);
    // Makes the style of a colour that text is likely to be given later. Making a style lays the
    // whole page out again (its lines wrapped anew); on a page still empty that costs nothing.
    void prepareColour(quint32 colour) { styleFor(colour); }
    quint32 backgroundColour() const { return m_backgroundColour; }

    // The font size of the whole text, in points.
    int fontSize() const;
    void setFontSize(int points);

    // A run of the page's bytes (positions in pageBytes()) and the colour it takes.
    struct ColourRun {
        qsizetype start = 0;
        qsizetype end = 0;
        quint32 colour = 0;
    };
    // Paints the runs `nextRun` gives, in one pass over the page's styles: it is called until it
    // returns false, and gives runs in order of position, not overlapping. Text outside them
    // keeps its colour; the caret and the selection do not move.
    void paintRuns(const std::function<bool(ColourRun &)> &nextRun);
    // The page's bytes as the control holds them, without a copy; valid until the text changes.
    QByteArrayView pageView() const;
    // The bytes as the control holds them (UTF-8; an 8-bit page's characters as their UTF-8):
    // how many, and a copy of [start, start + length) into `to`, taken where they lie, so the
    // typing that follows pays nothing for it.
    qsizetype heldLength() const;
    void copyHeldBytes(qsizetype start, qsizetype length, char *to) const;

    // Case-insensitive search from `from` to the end; a match becomes the selection.
    bool findText(const QString &text, int from);
    // Moves the selection's end forward (or its start backward) over characters not in `set`.
    void extendSelectionOverCharsNotIn(const QString &set, bool forward);
    int lineFromOffset(int offset) const;
    // Puts the caret at character `column` of line `line` (both from 1) and scrolls it into view;
    // past the last line or the line's end, at the last.
    void moveCaretTo(int line, int column);
    void setRightMargin(int pixels);
    bool overtype() const;

    // The page's bytes as the file holds them after its byte-order mark: UTF-8 text, or 8-bit
    // text shown as the Windows 8-bit code page, one character per byte (eight_bit_text.h).
    // Loading clears the undo history.
    void setPageBytes(const QByteArray &bytes, bool utf8);
    // The same load in parts, for a page read straight from its file: begin with the size
    // expected, append the UTF-8 bytes in order, end. Between begin and end the page shows
    // nothing and reports no change.
    void beginPageLoad(qint64 expectedBytes);
    void appendPageBytes(QByteArrayView bytes);
    void endPageLoad(bool utf8);
    QByteArray pageBytes() const;
    bool isUtf8() const;
    // Enter inserts LF instead of CR LF.
    void setLineFeedOnly(bool lfOnly);
    bool isLineFeedOnly() const;

    bool canUndo() const;
    // Whether long lines wrap at the window's edge: they do unless the loaded page is larger than
    // kLargestWrappedPage, and then a note under the text says so. Each load decides afresh.
    bool wrapsLines() const;
    // Whether the caret blinks: it does, except on a line longer than kLongestBlinkingLine bytes,
    // where it stays lit.
    bool caretBlinks() const;
    static constexpr long kLongestBlinkingLine = 100 * 1024;

    // The keys the page leaves to the program's commands: every function key, and these
    // combinations (the program's shortcuts); Scintilla keeps the rest (undo, redo, clipboard,
    // caret movement).
    void setProgramShortcuts(QList<QKeyCombination> shortcuts) { m_programShortcuts = std::move(shortcuts); }
    bool isProgramKey(const QKeyEvent *key) const;

signals:
    // The text has changed, by typing or by any command (once per change, after it).
    void textChanged();
    void selectionChanged();
    void rightButtonPressed(const QPoint &globalPos);
    void overtypeChanged(bool overtype);
    // Files were dropped on the page from a file manager; the page's text is left as it was.
    void filesDropped(const QList<NamedFile> &files);

private:
    friend class PageScintilla;
    long send(unsigned int msg, unsigned long wParam = 0, long lParam = 0) const;
    long toPos(int offset) const;
    int toOffset(long pos) const;
    void forgetConversions();
    // The looks of the default and the typing style, as the control is made.
    void applyFirstStyles();
    int styleFor(quint32 colour);
    // Sets a look of `style` and of its twin alike.
    void setStyleAttribute(unsigned int msg, int style, long value);
    // The same for the default style, the typing style and every colour's style.
    void setOnEveryStyle(unsigned int msg, long value);
    void applyStyleLook(int style);
    void styleRange(long startPos, long endPos, int style);
    void onModified(int modificationType, long position, long length);
    // Emits textChanged when the text changed since the last report; called after every event
    // of the page and every change the control makes itself.
    void reportChange();
    void setWrapping(bool wrap);
    // Gives every character of style `from` the style `to`.
    void restyleRuns(int from, int to);
    using StyleRewrite = std::function<void(long sliceStart, QByteArray &styles)>;
    // Hands the styles of the whole text to `rewrite` a slice at a time (its first position and
    // one style byte per position, twin bits taken off) and stores what it leaves there, with
    // the long lines cut into pieces (long_line_pieces.h).
    void rewriteStyles(const StyleRewrite &rewrite);
    // The same over [from, to), whose long lines are `longLines`; `rewrite` may be empty.
    void rewriteStyleRange(long from, long to, const StyleRewrite &rewrite, const QList<LineSpan> &longLines);
    // Cuts the parts of long lines within [from, to) into pieces.
    void cutLongLines(long from, long to);
    QList<LineSpan> longLinesIn(long from, long to) const;
    // The measure cache holds a slot for every few bytes of the long lines it has to keep.
    void growMeasureCache(const QList<LineSpan> &longLines);
    void setMeasureCacheSize(long entries);
    // Back to the edit control's own size, for a page about to be loaded.
    void resetMeasureCache();
    // Cuts [from, to), just inserted, into pieces where it lies in a long line and is long.
    void cutInsertedText(long from, long to);
    void notifyIfMoved();
    void blinkCaretUnlessLineIsLong();
    QByteArray bytesFor(const QString &text) const;
    const char *rawBytes() const;
    QString textOfBytes(const char *bytes, long length) const;

    PageScintilla *m_sci = nullptr;
    // Shown under the text while the page is too large to wrap, so lines running past the edge
    // are no surprise.
    QLabel *m_wrapNote = nullptr;
    ColourStylePool m_styles;
    bool m_changePending = false;
    // What was inserted since the change was last reported, or -1.
    long m_insertedFrom = -1;
    long m_insertedTo = -1;
    // Scintilla's own number of entries in its measure cache.
    static constexpr long kDefaultMeasureCache = 1024;
    long m_measureCacheSize = kDefaultMeasureCache;
    quint32 m_typingColour = 0;
    quint32 m_backgroundColour = 0xFFFFFF;
    int m_fontSize = 10;
    QString m_fontFamily;
    long m_lastStart = -1;
    long m_lastEnd = -1;
    bool m_lastOvertype = false;
    int m_caretPeriod = 500;  // the platform's blink, in ms
    // Remembered offset conversions of a UTF-8 page, forgotten at every change of the text:
    // its length in characters (-1 unknown) and the last offset converted with its position.
    mutable int m_cachedLength = -1;
    mutable int m_hintOffset = 0;
    mutable long m_hintPos = 0;
    // The control holds every page as UTF-8; an 8-bit page is turned into text when loaded and
    // back into bytes when written.
    bool m_eightBitPage = false;
    QList<QKeyCombination> m_programShortcuts;
};
