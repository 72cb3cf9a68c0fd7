#pragma once

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <QWidget>

// Queues `action` to run on the modal dialog once its exec() loop has started; the dialog must
// be a `Dialog` (and carry `objectName`, when one is given).
template <typename Dialog = QDialog, typename Action>
void whenModal(Action action, const QString &objectName = QString())
{
    QTimer::singleShot(0, [action, objectName] {
        auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        if (!objectName.isEmpty())
            QCOMPARE(dialog->objectName(), objectName);
        action(*dialog);
    });
}

// The control of a dialog with this name; a missing control stops the test run.
template <typename W>
W *control(QWidget &dialog, const char *name)
{
    W *found = dialog.findChild<W *>(QLatin1String(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}
