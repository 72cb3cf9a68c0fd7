/*
 * Checks how OpenWithAssociation turns the shell's result code into a message for the user. The
 * first test queues a code in a ScriptedShell and reads the recorded message calls; the second
 * uses the real QtMessageService, inspects the QMessageBox it shows and clicks it away.
 */
#include "documents/open_with_association.h"
#include "system/message_service.h"
#include "scripted_services.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

class TestOpenWithAssociation : public QObject {
    Q_OBJECT
private slots:
    void reportsOnlyTheTwoKnownFailures_data()
    {
        QTest::addColumn<int>("result");
        // An empty message means that no message call is expected, as for results 0 and 5; 31, 2
        // and 1 each expect exactly one.
        QTest::addColumn<QString>("message");
        QTest::newRow("opened") << 0 << "";
        QTest::newRow("no association") << 31 << "Errore: non trovata nessuna associazione valida";
        QTest::newRow("file not found") << 2 << "Errore: non trovato il file da aprire";
        QTest::newRow("browser not started") << 1 << "Errore: non è stato possibile avviare il browser";
        QTest::newRow("another failure is silent") << 5 << "";
    }

    void reportsOnlyTheTwoKnownFailures()
    {
        QFETCH(int, result);
        QFETCH(QString, message);

        ScriptedShell shell;
        ScriptedMessages messages;
        shell.enqueue(result);
        QWidget window;
        OpenWithAssociation(shell, messages, &window, QStringLiteral("http://www.pelmu.example/zelto/"));

        QCOMPARE(shell.targets(), QStringList{"http://www.pelmu.example/zelto/"});
        QCOMPARE(messages.calls().size(), message.isEmpty() ? 0 : 1);
        if (!message.isEmpty()) {
            const ScriptedMessages::Call &call = messages.calls().first();
            QCOMPARE(call.text, message);
            QCOMPARE(call.title, QStringLiteral("Pelmu's Zelto"));
            QCOMPARE(call.buttons, MessageButtons::Ok);
            QCOMPARE(call.icon, MessageIcon::None);
        }
    }

    void theRealMessageBoxHasOneOkButtonAndNoIcon()
    {
        ScriptedShell shell;
        shell.enqueue(ShellService::kNoAssociation);
        QtMessageService messages;
        QString title;
        QString text;
        QList<QMessageBox::StandardButton> buttons;
        // Starts as a value the box must not have, so NoIcon at the end proves that the icon was
        // read from the box.
        QMessageBox::Icon icon = QMessageBox::Critical;
        // Must be queued before the call below, which blocks while the modal box is open. The zero
        // timer fires in the box's own event loop, and the locals captured by reference are still
        // alive then.
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
            for (QAbstractButton *button : box->buttons())
                buttons.append(box->standardButton(button));
            // Closes the box; without this click the call below would not return.
            box->button(QMessageBox::Ok)->click();
        });
        OpenWithAssociation(shell, messages, nullptr, QStringLiteral("C:\\web\\$temp.htm"));
        QCOMPARE(title, QStringLiteral("Pelmu's Zelto"));
        QCOMPARE(text, QStringLiteral("Errore: non trovata nessuna associazione valida"));
        QCOMPARE(icon, QMessageBox::NoIcon);
        QCOMPARE(buttons, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
    }
};

QTEST_MAIN(TestOpenWithAssociation)
#include "tst_open_with_association.moc"
