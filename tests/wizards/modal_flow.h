#pragma once

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>

#include <functional>

// Queues `action` to run on the modal dialog once its exec() loop has started.
inline void whenModal(std::function<void(QDialog &)> action)
{
    QTimer::singleShot(0, [action] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        action(*dialog);
    });
}

template <typename W>
W *control(QWidget &dialog, const char *name)
{
    W *found = dialog.findChild<W *>(QLatin1String(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}
