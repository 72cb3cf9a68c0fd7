// The main window's menus and buttons reach the find, clipboard, colouring, preferences and
// about commands and act on the active page.
#include "main_window_fixture.h"
#include "modal.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace {

EditControl &pageWith(MainWindowFixture &fx, const QString &text)
{
    fx.trigger(QStringLiteral("mnuFile(1)"));
    EditControl &page = fx.active()->editor();
    page.replaceSelection(text);
    return page;
}

} // namespace

class TestCommandWiring : public QObject {
    Q_OBJECT
private slots:
    void findThenFindAgainFromTheMenus()
    {
        MainWindowFixture fx;
        fx.start();
        EditControl &page = pageWith(fx, "<TABLE>\r\n<table>\r\nx");
        whenModal([](QDialog &shown) {
            QDialog *dialog = &shown;
            dialog->findChild<QLineEdit *>("txtStringa")->setText("table");
            dialog->findChild<QPushButton *>("cmdOK")->click();
        }, "frmTrova");
        fx.trigger("Toolbar1.Trova");
        QCOMPARE(fx.window->state().SearchText, std::optional<QString>("table"));
        QCOMPARE(page.selStart(), 1);
        fx.trigger("mnuTrova(2)");
        QCOMPARE(page.selStart(), 10);
        fx.trigger("mnuTrova(2)");
        QCOMPARE(page.selStart(), 10);  // no wrap-around
    }

    void clipboardAndViewSizeFromTheMenus()
    {
        MainWindowFixture fx;
        fx.start();
        EditControl &page = pageWith(fx, "abcdef");
        page.setSelection(1, 3);
        fx.trigger("mnuModifica(1)");
        QCOMPARE(page.text(), QString("aef"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("bcd"));
        page.setSelection(3, 0);
        fx.trigger("Toolbar1.Incolla");
        QCOMPARE(page.text(), QString("aefbcd"));
        fx.trigger("mnuModifica(5)");
        QCOMPARE(page.selLength(), 6);
        fx.trigger("Toolbar1.Aumenta");
        fx.trigger("Toolbar1.Aumenta");
        QCOMPARE(page.fontSize(), 14);
        fx.trigger("Toolbar1.Diminuisci");
        QCOMPARE(page.fontSize(), 12);
    }

    void preferencesApplyToEveryPageAndToTheNextColouring()
    {
        MainWindowFixture fx;
        fx.start();
        EditControl &first = pageWith(fx, "<P>a");
        EditControl &second = pageWith(fx, "<B>b");
        fx.trigger("mnuOpz(1)");  // Colora Tags with the first-run red
        QCOMPARE(second.colourAt(0), 255u);
        fx.dialogs.enqueueColor(0x00FF00);  // tags
        fx.dialogs.enqueueColor(0x0000AA);  // text
        whenModal([](QDialog &shown) {
            QDialog *dialog = &shown;
            dialog->findChild<QCheckBox *>("chkPrefGen(0)")->setChecked(true);
            dialog->findChild<QPushButton *>("cmdCol(3)")->click();
            dialog->findChild<QPushButton *>("cmdCol(1)")->click();
            dialog->findChild<QPushButton *>("Command5")->click();
        }, "frmPreferenze");
        fx.trigger("mnuOpz(10)");
        QCOMPARE(fx.settings.read("Preferenze", "PaginaAvvio"), QString("1"));
        QCOMPARE(fx.settings.read("Preferenze", "ColTags"), QString::number(0x00FF00));
        for (EditControl *page : {&first, &second})
            QCOMPARE(page->colourAt(0), 0x0000AAu);
        fx.trigger("mnuOpz(1)");
        QCOMPARE(second.colourAt(0), 0x00FF00u);
        QCOMPARE(second.colourAt(3), 0x0000AAu);
        fx.trigger("mnuOpz(2)");
        QCOMPARE(second.colourAt(0), 0x0000AAu);
    }

    void aboutBoxLinksGoToTheShell()
    {
        MainWindowFixture fx;
        fx.start();
        whenModal([](QDialog &shown) {
            QDialog *dialog = &shown;
            QLabel *link = dialog->findChild<QLabel *>("Label6(2)");
            QVERIFY(link);
            QTest::mouseClick(link, Qt::LeftButton);
            dialog->findChild<QPushButton *>("Command1")->click();
        }, "frmAbout");
        fx.trigger("Toolbar1.Info");
        QCOMPARE(fx.shell.targets(), QStringList{"http://www.pelmu.example/risorse"});
    }
};

QTEST_MAIN(TestCommandWiring)
#include "tst_command_wiring.moc"
