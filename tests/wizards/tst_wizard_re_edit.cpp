/*
 * Checks, through the real main window, that a function key pressed with the caret inside an
 * existing HTML element opens a dialog filled from that element, and that OK writes back just the
 * expected text. Both test slots share one body and differ only in their data tables, whose six
 * columns must therefore match. For each row the body loads the page, registers a handler for the
 * modal dialog, presses the key, and lets the handler record the fields, change at most one and
 * press the default button. Afterwards it compares the recorded fields, the whole page text and
 * the status notice.
 */
#include "app/status_panels.h"
#include "documents/document_window.h"
#include "documents/document_windows.h"
#include "main_window_fixture.h"
#include "modal.h"
#include "editor/edit_control.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

namespace {

// What a control shows: a box's text, a list's chosen item (or all its items, joined by "|",
// when none is chosen), "1" or "0" for a button that can be ticked.
QString shown(QWidget *control)
{
    if (auto *line = qobject_cast<QLineEdit *>(control))
        return line->text();
    if (auto *combo = qobject_cast<QComboBox *>(control))
        return combo->currentText();
    if (auto *list = qobject_cast<QListWidget *>(control)) {
        // A list widget can have a current item that is not selected, so both are tested. With no
        // selection the items are joined, which is how two entries become Uno|Due in the list
        // rows.
        if (list->currentItem() && list->currentItem()->isSelected())
            return list->currentItem()->text();
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items << list->item(i)->text();
        return items.join(QLatin1Char('|'));
    }
    if (auto *box = qobject_cast<QPlainTextEdit *>(control))
        return box->toPlainText();
    if (auto *button = qobject_cast<QAbstractButton *>(control))
        return button->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    return QStringLiteral("<unknown control>");
}

// Sets a box's text, chooses a list's item, or clicks a button.
void change(QWidget *control, const QString &value)
{
    // The combo variable stays in scope for the following else branches, so a combo that is not
    // editable is caught by the second test. There findText gives -1 for a text with no match,
    // which clears the choice. For a button the value is ignored and the click toggles it, so the
    // rows leave it empty, as in chkStile(0)=.
    if (auto *line = qobject_cast<QLineEdit *>(control))
        line->setText(value);
    else if (auto *combo = qobject_cast<QComboBox *>(control); combo && combo->isEditable())
        combo->setEditText(value);
    else if (combo)
        combo->setCurrentIndex(combo->findText(value));
    else if (auto *box = qobject_cast<QPlainTextEdit *>(control))
        box->setPlainText(value);
    else if (auto *button = qobject_cast<QAbstractButton *>(control))
        button->click();
}

QWidget *named(QDialog &d, const QString &name)
{
    auto *control = d.findChild<QWidget *>(name);
    // QVERIFY cannot be used here, since it returns without a value. qFatal ends the whole test
    // run and names the missing control.
    if (!control)
        qFatal("no control %s", qPrintable(name));
    return control;
}

} // namespace

class TestWizardReEdit : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs a slot with its table by the _data suffix, so the two names must change
    // together.
    void theWizardOpensOnTheElementAndRewritesIt_data();
    void theWizardOpensOnTheElementAndRewritesIt();
    void whatTheWizardDoesNotOfferStays_data();
    void whatTheWizardDoesNotOfferStays();
};

void TestWizardReEdit::theWizardOpensOnTheElementAndRewritesIt_data()
{
    // Column names and types must agree with the QFETCH calls in the test body, and each row
    // streams its values in this order.
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("marked");  // the page, "|" for the caret
    QTest::addColumn<QStringList>("shows"); // control=text
    QTest::addColumn<QString>("changed");   // control=value; empty: OK untouched
    QTest::addColumn<QString>("expected");  // the page after OK
    const QString link = QStringLiteral("<P>Vai a <A HREF=\"http://www.esempio.it\" TARGET=\"_BLANK\">es|empio</A>.</P>\r\n");
    const QStringList linkShows = {"lstUrl=http://", "txtPercorso=www.esempio.it", "lstTarget=_BLANK", "txtTesto="};
    // The expected page may still hold the caret mark, because the test body strips it before
    // comparing.
    QTest::newRow("link, untouched") << int(Qt::Key_F6) << "frmLink" << link << linkShows << "" << link;
    QTest::newRow("link, another path") << int(Qt::Key_F6) << "frmLink" << link << linkShows << "txtPercorso=altro.it"
                                        << QString(link).replace("www.esempio.it", "altro.it");
    const QString font = QStringLiteral("<P><font face=\"Serif Zelto\" size=3 class=k>te|sto</font></P>");
    const QStringList fontShows = {"cmbDimensione=3", "lstAspetto=Serif Zelto", "chkStile(0)=0"};
    QTest::newRow("font, untouched") << int(Qt::Key_F9) << "FrmFonte" << font << fontShows << "" << font;
    // The tag mixes unquoted values, lower case and a class attribute. Changing the size must
    // rewrite that one attribute as SIZE=5 and leave the others exactly as typed.
    QTest::newRow("font, another size") << int(Qt::Key_F9) << "FrmFonte" << font << fontShows << "cmbDimensione=5"
                                        << QString(font).replace("size=3", "SIZE=5");
    QTest::newRow("font, bold") << int(Qt::Key_F9) << "FrmFonte" << font << fontShows << "chkStile(0)="
                                << QString(font).replace("<font", "<B><font").replace("</font>", "</font></B>");
    const QString list = QStringLiteral("<UL>\r\n<LI>Uno\r\n<LI>D|ue\r\n</UL>\r\n");
    const QStringList listShows = {"Lista=Uno|Due", "Option1(0)=1", "Option1(1)=0"};
    QTest::newRow("list, untouched") << int(Qt::Key_F3) << "frmList" << list << listShows << "" << list;
    QTest::newRow("list, ordered") << int(Qt::Key_F3) << "frmList" << list << listShows << "Option1(1)="
                                   << QString(list).replace("<UL>", "<OL type=A>").replace("</UL>", "</OL>");
    const QString video = QStringLiteral("<P><IMG DYNSRC=\"film/mare.avi\" WIDTH=\"320\" LOOP=\"2\" CONTROLS></P>\r\n");
    const QStringList videoShows = {"Combo1=film/", "txtNomeFilmato=mare.avi", "txtWidth=320", "lstLoop=2", "chkCon=1",
                                    "lstStart="};
    // An image has no text to put the caret in, so the mark goes inside the tag itself: index 6
    // falls between IM and G. The expected pages are built from the unmarked string.
    const QString marked = QString(video).insert(6, QLatin1Char('|'));
    QTest::newRow("video, untouched") << int(Qt::Key_F8) << "frmAvi" << marked << videoShows << "" << video;
    // The box starts ticked, so one click clears it, and the attribute goes together with the
    // space before it.
    QTest::newRow("video, no controls") << int(Qt::Key_F8) << "frmAvi" << marked << videoShows << "chkCon="
                                        << QString(video).replace(" CONTROLS", "");
    const QString form = QStringLiteral("<P>\n<form action=\"invia.pl\">\n<INPUT NAME=a>\n</form>\n</P>");
    const QString formMarked = QString(form).replace("NAME=a", "NAME=|a");
    const QStringList formShows = {"testoForm=<form action=\"invia.pl\">\n<INPUT NAME=a>\n"};
    QTest::newRow("form, untouched") << int(Qt::Key_F2) << "frmForm" << formMarked << formShows << "" << form;
    // The typed text has a bare line feed but is expected in the page as CR LF, while the
    // untouched lines around it keep their bare line feeds.
    QTest::newRow("form, edited by hand")
        << int(Qt::Key_F2) << "frmForm" << formMarked << formShows << "testoForm=<form action=\"altro.pl\">\n"
        << QString(form).replace("<form action=\"invia.pl\">\n<INPUT NAME=a>\n", "<form action=\"altro.pl\">\r\n");
    const QString frames = QStringLiteral("<HTML>\r\n<FRAMESET COLS=\"30%,70%\">\r\n<FRAME NAME=\"menu\" SRC=\"menu.html\">\r\n"
                                          "<FRAME NAME=\"main\" SRC=\"home.html\">\r\n</FRAMESET>\r\n</HTML>\r\n");
    const QString framesMarked = QString(frames).replace("<FRAME NAME=\"menu\"", "<FRAME |NAME=\"menu\"");
    const QStringList framesShows = {"optFrame1=1", "txtLeft=30", "txtNome(1)=menu", "txtFile(2)=home.html", "Check3=0"};
    QTest::newRow("frames, untouched") << int(Qt::Key_F5) << "frmFinestre" << framesMarked << framesShows << "" << frames;
    // The caret is in the first FRAME tag while the second frame's name changes, so the wizard has
    // to work on the whole frameset.
    QTest::newRow("frames, another name") << int(Qt::Key_F5) << "frmFinestre" << framesMarked << framesShows
                                          << "txtNome(2)=corpo" << QString(frames).replace("\"main\"", "\"corpo\"");
}

// What the wizard offers no item or colour for is shown as written and stays, unless its own
// field changes: every other field rewrites only its attribute.
void TestWizardReEdit::whatTheWizardDoesNotOfferStays_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("marked");
    QTest::addColumn<QStringList>("shows");
    QTest::addColumn<QString>("changed");
    QTest::addColumn<QString>("expected");
    const QString centred = QStringLiteral("<TABLE ALIGN=center BORDER=1>\r\n<TR>\r\n<TD>a|b</TD>\r\n</TR>\r\n</TABLE>\r\n");
    const QStringList centredShows = {"lsttbAlign=center", "Bordo=1"};
    QTest::newRow("centred table, untouched") << int(Qt::Key_F4) << "frmtabella" << centred << centredShows << "" << centred;
    QTest::newRow("centred table, the border") << int(Qt::Key_F4) << "frmtabella" << centred << centredShows << "Bordo=3"
                                               << QString(centred).replace("BORDER=1", "BORDER=3");
    QTest::newRow("centred table, the alignment") << int(Qt::Key_F4) << "frmtabella" << centred << centredShows
                                                  << "lsttbAlign=RIGHT" << QString(centred).replace("ALIGN=center", "ALIGN=RIGHT");
    const QString red = QStringLiteral("<P><font color=red>te|sto</font></P>");
    const QStringList redShows = {"txtColore=red", "cmbDimensione="};
    QTest::newRow("red by name, untouched") << int(Qt::Key_F9) << "FrmFonte" << red << redShows << "" << red;
    // The new attribute is added after the existing ones, and the colour keeps its spelling as a
    // name.
    QTest::newRow("red by name, a size") << int(Qt::Key_F9) << "FrmFonte" << red << redShows << "cmbDimensione=2"
                                         << QString(red).replace("color=red", "color=red SIZE=2");
    const QString square = QStringLiteral("<UL type=square>\r\n<LI>Uno\r\n<LI>D|ue\r\n</UL>\r\n");
    const QStringList squareShows = {"Combo1=square", "Option1(0)=1", "Lista=Uno|Due"};
    QTest::newRow("square marker, untouched") << int(Qt::Key_F3) << "frmList" << square << squareShows << "" << square;
    // Switching to an ordered list is the case where the marker does not survive: type=square
    // gives way to type=A.
    QTest::newRow("square marker, ordered") << int(Qt::Key_F3) << "frmList" << square << squareShows << "Option1(1)="
                                            << QString(square).replace("<UL type=square>", "<OL type=A>").replace("</UL>", "</OL>");
    const QString anchor = QStringLiteral("<P><A NAME=\"qui\">te|sto</A></P>");
    const QStringList anchorShows = {"lstUrl=", "txtPercorso=", "lstTarget="};
    QTest::newRow("anchor, untouched") << int(Qt::Key_F6) << "frmLink" << anchor << anchorShows << "" << anchor;
    QTest::newRow("anchor, an address") << int(Qt::Key_F6) << "frmLink" << anchor << anchorShows << "txtPercorso=qui.html"
                                        << QString(anchor).replace("NAME=\"qui\"", "NAME=\"qui\" HREF=\"qui.html\"");
}

// QFETCH reads the current row of whichever slot is running, so the shared body picks up this
// slot's own table.
void TestWizardReEdit::whatTheWizardDoesNotOfferStays() { theWizardOpensOnTheElementAndRewritesIt(); }

void TestWizardReEdit::theWizardOpensOnTheElementAndRewritesIt()
{
    QFETCH(int, key);
    QFETCH(QString, dialog);
    QFETCH(QString, marked);
    QFETCH(QStringList, shows);
    QFETCH(QString, changed);
    QFETCH(QString, expected);
    // The first mark gives the caret offset, which stays right once the mark is removed: in the
    // red font page it is 21, just before "sto". Every row needs a mark, since -1 would make
    // remove count from the end of the text.
    const qsizetype caret = marked.indexOf(QLatin1Char('|'));
    MainWindowFixture f;
    EditControl &editor = f.newPageWith(QString(marked).remove(caret, 1), static_cast<int>(caret), 0);
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    QStringList seen;
    whenModal(
        [&](QDialog &d) {
            // Fields are read before the change is made, so the record shows what the wizard
            // opened with.
            for (const QString &check : shows) {
                const QString name = check.section(QLatin1Char('='), 0, 0);
                seen << name + QLatin1Char('=') + shown(named(d, name));
            }
            // Only the first equals sign separates name from value. The form row depends on this,
            // as its value contains action="altro.pl".
            if (!changed.isEmpty())
                change(named(d, changed.section(QLatin1Char('='), 0, 0)), changed.section(QLatin1Char('='), 1));
            QMetaObject::invokeMethod(&d, [&d] {
                // OK is the default button of every wizard.
                for (auto *button : d.findChildren<QPushButton *>())
                    if (button->isDefault())
                        return button->click();
            });
        },
        dialog);
    // The key goes to the widget that really has focus, which needs the window to be active first.
    // It must be a child of the editor, because isAncestorOf is false for the editor itself.
    QWidget *typing = QApplication::focusWidget();
    QVERIFY(typing && editor.isAncestorOf(typing));
    QTest::keyClick(typing, Qt::Key(key));
    // If the dialog never opened, the record is empty and this comparison fails.
    QCOMPARE(seen, shows);
    QCOMPARE(editor.text(), expected.remove(QLatin1Char('|')));
    QCOMPARE(f.window->findChild<StatusPanels *>()->notice(), QString());
}

QTEST_MAIN(TestWizardReEdit)
#include "tst_wizard_re_edit.moc"
