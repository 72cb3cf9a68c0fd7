#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class QWidget;

// When a help text is written: the pointer moves over the control, the control's drop-down list
// opens, the control takes the keyboard focus, or a mouse button is pressed on it (disabled or
// not). KeepsText names a group frame over which the line keeps what it shows, where other
// frames clear it; its entry has no text.
enum class HelpEvent { PointerOver, ListOpened, Focus, Pressed, KeepsText };

// One line of a dialog's contextual help: the control's objectName, its text, the event that
// writes it, and optionally a function that works the text out at that moment (a text that names
// the current row, say) in place of the fixed one.
struct HelpEntry {
    QString objectName;
    QString text;
    HelpEvent event = HelpEvent::PointerOver;
    std::function<QString()> compute = {};

    QString textNow() const { return compute ? compute() : text; }
};

// Writes a dialog's contextual help into the main window's help line. Moving the pointer over a
// named control writes its text; over the dialog's own surface or a group frame not in the table,
// the empty text (or nothing, for a dialog whose surface leaves the line as it is). Showing,
// hiding, closing and deactivating the dialog write the empty text too. A control not in the
// table (a label, the OK button) leaves the help line as it is. An entry whose name matches no
// control of the dialog is a fault: it is warned of, and kept in unmatchedNames() for the tests.
class HelpFilter : public QObject {
    Q_OBJECT
public:
    enum class Surface { ClearsText, KeepsText };

    HelpFilter(std::function<void(const QString &)> setHelpText, QVector<HelpEntry> table,
               QWidget *dialog, Surface surface = Surface::ClearsText);

    const QStringList &unmatchedNames() const { return m_unmatched; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watchPointer(QWidget *widget, int entry);

    std::function<void(const QString &)> m_setHelpText;
    QWidget *m_dialog = nullptr;
    QVector<HelpEntry> m_table;
    // Every widget watched for the pointer, the children of a control included; -1 writes "",
    // -2 writes nothing.
    QHash<QObject *, int> m_pointerEntry;
    QHash<QObject *, int> m_listEntry;   // the list view of a drop-down
    QHash<QObject *, int> m_focusEntry;
    QHash<QObject *, int> m_pressEntry;
    QStringList m_unmatched;
};
