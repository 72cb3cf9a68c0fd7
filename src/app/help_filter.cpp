#include "app/help_filter.h"

#include <QEvent>
#include <QGroupBox>
#include <QMouseEvent>
#include <QWidget>

HelpFilter::HelpFilter(std::function<void(const QString &)> setHelpText, QVector<HelpEntry> table,
                       QWidget *dialog, Surface surface)
    : QObject(dialog), m_setHelpText(std::move(setHelpText)), m_dialog(dialog)
{
    dialog->installEventFilter(this);
    dialog->setMouseTracking(true);
    if (surface == Surface::ClearsText) {
        m_textOf.insert(dialog, QString());
        for (QGroupBox *frame : dialog->findChildren<QGroupBox *>())
            watch(frame, QString());
    }
    for (const HelpEntry &entry : table) {
        if (auto *control = dialog->findChild<QWidget *>(entry.objectName))
            watch(control, entry.text);
    }
}

// A control's inner widgets (a combo's line edit, a text box's viewport, a tab control's pages)
// receive the pointer events themselves, so they are watched with the control's text. A child
// that carries a name of its own is a separate control (a check box in a frame, a label on a tab)
// and is left to its own entry.
void HelpFilter::watch(QWidget *widget, const QString &text)
{
    widget->setMouseTracking(true);
    widget->installEventFilter(this);
    m_textOf.insert(widget, text);
    for (QWidget *child : widget->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        const QString name = child->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
            watch(child, text);
    }
}

bool HelpFilter::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseMove: {
        // A move that a control ignores travels on to its parents; the help line follows the
        // control under the pointer, not the widget that sees the event last.
        const QPoint at = m_dialog->mapFromGlobal(static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
        QWidget *under = m_dialog->childAt(at);
        if (!under)
            under = m_dialog;
        while (under != m_dialog && !m_textOf.contains(under))
            under = under->parentWidget();
        if (watched == under && m_textOf.contains(under))
            m_setHelpText(m_textOf.value(under));
        break;
    }
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::Close:
    case QEvent::WindowDeactivate:
        if (watched == m_dialog)
            m_setHelpText(QString());
        break;
    default:
        break;
    }
    return false;
}
