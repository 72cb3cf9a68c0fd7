#include "editor/page_scintilla.h"

#include "editor/long_line_pieces.h"

#include <QApplication>
#include <QKeyEvent>

#include <algorithm>
#include <functional>
#include <utility>

namespace {

// Shows each event of the program to `before` before it is handled, while installed.
class ProgramEventWatch : public QObject {
public:
    explicit ProgramEventWatch(std::function<void(QEvent *)> before) : m_before(std::move(before)) {}

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        m_before(e);
        return false;
    }

private:
    std::function<void(QEvent *)> m_before;
};

bool isPrintable(const QString &text)
{
    return !text.isEmpty() && std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isPrint(); });
}

} // namespace

// It has no parent: a child would be announced to the page while the edit control is still
// being made.
std::unique_ptr<QObject> PageScintilla::makeProgramWatch()
{
    return std::make_unique<ProgramEventWatch>([this](QEvent *e) {
        if (!leavesGatheredKeys(e))
            applyGatheredKeys();
    });
}

PageScintilla::GatheredKind PageScintilla::gatheredKind(const QKeyEvent *e) const
{
    // Overtyping replaces one character per key, which a text typed at once would not; the
    // first key pressed on a selection replaces or deletes it, and is carried out at once.
    if (overwriteMode() || isReadOnly() || m_host.isProgramKey(e) || calls().selectionEmpty() == 0)
        return GatheredKind::None;
    const long caret = calls().currentPos();
    const long line = calls().lineFromPosition(caret);
    if (calls().lineLength(line) <= kShortestCutLine)
        return GatheredKind::None;

    if (e->modifiers() == Qt::NoModifier && e->key() == Qt::Key_Backspace)
        return GatheredKind::Backspaces;
    if (e->modifiers() == Qt::NoModifier && e->key() == Qt::Key_Delete)
        return GatheredKind::Deletes;
    const Qt::KeyboardModifiers typingModifiers = Qt::ShiftModifier | Qt::KeypadModifier | Qt::GroupSwitchModifier;
    if (!(e->modifiers() & ~typingModifiers) && isPrintable(e->text()) && !needsReference(e->text()) &&
        !m_host.isWatchedTyping(e->text()))
        return GatheredKind::Text;
    return GatheredKind::None;
}

void PageScintilla::gather(GatheredKind kind, const QString &text)
{
    if (kind != m_gatheredKind) {
        applyGatheredKeys();
        // Carried out once the keys that arrived meanwhile are in, or as soon as anything else
        // happens.
        m_gatheredKind = kind;
        qApp->installEventFilter(m_programWatch.get());
        QMetaObject::invokeMethod(this, &PageScintilla::applyGatheredKeys, Qt::QueuedConnection);
    }
    if (kind == GatheredKind::Text)
        m_gatheredText += text;
    else
        ++m_gatheredDeletions;
}

bool PageScintilla::leavesGatheredKeys(QEvent *e) const
{
    switch (e->type()) {
    case QEvent::KeyRelease:
        return true;
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
        return gatheredKind(static_cast<QKeyEvent *>(e)) == m_gatheredKind;
    default:
        return false;
    }
}

void PageScintilla::applyGathered()
{
    qApp->removeEventFilter(m_programWatch.get());
    const GatheredKind kind = std::exchange(m_gatheredKind, GatheredKind::None);
    QString typed;
    if (kind == GatheredKind::Text) {
        // Added as typing adds, one undo step with the typing around it. (Handed to Scintilla
        // as one key's text, a text starting with a character of several bytes made it throw.)
        typed = std::exchange(m_gatheredText, QString());
        calls().addText(typed.toUtf8());
    } else {
        deleteGathered(kind == GatheredKind::Backspaces, std::exchange(m_gatheredDeletions, 0));
    }
    // Reported before the caret is shown, which lays the line out: what the report paints is
    // laid out with it, not in a second layout of the line.
    m_host.reportChange();
    // As after each key: the caret in view, and the column it keeps when moving up and down.
    calls().scrollCaret();
    calls().chooseCaretX();
    m_host.notifyIfMoved();
    if (!typed.isEmpty())
        m_host.reportTyped(typed);
}

// What the keys one by one would delete, a character each (CR LF being one), deleted at once.
void PageScintilla::deleteGathered(bool backwards, int count)
{
    const long caret = calls().currentPos();
    long from = caret;
    long to = caret;
    for (int i = 0; i < count; ++i) {
        if (backwards)
            from = calls().positionBefore(from);
        else
            to = calls().positionAfter(to);
    }
    if (to > from)
        calls().deleteRange(from, to - from);
}
