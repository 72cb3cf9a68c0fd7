/*
 * Checks how a status notice is fitted to the room it has. Each row goes through showNotice on a
 * 1200 by 30 panel, and the text that lands in the label is measured with the label's own font.
 * The full text must still be available from the tooltip and from notice(), shortened or not.
 */
#include "app/status_panels.h"

#include <QLabel>
#include <QtTest>

class TestStatusNotice : public QObject {
    Q_OBJECT
private slots:
    // A notice too long for its place loses the middle of its path, never its end.
    void noticeFitsWithItsEndsWhole_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("head"); // what the shown text starts with
        QTest::addColumn<QString>("tail"); // and ends with
        // 13 characters plus 20 times 9 make a path of 193.
        const QString longPath = QStringLiteral("/home/utente/") + QString(QStringLiteral("cartella/")).repeated(20);
        QTest::newRow("short: whole") << "Copia di recupero non riuscita: disco pieno."
                                      << "Copia di recupero non riuscita: disco pieno." << "";
        QTest::newRow("a long path")
            << "Copia di recupero non riuscita: La cartella \"" + longPath + "recupero\" non esiste."
            << "Copia di recupero non riuscita: La cartella \"/h" << "o\" non esiste.";
        QTest::newRow("no path") << "Copia di recupero non riuscita: " + QString(QStringLiteral("errore ")).repeated(30)
                                        + "fine."
                                 << "Copia di recupero" << "fine.";
    }

    void noticeFitsWithItsEndsWhole()
    {
        QFETCH(QString, text);
        QFETCH(QString, head);
        QFETCH(QString, tail);
        StatusPanels panels;
        panels.resize(1200, 30);
        panels.show();
        panels.showNotice(text);
        auto *label = panels.findChild<QLabel *>(QStringLiteral("lblAvviso"));
        QVERIFY(label);
        // The label is read after the window is exposed and pending events have run, because the
        // fit depends on its laid-out width.
        QVERIFY(QTest::qWaitForWindowExposed(&panels));
        QCoreApplication::processEvents();
        const QString shown = label->text();
        QVERIFY2(shown.startsWith(head), qPrintable(shown));
        QVERIFY2(shown.endsWith(tail), qPrintable(shown));
        QVERIFY(label->fontMetrics().horizontalAdvance(shown) <= label->contentsRect().width());
        // An empty tail marks the row that must stay unshortened; endsWith passes trivially for
        // it.
        QCOMPARE(shown == text, tail.isEmpty());
        QCOMPARE(label->toolTip(), text);
        QCOMPARE(panels.notice(), text);
    }
};

QTEST_MAIN(TestStatusNotice)
#include "tst_status_notice.moc"
