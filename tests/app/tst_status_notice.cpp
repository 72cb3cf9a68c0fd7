/*
 * Checks what the status bar shows and what a screen reader hears of it. A callback registered
 * once for the whole run writes down each change of accessible name, and the tests compare that
 * record or ask a panel for its name directly. The remaining tests follow a notice: how it is
 * shortened to fit, when a caret move takes it away and how its timer ends it. Each test makes its
 * own bar, while the record is shared and must be cleared before the steps it is to cover.
 */
#include "app/status_panels.h"
#include "screen_reader.h"

#include <QAccessible>
#include <QLabel>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

// The changes of name a screen reader was told of, in order: the control and its name then.
QStringList g_told;

// Other accessibility events are ignored. The name is read while the event is handled, so each
// entry keeps the name of that moment even if it changes again later.
void record(QAccessibleEvent *event)
{
    if (event->type() != QAccessible::NameChanged)
        return;
    QAccessibleInterface *told = event->accessibleInterface();
    // Without an interface the entry still has the object's name, followed by an empty text.
    g_told << event->object()->objectName() + QStringLiteral(": ") + (told ? told->text(QAccessible::Name) : QString());
}

// An empty object name stands for the bar itself. A panel that is not found gives a text with its
// name in it, so a failed comparison says which one is absent.
QString spokenName(StatusPanels &panels, const QString &objectName)
{
    QWidget *panel = objectName.isEmpty() ? &panels : panels.findChild<QWidget *>(objectName);
    QAccessibleInterface *accessible = panel ? QAccessible::queryAccessibleInterface(panel) : nullptr;
    return accessible ? accessible->text(QAccessible::Name) : QStringLiteral("(no panel %1)").arg(objectName);
}

using Step = std::function<void(StatusPanels &)>;

} // namespace

// Lets a step travel through a test data column, which stores values by their meta-type. The macro
// has to be used outside the unnamed namespace.
Q_DECLARE_METATYPE(Step)

class TestStatusNotice : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // If listening cannot start, the check fails here and the tests are not run, rather than
        // comparing against an empty record.
        QVERIFY(ScreenReader::listen(record));
    }

    void eachPanelIsReadByWhatItShows()
    {
        StatusPanels panels;
        QCOMPARE(spokenName(panels, QString()), QStringLiteral("Barra di stato"));
        QCOMPARE(QAccessible::queryAccessibleInterface(&panels)->role(), QAccessible::StatusBar);
        // These are the names before anything is reported: the caret panels have only their
        // labels, and each on/off state is put into words.
        const QStringList names{spokenName(panels, "Panel(1)"), spokenName(panels, "Panel(2)"),
                                spokenName(panels, "Panel(3)"), spokenName(panels, "Panel(4)"),
                                spokenName(panels, "Panel(5)"), spokenName(panels, "Panel(6)"),
                                spokenName(panels, "pnlModificato")};
        QCOMPARE(names, (QStringList{"LINEA:", "POS:", "Pop-up Menu: >> BODY <<", "CAPS non attivo", "NUM non attivo",
                                     "INS non attivo", "Non modificato"}));
        panels.showModified(true);
        panels.setNumLock(true);
        panels.showCaret(12, 40);
        QCOMPARE(spokenName(panels, "pnlModificato"), QStringLiteral("Modificato"));
        QCOMPARE(spokenName(panels, "Panel(5)"), QStringLiteral("NUM attivo"));
        QCOMPARE(spokenName(panels, "Panel(1)"), QStringLiteral("LINEA: 12"));
        QCOMPARE(spokenName(panels, "Panel(2)"), QStringLiteral("POS: 40"));
    }

    // Each step runs twice: readers hear of a change once, and of a value shown again never.
    void readersAreToldOfRealChangesOnly_data()
    {
        QTest::addColumn<Step>("step");
        QTest::addColumn<QStringList>("told");
        // The second run sets the same state again, so one entry is expected, not two.
        QTest::newRow("marked modified") << Step([](StatusPanels &p) { p.showModified(true); })
                                         << QStringList{"pnlModificato: Modificato"};
        // A new bar already reads "Non modificato", so repeating that state tells readers nothing.
        QTest::newRow("not modified, as it was") << Step([](StatusPanels &p) { p.showModified(false); })
                                                 << QStringList();
        // Here each run changes the state twice, and the second starts from where the first ended,
        // so all four changes are real.
        QTest::newRow("marked and saved") << Step([](StatusPanels &p) {
            p.showModified(true);
            p.showModified(false);
        }) << QStringList{"pnlModificato: Modificato", "pnlModificato: Non modificato",
                          "pnlModificato: Modificato", "pnlModificato: Non modificato"};
        QTest::newRow("caps lock") << Step([](StatusPanels &p) { p.setCapsLock(true); })
                                   << QStringList{"Panel(4): CAPS attivo"};
        QTest::newRow("overtype") << Step([](StatusPanels &p) { p.setOvertype(true); })
                                  << QStringList{"Panel(6): INS attivo"};
        QTest::newRow("the caret") << Step([](StatusPanels &p) { p.showCaret(3, 7); })
                                   << QStringList{"Panel(1): LINEA: 3", "Panel(2): POS: 7"};
        // The line is told once, as it stays at 1. The position goes 5, 6 and then 5, 6 again in
        // the second run, and each of those is a change.
        QTest::newRow("the caret along its line") << Step([](StatusPanels &p) {
            p.showCaret(1, 5);
            p.showCaret(1, 6);
        }) << QStringList{"Panel(1): LINEA: 1", "Panel(2): POS: 5", "Panel(2): POS: 6", "Panel(2): POS: 5",
                          "Panel(2): POS: 6"};
        QTest::newRow("the quick-tag group") << Step([](StatusPanels &p) { p.setPanelText(3, "Pop-up Menu: >> HEAD <<"); })
                                             << QStringList{"Panel(3): Pop-up Menu: >> HEAD <<"};
        // The text is far wider than the bar, and readers must still get all of it. The expected
        // name lacks the space that ends the text.
        QTest::newRow("a notice, read whole") << Step([](StatusPanels &p) {
            p.showNotice("Copia di recupero non riuscita: " + QString("errore ").repeated(60));
        }) << QStringList{"lblAvviso: Copia di recupero non riuscita: " + QString("errore ").repeated(60).trimmed()};
    }

    void readersAreToldOfRealChangesOnly()
    {
        QFETCH(Step, step);
        QFETCH(QStringList, told);
        StatusPanels panels;
        panels.resize(600, 30);
        panels.show();
        // The bar is shown and exposed before the record is cleared, so name changes caused by
        // showing it are not counted.
        QVERIFY(QTest::qWaitForWindowExposed(&panels));
        g_told.clear();
        step(panels);
        step(panels);
        QCOMPARE(g_told, told);
    }

    // A notice too long for its place loses the middle of its path, never its end.
    void noticeFitsWithItsEndsWhole_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("head"); // what the shown text starts with
        QTest::addColumn<QString>("tail"); // and ends with
        // Twenty folders of nine characters make the path alone 180 characters longer, too much
        // for the space beside the panels.
        const QString longPath = QStringLiteral("/home/utente/") + QString(QStringLiteral("cartella/")).repeated(20);
        QTest::newRow("short: whole") << "Copia di recupero non riuscita: disco pieno."
                                      << "Copia di recupero non riuscita: disco pieno." << "";
        // Only the first and last letters of the path are expected, since how much of it fits
        // depends on the font.
        QTest::newRow("a long path")
            << "Copia di recupero non riuscita: La cartella \"" + longPath + "recupero\" non esiste."
            << "Copia di recupero non riuscita: La cartella \"/h" << "o\" non esiste.";
        // With no path in it the notice is still shortened, keeping its opening words and its last
        // one.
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
        // Lets pending layout work finish, so that the label has its final width when its text is
        // read.
        QCoreApplication::processEvents();
        const QString shown = label->text();
        QVERIFY2(shown.startsWith(head), qPrintable(shown));
        QVERIFY2(shown.endsWith(tail), qPrintable(shown));
        // The width is measured in pixels with the label's own font, as a count of characters
        // would not show whether the text fits.
        QVERIFY(label->fontMetrics().horizontalAdvance(shown) <= label->contentsRect().width());
        // An empty tail marks the row whose text fits: there the shown text must equal the notice,
        // and in the others it must differ.
        QCOMPARE(shown == text, tail.isEmpty());
        // Whatever was cut from the label is still whole in its tool tip, in its accessible name
        // and in notice().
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
        // The caret is at (3, 7) before the notice comes, so this row reports it twice without any
        // move.
        QTest::newRow("passing, reported where it stood") << true << QList<QPoint>{{3, 7}, {3, 7}} << true;
        QTest::newRow("passing, one position on") << true << QList<QPoint>{{3, 7}, {3, 8}} << false;
        QTest::newRow("passing, a line down") << true << QList<QPoint>{{4, 7}} << false;
        // The same kind of move that ends a passing notice leaves a lasting one in place.
        QTest::newRow("lasting, moved") << false << QList<QPoint>{{4, 1}} << true;
    }

    void aPassingNoticeGoesAtTheNextCaretMove()
    {
        QFETCH(bool, passing);
        QFETCH(QList<QPoint>, carets);
        QFETCH(bool, stays);
        StatusPanels panels;
        // Gives the bar a position to compare with; a later report counts as a move only if it
        // differs from this one.
        panels.showCaret(3, 7);
        const QString text = QStringLiteral("Elemento non modificabile con la procedura guidata: TABLE annidata");
        if (passing)
            panels.showPassingNotice(text);
        else
            panels.showNotice(text);
        for (const QPoint &caret : carets)
            panels.showCaret(caret.x(), caret.y());
        QCOMPARE(panels.notice(), stays ? text : QString());
        // The line panel follows the last report whether or not the notice stays: after (4, 1) it
        // reads "LINEA: 4".
        QCOMPARE(panels.panelText(1), QStringLiteral("LINEA: %1").arg(carets.last().x()));
    }

    void aPassingNoticeGoesWhenItsTimeIsUp()
    {
        StatusPanels panels;
        panels.showPassingNotice(QStringLiteral("prima"));
        auto *life = panels.findChild<QTimer *>(QStringLiteral("tmrAvviso"));
        QVERIFY(life && life->isActive());
        QCOMPARE(life->interval(), 10'000);
        // Changing the interval of a running timer restarts it with the new value, so it fires as
        // soon as events are processed, which the polling check below does.
        life->setInterval(0); // its time up at once, rather than in 10 s
        QTRY_COMPARE(panels.notice(), QString());

        // A lasting notice in its place is not timed.
        panels.showPassingNotice(QStringLiteral("seconda"));
        panels.showNotice(QStringLiteral("terza"));
        // The same timer served the passing notice just before. Left running, it would take away
        // the lasting notice that replaced it.
        QVERIFY(!life->isActive());
        QCOMPARE(panels.notice(), QStringLiteral("terza"));
    }
};

QTEST_MAIN(TestStatusNotice)
#include "tst_status_notice.moc"
