/*
 * Turns typed calls into Scintilla messages by static dispatch: a method packs its arguments into
 * the message's two words and hands them to the `Transport` deriving from the class, through
 * `call` or directly. DirectScintilla is one such transport; it sends to the widget and, in debug
 * builds, reads the status after a message that returns a long. Some calls work on state the
 * widget keeps between messages, so order counts: setTargetRange before replaceTarget,
 * startStyling before setStyling or setStylingEx, setIndicatorCurrent before the indicator fill
 * and clear.
 */
#pragma once

#include <Qsci/qsciscintillabase.h>

#include <QByteArrayView>

#include <cstdint>

// Every Scintilla message the editor sends, one typed call each, named for what it does. Positions
// are Scintilla's byte positions. `Transport` carries a message to the widget:
//   long send(unsigned int msg, unsigned long wParam, long lParam) const;
//   long sendBytes(unsigned int msg, uintptr_t wParam, const char *bytes) const;
//   long fill(unsigned int msg, long from, long to, char *into) const;
//   void *sendForPointer(unsigned int msg) const;
template <class Transport>
class ScintillaCalls {
    using S = QsciScintillaBase;

public:
    // The text.
    long length() const { return call(S::SCI_GETLENGTH); }
    // Asking for this closes the gap in Scintilla's buffer so the text lies in one run, which
    // costs a move of bytes on a large page. The pointer holds only until the text changes.
    const char *characterPointer() const { return static_cast<const char *>(transport().sendForPointer(S::SCI_GETCHARACTERPOINTER)); }
    // The address comes back as a long, so this needs a platform where a long is as wide as a
    // pointer. A range on one side of gapPosition() is given without moving the gap.
    const char *rangePointer(long start, long length) const { return reinterpret_cast<const char *>(call(S::SCI_GETRANGEPOINTER, start, length)); }
    long gapPosition() const { return call(S::SCI_GETGAPPOSITION); }
    void allocate(long bytes) const { call(S::SCI_ALLOCATE, bytes); }
    // The length travels in the first word, so the bytes may hold NULs and need no terminator.
    // Appending leaves the caret where it is, while addText inserts at the caret and moves it past
    // the new text.
    void appendText(QByteArrayView bytes) const { transport().sendBytes(S::SCI_APPENDTEXT, uintptr_t(bytes.size()), bytes.data()); }
    void addText(QByteArrayView bytes) const { transport().sendBytes(S::SCI_ADDTEXT, uintptr_t(bytes.size()), bytes.data()); }
    void clearAll() const { call(S::SCI_CLEARALL); }
    void deleteRange(long start, long length) const { call(S::SCI_DELETERANGE, start, length); }
    void setTargetRange(long start, long end) const { call(S::SCI_SETTARGETRANGE, start, end); }
    // Replaces what the last setTargetRange marked, without touching the selection first; an empty
    // replacement deletes the range.
    void replaceTarget(QByteArrayView bytes) const { transport().sendBytes(S::SCI_REPLACETARGET, uintptr_t(bytes.size()), bytes.data()); }
    void setPasteConvertEndings(bool convert) const { call(S::SCI_SETPASTECONVERTENDINGS, convert); }

    // Lines and positions.
    long lineCount() const { return call(S::SCI_GETLINECOUNT); }
    long lineFromPosition(long pos) const { return call(S::SCI_LINEFROMPOSITION, pos); }
    long positionFromLine(long line) const { return call(S::SCI_POSITIONFROMLINE, line); }
    long lineEndPosition(long line) const { return call(S::SCI_GETLINEENDPOSITION, line); }
    long lineLength(long line) const { return call(S::SCI_LINELENGTH, line); }
    // Steps over a whole character, not a byte: with a two-byte UTF-8 letter at 4 and 5, the
    // position before 6 is 4.
    long positionBefore(long pos) const { return call(S::SCI_POSITIONBEFORE, pos); }
    long positionAfter(long pos) const { return call(S::SCI_POSITIONAFTER, pos); }
    long wordStartPosition(long pos, bool onlyWordCharacters) const { return call(S::SCI_WORDSTARTPOSITION, pos, onlyWordCharacters); }
    long wordEndPosition(long pos, bool onlyWordCharacters) const { return call(S::SCI_WORDENDPOSITION, pos, onlyWordCharacters); }
    // Positions counted in UTF-16 code units, through the index of where each line starts.
    void allocateLineCharacterIndex(int index) const { call(S::SCI_ALLOCATELINECHARACTERINDEX, index); }
    // A character of four UTF-8 bytes counts as two units here, so the result matches QString
    // lengths; positionRelativeCodeUnits goes the other way, from units to a position.
    long countCodeUnits(long from, long to) const { return call(S::SCI_COUNTCODEUNITS, from, to); }
    long positionRelativeCodeUnits(long pos, long units) const { return call(S::SCI_POSITIONRELATIVECODEUNITS, pos, units); }
    // The index named here has to be allocated first with allocateLineCharacterIndex, and so it
    // does for indexPositionFromLine.
    long lineFromIndexPosition(long index, int lineCharacterIndex) const { return call(S::SCI_LINEFROMINDEXPOSITION, index, lineCharacterIndex); }
    long indexPositionFromLine(long line, int lineCharacterIndex) const { return call(S::SCI_INDEXPOSITIONFROMLINE, line, lineCharacterIndex); }

    // Caret and selection.
    long currentPos() const { return call(S::SCI_GETCURRENTPOS); }
    // The lower end of the selection, whichever side the caret is on; setSelection is where anchor
    // and caret are told apart.
    long selectionStart() const { return call(S::SCI_GETSELECTIONSTART); }
    long selectionEnd() const { return call(S::SCI_GETSELECTIONEND); }
    bool selectionEmpty() const { return call(S::SCI_GETSELECTIONEMPTY) != 0; }
    void setSelection(long anchor, long caret) const { call(S::SCI_SETSEL, anchor, caret); }
    void goToPosition(long pos) const { call(S::SCI_GOTOPOS, pos); }
    // Makes the caret's present x the one that later moves up and down try to keep.
    void chooseCaretX() const { call(S::SCI_CHOOSECARETX); }
    int caretPeriod() const { return int(call(S::SCI_GETCARETPERIOD)); }
    void setCaretPeriod(int milliseconds) const { call(S::SCI_SETCARETPERIOD, milliseconds); }
    void setMultipleSelection(bool on) const { call(S::SCI_SETMULTIPLESELECTION, on); }
    void setAdditionalSelectionTyping(bool on) const { call(S::SCI_SETADDITIONALSELECTIONTYPING, on); }
    void setMouseSelectionRectangularSwitch(bool on) const { call(S::SCI_SETMOUSESELECTIONRECTANGULARSWITCH, on); }

    // Undo.
    void beginUndoAction() const { call(S::SCI_BEGINUNDOACTION); }
    // Each beginUndoAction needs its own end: pairs nest, and the changes stay one undo step until
    // the outermost closes.
    void endUndoAction() const { call(S::SCI_ENDUNDOACTION); }
    // Changes made while collection is off are not recorded, so older undo steps may no longer fit
    // the text; emptyUndoBuffer belongs with it.
    void setUndoCollection(bool collect) const { call(S::SCI_SETUNDOCOLLECTION, collect); }
    void emptyUndoBuffer() const { call(S::SCI_EMPTYUNDOBUFFER); }
    bool canUndo() const { return call(S::SCI_CANUNDO) != 0; }

    // Styles.
    int styleAt(long pos) const { return int(static_cast<unsigned char>(call(S::SCI_GETSTYLEAT, pos))); }
    // Writes two bytes per position, the character and then its style, and two closing NULs: [10,
    // 14) needs room for 4 * 2 + 2 = 10 bytes in `into`.
    void styledText(long from, long to, char *into) const { transport().fill(S::SCI_GETSTYLEDTEXT, from, to, into); }
    // Sets the styling position. setStyling and setStylingEx move it on by the length they style,
    // so stretches that follow each other need only one start.
    void startStyling(long pos) const { call(S::SCI_STARTSTYLING, pos, 0xFF); }
    void setStyling(long length, int style) const { call(S::SCI_SETSTYLING, length, style); }
    // Stores the styles of `length` bytes from the styling position; `sameWidths` tells that they
    // change exactly where the styles they replace did, so a long line's measures are kept.
    void setStylingEx(long length, const char *styles, bool sameWidths) const
    {
        // Style bytes may be 0, so their number is passed rather than found from a terminator.
        // `sameWidths` must be true only when the boundaries really match, or the kept measures
        // would belong to other runs.
        transport().sendBytes(sameWidths ? S::SCI_SETSTYLINGEXSAMEWIDTHS : S::SCI_SETSTYLINGEX, uintptr_t(length), styles);
    }
    // Scintilla colours hold red in the lowest byte: 0x0000FF is red and 0xFF0000 is blue.
    void setStyleFore(int style, long colour) const { call(S::SCI_STYLESETFORE, style, colour); }
    long styleFore(int style) const { return call(S::SCI_STYLEGETFORE, style); }
    void setStyleBack(int style, long colour) const { call(S::SCI_STYLESETBACK, style, colour); }
    void setStyleSize(int style, long points) const { call(S::SCI_STYLESETSIZE, style, points); }
    void setStyleWeight(int style, long weight) const { call(S::SCI_STYLESETWEIGHT, style, weight); }
    // The first word is taken by the style, leaving no room for a length, so `family` must end in
    // a NUL. The same goes for the text given to textWidth.
    void setStyleFont(int style, const char *family) const { transport().sendBytes(S::SCI_STYLESETFONT, uintptr_t(style), family); }
    void setModEventMask(long mask) const { call(S::SCI_SETMODEVENTMASK, mask); }

    // Indicators: marks drawn over the text, apart from its styles.
    void setIndicatorStyle(int indicator, int style) const { call(S::SCI_INDICSETSTYLE, indicator, style); }
    void setIndicatorFore(int indicator, long colour) const { call(S::SCI_INDICSETFORE, indicator, colour); }
    int indicatorStyle(int indicator) const { return int(call(S::SCI_INDICGETSTYLE, indicator)); }
    void setIndicatorAlpha(int indicator, int alpha) const { call(S::SCI_INDICSETALPHA, indicator, alpha); }
    void setIndicatorCurrent(int indicator) const { call(S::SCI_SETINDICATORCURRENT, indicator); }
    // Takes a length, not an end, and marks with the indicator chosen by setIndicatorCurrent.
    void indicatorFillRange(long start, long length) const { call(S::SCI_INDICATORFILLRANGE, start, length); }
    void indicatorClearRange(long start, long length) const { call(S::SCI_INDICATORCLEARRANGE, start, length); }
    int indicatorValueAt(int indicator, long pos) const { return int(call(S::SCI_INDICATORVALUEAT, indicator, pos)); }
    // Gives the end of the run around `pos`, whether that run is marked or not, so repeated calls
    // walk over marked and unmarked stretches in turn.
    long indicatorEnd(int indicator, long pos) const { return call(S::SCI_INDICATOREND, indicator, pos); }

    // Layout, view and margins.
    void setLayoutCache(int mode) const { call(S::SCI_SETLAYOUTCACHE, mode); }
    void setWrapIgnoredStyleBits(int bits) const { call(S::SCI_SETWRAPIGNOREDSTYLEBITS, bits); }
    void setPositionCache(long entries) const { call(S::SCI_SETPOSITIONCACHE, entries); }
    long textHeight(long line) const { return call(S::SCI_TEXTHEIGHT, line); }
    long textWidth(int style, const char *text) const { return transport().sendBytes(S::SCI_TEXTWIDTH, uintptr_t(style), text); }
    // The position goes in the second word, and the 0 fills the first, which this message does not
    // use.
    long pointXFromPosition(long pos) const { return call(S::SCI_POINTXFROMPOSITION, 0, pos); }
    long pointYFromPosition(long pos) const { return call(S::SCI_POINTYFROMPOSITION, 0, pos); }
    // Gives -1 when the point is not close to a character, where positionFromPoint settles for the
    // nearest position.
    long charPositionFromPointClose(int x, int y) const { return call(S::SCI_CHARPOSITIONFROMPOINTCLOSE, x, y); }
    long visibleFromDocLine(long line) const { return call(S::SCI_VISIBLEFROMDOCLINE, line); }
    long docLineFromVisible(long line) const { return call(S::SCI_DOCLINEFROMVISIBLE, line); }
    long positionFromPoint(int x, int y) const { return call(S::SCI_POSITIONFROMPOINT, x, y); }
    long firstVisibleLine() const { return call(S::SCI_GETFIRSTVISIBLELINE); }
    // Counts display lines, so a document line has to go through visibleFromDocLine first.
    void setFirstVisibleLine(long line) const { call(S::SCI_SETFIRSTVISIBLELINE, line); }
    long linesOnScreen() const { return call(S::SCI_LINESONSCREEN); }
    void scrollCaret() const { call(S::SCI_SCROLLCARET); }
    void scrollRange(long secondary, long primary) const { call(S::SCI_SCROLLRANGE, secondary, primary); }
    void setMarginType(int margin, int type) const { call(S::SCI_SETMARGINTYPEN, margin, type); }
    void setMarginWidth(int margin, long pixels) const { call(S::SCI_SETMARGINWIDTHN, margin, pixels); }
    void setMarginRight(long pixels) const { call(S::SCI_SETMARGINRIGHT, 0, pixels); }
    void usePopUp(int mode) const { call(S::SCI_USEPOPUP, mode); }

private:
    // Valid only because `Transport` derives from ScintillaCalls<Transport>. A transport that
    // keeps its send functions private must befriend this base, as they are called from here.
    const Transport &transport() const { return static_cast<const Transport &>(*this); }
    long call(unsigned int msg, long wParam = 0, long lParam = 0) const
    {
        // A negative value such as -1 wraps to unsigned but keeps its bits.
        return transport().send(msg, static_cast<unsigned long>(wParam), lParam);
    }
};

// A message's status, checked in debug builds: Scintilla reports a failure (out of memory, a bad
// allocation) only there.
inline void checkScintillaStatus([[maybe_unused]] const QsciScintillaBase &sci, [[maybe_unused]] unsigned int msg)
{
#ifndef NDEBUG
    // Asks the widget directly: going through DirectScintilla would check the status of the status
    // message and never end.
    const long status = sci.SendScintilla(QsciScintillaBase::SCI_GETSTATUS);
    // Codes from SC_STATUS_WARN_START up are warnings and pass; only the failures below it stop
    // the program.
    Q_ASSERT_X(status == QsciScintillaBase::SC_STATUS_OK || status >= QsciScintillaBase::SC_STATUS_WARN_START,
               "Scintilla", qPrintable(QStringLiteral("message %1 failed with status %2").arg(msg).arg(status)));
#endif
}

// The calls carried straight to the widget, for the widget's own use.
class DirectScintilla : public ScintillaCalls<DirectScintilla> {
public:
    // Keeps just a reference, so making one for a single call costs next to nothing, but the
    // widget must outlive it.
    explicit DirectScintilla(const QsciScintillaBase &sci) : m_sci(sci) {}

    long send(unsigned int msg, unsigned long wParam, long lParam) const { return checked(msg, m_sci.SendScintilla(msg, wParam, lParam)); }
    long sendBytes(unsigned int msg, uintptr_t wParam, const char *bytes) const { return checked(msg, m_sci.SendScintilla(msg, wParam, bytes)); }
    // The four arguments pick the SendScintilla overload that packs from, to and the buffer into a
    // text range.
    long fill(unsigned int msg, long from, long to, char *into) const { return checked(msg, m_sci.SendScintilla(msg, from, to, into)); }
    void *sendForPointer(unsigned int msg) const { return m_sci.SendScintillaPtrResult(msg); }

private:
    // The message is sent while this call's argument is evaluated, so the status read here is the
    // one after it.
    long checked(unsigned int msg, long result) const
    {
        checkScintillaStatus(m_sci, msg);
        return result;
    }
    const QsciScintillaBase &m_sci;
};
