#pragma once

#include <QByteArrayView>
#include <QList>

// The edit control lays a line out whole after every change to it, measuring its characters run
// by run (a run: characters of one style). It keeps the widths of runs shorter than 30 bytes in
// its measure cache; a longer run is measured again, through Qt's text shaping, every time. On a
// line of some MB that is seconds per keystroke. So the runs of a long line are cut into pieces
// the cache keeps: every other piece takes the twin of its style, a style of the same look whose
// number has kTwinStyleBit set. A change then measures only the pieces it touched.

inline constexpr int kTwinStyleBit = 0x80;
// On an unwrapped page, lines longer than this many bytes are cut into pieces; a shorter line
// is laid out in a few ms. A wrapped page is cut whole, every line of it (PageStyles).
inline constexpr qsizetype kShortestCutLine = 32 * 1024;

constexpr char withoutTwinBit(char style) { return char(style & ~kTwinStyleBit); }

// A line's bytes, its line break left out.
struct LineSpan {
    qsizetype start = 0;
    qsizetype end = 0;
    qsizetype length() const { return end - start; }
};

// The lines longer than kShortestCutLine that share a byte with [from, to), in order. Lines end
// at CR, LF or CR LF, as in the edit control.
QList<LineSpan> longLinesOverlapping(QByteArrayView page, qsizetype from, qsizetype to);

// Cuts a run of style bytes into pieces, part after part, so that the same text makes the same
// pieces wherever it stands.
// - Words: a line of markup and prose is made of pieces met again and again, and only the
//   pieces met for the first time are measured: a piece is a word with the marks after it
//   ("href=\"", "p ", "class"), a word of more than kLongestWordPiece letters is cut in parts
//   of that many, a number in pairs of digits. A "<" starts a piece, with the marks after it
//   and the tag's name ("<p>", "</td>", "<a "), and a ">" ends one: colouring tags changes the
//   style just there, so a coloured line is cut as it was.
// - Evenly: where words seldom come back (wordsRecur), short pieces would each be measured
//   anyway, and there are many of them to look up at every change: a piece ends once it is
//   kPieceLength bytes long, or after a separator ("<", ">", a blank, a quote, "=") once it is
//   kShortestPiece long.
// Pieces end only where a character starts, and none reaches 30 bytes.
// - AtWrapPoints: the cut of a wrapped page, which is the cut in Words. The edit control wraps a
//   row after blanks and where a style begins, but not where a style's twin does
//   (EditControl::setWrapping), so the pieces leave the rows where the text puts them, and a
//   page of short lines is measured from the pieces the measure cache keeps, as a long line is.
class PieceCutter {
public:
    static constexpr int kLongestWordPiece = 8;
    static constexpr int kLongestNumberPiece = 2;
    static constexpr int kShortestPiece = 20;
    static constexpr int kPieceLength = 26;
    static constexpr int kLongestPiece = 29;

    enum class Ends { Words, Evenly, AtWrapPoints };

    // `styleBefore` is the style of the byte before the first one cut; the first piece is
    // given the other twin when it has the same style, so the two stay apart.
    // A run of one style of at most `wholeRunsUpTo` bytes that starts and ends within one call
    // is left whole: colours that change every few bytes have cut the text already.
    explicit PieceCutter(char styleBefore = 0, Ends ends = Ends::Words, int wholeRunsUpTo = 0);
    // Gives the twin bit to every other piece of styles[0, count) (the styles of
    // bytes[0, count)), going on from where the last call ended; other bits are kept.
    void cut(const char *bytes, char *styles, qsizetype count);

private:
    bool endsPieceAt(const char *bytes, qsizetype i) const;
    bool endsWordPieceAt(const char *bytes, qsizetype i) const;

    Ends m_ends;
    char m_base;
    bool m_twin;
    int m_length;
    char m_lastByte = 0;
    int m_wholeRunsUpTo;
    int m_wholeLeft = 0;  // bytes of a run left whole still to come
    bool m_inTagOpening = false;  // the piece so far is a "<" and marks: the tag's name joins it
};

// Whether the word pieces of a long line come back often enough to be worth cutting it in words:
// whether most of a sample from its middle is made of pieces already met in a sample from its
// start (markup and prose: yes; random letters: no). Lines too short to sample are cut in words.
bool wordsRecur(QByteArrayView line);
// The same from the two samples, each kWordsSample bytes, of a line at least twice that long:
// its first bytes and those from its middle on. The samples alone are read where the page keeps
// them, without moving the page's gap.
inline constexpr qsizetype kWordsSample = 32 * 1024;
bool wordsRecur(QByteArrayView startSample, QByteArrayView middleSample);
