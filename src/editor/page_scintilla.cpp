#include "editor/page_scintilla.h"

#include "system/dropped_files.h"
#include "system/eight_bit_text.h"

#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>

#include <algorithm>

namespace {


// Alt with Shift and a movement key makes a rectangular selection in Scintilla.
bool isRectangularSelectionKey(const QKeyEvent *e)
{
    static const int movementKeys[] = {Qt::Key_Up,   Qt::Key_Down, Qt::Key_Left,   Qt::Key_Right,
                                       Qt::Key_Home, Qt::Key_End,  Qt::Key_PageUp, Qt::Key_PageDown};
    return (e->modifiers() & Qt::AltModifier) && (e->modifiers() & Qt::ShiftModifier)
        && std::find(std::begin(movementKeys), std::end(movementKeys), e->key()) != std::end(movementKeys);
}

// The keys that open the quick-tag pop-up at the caret, as the right button does at the pointer.
bool isPopupKey(const QKeyEvent *e)
{
    const Qt::KeyboardModifiers modifiers = e->modifiers() & ~Qt::KeypadModifier;
    return (e->key() == Qt::Key_Menu && modifiers == Qt::NoModifier)
        || (e->key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier);
}

bool isCompletionKey(const QKeyEvent *e)
{
    return e->key() == Qt::Key_Space && (e->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
}

// The same mouse event without Ctrl and Alt: QScintilla starts a rectangular selection with
// Ctrl (Alt on macOS), and Ctrl+click would add a second selection.
QMouseEvent plainMouse(const QMouseEvent *e)
{
    return QMouseEvent(e->type(), e->position(), e->scenePosition(), e->globalPosition(), e->button(),
                       e->buttons(), e->modifiers() & ~(Qt::AltModifier | Qt::ControlModifier), e->pointingDevice());
}

// The files a drag carries; when it carries any, the drag is taken as a copy.
QList<NamedFile> takeFileDrag(QDropEvent *e)
{
    QList<NamedFile> files = droppedFiles(*e->mimeData());
    if (!files.isEmpty()) {
        e->setDropAction(Qt::CopyAction);
        e->accept();
    }
    return files;
}

} // namespace

PageScintilla::PageScintilla(PageHost &host, QWidget *parent)
    : QsciScintilla(parent), m_host(host), m_programWatch(makeProgramWatch())
{
    setContextMenuPolicy(Qt::NoContextMenu);
    calls().usePopUp(0);
    // One plain selection: Ctrl+click does not add a selection, and typing goes to one place.
    calls().setMultipleSelection(0);
    calls().setAdditionalSelectionTyping(0);
    calls().setMouseSelectionRectangularSwitch(0);
    connect(this, &QsciScintillaBase::SCN_CHARADDED, this, [this](int character) {
        if (character > 0 && character <= 0xFFFF && !QChar::isSurrogate(char16_t(character)))
            m_host.reportTyped(QString(QChar(char16_t(character))));
    });
}

PageScintilla::~PageScintilla() = default;

bool PageScintilla::event(QEvent *e)
{
    if (e->type() == QEvent::ShortcutOverride && m_host.isProgramKey(static_cast<QKeyEvent *>(e))) {
        e->ignore();
        return false;
    }
    const bool handled = QsciScintilla::event(e);
    m_host.reportChange();
    return handled;
}

void PageScintilla::keyPressEvent(QKeyEvent *e)
{
    // Before the program's keys, which take every function key: no command has Shift+F10.
    if (isPopupKey(e)) {
        m_host.reportRightButton(caretPopupPoint());
        e->accept();
        return;
    }
    if (m_host.isProgramKey(e)) {
        e->ignore();
        return;
    }
    // After the program's keys, so that a command given Ctrl+Space would take it.
    if (isCompletionKey(e)) {
        m_host.reportCompletionKey();
        e->accept();
        return;
    }
    if ((e->modifiers() & Qt::ControlModifier) && !e->text().isEmpty()) {
        // Ctrl (or Ctrl+Alt) with a key is a command or nothing, never typing: Scintilla would
        // type Ctrl++ or Ctrl+1 as "+" or "1". AltGr reaches here without Ctrl and still types.
        QKeyEvent command(e->type(), e->key(), e->modifiers(), QString(), e->isAutoRepeat(), ushort(e->count()));
        QsciScintilla::keyPressEvent(&command);
        e->setAccepted(command.isAccepted());
        m_host.notifyIfMoved();
        return;
    }
    if (const GatheredKind kind = gatheredKind(e); kind != GatheredKind::None) {
        gather(kind, e->text());
        e->accept();
        return;
    }
    // Scintilla would type '?' for what an 8-bit page cannot hold; the control writes a
    // reference for it instead.
    if (needsReference(e->text())) {
        m_host.typeText(e->text());
        e->accept();
        return;
    }
    if (isRectangularSelectionKey(e)) {
        // Extends the plain selection, as the key without Alt does.
        QKeyEvent plain(e->type(), e->key(), e->modifiers() & ~Qt::AltModifier, e->text(), e->isAutoRepeat(),
                        ushort(e->count()));
        QsciScintilla::keyPressEvent(&plain);
        e->setAccepted(plain.isAccepted());
    } else {
        QsciScintilla::keyPressEvent(e);
    }
    m_host.notifyIfMoved();
}

QPoint PageScintilla::caretPopupPoint()
{
    const long caret = calls().currentPos();
    const int x = int(calls().pointXFromPosition(caret));
    const int top = int(calls().pointYFromPosition(caret));
    const int lineHeight = int(calls().textHeight(calls().lineFromPosition(caret)));
    // Under the caret's line; a caret scrolled out of sight gives the nearest edge of the text.
    const QRect visible = viewport()->rect();
    return viewport()->mapToGlobal(QPoint(std::clamp(x, visible.left(), visible.right()),
                                          std::clamp(top + lineHeight, visible.top(), visible.bottom())));
}

void PageScintilla::inputMethodEvent(QInputMethodEvent *e)
{
    if (needsReference(e->commitString())) {
        QInputMethodEvent rest(e->preeditString(), e->attributes());
        QsciScintilla::inputMethodEvent(&rest);
        m_host.typeText(e->commitString());
        e->accept();
        return;
    }
    QsciScintilla::inputMethodEvent(e);
    m_host.notifyIfMoved();
}

void PageScintilla::mousePressEvent(QMouseEvent *e)
{
    QMouseEvent plain = plainMouse(e);
    QsciScintilla::mousePressEvent(&plain);
    m_host.notifyIfMoved();
}

void PageScintilla::mouseMoveEvent(QMouseEvent *e)
{
    QMouseEvent plain = plainMouse(e);
    QsciScintilla::mouseMoveEvent(&plain);
    m_host.notifyIfMoved();
}

void PageScintilla::mouseReleaseEvent(QMouseEvent *e)
{
    QMouseEvent plain = plainMouse(e);
    QsciScintilla::mouseReleaseEvent(&plain);
    m_host.notifyIfMoved();
}

void PageScintilla::mouseDoubleClickEvent(QMouseEvent *e)
{
    QMouseEvent plain = plainMouse(e);
    QsciScintilla::mouseDoubleClickEvent(&plain);
    m_host.notifyIfMoved();
}

bool PageScintilla::viewportEvent(QEvent *e)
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
            m_host.reportRightButton(mouse->globalPosition().toPoint());
        return true;
    }
    case QEvent::ContextMenu:
        return true;
    default:
        break;
    }
    // Drops and middle-button pastes arrive here, not through event().
    const bool handled = QsciScintilla::viewportEvent(e);
    m_host.reportChange();
    return handled;
}

void PageScintilla::dragEnterEvent(QDragEnterEvent *e)
{
    if (takeFileDrag(e).isEmpty())
        QsciScintilla::dragEnterEvent(e);
}

void PageScintilla::dragMoveEvent(QDragMoveEvent *e)
{
    if (takeFileDrag(e).isEmpty())
        QsciScintilla::dragMoveEvent(e);
}

void PageScintilla::dropEvent(QDropEvent *e)
{
    const QList<NamedFile> files = takeFileDrag(e);
    if (files.isEmpty())
        QsciScintilla::dropEvent(e);
    else
        m_host.reportFilesDropped(files);
}

// Pasted and dropped text is always inserted as one run (a block copied as columns is not laid
// out as columns), and reaches an 8-bit page with references for what it cannot hold.
QByteArray PageScintilla::fromMimeData(const QMimeData *source, bool &rectangular) const
{
    if (m_host.isUtf8() || !source->hasText()) {
        QByteArray bytes = QsciScintilla::fromMimeData(source, rectangular);
        rectangular = false;
        return bytes;
    }
    rectangular = false;
    return m_host.bytesFor(source->text());
}

// The control holds every page as UTF-8; an 8-bit page stores what it cannot hold as references.
bool PageScintilla::needsReference(const QString &text) const
{
    return !m_host.isUtf8() && !eightBitHoldsAll(text);
}
