#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QVector>

#include <functional>

class QWidget;

// One line of a dialog's contextual help: the control's objectName and its help text.
struct HelpEntry {
    QString objectName;
    QString text;
};

// Writes a dialog's contextual help into the main window's help line. Moving the pointer over a
// named control writes its text; over the dialog's own surface or a group frame not in the table,
// the empty text (or nothing, for a dialog whose surface leaves the line as it is). Showing,
// hiding, closing and deactivating the dialog write the empty text too. A control not in the
// table (a label, the OK button) leaves the help line as it is.
class HelpFilter : public QObject {
    Q_OBJECT
public:
    enum class Surface { ClearsText, KeepsText };

    HelpFilter(std::function<void(const QString &)> setHelpText, QVector<HelpEntry> table,
               QWidget *dialog, Surface surface = Surface::ClearsText);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watch(QWidget *widget, const QString &text);

    std::function<void(const QString &)> m_setHelpText;
    QWidget *m_dialog;
    QHash<QObject *, QString> m_textOf; // every watched widget, the children of a control included
};
