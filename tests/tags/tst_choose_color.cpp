/*
 * Tests ChooseColor twice over: against scripted dialogs that answer from a queue and record each
 * call, and against a real QColorDialog driven from inside its own event loop. Colours travel as
 * quint32 with red in the low byte, and an empty optional means cancelled, or no starting colour,
 * so that black (0) stays a colour of its own. Rows come from each test's _data function.
 */
#include "scripted_services.h"
#include "system/choose_color.h"

#include <QApplication>
#include <QColorDialog>
#include <QTimer>
#include <QWidget>
#include <QtTest>

#include <functional>

// Lets the optional pass through QVariant, which the test columns and QFETCH rely on.
Q_DECLARE_METATYPE(std::optional<quint32>)

class TestChooseColor : public QObject {
    Q_OBJECT
private slots:
    void scripted_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::addColumn<quint32>("answered");
        QTest::addColumn<std::optional<quint32>>("result");
        QTest::addColumn<std::optional<quint32>>("start");
        // The dialog answers 0 here and in the next row; only the ok flag tells cancel from black.
        QTest::newRow("cancel is no colour, not black") << false << 0u << std::optional<quint32>()
                                                        << std::optional<quint32>();
        QTest::newRow("black confirmed is 0") << true << 0u << std::optional<quint32>(0u) << std::optional<quint32>();
        QTest::newRow("a colour") << true << 0x123456u << std::optional<quint32>(0x123456u) << std::optional<quint32>();
        // A start of 0 is present, not absent; a check of the value instead of has_value would
        // lose it.
        QTest::newRow("opened on black") << true << 0x123456u << std::optional<quint32>(0x123456u)
                                         << std::optional<quint32>(0u);
        QTest::newRow("opened on a colour, cancelled") << false << 0u << std::optional<quint32>()
                                                       << std::optional<quint32>(0x00FF00u);
    }

    void scripted()
    {
        QFETCH(bool, ok);
        QFETCH(quint32, answered);
        QFETCH(std::optional<quint32>, result);
        QFETCH(std::optional<quint32>, start);

        ScriptedDialogs dialogs;
        QWidget owner;
        CommonDialog cmdImg(dialogs, &owner);
        // Stale values, so that a start colour left in the settings, or an old colour returned
        // after cancel, fails the comparison.
        cmdImg.settings().color = 0xABCDEF;  // left over from an earlier use
        cmdImg.settings().startColor = 0xABCDEF;
        dialogs.enqueue({ok, {}, answered});
        QCOMPARE(ChooseColor(cmdImg, "Colore Bordi", start), result);
        // With no start given, the left-over 0xABCDEF must have been cleared, not kept.
        QCOMPARE(dialogs.calls().at(0).settings.startColor, start);
        QCOMPARE(dialogs.calls().size(), 1);
        QCOMPARE(dialogs.calls().at(0).kind, ScriptedDialogs::Kind::Color);
        QCOMPARE(dialogs.calls().at(0).settings.title, QString("Colore Bordi"));
    }

    // The real colour dialog, confirmed or cancelled from inside its own event loop.
    void realDialog_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::addColumn<QColor>("picked");
        QTest::addColumn<std::optional<quint32>>("result");
        QTest::addColumn<std::optional<quint32>>("start");
        QTest::addColumn<QColor>("opensOn");
        QTest::newRow("cancel") << false << QColor(Qt::white) << std::optional<quint32>() << std::optional<quint32>()
                                << QColor(Qt::white);
        QTest::newRow("black") << true << QColor(Qt::black) << std::optional<quint32>(0u) << std::optional<quint32>()
                               << QColor(Qt::white);
        // Red 0x12 is the lowest byte, green 0x34 the next and blue 0x56 the third, giving
        // 0x563412; likewise 0x0000FF opens on red.
        QTest::newRow("red in the low byte") << true << QColor(0x12, 0x34, 0x56) << std::optional<quint32>(0x563412u)
                                             << std::optional<quint32>(0x0000FFu) << QColor(Qt::red);
        QTest::newRow("opened on black, kept") << true << QColor(Qt::black) << std::optional<quint32>(0u)
                                               << std::optional<quint32>(0u) << QColor(Qt::black);
    }

    void realDialog()
    {
        QFETCH(bool, accept);
        QFETCH(QColor, picked);
        QFETCH(std::optional<quint32>, result);
        QFETCH(std::optional<quint32>, start);
        QFETCH(QColor, opensOn);

        QtDialogBackend backend;
        QWidget owner;
        CommonDialog cmdImg(backend, &owner);
        QString shownTitle;
        QColor shownColour;
        // Must be set before ChooseColor, which blocks: the timer fires in the dialog's event
        // loop, while the captured locals are still alive.
        QTimer::singleShot(0, this, [&] {
            QColorDialog *dialog = nullptr;
            for (QWidget *top : QApplication::topLevelWidgets()) {
                if (auto *found = qobject_cast<QColorDialog *>(top); found && found->isVisible())
                    dialog = found;
            }
            // QVERIFY would only return from the lambda and leave ChooseColor waiting.
            if (!dialog)
                qFatal("the colour dialog is not showing");
            // Title and colour are read before setCurrentColor replaces the colour the dialog
            // opened on.
            shownTitle = dialog->windowTitle();
            shownColour = dialog->currentColor();
            dialog->setCurrentColor(picked);
            if (accept)
                dialog->accept();
            else
                dialog->reject();
        });
        QCOMPARE(ChooseColor(cmdImg, "Scegli colore", start), result);
        QCOMPARE(shownTitle, QString("Scegli colore"));
        QCOMPARE(shownColour, opensOn);
    }
};

QTEST_MAIN(TestChooseColor)
#include "tst_choose_color.moc"
