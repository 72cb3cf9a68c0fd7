#include "wizards/digits_only.h"

#include "tags/key_filter.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

// Keys whose character is a control character and that still edit or leave the field.
bool isEditingKey(int key)
{
    switch (key) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        return true;
    default:
        return false;
    }
}

bool discardsKey(const QKeyEvent &key)
{
    // The clipboard keys bring text in or take it out, past the filter, whatever they type:
    // Ctrl+V and Ctrl+X as control characters, Shift+Insert and Shift+Delete as nothing at all.
    if (key.matches(QKeySequence::Paste) || key.matches(QKeySequence::Cut))
        return true;
    const QString typed = key.text();
    if (typed.isEmpty())
        return false; // arrows, Home, End: the caret moves, nothing is typed
    const QChar first = typed.at(0);
    if (first.isPrint())
        return !AcceptDigitsOnly(first.unicode());
    return !isEditingKey(key.key());
}

class DigitsOnlyFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // A shortcut of the window must not take a discarded key either.
        if (event->type() == QEvent::ShortcutOverride) {
            if (discardsKey(*static_cast<QKeyEvent *>(event))) {
                event->accept();
                return true;
            }
            return false;
        }
        if (event->type() != QEvent::KeyPress)
            return false;
        return discardsKey(*static_cast<QKeyEvent *>(event));
    }
};

} // namespace

void makeDigitsOnly(QLineEdit *field) { field->installEventFilter(new DigitsOnlyFilter(field)); }
