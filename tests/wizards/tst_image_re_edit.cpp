/*
 * Presses F7 in the main window with the caret inside an IMG tag, then checks what the image
 * dialog shows and what closing it does to the page. A test builds an ImagePage from text and a
 * caret position and hands f7 an action that works the open dialog and clicks a button. What the
 * action stores is compared after f7 returns, along with the editor text or the notice. A tag with
 * DYNSRC opens the dialog as for a new image, and the notice gives the reason.
 */
#include "app/status_panels.h"
#include "documents/document_window.h"
#include "documents/document_windows.h"
#include "main_window_fixture.h"
#include "modal.h"
#include "editor/edit_control.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

struct ImagePage {
    MainWindowFixture f;
    EditControl *editor = nullptr;

    ImagePage(const QString &text, int caret)
    {
        editor = &f.newPageWith(text, caret, 0);
        // QVERIFY would merely return from the constructor and let the test go on without an
        // active window, so qFatal ends the program instead.
        if (!QTest::qWaitForWindowActive(f.window.get()))
            qFatal("the main window did not show");
    }
    void f7(const std::function<void(QDialog &)> &action)
    {
        // Armed before the key press, because the action must be waiting when the modal dialog
        // opens.
        whenModal(action, QStringLiteral("frmImage"));
        QWidget *typing = QApplication::focusWidget();
        QVERIFY(typing && editor->isAncestorOf(typing));
        QTest::keyClick(typing, Qt::Key_F7);
    }
    QString notice() { return f.window->findChild<StatusPanels *>()->notice(); }
};

// The order is folder, file name, width, height, alternative text, border; the expected lists in
// the tests must follow it.
QStringList shownFields(QDialog &d)
{
    return {control<QComboBox>(d, "lstURL")->currentText(), control<QLineEdit>(d, "txtNomeFile")->text(),
            control<QLineEdit>(d, "txtWidth")->text(), control<QLineEdit>(d, "txtHeigth")->text(),
            control<QLineEdit>(d, "Text2")->text(), control<QComboBox>(d, "lstBordo")->currentText()};
}

} // namespace

class TestImageReEdit : public QObject {
    Q_OBJECT
private slots:
    void f7InsideAnImageShowsItAndOkKeepsIt_data();
    void f7InsideAnImageShowsItAndOkKeepsIt();
    void aChangedAltReplacesOnlyTheAlt();
    void aVideoClipOpensANewImage();
    void theRefusalGoesWithTheNextCaretMove();
};

void TestImageReEdit::f7InsideAnImageShowsItAndOkKeepsIt_data()
{
    QTest::addColumn<QString>("img");
    QTest::addColumn<QStringList>("fields");
    QTest::newRow("written by the wizard")
        << "<IMG SRC=\"foto/gatto.gif\" WIDTH=120 HEIGHT=80 BORDER=0 ALT=\"Un gatto\">"
        << QStringList{"foto/", "gatto.gif", "120", "80", "Un gatto", "0"};
    // With no BORDER in the tag the border box must come up empty, not with the 0 that a new image
    // starts from.
    QTest::newRow("written by hand") << "<img\nid=g src=gatto.gif alt='Un gatto' height=\"80\" width=120>"
                                     << QStringList{"", "gatto.gif", "120", "80", "Un gatto", ""};
}

void TestImageReEdit::f7InsideAnImageShowsItAndOkKeepsIt()
{
    QFETCH(QString, img);
    QFETCH(QStringList, fields);
    const QString page = QStringLiteral("<P>prima ") + img + QStringLiteral(" dopo</P>\r\n");
    ImagePage run(page, static_cast<int>(page.indexOf(QLatin1String("gatto.gif"))));
    // Created after the page has its text, so a count of 0 means that OK on unchanged fields did
    // not touch the editor at all.
    QSignalSpy changes(run.editor, &EditControl::textChanged);
    QStringList shown;
    run.f7([&shown](QDialog &d) {
        shown = shownFields(d);
        control<QPushButton>(d, "Command1")->click();
    });
    QCOMPARE(shown, fields);
    QCOMPARE(run.editor->text(), page);
    QCOMPARE(changes.count(), 0);
}

void TestImageReEdit::aChangedAltReplacesOnlyTheAlt()
{
    const QString page = QStringLiteral("<p><img Src=\"a.gif\" class=x alt=vecchio></p>");
    ImagePage run(page, 8);
    run.f7([](QDialog &d) {
        control<QLineEdit>(d, "Text2")->setText(QStringLiteral("nuovo"));
        control<QPushButton>(d, "Command1")->click();
    });
    // The changed attribute is written anew as ALT with double quotes, while Src and class keep
    // their spelling and place.
    QCOMPARE(run.editor->text(), QStringLiteral("<p><img Src=\"a.gif\" class=x ALT=\"nuovo\"></p>"));
}

void TestImageReEdit::aVideoClipOpensANewImage()
{
    const QString page = QStringLiteral("<p><IMG DYNSRC=\"a.avi\" SRC=\"a.gif\"></p>");
    ImagePage run(page, 8);
    QStringList shown;
    run.f7([&shown](QDialog &d) {
        shown = shownFields(d);
        control<QPushButton>(d, "Command2")->click();
    });
    // Nothing is taken from the tag, not even a.gif: these are the starting values of a new image.
    QCOMPARE(shown, QStringList({"", "", "", "", "", "0"}));
    QCOMPARE(run.notice(), QStringLiteral("Elemento non modificabile con la procedura guidata: IMG con DYNSRC, un filmato"));
    QCOMPARE(run.editor->text(), page);
}

// The notice stays while the wizard is open and after it closes with the caret where it was,
// and goes as soon as the caret moves.
void TestImageReEdit::theRefusalGoesWithTheNextCaretMove()
{
    ImagePage run(QStringLiteral("<p><IMG DYNSRC=\"a.avi\" SRC=\"a.gif\"></p>"), 8);
    QString whileOpen;
    run.f7([&](QDialog &d) {
        whileOpen = run.notice();
        control<QPushButton>(d, "Command2")->click();
    });
    // Also proves the notice is not empty, without which the comparison after closing could pass
    // on two empty strings.
    QVERIFY(whileOpen.startsWith(QStringLiteral("Elemento non modificabile con la procedura guidata: ")));
    // Activation can come back some time after the dialog closes, and the focus widget is read
    // next.
    QTRY_VERIFY(QApplication::activeWindow() == run.f.window.get());
    QCOMPARE(run.notice(), whileOpen);
    QWidget *typing = QApplication::focusWidget();
    QVERIFY(typing && run.editor->isAncestorOf(typing));
    QTest::keyClick(typing, Qt::Key_Right);
    QCOMPARE(run.notice(), QString());
}

QTEST_MAIN(TestImageReEdit)
#include "tst_image_re_edit.moc"
