#include "platform/edit_control.h"

#include "platform/eight_bit_text.h"

#include <Qsci/qsciscintilla.h>

#include <QFontDatabase>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <cstring>

namespace {

constexpr unsigned long kUtf16Index = QsciScintillaBase::SC_LINECHARACTERINDEX_UTF16;
constexpr int kFirstPredefinedStyle = 32;  // STYLE_DEFAULT .. STYLE_LASTPREDEFINED are not ours
constexpr int kLastPredefinedStyle = 39;
constexpr int kPointsFloor = 2;
// Scintilla gives inserted text style 0; it always shows the typing colour.
constexpr int kTypingStyle = 0;
// How far (in characters) an offset may lie past the last one converted for the conversion to
// walk on from there instead of looking up its line.
constexpr int kHintReach = 4096;

QString pageFontFamily()
{
    // The classic dialog font where the platform has it, its general font otherwise.
    const QString classic = QStringLiteral("MS Sans Serif");
    if (QFontDatabase::hasFamily(classic))
        return classic;
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

// Scintilla takes colours as 0x00BBGGRR, the same layout as ours.
long scintillaColour(quint32 colour) { return static_cast<long>(colour & 0xFFFFFF); }

} // namespace

// The Scintilla widget of one page: it leaves the program's shortcuts and the right button to
// the program, and reports every caret move at once.
class PageScintilla : public QsciScintilla {
public:
    explicit PageScintilla(EditControl *owner) : QsciScintilla(owner), m_owner(owner) {}

protected:
    bool event(QEvent *e) override
    {
        if (e->type() == QEvent::ShortcutOverride) {
            // Plain typing belongs to the page; every combination with Ctrl or a function key
            // is left to the main window's commands unless Scintilla binds it (undo, redo,
            // clipboard and caret movement keep working).
            auto *key = static_cast<QKeyEvent *>(e);
            if (isProgramKey(key)) {
                e->ignore();
                return false;
            }
        }
        return QsciScintilla::event(e);
    }
    void keyPressEvent(QKeyEvent *e) override
    {
        if (isProgramKey(e)) {
            e->ignore();
            return;
        }
        // Scintilla would type '?' for what an 8-bit page cannot hold; the control writes a
        // reference for it instead.
        if (needsReference(e->text())) {
            m_owner->replaceSelection(e->text());
            e->accept();
            return;
        }
        QsciScintilla::keyPressEvent(e);
        m_owner->notifyIfMoved();
    }
    void inputMethodEvent(QInputMethodEvent *e) override
    {
        if (needsReference(e->commitString())) {
            QInputMethodEvent rest(e->preeditString(), e->attributes());
            QsciScintilla::inputMethodEvent(&rest);
            m_owner->replaceSelection(e->commitString());
            e->accept();
            return;
        }
        QsciScintilla::inputMethodEvent(e);
        m_owner->notifyIfMoved();
    }
    void mousePressEvent(QMouseEvent *e) override
    {
        QsciScintilla::mousePressEvent(e);
        m_owner->notifyIfMoved();
    }
    void mouseMoveEvent(QMouseEvent *e) override
    {
        QsciScintilla::mouseMoveEvent(e);
        m_owner->notifyIfMoved();
    }
    void mouseReleaseEvent(QMouseEvent *e) override
    {
        QsciScintilla::mouseReleaseEvent(e);
        m_owner->notifyIfMoved();
    }
    bool viewportEvent(QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease: {
            auto *mouse = static_cast<QMouseEvent *>(e);
            if (mouse->button() != Qt::RightButton)
                break;
            // The right button never moves the caret or the selection here.
            if (e->type() == QEvent::MouseButtonPress)
                emit m_owner->rightButtonPressed(mouse->globalPosition().toPoint());
            return true;
        }
        case QEvent::ContextMenu:
            return true;
        default:
            break;
        }
        return QsciScintilla::viewportEvent(e);
    }
    // Pasted and dropped text reaches an 8-bit page with references for what it cannot hold.
    QByteArray fromMimeData(const QMimeData *source, bool &rectangular) const override
    {
        if (m_owner->isUtf8() || !source->hasText())
            return QsciScintilla::fromMimeData(source, rectangular);
        rectangular = false;
        return m_owner->bytesFor(source->text());
    }

private:
    bool needsReference(const QString &text) const
    {
        return !m_owner->isUtf8() && !eightBitHoldsAll(text);
    }
    static bool isProgramKey(const QKeyEvent *e)
    {
        const int key = e->key();
        const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
        if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
            return true;
        if (mods == Qt::ControlModifier) {
            static const QList<int> programLetters = {Qt::Key_A, Qt::Key_N, Qt::Key_Q, Qt::Key_B,
                                                      Qt::Key_H, Qt::Key_F, Qt::Key_L, Qt::Key_S,
                                                      Qt::Key_P, Qt::Key_R, Qt::Key_T};
            return programLetters.contains(key);
        }
        return false;
    }

    EditControl *m_owner;
};

EditControl::EditControl(QWidget *parent)
    : QWidget(parent), m_sci(new PageScintilla(this)), m_fontFamily(pageFontFamily())
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_sci);
    setFocusProxy(m_sci);

    m_sci->setUtf8(true);
    m_sci->setEolMode(QsciScintilla::EolWindows);
    m_sci->setEolVisibility(false);
    setWrapping(true);
    m_sci->setMarginWidth(0, 0);
    m_sci->setMarginWidth(1, 0);
    m_sci->setMarginWidth(2, 0);
    m_sci->setContextMenuPolicy(Qt::NoContextMenu);
    send(QsciScintillaBase::SCI_USEPOPUP, 0);
    send(QsciScintillaBase::SCI_SETPASTECONVERTENDINGS, 1);
    send(QsciScintillaBase::SCI_ALLOCATELINECHARACTERINDEX, kUtf16Index);
    // Scintilla's own bindings for these keys would shadow the program's commands.
    for (char letter : QByteArray("ANQBHFLSPRT"))
        send(QsciScintillaBase::SCI_CLEARCMDKEY,
             static_cast<unsigned long>(letter + (QsciScintillaBase::SCMOD_CTRL << 16)));

    applyStyleLook(QsciScintillaBase::STYLE_DEFAULT);
    applyStyleLook(kTypingStyle);
    send(QsciScintillaBase::SCI_STYLESETFORE, kTypingStyle, scintillaColour(m_typingColour));

    // Only the notices that come before a change: QScintilla answers every notice of a change
    // made with work that grows with the page (it counts the characters up to the change from
    // the start of a UTF-8 page), which would make typing in a large page crawl. Inserted text
    // takes style 0, the typing style, by itself.
    send(QsciScintillaBase::SCI_SETMODEVENTMASK,
         QsciScintillaBase::SC_MOD_BEFOREINSERT | QsciScintillaBase::SC_MOD_BEFOREDELETE);
    connect(m_sci, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int, int type, const char *, int, int, int, int, int, int, int) { onModified(type); });
    connect(m_sci, &QsciScintillaBase::SCN_UPDATEUI, this, [this](int) { notifyIfMoved(); });
}

EditControl::~EditControl() = default;

long EditControl::send(unsigned int msg, unsigned long wParam, long lParam) const
{
    return m_sci->SendScintilla(msg, wParam, lParam);
}

bool EditControl::isUtf8() const { return !m_eightBitPage; }

long EditControl::toPos(int offset) const
{
    const long length = send(QsciScintillaBase::SCI_GETLENGTH);
    if (offset <= 0)
        return 0;
    if (offset >= textLength())
        return length;
    long pos;
    if (offset >= m_hintOffset && offset - m_hintOffset <= kHintReach) {
        // Callers walk forward through the page (colouring one tag after the other): going on
        // from the last answer spares the line lookups.
        pos = send(QsciScintillaBase::SCI_POSITIONRELATIVECODEUNITS, m_hintPos, offset - m_hintOffset);
    } else {
        const long line = send(QsciScintillaBase::SCI_LINEFROMINDEXPOSITION,
                               static_cast<unsigned long>(offset), static_cast<long>(kUtf16Index));
        const long lineStart = send(QsciScintillaBase::SCI_POSITIONFROMLINE, line);
        const long lineIndex = send(QsciScintillaBase::SCI_INDEXPOSITIONFROMLINE, line,
                                    static_cast<long>(kUtf16Index));
        pos = send(QsciScintillaBase::SCI_POSITIONRELATIVECODEUNITS, lineStart, offset - lineIndex);
    }
    if (pos >= 0) {
        m_hintOffset = offset;
        m_hintPos = pos;
    }
    return pos;
}

int EditControl::toOffset(long pos) const
{
    const long line = send(QsciScintillaBase::SCI_LINEFROMPOSITION, pos);
    const long lineStart = send(QsciScintillaBase::SCI_POSITIONFROMLINE, line);
    const long lineIndex = send(QsciScintillaBase::SCI_INDEXPOSITIONFROMLINE, line,
                                static_cast<long>(kUtf16Index));
    return static_cast<int>(lineIndex + send(QsciScintillaBase::SCI_COUNTCODEUNITS, lineStart, pos));
}

void EditControl::forgetConversions()
{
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
    return static_cast<const char *>(m_sci->SendScintillaPtrResult(QsciScintillaBase::SCI_GETCHARACTERPOINTER));
}

// Read straight from the buffer: a NUL byte is a character of the page like any other.
QString EditControl::text() const { return textOfBytes(rawBytes(), send(QsciScintillaBase::SCI_GETLENGTH)); }

int EditControl::textLength() const
{
    if (m_cachedLength < 0)
        m_cachedLength = toOffset(send(QsciScintillaBase::SCI_GETLENGTH));
    return m_cachedLength;
}

QString EditControl::selectedText() const
{
    const long start = send(QsciScintillaBase::SCI_GETSELECTIONSTART);
    const long end = send(QsciScintillaBase::SCI_GETSELECTIONEND);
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
    const long start = send(QsciScintillaBase::SCI_GETSELECTIONSTART);
    const long end = send(QsciScintillaBase::SCI_GETSELECTIONEND);
    send(QsciScintillaBase::SCI_BEGINUNDOACTION);
    send(QsciScintillaBase::SCI_SETTARGETRANGE, start, end);
    m_sci->SendScintilla(QsciScintillaBase::SCI_REPLACETARGET, static_cast<uintptr_t>(bytes.size()),
                         bytes.constData());
    send(QsciScintillaBase::SCI_ENDUNDOACTION);
    const long caret = start + bytes.size();
    send(QsciScintillaBase::SCI_SETSEL, caret, caret);
    notifyIfMoved();
}

int EditControl::selStart() const
{
    return toOffset(send(QsciScintillaBase::SCI_GETSELECTIONSTART));
}

int EditControl::selLength() const
{
    const long start = send(QsciScintillaBase::SCI_GETSELECTIONSTART);
    const long end = send(QsciScintillaBase::SCI_GETSELECTIONEND);
    return start == end ? 0 : toOffset(end) - toOffset(start);
}

void EditControl::setSelection(int start, int length)
{
    const int total = textLength();
    start = std::clamp(start, 0, total);
    length = std::clamp(length, 0, total - start);
    const long anchor = toPos(start);
    const long caret = length == 0 ? anchor : toPos(start + length);
    // The caret ends at the selection's end, as in a page's own editing.
    send(QsciScintillaBase::SCI_SETSEL, anchor, caret);
    notifyIfMoved();
}

void EditControl::applyStyleLook(int style)
{
    const QByteArray family = m_fontFamily.toUtf8();
    m_sci->SendScintilla(QsciScintillaBase::SCI_STYLESETFONT, static_cast<uintptr_t>(style),
                         family.constData());
    send(QsciScintillaBase::SCI_STYLESETSIZE, style, m_fontSize);
    send(QsciScintillaBase::SCI_STYLESETBACK, style, scintillaColour(m_backgroundColour));
}

int EditControl::styleFor(quint32 colour)
{
    colour &= 0xFFFFFF;
    if (colour == m_typingColour)
        return kTypingStyle;
    if (auto found = m_styleOfColour.constFind(colour); found != m_styleOfColour.constEnd())
        return *found;
    int style = m_stylesInUse.isEmpty() ? kTypingStyle + 1 : m_stylesInUse.last() + 1;
    if (style >= kFirstPredefinedStyle && style <= kLastPredefinedStyle)
        style = kLastPredefinedStyle + 1;
    if (style > QsciScintillaBase::STYLE_MAX) {
        // Every style is taken: the least recently made one changes colour. Pages with more
        // than two hundred colours at once are beyond what this editor paints.
        style = m_stylesInUse.takeFirst();
        m_styleOfColour.remove(m_styleOfColour.key(style));
    }
    m_stylesInUse.append(style);
    m_styleOfColour.insert(colour, style);
    applyStyleLook(style);
    send(QsciScintillaBase::SCI_STYLESETFORE, style, scintillaColour(colour));
    return style;
}

void EditControl::restyleRuns(int from, int to)
{
    // Read the styles a slice at a time: a huge page is never copied whole.
    constexpr long kSlice = 1 << 20;
    const long length = send(QsciScintillaBase::SCI_GETLENGTH);
    QByteArray cells(2 * kSlice + 2, Qt::Uninitialized);
    long runStart = -1;
    for (long sliceStart = 0; sliceStart < length; sliceStart += kSlice) {
        const long sliceEnd = std::min(sliceStart + kSlice, length);
        m_sci->SendScintilla(QsciScintillaBase::SCI_GETSTYLEDTEXT, sliceStart, sliceEnd, cells.data());
        for (long pos = sliceStart; pos < sliceEnd; ++pos) {
            const bool inRun = static_cast<unsigned char>(cells.at(2 * (pos - sliceStart) + 1)) == from;
            if (inRun && runStart < 0)
                runStart = pos;
            if (!inRun && runStart >= 0) {
                styleRange(runStart, pos, to);
                runStart = -1;
            }
        }
    }
    if (runStart >= 0)
        styleRange(runStart, length, to);
}

void EditControl::styleRange(long startPos, long endPos, int style)
{
    if (endPos <= startPos)
        return;
    send(QsciScintillaBase::SCI_STARTSTYLING, startPos, 0xFF);
    send(QsciScintillaBase::SCI_SETSTYLING, endPos - startPos, style);
}

void EditControl::setSelectionColor(quint32 colour)
{
    styleRange(send(QsciScintillaBase::SCI_GETSELECTIONSTART),
               send(QsciScintillaBase::SCI_GETSELECTIONEND), styleFor(colour));
}

void EditControl::setRangeColor(int start, int length, quint32 colour)
{
    styleRange(toPos(start), toPos(start + length), styleFor(colour));
}

quint32 EditControl::colorAt(int offset) const
{
    const int style = static_cast<int>(send(QsciScintillaBase::SCI_GETSTYLEAT, toPos(offset)));
    return static_cast<quint32>(send(QsciScintillaBase::SCI_STYLEGETFORE, style)) & 0xFFFFFF;
}

void EditControl::setTypingColor(quint32 colour)
{
    colour &= 0xFFFFFF;
    if (colour == m_typingColour)
        return;
    // Text already in the typing style keeps its colour under a style of its own.
    const quint32 former = m_typingColour;
    m_typingColour = colour;
    restyleRuns(kTypingStyle, styleFor(former));
    send(QsciScintillaBase::SCI_STYLESETFORE, kTypingStyle, scintillaColour(colour));
}

void EditControl::setBackgroundColor(quint32 colour)
{
    m_backgroundColour = colour & 0xFFFFFF;
    send(QsciScintillaBase::SCI_STYLESETBACK, QsciScintillaBase::STYLE_DEFAULT,
         scintillaColour(m_backgroundColour));
    send(QsciScintillaBase::SCI_STYLESETBACK, kTypingStyle, scintillaColour(m_backgroundColour));
    for (int style : std::as_const(m_stylesInUse))
        send(QsciScintillaBase::SCI_STYLESETBACK, style, scintillaColour(m_backgroundColour));
}

int EditControl::fontSize() const { return m_fontSize; }

void EditControl::setFontSize(int points)
{
    m_fontSize = std::max(points, kPointsFloor);
    send(QsciScintillaBase::SCI_STYLESETSIZE, QsciScintillaBase::STYLE_DEFAULT, m_fontSize);
    send(QsciScintillaBase::SCI_STYLESETSIZE, kTypingStyle, m_fontSize);
    for (int style : std::as_const(m_stylesInUse))
        send(QsciScintillaBase::SCI_STYLESETSIZE, style, m_fontSize);
}

bool EditControl::findText(const QString &text, int from)
{
    if (text.isEmpty())
        return false;
    // Scintilla's own search folds the case of ASCII letters only ("citt\u00e0" would miss
    // "CITT\u00c0"), so the page's text is searched here. An 8-bit page holds what it cannot
    // store as references, and is searched for them just as they were written.
    const QString needle = isUtf8() ? text : eightBitStoredText(text);
    const qsizetype found = this->text().indexOf(needle, std::max(from, 0), Qt::CaseInsensitive);
    if (found < 0)
        return false;
    setSelection(static_cast<int>(found), static_cast<int>(needle.size()));
    return true;
}

void EditControl::extendSelectionOverCharsNotIn(const QString &set, bool forward)
{
    const long length = send(QsciScintillaBase::SCI_GETLENGTH);
    long start = send(QsciScintillaBase::SCI_GETSELECTIONSTART);
    long end = send(QsciScintillaBase::SCI_GETSELECTIONEND);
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
    send(QsciScintillaBase::SCI_SETSEL, start, end);
    notifyIfMoved();
}

int EditControl::lineFromOffset(int offset) const
{
    return static_cast<int>(send(QsciScintillaBase::SCI_LINEFROMPOSITION, toPos(offset)));
}

void EditControl::setHideSelection(bool hide) { send(QsciScintillaBase::SCI_HIDESELECTION, hide ? 1 : 0); }

void EditControl::setRightMargin(int pixels) { send(QsciScintillaBase::SCI_SETMARGINRIGHT, 0, pixels); }

bool EditControl::overtype() const { return m_sci->overwriteMode(); }

void EditControl::setWrapping(bool wrap)
{
    m_sci->setWrapMode(wrap ? QsciScintilla::WrapWord : QsciScintilla::WrapNone);
    // QScintilla pairs wrapping with a layout cache for every line of the document. Each change
    // of colour then walks that whole cache, which makes colouring a page's tags quadratic in
    // its length (minutes for a few MB), and the cache holds several bytes per character. The
    // cache of the visible lines is enough for a page.
    send(QsciScintillaBase::SCI_SETLAYOUTCACHE, QsciScintillaBase::SC_CACHE_PAGE);
}

void EditControl::setPageBytes(const QByteArray &bytes, bool utf8)
{
    forgetConversions();
    m_eightBitPage = !utf8;
    const QByteArray held = utf8 ? bytes : eightBitText(bytes).toUtf8();
    send(QsciScintillaBase::SCI_CLEARALL);
    // Text inserted into a wrapping control is wrapped there and then, all of it (seconds for a
    // few MB); loaded unwrapped, the page is wrapped from the visible lines on, in the background.
    setWrapping(false);
    m_sci->SendScintilla(QsciScintillaBase::SCI_APPENDTEXT, static_cast<uintptr_t>(held.size()),
                         held.constData());
    setWrapping(true);
    send(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
    forgetConversions();
    send(QsciScintillaBase::SCI_SETSEL, 0, 0);
    notifyIfMoved();
}

QByteArray EditControl::pageBytes() const
{
    if (m_eightBitPage)
        return eightBitBytes(text());
    const long length = send(QsciScintillaBase::SCI_GETLENGTH);
    return QByteArray(rawBytes(), static_cast<qsizetype>(length));
}

void EditControl::setLineFeedOnly(bool lfOnly)
{
    m_sci->setEolMode(lfOnly ? QsciScintilla::EolUnix : QsciScintilla::EolWindows);
}

bool EditControl::isLineFeedOnly() const { return m_sci->eolMode() == QsciScintilla::EolUnix; }

bool EditControl::canUndo() const { return m_sci->isUndoAvailable(); }

void EditControl::onModified(int modificationType)
{
    if (modificationType & (QsciScintillaBase::SC_MOD_BEFOREINSERT | QsciScintillaBase::SC_MOD_BEFOREDELETE)) {
        forgetConversions();
        emit textChanged();
    }
}

void EditControl::notifyIfMoved()
{
    const long start = send(QsciScintillaBase::SCI_GETSELECTIONSTART);
    const long end = send(QsciScintillaBase::SCI_GETSELECTIONEND);
    if (start != m_lastStart || end != m_lastEnd) {
        m_lastStart = start;
        m_lastEnd = end;
        emit selectionChanged();
    }
    if (overtype() != m_lastOvertype) {
        m_lastOvertype = overtype();
        emit overtypeChanged(m_lastOvertype);
    }
}
