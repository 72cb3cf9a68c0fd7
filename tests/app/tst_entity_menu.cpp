#include "app/status_panels.h"
#include "main_window_fixture.h"

#include <QMenu>
#include <QtTest>

namespace {

// Types `text` key by key, as a keyboard with those letters would.
void type(QWidget *page, const QString &text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, page, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

} // namespace

// "Converti in entità" and "Converti entità in caratteri", after the page check in the Tools menu:
// what a user types is converted on the active page, and the status bar says how much.
class TestEntityMenu : public QObject {
    Q_OBJECT
private slots:
    void convertsTheActivePageBothWays()
    {
        MainWindowFixture f;
        MainWindow &w = f.start();
        auto *tools = w.findChild<QMenu *>(QStringLiteral("mnuFun(4)"));
        QVERIFY(tools);
        QStringList last;
        const QList<QAction *> actions = tools->actions();
        const auto check = std::find_if(actions.begin(), actions.end(), [](const QAction *a) {
            return a->objectName() == QLatin1String("mnuVerifica(1)");
        });
        for (QAction *a : actions.mid(check - actions.begin(), 5))
            last.append(a->objectName() + QLatin1Char(' ') + (a->isSeparator() ? QStringLiteral("-") : a->text()));
        QCOMPARE(last, QStringList({"mnuVerifica(1) Verifica pagina", "mnuVerifica(2) Verifica sito", "mnuEntita(0) -",
                                    "mnuEntita(1) Converti in entità",
                                    "mnuEntita(2) Converti entità in caratteri"}));

        QVERIFY(w.run(QStringLiteral("mnuFile(1)")));
        EditControl &editor = f.active()->editor();
        type(editor.focusProxy(), QStringLiteral("perché <B>più</B>"));
        QVERIFY(w.run(QStringLiteral("mnuEntita(1)")));
        QCOMPARE(editor.text(), QStringLiteral("perch&eacute; <B>pi&ugrave;</B>"));
        QCOMPARE(w.statusPanels().notice(), QStringLiteral("2 conversioni"));

        editor.setSelection(0, 13);
        QVERIFY(w.run(QStringLiteral("mnuEntita(2)")));
        QCOMPARE(editor.text(), QStringLiteral("perché <B>pi&ugrave;</B>"));
        QCOMPARE(w.statusPanels().notice(), QStringLiteral("1 conversione"));
    }
};

QTEST_MAIN(TestEntityMenu)
#include "tst_entity_menu.moc"
