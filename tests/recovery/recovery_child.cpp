// A run of the program for the recovery tests to kill: the real main window over scripted
// dialogs, keeping its pages in the given folder. Arguments: the recovery folder, a working
// folder, then the pages, each "new" for an untitled page or a file to open. Types its text
// at the start of each page (the text comes from the environment, ZELTO_TYPED_<n>, n from 1)
// and, once every page's recovery file holds it, prints "kept" and waits to be killed.
#include "app/main_window.h"
#include "documents/document_window.h"
#include "documents/document_windows.h"
#include "recovery/recovery_keeper.h"
#include "editor/edit_control.h"
#include "system/settings_store.h"
#include "scripted_services.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QSet>
#include <QTest>

#include <cstdio>

// Key by key; a character with no key of its own comes as a key press carrying just its text,
// as a compose key or an input method gives it.
static void typeText(QWidget &page, const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(&page, c.toLatin1());
        } else {
            QTest::sendKeyEvent(QTest::Press, &page, Qt::Key_unknown, QString(c), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, &page, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4)
        return 2;
    QDir::setCurrent(args.at(2));
    IniSettingsStore settings(QDir(args.at(2)).filePath(QStringLiteral("settings.ini")));
    ScriptedMessages messages;
    ScriptedDialogs dialogs;
    ScriptedShell shell;
    MainWindow window(PlatformServices{settings, messages, dialogs, shell}, MainWindow::StartPage::AsPreferred,
                      RecoveryOptions{args.at(1), 20});
    window.show();

    QSet<int> waiting;
    QObject::connect(window.recovery().keeper(), &RecoveryKeeper::pageKept, &app, [&waiting](int slot) {
        waiting.remove(slot);
        if (waiting.isEmpty()) {
            std::fputs("kept\n", stdout);
            std::fflush(stdout);
        }
    });
    for (int k = 3; k < args.size(); ++k) {
        if (args.at(k) == QLatin1String("new")) {
            window.run("mnuFile(1)");
        } else {
            dialogs.enqueueFile(args.at(k));
            window.commands().action(QStringLiteral("mnuFile(2)"))->trigger();
        }
        DocumentWindow *page = window.documents().active();
        if (!page)
            return 3;
        EditControl &editor = page->editor();
        editor.setSelection(0, 0);
        typeText(*editor.focusProxy(), qEnvironmentVariable(qPrintable(QStringLiteral("ZELTO_TYPED_%1").arg(k - 2))));
        waiting.insert(page->slot());
    }
    return app.exec();
}
