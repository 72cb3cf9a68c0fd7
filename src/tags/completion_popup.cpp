/*
 * Shows the completion entries in a popup that holds the keyboard while open. Keys that choose
 * emit taken, keys that move stay in the list, and the other keys reaching keyPressEvent go out
 * through pageKey so that typing can continue. Emitting taken does not hide the popup; hiding it,
 * for whatever reason, emits closed.
 */
#include "tags/completion_popup.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollBar>

#include <algorithm>

namespace {

constexpr int kRowsShown = 10;
constexpr int kWidestPopup = 480;

bool movesInList(const QKeyEvent *e)
{
    switch (e->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        return (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    default:
        return false;
    }
}

} // namespace

CompletionPopup::CompletionPopup(QWidget *parent) : QListWidget(parent)
{
    // As a popup it is a window of its own despite its parent, so its geometry is in screen
    // coordinates.
    setWindowFlags(Qt::Popup);
    setObjectName(QStringLiteral("lstCompleta"));
    setAccessibleName(QStringLiteral("Completamento"));
    setAccessibleDescription(QStringLiteral("Invio o Tab sceglie, Esc chiude"));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) { emit taken(row(item)); });
}

void CompletionPopup::setEntries(const QStringList &entries)
{
    clear();
    addItems(entries);
    // The first entry is current at once, so Enter or Tab can take it without moving. An empty
    // list has no current row, hence the tests before taken is emitted.
    setCurrentRow(0);
    if (isVisible())
        fitToEntries(m_caret);
}

void CompletionPopup::showEntries(const QStringList &entries, const QPoint &at)
{
    // Set before setEntries, which places an already visible popup at m_caret.
    m_caret = at;
    setEntries(entries);
    fitToEntries(at);
    show();
    setFocus(Qt::PopupFocusReason);
}

void CompletionPopup::fitToEntries(const QPoint &at)
{
    const int rows = std::clamp(count(), 1, kRowsShown);
    int widest = 0;
    for (int i = 0; i < count(); ++i)
        widest = std::max(widest, fontMetrics().horizontalAdvance(item(i)->text()));
    const int frame = 2 * frameWidth();
    // Room for the scroll bar is added only when there are more entries than rows shown.
    const int scroll = count() > kRowsShown ? verticalScrollBar()->sizeHint().width() : 0;
    const QSize size(std::min(kWidestPopup, widest + scroll + frame + 16), rows * sizeHintForRow(0) + frame);
    QRect area(at, size);
    // Kept on the screen: above the caret's line when there is no room below.
    if (const QScreen *screen = QGuiApplication::screenAt(at)) {
        const QRect screenArea = screen->availableGeometry();
        // With `at` at y 1000 and a font height of 16, the bottom edge moves to 980.
        if (area.bottom() > screenArea.bottom())
            area.moveBottom(at.y() - fontMetrics().height() - 4);
        if (area.right() > screenArea.right())
            area.moveRight(screenArea.right());
        // Left and top are corrected last, so they win when the popup is larger than the screen.
        area.moveLeft(std::max(area.left(), screenArea.left()));
        area.moveTop(std::max(area.top(), screenArea.top()));
    }
    setGeometry(area);
}

// Tab would move the focus on: here it takes the entry.
bool CompletionPopup::event(QEvent *e)
{
    if (e->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(e);
        // Caught here because QWidget::event handles Tab as a focus change before keyPressEvent
        // sees it. It is consumed even with no current row, so the focus stays.
        if (key->key() == Qt::Key_Tab && key->modifiers() == Qt::NoModifier) {
            if (currentRow() >= 0)
                emit taken(currentRow());
            return true;
        }
    }
    return QListWidget::event(e);
}

void CompletionPopup::keyPressEvent(QKeyEvent *e)
{
    // Enter and arrows on the keypad carry KeypadModifier, which must not make them count as
    // modified keys.
    const Qt::KeyboardModifiers modifiers = e->modifiers() & ~Qt::KeypadModifier;
    if (e->key() == Qt::Key_Escape && modifiers == Qt::NoModifier) {
        hide();
        return;
    }
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && modifiers == Qt::NoModifier) {
        if (currentRow() >= 0)
            emit taken(currentRow());
        return;
    }
    if (movesInList(e)) {
        QListWidget::keyPressEvent(e);
        return;
    }
    // The list's own search by typed letters never sees these keys. The event lives only during
    // this call, so receivers must be connected directly and not keep the pointer.
    emit pageKey(e);
}

void CompletionPopup::hideEvent(QHideEvent *e)
{
    QListWidget::hideEvent(e);
    emit closed();
}
