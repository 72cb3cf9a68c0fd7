#pragma once

#include "editor/colour_run.h"
#include "editor/edit_format.h"
#include "system/file_names.h"
#include "editor/page_edit_watch.h"
#include "editor/page_host.h"
#include "editor/split_bytes.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QKeyCombination>
#include <QList>
#include <QVector>
#include <QWidget>

#include <functional>
#include <memory>
#include <utility>

class AccessibleChanges;
class PageScintilla;
class PageStyles;
class QKeyEvent;
class QLabel;
class ScintillaMessages;

// The page's edit control. Offsets and lengths count characters as QString does, a CR LF being
// two. Colours are 0x00BBGGRR values. Only it and what it is made of (its Scintilla widget,
// which reaches it as a PageHost, and the PageStyles it hands its messages to) talk to Scintilla.
class EditControl : public QWidget, private PageHost {
    Q_OBJECT
public:
    explicit EditControl(QWidget *parent = nullptr);
    ~EditControl() override;

    QString text() const;
    int textLength() const;
    // The text of [start, end), read where it lies without closing the buffer's gap.
    QString textBetween(int start, int end) const;

    QString selectedText() const;
    // Replaces the selection as one undo step; the caret then stands after the new text.
    void replaceSelection(const QString &text);
    // Writes `text` at a bare caret, which stays before it, as one undo step of its own.
    void writeAfterCaret(const QString &text);
    // Told of each character in `watched` that the user types (by key or input method: pastes
    // and commands are not typing), once it is in the page; it may change the page around the
    // caret. Those characters are typed at once, never gathered in a long line. An empty
    // `watched` stops it.
    void setTypingWatch(const QString &watched, std::function<void(QChar)> typed);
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
    quint32 typingColour() const;
    void setBackgroundColour(quint32 colour);
    // Makes the style of a colour that text is likely to be given later. Making a style lays the
    // whole page out again (its lines wrapped anew); on a page still empty that costs nothing.
    void prepareColour(quint32 colour);
    quint32 backgroundColour() const;

    // The font size of the whole text, in points.
    int fontSize() const;
    void setFontSize(int points);

    // A run of the page's bytes (positions in pageBytes()) and the colour it takes.
    using ColourRun = ::ColourRun;
    // Paints the runs `nextRun` gives, in one pass over the page's styles: it is called until it
    // returns false, and gives runs in order of position, not overlapping. Text outside them
    // keeps its colour; the caret and the selection do not move.
    void paintRuns(const std::function<bool(ColourRun &)> &nextRun);
    // The same within the bytes [from, to) only: what is painted outside them is not read.
    void paintRunsIn(qsizetype from, qsizetype to, const std::function<bool(ColourRun &)> &nextRun);
    // Paints each byte from `from` on in colours[its index in `indices`]: for colours that change
    // every few bytes, quicker than runs.
    void paintIndexedIn(qsizetype from, QByteArrayView indices, const QList<quint32> &colours);
    // The page's bytes where they lie, read without moving them; valid until the text changes.
    SplitBytes heldBytes() const;
    // What is told of every change of the page's bytes from now on, owned by the control (none
    // to stop). Every change is told to it before the control reports it.
    void setEditWatch(std::unique_ptr<PageEditWatch> watch);
    PageEditWatch *editWatch() const { return m_editWatch.get(); }
    // The page's bytes as the control holds them, without a copy; valid until the text changes.
    QByteArrayView pageView() const;
    // The bytes as the control holds them (UTF-8; an 8-bit page's characters as their UTF-8):
    // how many, and a copy of [start, start + length) into `to`, taken where they lie, so the
    // typing that follows pays nothing for it.
    qsizetype heldLength() const;
    void copyHeldBytes(qsizetype start, qsizetype length, char *to) const;

    // Case-insensitive search from `from` to the end; a match becomes the selection.
    bool findText(const QString &text, int from);
    // Replaces every match of `text` (case-insensitive, as findText) with `with`, as one undo
    // step, and answers how many. Only the matches change: the rest keeps its bytes and colours.
    int replaceAll(const QString &text, const QString &with);
    // Bytes to write over [from, to) of a slice of the page's bytes.
    struct SliceChange {
        qsizetype from = 0;
        qsizetype to = 0;
        QByteArrayView bytes;
    };
    // Reads a slice of the page's bytes that follows on from the last one read, and answers how
    // many of its bytes it has read; the rest come again at the start of the next slice. A slice
    // before the selection comes with `changes` null, only to be read; those of the selection
    // (of the whole page when nothing is selected) with a list to append what to replace in
    // the slice (offsets in it, in order, apart), and `last` with the one that ends them.
    using SliceReader = std::function<qsizetype(QByteArrayView slice, bool last, QVector<SliceChange> *changes)>;
    // Reads the page from its start to the selection's end with `readSlice`, making the
    // replacements it asks for in place, as one undo step: nothing else changes, and the rest
    // keeps its bytes and colours. The selection then covers what it became; a bare caret stays
    // where it was in the text.
    void replaceInSlices(const SliceReader &readSlice);
    // Moves the selection's end forward (or its start backward) over characters not in `set`.
    void extendSelectionOverCharsNotIn(const QString &set, bool forward);
    int lineFromOffset(int offset) const;
    // The start of the line holding `offset`, at most `length` characters of it and none past
    // `offset`, read without counting the characters before them (a long line's start is far).
    QString lineStartText(int offset, int length) const;
    // The position in heldBytes() of a character offset.
    qsizetype heldPosition(int offset) const { return toPos(offset); }
    // Puts a bare caret at character `column` of line `line` (both from 1) and scrolls it into
    // view; past the last line it goes to the last line, past a line's end to that end.
    void moveCaretTo(int line, int column);
    int lineCount() const;
    // The line of the page at the top of the view (from 0), and bringing a line there (clamped
    // to the page's lines); the caret stays where it is.
    int firstShownLine() const;
    void showFromLine(int line);
    void setRightMargin(int pixels);
    // A margin at the left with the line numbers, as wide as the page's line count needs.
    void setLineNumbers(bool shown);
    bool showsLineNumbers() const { return m_lineNumbers; }
    void setLineNumberColour(quint32 colour);
    bool overtype() const;
    // Just under the caret, on the screen: where a pop-up opened from the keyboard shows.
    QPoint caretPopupPoint() const;

    // Where the control asks how its page is encoded and broken into lines: the page's own
    // format, which outlives the control or is taken back first (nullptr: UTF-8 with CR LF, as
    // a control that edits no page of its own starts). The control keeps no copy of it.
    void setEditFormat(const EditFormat *format);
    // Told by the format's owner whenever the format changed, so that Enter, a paste and a drop
    // break lines as the page does from then on.
    void editFormatChanged();
    bool isUtf8() const override { return m_format->isUtf8(); }
    bool isLineFeedOnly() const { return m_format->isLineFeedOnly(); }

    // The page's bytes as the file holds them after its byte-order mark, as the edit format
    // reads them: UTF-8 text, or 8-bit text shown as the Windows 8-bit code page, one character
    // per byte (eight_bit_text.h). Loading clears the undo history.
    void setPageBytes(const QByteArray &bytes);
    // The same load in parts, for a page read straight from its file: begin with the size
    // expected, append the UTF-8 bytes in order, end. Between begin and end the page shows
    // nothing and reports no change.
    void beginPageLoad(qint64 expectedBytes);
    void appendPageBytes(QByteArrayView bytes);
    void endPageLoad();
    QByteArray pageBytes() const;

    bool canUndo() const;
    // What assistive technology calls the page: its document window's caption.
    void setPageName(const QString &name);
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
    bool isProgramKey(const QKeyEvent *key) const override;

    // Marks over the page's bytes (positions in pageBytes()) that leave its styles and layout as
    // they are and move with its edits: a box around a tag and its partner, a dotted box around a
    // tag that has none. Each call replaces the marks shown before (none: no marks).
    using HeldStretch = std::pair<qsizetype, qsizetype>; // [start, end)
    void showTagMarks(const QList<HeldStretch> &paired, const QList<HeldStretch> &unpaired);
    void setTagMarkColour(quint32 colour);
    // The marks shown now, where the edits since have moved them.
    QList<HeldStretch> pairedTagMarks() const;
    QList<HeldStretch> unpairedTagMarks() const;
    // The caret and the selection's other end, in positions of pageBytes(); selecting by them
    // scrolls the caret into view.
    qsizetype heldCaret() const;
    qsizetype heldAnchor() const;
    void selectHeld(qsizetype anchor, qsizetype caret);
    // The line (from 1) of a position of pageBytes().
    int lineOfHeld(qsizetype pos) const;
    // What assistive technology is told the page's marks mean, read when it asks.
    void setMarksDescription(const QString &description);

    // Squiggles under misspelled words (positions in pageBytes()), drawn over the text as the tag
    // marks are. Each call replaces the squiggles within `within` only.
    void showSpellingMarks(HeldStretch within, const QList<HeldStretch> &marks);
    QList<HeldStretch> spellingMarks() const;
    bool hasSpellingMarkAt(qsizetype pos) const;
    // The stretches worth spelling now, in order and apart: the lines shown and a screen's worth
    // of lines above and below them, whole; of a line longer than kLongestSpelledLine, only what
    // is shown and a little on either side. Their size does not grow with the page.
    QList<HeldStretch> spellingStretches() const;
    static constexpr qsizetype kLongestSpelledLine = 64 * 1024;
    // The lines that hold [from, to), whole; of a long line only [from, to) and a little around.
    HeldStretch spellingStretchAround(qsizetype from, qsizetype to) const;
    // The end of the lines shown and of a screen's worth of lines after them, whole (a long
    // line is measured whole too): how far work that follows the view is needed now.
    qsizetype shownReach() const;
    // Where the bytes the last change reported by textChanged wrote lie now (an empty stretch
    // where it only took bytes away).
    HeldStretch lastChange() const { return m_lastChange; }
    // The position in pageBytes() under a point of the screen, or -1 when no character is there.
    qsizetype heldPositionAt(const QPoint &globalPos) const;

signals:
    // The text has changed, by typing or by any command (once per change, after it).
    void textChanged();
    void selectionChanged();
    void rightButtonPressed(const QPoint &globalPos);
    // Ctrl+Space was pressed: completion is asked for.
    void completionKeyPressed();
    // Keys typed `text` into the page, once it is in: one key's character, or what was typed
    // in a long line at once. Not emitted for text put in by a command.
    void textTyped(const QString &text);
    void overtypeChanged(bool overtype);
    // The page was scrolled, across or down, or its view was resized.
    void viewMoved();
    // Files were dropped on the page from a file manager; the page's text is left as it was.
    void filesDropped(const QList<NamedFile> &files);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    const ScintillaMessages &sci() const;
    long toPos(int offset) const;
    int toOffset(long pos) const;
    void forgetConversions();
    void keepConversionsAcross(long position, long length, bool inserting);
    void settleInsertion() const;
    const char *rangeOf(long start, long end) const;
    void onModified(int modificationType, long position, long length, const char *text);
    // Emits textChanged when the text changed since the last report; called after every event
    // of the page and every change the control makes itself.
    void reportChange() override;
    void notifyIfMoved() override;
    QByteArray bytesFor(const QString &text) const override;
    void typeText(const QString &text) override { replaceSelection(text); }
    bool isWatchedTyping(const QString &text) const override;
    void reportRightButton(const QPoint &globalPos) override { emit rightButtonPressed(globalPos); }
    void reportCompletionKey() override { emit completionKeyPressed(); }
    void reportTyped(const QString &text) override { emit textTyped(text); }
    void reportFilesDropped(const QList<NamedFile> &files) override { emit filesDropped(files); }
    int characterCount() const override;
    int offsetOfPosition(long pos) const override;
    long positionOfOffset(int offset) const override;
    void setWrapping(bool wrap);
    void noteChangedStretch(long position, long length, bool inserting);
    // Widens or narrows the line-number margin when the line count gains or loses a digit.
    void fitLineNumberMargin();
    void blinkCaretUnlessLineIsLong();
    const char *rawBytes() const;
    QString textOfBytes(const char *bytes, long length) const;

    PageScintilla *m_sci = nullptr;
    std::unique_ptr<ScintillaMessages> m_messages;
    std::unique_ptr<PageStyles> m_styles;
    // Shown under the text while the page is too large to wrap, so lines running past the edge
    // are no surprise.
    QLabel *m_wrapNote = nullptr;
    std::unique_ptr<AccessibleChanges> m_accessibleChanges;
    bool m_loading = false;
    bool m_changePending = false;
    // What was inserted since the change was last reported, or -1.
    long m_insertedFrom = -1;
    long m_insertedTo = -1;
    long m_lastStart = -1;
    long m_lastEnd = -1;
    bool m_lastOvertype = false;
    int m_caretPeriod = 500;  // the platform's blink, in ms
    // Remembered offset conversions of the page, kept true through its changes: its length in
    // characters (-1 unknown) and the last offset converted with its position.
    mutable int m_cachedLength = -1;
    // An insertion noted before it was made, not yet counted (pos -1: none); told to a reader
    // once counted if one listened when it was noted.
    struct Insertion {
        long pos = -1;
        long length = 0;
        bool told = false;
        bool movesHint = false;  // the remembered conversion lies after it
    };
    mutable Insertion m_unsettled;
    mutable int m_hintOffset = 0;
    mutable long m_hintPos = 0;
    // The control holds every page as UTF-8; an 8-bit page is turned into text when loaded and
    // back into bytes when written.
    const EditFormat *m_format = &defaultEditFormat();
    QList<QKeyCombination> m_programShortcuts;
    std::unique_ptr<PageEditWatch> m_editWatch;
    // The stretch the change being made touches, kept where its bytes are as it goes on, and
    // that of the last change reported.
    HeldStretch m_changing{-1, -1};
    HeldStretch m_lastChange{-1, -1};
    QString m_watchedTyping;
    std::function<void(QChar)> m_typingWatch;
    bool m_lineNumbers = false;
    int m_lineNumberDigits = 0;  // that the margin is sized for; 0 while it is hidden
};
