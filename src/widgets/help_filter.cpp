#include "widgets/help_filter.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QMouseEvent>
#include <QWidget>

namespace {

const int kClears = -1;
const int kKeeps = -2;

} // namespace

HelpFilter::HelpFilter(std::function<void(const QString &)> setHelpText, QVector<HelpEntry> table,
                       QWidget *dialog, Surface surface)
    : QObject(dialog), m_setHelpText(std::move(setHelpText)), m_dialog(dialog), m_table(std::move(table))
{
    dialog->installEventFilter(this);
    dialog->setMouseTracking(true);
    if (surface == Surface::ClearsText) {
        m_pointerEntry.insert(dialog, kClears);
        for (QGroupBox *frame : dialog->findChildren<QGroupBox *>())
            watchPointer(frame, kClears);
    }
    for (int i = 0; i < m_table.size(); ++i) {
        auto *control = dialog->findChild<QWidget *>(m_table.at(i).objectName);
        if (!control) {
            m_unmatched.append(m_table.at(i).objectName);
            qWarning("The contextual help of %s names no control %s", qPrintable(dialog->objectName()),
                     qPrintable(m_table.at(i).objectName));
            continue;
        }
        switch (m_table.at(i).event) {
        case HelpEvent::PointerOver:
            watchPointer(control, i);
            break;
        case HelpEvent::ListOpened:
            if (auto *combo = qobject_cast<QComboBox *>(control)) {
                // The list shows inside a pop-up of its own; its view is shown with it.
                combo->view()->installEventFilter(this);
                m_listEntry.insert(combo->view(), i);
            }
            break;
        case HelpEvent::Focus:
            control->installEventFilter(this);
            m_focusEntry.insert(control, i);
            break;
        case HelpEvent::Pressed:
            control->installEventFilter(this);
            m_pressEntry.insert(control, i);
            break;
        case HelpEvent::KeepsText:
            watchPointer(control, kKeeps);
            break;
        }
    }
}

// A control's inner widgets (a combo's line edit, a text box's viewport, a tab control's pages)
// receive the pointer events themselves, so they are watched with the control's text. A child
// that carries a name of its own is a separate control (a check box in a frame, a label on a tab)
// and is left to its own entry.
void HelpFilter::watchPointer(QWidget *widget, int entry)
{
    widget->setMouseTracking(true);
    widget->installEventFilter(this);
    m_pointerEntry.insert(widget, entry);
    for (QWidget *child : widget->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        const QString name = child->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
            watchPointer(child, entry);
    }
}

bool HelpFilter::eventFilter(QObject *watched, QEvent *event)
{
    const auto write = [this](int entry) {
        if (entry != kKeeps)
            m_setHelpText(entry == kClears ? QString() : m_table.at(entry).textNow());
    };
    switch (event->type()) {
    case QEvent::MouseMove: {
        // A move that a control ignores travels on to its parents; the help line follows the
        // control under the pointer, not the widget that sees the event last.
        const QPoint at = m_dialog->mapFromGlobal(static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
        QWidget *under = m_dialog->childAt(at);
        if (!under)
            under = m_dialog;
        while (under != m_dialog && !m_pointerEntry.contains(under))
            under = under->parentWidget();
        if (watched == under && m_pointerEntry.contains(under))
            write(m_pointerEntry.value(under));
        break;
    }
    case QEvent::Show:
        if (m_listEntry.contains(watched))
            write(m_listEntry.value(watched));
        else if (watched == m_dialog)
            m_setHelpText(QString());
        break;
    case QEvent::FocusIn:
        if (m_focusEntry.contains(watched))
            write(m_focusEntry.value(watched));
        break;
    case QEvent::MouseButtonPress:
        if (m_pressEntry.contains(watched))
            write(m_pressEntry.value(watched));
        break;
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
