#include "widgets/key_capture_field.h"

#include <QKeyEvent>

namespace {

QKeyCombination combinationOf(const QKeyEvent *e)
{
    return QKeyCombination(e->modifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier), Qt::Key(e->key()));
}

} // namespace

KeyCaptureField::KeyCaptureField(QWidget *parent) : QLineEdit(parent)
{
    setReadOnly(true);
    // The caret would suggest typing.
    setCursor(Qt::ArrowCursor);
}

bool KeyCaptureField::takes(QKeyCombination key)
{
    const Qt::Key k = key.key();
    switch (k) {
    case Qt::Key_Control:
    case Qt::Key_Shift:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_unknown:
        return false;
    default:
        break;
    }
    if (k >= Qt::Key_F1 && k <= Qt::Key_F35)
        return true;
    return (key.keyboardModifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0;
}

// A key the field takes is its own, before any shortcut of the dialog or the window.
bool KeyCaptureField::event(QEvent *e)
{
    if (e->type() == QEvent::ShortcutOverride && takes(combinationOf(static_cast<QKeyEvent *>(e)))) {
        e->accept();
        return true;
    }
    return QLineEdit::event(e);
}

void KeyCaptureField::keyPressEvent(QKeyEvent *e)
{
    const QKeyCombination key = combinationOf(e);
    if (!takes(key)) {
        // Tab and the dialog's own keys go on; anything else is not typed.
        const int k = e->key();
        if (k == Qt::Key_Tab || k == Qt::Key_Backtab || k == Qt::Key_Escape || k == Qt::Key_Return || k == Qt::Key_Enter)
            e->ignore();
        else
            e->accept();
        return;
    }
    e->accept();
    emit keyPressed(key);
}
