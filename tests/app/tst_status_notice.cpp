#include "app/status_panels.h"

#include <QAccessible>
#include <QLabel>
#include <QTimer>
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
        QVERIFY(QTest::qWaitForWindowExposed(&panels));
        QCoreApplication::processEvents();
        const QString shown = label->text();
        QVERIFY2(shown.startsWith(head), qPrintable(shown));
        QVERIFY2(shown.endsWith(tail), qPrintable(shown));
        QVERIFY(label->fontMetrics().horizontalAdvance(shown) <= label->contentsRect().width());
        QCOMPARE(shown == text, tail.isEmpty());
        QCOMPARE(label->toolTip(), text);
        QCOMPARE(QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name), text);
        QCOMPARE(panels.notice(), text);
    }

    // A passing notice goes at the caret's next move; the caret reported again where it stood,
    // as when a page window is active again after a dialog, is no move. A lasting notice stays.
    void aPassingNoticeGoesAtTheNextCaretMove_data()
    {
        QTest::addColumn<bool>("passing");
        QTest::addColumn<QList<QPoint>>("carets"); // (line, position) reported after the notice
        QTest::addColumn<bool>("stays");
        QTest::newRow("passing, reported where it stood") << true << QList<QPoint>{{3, 7}, {3, 7}} << true;
        QTest::newRow("passing, one position on") << true << QList<QPoint>{{3, 7}, {3, 8}} << false;
        QTest::newRow("passing, a line down") << true << QList<QPoint>{{4, 7}} << false;
        QTest::newRow("lasting, moved") << false << QList<QPoint>{{4, 1}} << true;
    }

    void aPassingNoticeGoesAtTheNextCaretMove()
    {
        QFETCH(bool, passing);
        QFETCH(QList<QPoint>, carets);
        QFETCH(bool, stays);
        StatusPanels panels;
        panels.showCaret(3, 7);
        const QString text = QStringLiteral("Elemento non modificabile con la procedura guidata: TABLE annidata");
        if (passing)
            panels.showPassingNotice(text);
        else
            panels.showNotice(text);
        for (const QPoint &caret : carets)
            panels.showCaret(caret.x(), caret.y());
        QCOMPARE(panels.notice(), stays ? text : QString());
        QCOMPARE(panels.panelText(1), QStringLiteral("LINEA: %1").arg(carets.last().x()));
    }

    void aPassingNoticeGoesWhenItsTimeIsUp()
    {
        StatusPanels panels;
        panels.showPassingNotice(QStringLiteral("prima"));
        auto *life = panels.findChild<QTimer *>(QStringLiteral("tmrAvviso"));
        QVERIFY(life && life->isActive());
        QCOMPARE(life->interval(), 10'000);
        life->setInterval(0); // its time up at once, rather than in 10 s
        QTRY_COMPARE(panels.notice(), QString());

        // A lasting notice in its place is not timed.
        panels.showPassingNotice(QStringLiteral("seconda"));
        panels.showNotice(QStringLiteral("terza"));
        QVERIFY(!life->isActive());
        QCOMPARE(panels.notice(), QStringLiteral("terza"));
    }
};

QTEST_MAIN(TestStatusNotice)
#include "tst_status_notice.moc"
