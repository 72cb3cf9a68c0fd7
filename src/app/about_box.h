#pragma once

#include <QDialog>
#include <QHash>
#include <QString>

#include <functional>

class MessageService;
class ShellService;

// frmAbout "Info": the program's name and version, the links to the maker's web sites (opened
// with the associated program, by a click or by Space or Enter once Tab reaches it) and an OK
// button that closes it. Moving over a link writes its help text; showing, closing and
// deactivating the box clear the help line.
class AboutBox : public QDialog {
    Q_OBJECT
public:
    AboutBox(ShellService &shell, MessageService &messages,
             std::function<void(const QString &)> setHelpText, QWidget *parent = nullptr);

    // The address a link control opens (URL(1), Label4(0), Label6(0) to Label6(4)).
    QString addressOf(const QString &objectName) const;

private:
    ShellService &m_shell;
    MessageService &m_messages;
    QHash<QObject *, QString> m_linkAddress;
};
