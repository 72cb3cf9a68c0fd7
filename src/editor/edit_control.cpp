#include "editor/edit_control.h"

#include "editor/accessible_changes.h"
#include "editor/caseless_bytes.h"
#include "system/eight_bit_text.h"
#include "editor/line_wrapping.h"
#include "editor/long_line_pieces.h"
#include "editor/page_accessible.h"
#include "editor/page_scintilla.h"
#include "editor/page_styles.h"
#include "editor/scintilla_messages.h"

#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <cstring>
#include <optional>
#include <utility>

namespace {

constexpr unsigned long kUtf16Index = QsciScintillaBase::SC_LINECHARACTERINDEX_UTF16;
// Text is searched this many bytes at a time, so a match near the start is found without
// reading the rest of the page.
constexpr long kSearchSlice = 1 << 16;
// How far (in characters, or bytes) an offset or a position may lie from the last one converted
// for the conversion to walk from there instead of from the start of its line.
constexpr int kHintReach = 4096;

// Spare room in the buffers after a load, in bytes: enough for a long session of typing.
long roomToType(qsizetype pageBytes) { return std::clamp<long>(pageBytes / 64, 64 * 1024, 1024 * 1024); }

// The bytes `units` take in UTF-8. Counted here rather than by Scintilla, which steps through
// the page a character at a time: between the matches of a replace-all that walked the whole
// page at some ten nanoseconds a character.
long utf8Length(QStringView units)
{
    long bytes = 0;
    for (QChar c : units) {
        const char16_t u = c.unicode();
        bytes += u < 0x80 ? 1 : u < 0x800 ? 2 : c.isSurrogate() ? 2 : 3;
    }
    return bytes;
}

QString pageFontFamily()
{
    // The classic dialog font where the platform has it, its general font otherwise.
    const QString classic = QStringLiteral("MS Sans Serif");
    if (QFontDatabase::hasFamily(classic))
        return classic;
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

} // namespace

EditControl::EditControl(QWidget *parent)
    : QWidget(parent), m_sci(new PageScintilla(*this, this)), m_messages(std::make_unique<ScintillaMessages>(*m_sci)),
      m_styles(std::make_unique<PageStyles>(*m_messages, pageFontFamily())), m_wrapNote(new QLabel(this)),
      m_accessibleChanges(std::make_unique<AccessibleChanges>(*m_sci))
{
    // QScintilla's own accessible text answers every caret move and every change with a count
    // of the characters from the start of the page, which makes each keystroke in a large page
    // wait for a walk over all of it. Installed after QScintilla's own (made with the first of
    // its widgets, above), so asked first.
    static const bool accessibleInstalled = (QAccessible::installFactory(PageAccessible::make), true);
    Q_UNUSED(accessibleInstalled);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_sci);
    m_wrapNote->setObjectName(QStringLiteral("lblNoWrap"));
    m_wrapNote->setText(QStringLiteral("Pagina di oltre %1 MB: le righe lunghe non vanno a capo.")
                            .arg(kLargestWrappedPage / (1024 * 1024)));
    m_wrapNote->setContentsMargins(4, 1, 4, 1);
    m_wrapNote->hide();
    layout->addWidget(m_wrapNote);
    setFocusProxy(m_sci);

    m_sci->setUtf8(true);
    m_sci->setEolMode(QsciScintilla::EolWindows);
    m_sci->setEolVisibility(false);
    setWrapping(true);
    m_sci->setMarginWidth(0, 0);
    m_sci->setMarginWidth(1, 0);
    m_sci->setMarginWidth(2, 0);
    sci().setPasteConvertEndings(1);
    sci().allocateLineCharacterIndex(kUtf16Index);

    m_caretPeriod = static_cast<int>(sci().caretPeriod());
    m_styles->applyFirstStyles();

    // Only the notices that come before a change: QScintilla answers every notice of a change
    // made with work that grows with the page (it counts the characters up to the change from
    // the start of a UTF-8 page), which would make typing in a large page crawl. The change is
    // reported once it is made (reportChange). Inserted text takes style 0, the typing style,
    // by itself. The offset conversions are kept true through these notices: a change the
    // control did not hear of would leave them wrong.
    sci().setModEventMask(QsciScintillaBase::SC_MOD_BEFOREINSERT | QsciScintillaBase::SC_MOD_BEFOREDELETE);
    connect(m_sci, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int position, int type, const char *text, int length, int, int, int, int, int, int) {
                onModified(type, position, length, text);
            });
    connect(m_sci, &QsciScintillaBase::SCN_UPDATEUI, this, [this](int updated) {
        notifyIfMoved();
        if (updated & (QsciScintillaBase::SC_UPDATE_V_SCROLL | QsciScintillaBase::SC_UPDATE_H_SCROLL))
            emit viewMoved();
    });
    connect(m_sci, &QsciScintillaBase::SCN_CHARADDED, this, [this](int typed) {
        if (m_typingWatch && typed > 0 && typed < 0x10000 && m_watchedTyping.contains(QChar(typed)))
            m_typingWatch(QChar(typed));
    });
}

void EditControl::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    emit viewMoved();
}

// The widget goes first, while what it reports to is still whole.
EditControl::~EditControl() { delete m_sci; }

const ScintillaMessages &EditControl::sci() const { return *m_messages; }

long EditControl::toPos(int offset) const
{
    settleInsertion();
    const long length = sci().length();
    if (offset <= 0)
        return 0;
    if (offset >= textLength())
        return length;
    long pos;
    if (std::abs(offset - m_hintOffset) <= kHintReach) {
        // Callers walk through the page (colouring one tag after the other) or ask around the
        // caret: going on from the last answer spares the line lookups, and the walk from the
        // start of a long line.
        pos = sci().positionRelativeCodeUnits(m_hintPos, offset - m_hintOffset);
    } else {
        const long line = sci().lineFromIndexPosition(offset, kUtf16Index);
        const long lineStart = sci().positionFromLine(line);
        const long lineIndex = sci().indexPositionFromLine(line, kUtf16Index);
        // In a long line, from whichever is nearer: its start or the last answer
        const bool fromHint = std::abs(offset - m_hintOffset) < offset - lineIndex;
        pos = sci().positionRelativeCodeUnits(fromHint ? m_hintPos : lineStart, offset - (fromHint ? m_hintOffset : lineIndex));
    }
    // No position lies between the two halves of a character beyond 16 bits: Scintilla answers
    // 0, and the offset stands for the character's start.
    if (pos <= 0)
        return toPos(offset - 1);
    m_hintOffset = offset;
    m_hintPos = pos;
    return pos;
}

int EditControl::toOffset(long pos) const
{
    settleInsertion();
    const auto unitsBetween = [this](long from, long to) {
        return from <= to ? sci().countCodeUnits(from, to)
                          : -sci().countCodeUnits(to, from);
    };
    long offset;
    if (std::abs(pos - m_hintPos) <= kHintReach) {
        offset = m_hintOffset + unitsBetween(m_hintPos, pos);
    } else {
        const long line = sci().lineFromPosition(pos);
        const long lineStart = sci().positionFromLine(line);
        // In a long line, from whichever is nearer: its start or the last answer
        if (std::abs(pos - m_hintPos) < pos - lineStart)
            offset = m_hintOffset + unitsBetween(m_hintPos, pos);
        else
            offset = sci().indexPositionFromLine(line, kUtf16Index)
                     + unitsBetween(lineStart, pos);
    }
    m_hintPos = pos;
    m_hintOffset = static_cast<int>(offset);
    return static_cast<int>(offset);
}

// The bytes before a change stay as they were: a conversion remembered there stays true, one
// after it moves with the bytes, and the count of characters moves by what is inserted or
// removed. Inserted text is counted once it is in the page (settleInsertion), as Scintilla counts
// it. So a reader's questions around the caret of a long line never walk from the line's start.
void EditControl::keepConversionsAcross(long position, long length, bool inserting)
{
    if (inserting) {
        m_unsettled = {position, length, AccessibleChanges::listening(), m_hintPos > position};
        return;
    }
    const long end = position + length;
    const long removedUnits = sci().countCodeUnits(position, end);
    if (m_cachedLength >= 0)
        m_cachedLength -= static_cast<int>(removedUnits);
    if (m_hintPos >= end) {
        m_hintPos -= length;
        m_hintOffset -= static_cast<int>(removedUnits);
    } else if (m_hintPos > position) {
        m_hintOffset -= static_cast<int>(sci().countCodeUnits(position, m_hintPos));
        m_hintPos = position;
    }
}

void EditControl::settleInsertion() const
{
    if (m_unsettled.pos < 0)
        return;
    const Insertion inserted = std::exchange(m_unsettled, Insertion{});
    const long end = inserted.pos + inserted.length;
    const long units = sci().countCodeUnits(inserted.pos, end);
    if (m_cachedLength >= 0)
        m_cachedLength += static_cast<int>(units);
    if (inserted.movesHint) {
        m_hintPos += inserted.length;
        m_hintOffset += static_cast<int>(units);
    }
    if (inserted.told)
        m_accessibleChanges->noteInserted(toOffset(inserted.pos), textOfBytes(rangeOf(inserted.pos, end), inserted.length));
}

const char *EditControl::rangeOf(long start, long end) const
{
    return sci().rangePointer(start, end - start);
}

void EditControl::forgetConversions()
{
    m_unsettled = Insertion{};
    m_cachedLength = -1;
    m_hintOffset = 0;
    m_hintPos = 0;
}

QString EditControl::textOfBytes(const char *bytes, long length) const
{
    return QString::fromUtf8(bytes, static_cast<qsizetype>(length));
}

const char *EditControl::rawBytes() const
{
    return sci().characterPointer();
}

// Read straight from the buffer: a NUL byte is a character of the page like any other.
QString EditControl::text() const { return textOfBytes(rawBytes(), sci().length()); }

int EditControl::characterCount() const { return textLength(); }
int EditControl::offsetOfPosition(long pos) const { return toOffset(pos); }
long EditControl::positionOfOffset(int offset) const { return toPos(offset); }

void EditControl::setPageName(const QString &name) { m_sci->setAccessibleName(name); }

int EditControl::textLength() const
{
    settleInsertion();
    if (m_cachedLength < 0)
        m_cachedLength = toOffset(sci().length());
    return m_cachedLength;
}

QString EditControl::textBetween(int start, int end) const
{
    const long from = toPos(start);
    const long to = toPos(std::max(start, end));
    QByteArray bytes(to - from, Qt::Uninitialized);
    copyHeldBytes(from, to - from, bytes.data());
    return textOfBytes(bytes.constData(), to - from);
}

QString EditControl::selectedText() const
{
    const long start = sci().selectionStart();
    const long end = sci().selectionEnd();
    return textOfBytes(rawBytes() + start, end - start);
}

QByteArray EditControl::bytesFor(const QString &text) const
{
    return isUtf8() ? text.toUtf8() : eightBitStoredText(text).toUtf8();
}

int EditControl::storedLength(const QString &text) const
{
    return isUtf8() ? static_cast<int>(text.size()) : static_cast<int>(eightBitStoredLength(text));
}

void EditControl::replaceSelection(const QString &text)
{
    const QByteArray bytes = bytesFor(text);
    const long start = sci().selectionStart();
    const long end = sci().selectionEnd();
    sci().beginUndoAction();
    sci().setTargetRange(start, end);
    sci().replaceTarget(bytes);
    sci().endUndoAction();
    const long caret = start + bytes.size();
    sci().setSelection(caret, caret);
    reportChange();
    notifyIfMoved();
}

void EditControl::writeAfterCaret(const QString &text)
{
    const long caret = sci().currentPos();
    sci().beginUndoAction();
    sci().setTargetRange(caret, caret);
    sci().replaceTarget(bytesFor(text));
    sci().endUndoAction();
    sci().setSelection(caret, caret);
    reportChange();
    notifyIfMoved();
}

void EditControl::setTypingWatch(const QString &watched, std::function<void(QChar)> typed)
{
    m_watchedTyping = watched;
    m_typingWatch = watched.isEmpty() ? nullptr : std::move(typed);
}

bool EditControl::isWatchedTyping(const QString &text) const
{
    return m_typingWatch && std::any_of(text.cbegin(), text.cend(), [&](QChar c) { return m_watchedTyping.contains(c); });
}

int EditControl::selStart() const
{
    return toOffset(sci().selectionStart());
}

int EditControl::selLength() const
{
    const long start = sci().selectionStart();
    const long end = sci().selectionEnd();
    return start == end ? 0 : toOffset(end) - toOffset(start);
}

void EditControl::setSelection(int start, int length)
{
    // Every character takes at most three bytes per UTF-16 unit, so a selection within a third
    // of the bytes is inside the page; clamping any other counts the page's characters, which
    // on a line of some MB walks all of it.
    const bool surelyInside = start >= 0 && length >= 0 && qint64(start) + length <= heldLength() / 3;
    if (!surelyInside) {
        const int total = textLength();
        start = std::clamp(start, 0, total);
        length = std::clamp(length, 0, total - start);
    }
    const long anchor = toPos(start);
    const long caret = length == 0 ? anchor : toPos(start + length);
    // The caret ends at the selection's end, as in a page's own editing.
    sci().setSelection(anchor, caret);
    notifyIfMoved();
}

QByteArrayView EditControl::pageView() const
{
    return QByteArrayView(rawBytes(), static_cast<qsizetype>(sci().length()));
}

qsizetype EditControl::heldLength() const { return sci().length(); }

// Copied in the runs on either side of the buffer's gap: a range across it would first close
// the gap, moving the text after it, and the next keystroke would open it again.
void EditControl::copyHeldBytes(qsizetype start, qsizetype length, char *to) const
{
    const qsizetype gap = sci().gapPosition();
    const auto copyRun = [&](qsizetype from, qsizetype runLength) {
        if (runLength <= 0)
            return;
        const char *run = sci().rangePointer(from, runLength);
        std::memcpy(to + (from - start), run, static_cast<size_t>(runLength));
    };
    const qsizetype split = std::clamp(gap, start, start + length);
    copyRun(start, split - start);
    copyRun(split, start + length - split);
}

bool EditControl::findText(const QString &text, int from)
{
    if (text.isEmpty())
        return false;
    // Scintilla's own search folds the case of ASCII letters only ("citt\u00e0" would miss
    // "CITT\u00c0"), so the text is read and searched here, a slice at a time from `from` on,
    // each slice overlapping the last by the length of what is sought. An 8-bit page holds what
    // it cannot store as references, and is searched for them just as they were written.
    const QString needle = isUtf8() ? text : eightBitStoredText(text);
    const long length = sci().length();
    const char *bytes = rawBytes();
    const long overlap = 4 * needle.size();  // more bytes than the needle's characters take
    const long sliceBytes = std::max(kSearchSlice, 4 * overlap);
    // The character boundary at or before `pos`.
    const auto boundary = [this](long pos) { return sci().positionBefore(pos + 1); };
    const auto advance = [this](long pos, qsizetype units) {
        return sci().positionRelativeCodeUnits(pos, units);
    };
    for (long start = toPos(std::max(from, 0)); start < length;) {
        const long end = start + sliceBytes < length ? boundary(start + sliceBytes) : length;
        const QString slice = textOfBytes(bytes + start, end - start);
        const qsizetype found = slice.indexOf(needle, 0, Qt::CaseInsensitive);
        if (found >= 0) {
            const long matchStart = advance(start, found);
            sci().setSelection(matchStart, advance(matchStart, needle.size()));
            notifyIfMoved();
            return true;
        }
        if (end >= length)
            break;
        start = boundary(end - overlap);
    }
    return false;
}

int EditControl::replaceAll(const QString &text, const QString &with)
{
    if (text.isEmpty())
        return 0;
    // Searched a slice at a time as findText does. The matches of a slice are replaced from its
    // last to its first, so those before stay where they were found, and the buffer's gap stays
    // behind the next slice, which is read where it lies without moving the page's bytes.
    const QString needle = isUtf8() ? text : eightBitStoredText(text);
    const QByteArray replacement = bytesFor(with);
    const std::optional<QByteArray> asciiNeedle = isAscii(needle) ? std::optional(needle.toLatin1()) : std::nullopt;
    const long overlap = 4 * needle.size();
    const long sliceBytes = std::max(kSearchSlice, 4 * overlap);
    const auto boundary = [this](long pos) { return sci().positionBefore(pos + 1); };
    const long caret = sci().currentPos();
    long caretShift = 0;
    int count = 0;
    QVector<std::pair<long, long>> matches;
    sci().beginUndoAction();
    for (long start = 0, length = sci().length(); start < length;) {
        const long end = start + sliceBytes < length ? boundary(start + sliceBytes) : length;
        const char *bytes = sci().rangePointer(start, end - start);
        const QByteArrayView sliceBytes(bytes, end - start);
        matches.clear();
        long lastPos = start;
        if (asciiNeedle.has_value() && caselessBytesSearchable(sliceBytes)) {
            // The bytes are searched as they are, with no text made of them.
            const CaselessBytes caseless(sliceBytes, *asciiNeedle);
            for (qsizetype found = caseless.indexFrom(0); found >= 0; found = caseless.indexFrom(found + asciiNeedle->size())) {
                lastPos = start + found + asciiNeedle->size();
                matches.append({start + found, lastPos});
            }
        } else {
            const QString slice = textOfBytes(bytes, end - start);
            qsizetype lastUnits = 0;
            for (qsizetype found = slice.indexOf(needle, 0, Qt::CaseInsensitive); found >= 0;
                 found = slice.indexOf(needle, found + needle.size(), Qt::CaseInsensitive)) {
                const long matchStart = lastPos + utf8Length(QStringView(slice).sliced(lastUnits, found - lastUnits));
                const long matchEnd = matchStart + utf8Length(QStringView(slice).sliced(found, needle.size()));
                matches.append({matchStart, matchEnd});
                lastUnits = found + needle.size();
                lastPos = matchEnd;
            }
        }
        const long next = end >= length ? length : std::max(boundary(end - overlap), lastPos);
        long delta = 0;
        for (auto m = matches.crbegin(); m != matches.crend(); ++m) {
            sci().setTargetRange(m->first, m->second);
            sci().replaceTarget(replacement);
            const long grown = static_cast<long>(replacement.size()) - (m->second - m->first);
            delta += grown;
            if (m->second <= caret)
                caretShift += grown;
        }
        count += static_cast<int>(matches.size());
        length += delta;
        start = next + delta;
        if (end + delta >= length)
            break;
    }
    sci().endUndoAction();
    if (count > 0) {
        const long at = std::clamp(caret + caretShift, 0L, sci().length());
        sci().setSelection(at, at);
    }
    reportChange();
    notifyIfMoved();
    return count;
}

void EditControl::replaceInSlices(const SliceReader &readSlice)
{
    // Read and replaced as replaceAll does: the changes of a slice from its last to its first,
    // the buffer's gap left behind the next slice.
    const auto boundary = [this](long pos) { return sci().positionBefore(pos + 1); };
    const long selectionFrom = sci().selectionStart();
    long to = sci().selectionEnd();
    const bool wholePage = selectionFrom == to;
    const long from = wholePage ? 0 : selectionFrom;
    if (wholePage)
        to = sci().length();
    long caret = sci().currentPos();
    long start = 0;
    while (start < from) {
        const long end = start + kSearchSlice < from ? boundary(start + kSearchSlice) : from;
        const qsizetype read = readSlice(QByteArrayView(sci().rangePointer(start, end - start), end - start), false, nullptr);
        start += static_cast<long>(read);
        if (end == from || read <= 0)
            break;  // what is left is read again with the selection
    }
    QVector<SliceChange> changes;
    sci().beginUndoAction();
    for (;;) {
        const long end = start + kSearchSlice < to ? boundary(start + kSearchSlice) : to;
        const bool last = end >= to;
        changes.clear();
        const qsizetype read = readSlice(QByteArrayView(sci().rangePointer(start, end - start), end - start), last, &changes);
        long delta = 0;
        for (auto change = changes.crbegin(); change != changes.crend(); ++change) {
            const long changeFrom = start + static_cast<long>(change->from);
            const long changeTo = start + static_cast<long>(change->to);
            sci().setTargetRange(changeFrom, changeTo);
            sci().replaceTarget(change->bytes);
            const long grown = static_cast<long>(change->bytes.size()) - (changeTo - changeFrom);
            delta += grown;
            if (changeTo <= caret)
                caret += grown;
            else if (changeFrom < caret)
                caret = changeFrom + static_cast<long>(change->bytes.size());
        }
        to += delta;
        if (last || read <= 0)
            break;
        start += static_cast<long>(read) + delta;
    }
    sci().endUndoAction();
    if (wholePage)
        sci().setSelection(caret, caret);
    else
        sci().setSelection(from, to);
    reportChange();
    notifyIfMoved();
}

void EditControl::extendSelectionOverCharsNotIn(const QString &set, bool forward)
{
    const long length = sci().length();
    long start = sci().selectionStart();
    long end = sci().selectionEnd();
    const char *bytes = rawBytes();
    const QByteArray stops = bytesFor(set);
    // Set characters are looked for byte by byte: an ASCII byte never occurs inside a longer
    // UTF-8 sequence.
    auto isStop = [&](char c) { return stops.contains(c); };
    if (forward) {
        if (stops.size() == 1) {
            const void *hit = std::memchr(bytes + end, stops.at(0), static_cast<size_t>(length - end));
            end = hit ? static_cast<const char *>(hit) - bytes : length;
        } else {
            while (end < length && !isStop(bytes[end]))
                ++end;
        }
    } else {
        while (start > 0 && !isStop(bytes[start - 1]))
            --start;
    }
    sci().setSelection(start, end);
    notifyIfMoved();
}

int EditControl::lineFromOffset(int offset) const
{
    return static_cast<int>(sci().lineFromPosition(toPos(offset)));
}

QString EditControl::lineStartText(int offset, int length) const
{
    const long pos = toPos(offset);
    const long lineStart = sci().positionFromLine(sci().lineFromPosition(pos));
    // A character takes a byte at least: `length` bytes hold no more than `length` characters.
    const long end = std::min(pos, lineStart + length);
    QByteArray bytes(end - lineStart, Qt::Uninitialized);
    copyHeldBytes(lineStart, end - lineStart, bytes.data());
    return textOfBytes(bytes.constData(), end - lineStart);
}

void EditControl::moveCaretTo(int line, int column)
{
    const long lastLine = sci().lineCount() - 1;
    const long target = std::clamp<long>(line - 1, 0, lastLine);
    const long lineStart = sci().positionFromLine(target);
    const long lineEnd = sci().lineEndPosition(target);
    const long units = std::max(column, 1) - 1;
    // Counted in the units of a QString, as every offset of this control is; a count that runs
    // past the text answers 0, which can only mean past the line's end here.
    long pos = units == 0 ? lineStart
                          : sci().positionRelativeCodeUnits(lineStart, units);
    if (pos <= lineStart && units > 0)
        pos = lineEnd;
    pos = std::min(pos, lineEnd);
    // A line out of sight is brought to the middle of the view, with the lines around it.
    const long shownLine = sci().visibleFromDocLine(target);
    const long firstShown = sci().firstVisibleLine();
    const long linesShown = sci().linesOnScreen();
    if (shownLine < firstShown || shownLine >= firstShown + linesShown)
        sci().setFirstVisibleLine(std::max(0L, shownLine - linesShown / 2));
    sci().goToPosition(pos);
    notifyIfMoved();
}

int EditControl::lineCount() const { return static_cast<int>(sci().lineCount()); }

int EditControl::firstShownLine() const { return static_cast<int>(sci().docLineFromVisible(sci().firstVisibleLine())); }

qsizetype EditControl::shownReach() const
{
    const long lines = sci().lineCount();
    const long rows = std::max<long>(1, sci().linesOnScreen());
    const long lastShown = sci().docLineFromVisible(sci().firstVisibleLine() + rows);
    return sci().lineEndPosition(std::clamp(lastShown + rows, 0L, std::max(lines - 1, 0L)));
}

void EditControl::showFromLine(int line)
{
    const long last = std::max(sci().lineCount() - 1, 0L);
    sci().setFirstVisibleLine(sci().visibleFromDocLine(std::clamp(long(line), 0L, last)));
}

void EditControl::setLineNumbers(bool shown)
{
    m_lineNumbers = shown;
    m_lineNumberDigits = 0;
    if (shown) {
        sci().setMarginType(0, QsciScintillaBase::SC_MARGIN_NUMBER);
        fitLineNumberMargin();
    } else {
        sci().setMarginWidth(0, 0);
    }
}

void EditControl::setLineNumberColour(quint32 colour)
{
    sci().setStyleFore(QsciScintillaBase::STYLE_LINENUMBER, colour);
}

void EditControl::fitLineNumberMargin()
{
    if (!m_lineNumbers)
        return;
    // The line count is kept by Scintilla, so this costs a keystroke nothing that grows with the page.
    const int digits = std::max<int>(2, static_cast<int>(QString::number(sci().lineCount()).size()));
    if (digits == m_lineNumberDigits)
        return;
    m_lineNumberDigits = digits;
    const QByteArray widest(digits, '9');
    const long width = sci().textWidth(QsciScintillaBase::STYLE_LINENUMBER, widest.constData());
    sci().setMarginWidth(0, width + 8);
}

void EditControl::setRightMargin(int pixels) { sci().setMarginRight(pixels); }

bool EditControl::overtype() const { return m_sci->overwriteMode(); }
QPoint EditControl::caretPopupPoint() const { return m_sci->caretPopupPoint(); }

bool EditControl::wrapsLines() const { return m_sci->wrapMode() != QsciScintilla::WrapNone; }

void EditControl::setWrapping(bool wrap)
{
    m_sci->setWrapMode(wrap ? QsciScintilla::WrapWord : QsciScintilla::WrapNone);
    // QScintilla pairs wrapping with a layout cache for every line of the document. Each change
    // of colour then walks that whole cache, which makes colouring a page's tags quadratic in
    // its length (minutes for a few MB), and the cache holds several bytes per character. The
    // cache of the visible lines is enough for a page.
    sci().setLayoutCache(QsciScintillaBase::SC_CACHE_PAGE);
    // A row may end where a style changes, but not where a piece ends by taking its twin: a
    // wrapped page is cut in the word pieces of long lines, which the measure cache finds again.
    sci().setWrapIgnoredStyleBits(kTwinStyleBit);
}

void EditControl::setEditFormat(const EditFormat *format)
{
    m_format = format ? format : &defaultEditFormat();
    editFormatChanged();
}

void EditControl::editFormatChanged()
{
    m_sci->setEolMode(isLineFeedOnly() ? QsciScintilla::EolUnix : QsciScintilla::EolWindows);
}

void EditControl::setPageBytes(const QByteArray &bytes)
{
    const QByteArray held = isUtf8() ? bytes : eightBitText(bytes).toUtf8();
    beginPageLoad(held.size());
    appendPageBytes(held);
    endPageLoad();
}

void EditControl::beginPageLoad(qint64 expectedBytes)
{
    m_loading = true;
    forgetConversions();
    sci().clearAll();
    m_styles->resetMeasureCache();
    // Text inserted into a wrapping control is wrapped there and then, all of it (seconds for a
    // few MB); loaded unwrapped, the page is wrapped from the visible lines on, in the background.
    setWrapping(false);
    // The load is no step the user can undo: without collecting it, the history holds no copy.
    sci().setUndoCollection(0);
    sci().emptyUndoBuffer();
    // The text and its styles are given their room at once, with a little to spare for typing:
    // grown while loading, each would be copied several times and keep a sixth more than it
    // holds, and the first keystroke in the middle would copy both again to make room.
    sci().allocate(expectedBytes + roomToType(expectedBytes));
}

void EditControl::appendPageBytes(QByteArrayView bytes)
{
    sci().appendText(bytes);
}

void EditControl::endPageLoad()
{
    m_loading = false;
    sci().setUndoCollection(1);
    const bool wrap = shouldWrapLines(sci().length());
    setWrapping(wrap);
    m_wrapNote->setVisible(!wrap);
    forgetConversions();
    sci().setSelection(0, 0);
    reportChange();
    notifyIfMoved();
}

QByteArray EditControl::pageBytes() const
{
    if (!isUtf8())
        return eightBitBytes(text());
    const long length = sci().length();
    return QByteArray(rawBytes(), static_cast<qsizetype>(length));
}

bool EditControl::canUndo() const { return sci().canUndo() != 0; }

void EditControl::onModified(int modificationType, long position, long length, const char *text)
{
    const bool inserting = modificationType & QsciScintillaBase::SC_MOD_BEFOREINSERT;
    if (!inserting && !(modificationType & QsciScintillaBase::SC_MOD_BEFOREDELETE))
        return;
    if (m_editWatch && inserting)
        m_editWatch->inserting(position, length, text ? QByteArrayView(text, length) : QByteArrayView());
    if (m_editWatch && !inserting)
        m_editWatch->deleting(position, length);
    m_changePending = true;
    noteChangedStretch(position, length, inserting);
    if (inserting) {
        m_insertedFrom = m_insertedFrom < 0 ? position : std::min(m_insertedFrom, position);
        m_insertedTo = std::max(m_insertedTo, position + length);
    }
    if (m_loading) {
        forgetConversions();
        return;
    }
    settleInsertion();
    if (!inserting && AccessibleChanges::listening())
        m_accessibleChanges->noteRemoved(toOffset(position), textOfBytes(rangeOf(position, position + length), length));
    keepConversionsAcross(position, length, inserting);
}

void EditControl::reportChange()
{
    if (!m_changePending)
        return;
    m_changePending = false;
    if (m_insertedFrom >= 0)
        m_styles->cutInsertedText(m_insertedFrom, m_insertedTo);
    m_insertedFrom = -1;
    m_insertedTo = -1;
    fitLineNumberMargin();
    settleInsertion();
    m_accessibleChanges->tellChanges();
    if (m_editWatch)
        m_editWatch->changed();
    m_lastChange = m_changing;
    m_changing = {-1, -1};
    emit textChanged();
}

// A blinking caret repaints its line twice a second, and Scintilla walks the whole of a line to
// paint any part of it: on a line of some MB that kept the program busy for good. The caret
// stays lit there instead.
void EditControl::blinkCaretUnlessLineIsLong()
{
    const long caret = sci().currentPos();
    const long line = sci().lineFromPosition(caret);
    const bool blink = sci().lineLength(line) <= kLongestBlinkingLine;
    if (blink != caretBlinks())
        sci().setCaretPeriod(blink ? static_cast<unsigned long>(m_caretPeriod) : 0);
}

bool EditControl::caretBlinks() const { return sci().caretPeriod() != 0; }

void EditControl::notifyIfMoved()
{
    blinkCaretUnlessLineIsLong();
    const long start = sci().selectionStart();
    const long end = sci().selectionEnd();
    if (start != m_lastStart || end != m_lastEnd) {
        m_lastStart = start;
        m_lastEnd = end;
        if (AccessibleChanges::listening()) {
            // A reader hears of a change before the caret move it caused.
            settleInsertion();
            m_accessibleChanges->tellChanges();
            const int startOffset = toOffset(start);
            const int endOffset = toOffset(end);
            const long caret = sci().currentPos();
            m_accessibleChanges->tellCaret(caret == start ? startOffset : endOffset, startOffset, endOffset);
        }
        emit selectionChanged();
    }
    if (overtype() != m_lastOvertype) {
        m_lastOvertype = overtype();
        emit overtypeChanged(m_lastOvertype);
    }
}

// Colours and looks are the page's styles.

void EditControl::setSelectionColour(quint32 colour)
{
    m_styles->styleRange(sci().selectionStart(), sci().selectionEnd(),
                         m_styles->styleFor(colour));
}

void EditControl::setRangeColour(int start, int length, quint32 colour)
{
    m_styles->styleRange(toPos(start), toPos(start + length), m_styles->styleFor(colour));
}

quint32 EditControl::colourAt(int offset) const { return m_styles->colourAt(toPos(offset)); }
void EditControl::setTypingColour(quint32 colour) { m_styles->setTypingColour(colour); }
quint32 EditControl::typingColour() const { return m_styles->typingColour(); }
void EditControl::setBackgroundColour(quint32 colour) { m_styles->setBackgroundColour(colour); }
quint32 EditControl::backgroundColour() const { return m_styles->backgroundColour(); }
void EditControl::prepareColour(quint32 colour) { m_styles->styleFor(colour); }
int EditControl::fontSize() const { return m_styles->fontSize(); }
void EditControl::setFontSize(int points)
{
    m_styles->setFontSize(points);
    if (m_lineNumbers)
        setLineNumbers(true);  // measured again in the new size
}
void EditControl::paintRuns(const std::function<bool(ColourRun &)> &nextRun) { m_styles->paintRuns(nextRun); }
void EditControl::paintRunsIn(qsizetype from, qsizetype to, const std::function<bool(ColourRun &)> &nextRun)
{
    m_styles->paintRunsIn(from, to, nextRun);
}
void EditControl::paintIndexedIn(qsizetype from, QByteArrayView indices, const QList<quint32> &colours)
{
    m_styles->paintIndexedIn(from, indices, colours);
}

void EditControl::setEditWatch(std::unique_ptr<PageEditWatch> watch) { m_editWatch = std::move(watch); }

// Each run is asked for where it lies: a run that ends at the gap, or starts there, is not moved.
SplitBytes EditControl::heldBytes() const
{
    m_sci->applyGatheredKeys();
    const long length = sci().length();
    const long gap = std::clamp(sci().gapPosition(), 0L, length);
    const auto run = [this](long from, long runLength) {
        if (runLength <= 0)
            return QByteArrayView();
        return QByteArrayView(sci().rangePointer(from, runLength), runLength);
    };
    return {run(0, gap), run(gap, length - gap)};
}

bool EditControl::isProgramKey(const QKeyEvent *key) const
{
    if (key->key() >= Qt::Key_F1 && key->key() <= Qt::Key_F12)
        return true;
    const QKeyCombination pressed(key->modifiers() & ~Qt::KeypadModifier, Qt::Key(key->key()));
    return m_programShortcuts.contains(pressed);
}
