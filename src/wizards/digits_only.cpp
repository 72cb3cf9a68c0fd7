#include "wizards/digits_only.h"

#include "tags/key_filter.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

class DigitsOnlyFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const QString typed = static_cast<QKeyEvent *>(event)->text();
        if (typed.isEmpty() || !typed.at(0).isPrint())
            return false;
        return !AcceptDigitsOnly(typed.at(0).unicode());
    }
};

} // namespace

void makeDigitsOnly(QLineEdit *field) { field->installEventFilter(new DigitsOnlyFilter(field)); }
