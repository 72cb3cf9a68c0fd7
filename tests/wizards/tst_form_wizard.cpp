/*
 * Works the form dialog by object name: insert buttons append HTML fragments to an editable source
 * box, and OK hands that text back, followed by a closing tag when a header was inserted. Fixture
 * keeps the dialog shown and active, as the focus checks need, and helpers set and read controls
 * from "name=value" strings. The last three tests open the dialog from the main window's menu and
 * look at the document afterwards. Each test builds its own dialog, so no state passes from one to
 * the next.
 */
#include "documents/document_window.h"
#include "documents/document_windows.h"
#include "main_window_fixture.h"
#include "modal.h"
#include "editor/edit_control.h"
#include "screen_reader.h"
#include "wizard_bench.h"
#include "wizards/structure/form_wizard.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTextCursor>
#include <QToolButton>

class TestFormWizard : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the other slots, so listening has begun before any accessibility event is
    // due. If it fails, QtTest skips the remaining tests.
    void initTestCase() { QVERIFY(ScreenReader::listen()); }
    void opensWithTheLoadDefaults();
    void opensWithTheFocusOnTheFirstField();
    void tabsLieThreeToARow();
    void tabButtonsReadAsPageTabs();
    void insertAppendsAndResets_data();
    void insertAppendsAndResets();
    void insertContinuesAHandTypedLastLine();
    void cancellaResetsItsTabAndFocuses_data();
    void cancellaResetsItsTabAndFocuses();
    void actionPrefixIsTheComboText_data();
    void actionPrefixIsTheComboText();
    void tabChangeFocusesTheFirstField_data();
    void tabChangeFocusesTheFirstField();
    void numberFieldsTakeTwoDigits_data();
    void numberFieldsTakeTwoDigits();
    void optionItemsAddedWithEnter();
    void optionItemWithAnEmptyPartIsRefused_data();
    void optionItemWithAnEmptyPartIsRefused();
    void optionFlagsFollowTheLastSelected();
    void clickCopiesAnOptionBackAndAddingDuplicates();
    void deleteRemovesTheSelectedOption();
    void optionListServesSeveralLists();
    void okInsertsTheSourceAndTheOwedTag_data();
    void okInsertsTheSourceAndTheOwedTag();
    void reopeningOwesNoClosingTag();
    void noBreakSpacesReachThePage();
    void helpTexts_data();
    void helpTexts();
    void helpSurfaces_data();
    void helpSurfaces();
    void comboListHelp();
    void exampleFormInTheMainWindow();
    void emptyOkRemovesTheSelection();
    void cancelLeavesTheDocument();
};

namespace {

// The source box works with bare LF inside, while fragments and documents use CR LF; this is the
// bridge between them.
const QString crlf = QStringLiteral("\r\n");

// The dialog is declared after the bench it is built from and is therefore destroyed before it.
// Tests that check the state before showing, or need two dialogs in a row, build their own
// instead.
struct Fixture {
    WizardBench bench;
    FormWizard dialog{bench.workspace};
    Fixture()
    {
        dialog.show();
        dialog.activateWindow();
        // QApplication::focusWidget() belongs to the active window, so focus checks would be
        // meaningless if the dialog never became active. Stopping here names the cause once
        // instead of failing in many tests.
        if (!QTest::qWaitForWindowActive(&dialog))
            qFatal("the form wizard did not become active");
    }
    // Never returns null: an unknown name ends the run. The helpers below count on this and cast
    // the result without a check, so the name passed must belong to a control of the type they
    // expect.
    QWidget *widget(const QString &name) const
    {
        auto *found = dialog.findChild<QWidget *>(name);
        if (!found)
            qFatal("no control %s", qPrintable(name));
        return found;
    }
    void press(const QString &button) const { static_cast<QAbstractButton *>(widget(button))->click(); }
    // The indexes pair up by tab as insert and clear: Header 0 and 1, TextBox 3 and 2, Option 4
    // and 5, TextArea 7 and 6, CheckBox 8 and 9, Bottoni 11 and 10. click() also works on a page
    // that isn't in front, so tests can press without showing the tab.
    void press(int command1) const { press(QStringLiteral("Command1(%1)").arg(command1)); }
    QPlainTextEdit *source() const { return static_cast<QPlainTextEdit *>(widget(QStringLiteral("testoForm"))); }
    void showTab(int tab) const { static_cast<QTabWidget *>(widget(QStringLiteral("tblForm")))->setCurrentIndex(tab); }
    // Also reads lstValore and lstCheck, which the user never sees. They hold the values and the
    // selected flags row by row beside lstOption.
    QStringList items(const char *list) const
    {
        auto *box = static_cast<QListWidget *>(widget(QLatin1String(list)));
        QStringList texts;
        for (int i = 0; i < box->count(); ++i)
            texts << box->item(i)->text();
        return texts;
    }
    // Show the Option tab first, so that the list is laid out and the row has a rectangle to
    // click. The click goes to the viewport because that is where a list takes its pointer events.
    void clickOption(int row) const
    {
        auto *list = static_cast<QListWidget *>(widget(QStringLiteral("lstOption")));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    }
};

const QStringList tabCaptions{"Header", "TextBox", "Option", "TextArea", "CheckBox", "Bottoni"};

// The buttons that stand for the six tabs, in the tabs' order; a missing one stops the test run.
QList<QToolButton *> tabButtons(const Fixture &f)
{
    QList<QToolButton *> buttons;
    for (const QString &caption : tabCaptions) {
        QToolButton *found = nullptr;
        // Buttons are recognised by caption alone, so the visibility test leaves out tool buttons
        // with the same text that aren't on screen.
        for (QToolButton *button : f.dialog.findChildren<QToolButton *>()) {
            if (button->text() == caption && button->isVisible())
                found = button;
        }
        if (!found)
            qFatal("no tab button %s", qPrintable(caption));
        buttons << found;
    }
    return buttons;
}

// A control's state as text: a text box's or drop-down's text, "1"/"0" for a check or option box.
QString valueOf(const Fixture &f, const QString &name)
{
    QWidget *w = f.widget(name);
    if (auto *edit = qobject_cast<QLineEdit *>(w))
        return edit->text();
    if (auto *combo = qobject_cast<QComboBox *>(w))
        return combo->currentText();
    if (auto *box = qobject_cast<QPlainTextEdit *>(w))
        return box->toPlainText();
    if (auto *button = qobject_cast<QAbstractButton *>(w))
        return button->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    // qFatal doesn't return, which is why the function ends without a value. A new kind of control
    // has to be added both here and in fill.
    qFatal("no value for %s", qPrintable(name));
}

// Sets controls from "name=value" pairs, values as valueOf gives them.
void fill(const Fixture &f, const QStringList &pairs)
{
    for (const QString &pair : pairs) {
        const QString name = pair.section(QLatin1Char('='), 0, 0);
        // Everything after the first "=" is the value, so one that contains "=" itself survives:
        // "Text1=a=b" would set a=b.
        const QString value = pair.section(QLatin1Char('='), 1);
        QWidget *w = f.widget(name);
        // These setters bypass key handling, so rules about typed characters have to be tested
        // with key clicks. To switch a radio group, set the wanted button to 1: unticking the
        // checked one has no effect in an exclusive group.
        if (auto *edit = qobject_cast<QLineEdit *>(w))
            edit->setText(value);
        else if (auto *combo = qobject_cast<QComboBox *>(w))
            combo->setEditText(value);
        else if (auto *box = qobject_cast<QPlainTextEdit *>(w))
            box->setPlainText(value);
        else if (auto *button = qobject_cast<QAbstractButton *>(w))
            button->setChecked(value == QLatin1String("1"));
    }
}

// A failing QVERIFY2 leaves this helper but not the test that called it. The failure is still
// recorded, with the control's name and actual value, while the caller carries on with its next
// line.
void expectValues(const Fixture &f, const QStringList &pairs)
{
    for (const QString &pair : pairs) {
        const QString name = pair.section(QLatin1Char('='), 0, 0);
        QVERIFY2(valueOf(f, name) == pair.section(QLatin1Char('='), 1),
                 qPrintable(name + QStringLiteral(" is \"") + valueOf(f, name) + QStringLiteral("\"")));
    }
}

// Sets all three fields each time, so a tick left from an earlier item can't leak into this one. A
// successful add empties them again; a refused one leaves them as they are.
void addOption(const Fixture &f, const QString &text, const QString &value, bool selected)
{
    fill(f, {QStringLiteral("TestoOpt=") + text, QStringLiteral("ValoreOpt=") + value,
             QStringLiteral("chkOption=") + (selected ? QStringLiteral("1") : QStringLiteral("0"))});
    f.press(QStringLiteral("cmdAddOption"));
}

// The source box's text as OK reads it, line breaks CR LF.
QString sourceText(const Fixture &f) { return f.source()->toPlainText().replace(QLatin1Char('\n'), crlf); }

// What an untouched tab inserts: the starting choices are Get, a visible text box and a submit
// button. Tests that press insert without filling anything in compare with these three.
const QString emptyHeader = QStringLiteral("<FORM METHOD=Get ACTION=\"\">\r\n");
const QString emptyTextBox = QStringLiteral("<INPUT TYPE=TEXT NAME=\"\" VALUE=\"\">\r\n");
const QString emptySubmit = QStringLiteral("<INPUT TYPE=SUBMIT NAME=\"\" VALUE=\"\">\r\n");

} // namespace

void TestFormWizard::opensWithTheLoadDefaults()
{
    // This dialog is never shown, so what is checked is the state after construction, before any
    // focus or pointer event can touch it.
    WizardBench bench;
    FormWizard d(bench.workspace);
    QCOMPARE(d.PendingFormCloseTag(), QString());
    QCOMPARE(bench.help(), QString());
    QCOMPARE(d.windowTitle(), QStringLiteral("Form"));
    auto *tabs = control<QTabWidget>(d, "tblForm");
    QStringList captions;
    for (int i = 0; i < tabs->count(); ++i)
        captions << tabs->tabText(i);
    QCOMPARE(captions, (QStringList{"Header", "TextBox", "Option", "TextArea", "CheckBox", "Bottoni"}));
    QCOMPARE(tabs->currentIndex(), 0);
    auto *combo = control<QComboBox>(d, "Combo1");
    QVERIFY(combo->isEditable());
    QCOMPARE(combo->count(), 3);
    QCOMPARE((QStringList{combo->itemText(0), combo->itemText(1), combo->itemText(2)}),
             (QStringList{"http://", "/cgi-bin/", "mailto:"}));
    // The list has three prefixes, yet none is preselected and the text is empty. Clearing the tab
    // later leads to a different state, with the first prefix shown.
    QCOMPARE(combo->currentIndex(), -1);
    QCOMPARE(combo->currentText(), QString());
    for (const char *checked : {"Option1(0)", "optRadio", "chkSubmit"})
        QVERIFY2(control<QAbstractButton>(d, checked)->isChecked(), checked);
    QCOMPARE(control<QPlainTextEdit>(d, "testoForm")->toPlainText(), QString());
    // isVisible() is false for anything inside a dialog that hasn't been shown. isVisibleTo() asks
    // instead whether the control would appear if the dialog did.
    QVERIFY(!control<QListWidget>(d, "lstValore")->isVisibleTo(&d));
    QVERIFY(!control<QListWidget>(d, "lstCheck")->isVisibleTo(&d));
    for (int i = 0; i < 12; ++i) {
        const bool inserts = QList<int>{0, 3, 4, 7, 8, 11}.contains(i);
        // The trailing space in "Inserisci " is part of the caption and of this exact comparison.
        QCOMPARE(d.findChild<QPushButton *>(QStringLiteral("Command1(%1)").arg(i))->text(),
                 inserts ? QStringLiteral("Inserisci ") : QStringLiteral("Cancella"));
    }
}

void TestFormWizard::insertAppendsAndResets_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("fragment");
    QTest::addColumn<QStringList>("after");
    // The header is the exception among the inserts: its fields stay filled. The other rows show
    // fields being emptied while a choice of kind, such as check box or reset, remains.
    QTest::newRow("header keeps its fields")
        << 0 << QStringList{"Option1(1)=1", "Combo1=/cgi-bin/", "Text1=invia.pl"}
        << "<FORM METHOD=Post ACTION=\"/cgi-bin/invia.pl\">\r\n"
        << QStringList{"Option1(1)=1", "Combo1=/cgi-bin/", "Text1=invia.pl"};
    QTest::newRow("text box empties its tab")
        << 3 << QStringList{"Text3=id", "Text4=7", "Text5=20", "Text6=40", "Check1=1"}
        << "<INPUT TYPE=HIDDEN NAME=\"id\" VALUE=\"7\" SIZE=20 MAXLENGTH=40>\r\n"
        << QStringList{"Text3=", "Text4=", "Text5=", "Text6=", "Check1=0"};
    // The text and value were typed but never added as an item, so the SELECT comes out empty.
    // Inserting clears the list's name alone and leaves the half-entered item in place.
    QTest::newRow("selection list with no items empties the name")
        << 4 << QStringList{"NomeOpt=scelta", "TestoOpt=a", "ValoreOpt=b", "chkOption=1"}
        << "<SELECT NAME=\"scelta\">\r\n</SELECT>\r\n"
        << QStringList{"NomeOpt=", "TestoOpt=a", "ValoreOpt=b", "chkOption=1"};
    QTest::newRow("text area with two lines")
        << 7 << QStringList{"NomeArea=note", "ColArea=40", "RowArea=5", "txtArea=uno\ndue"}
        << "<TEXTAREA NAME=\"note\" COLS=40 ROWS=5>\r\nuno\r\ndue\r\n</TEXTAREA>\r\n"
        << QStringList{"NomeArea=", "ColArea=", "RowArea=", "txtArea="};
    QTest::newRow("check box keeps its kind")
        << 8 << QStringList{"optCheck=1", "chkNome=news", "chkTesto=Newsletter", "chkValore=si", "Check2=1"}
        << "<INPUT TYPE=CHECKBOX NAME=\"news\" VALUE=si CHECKED>Newsletter\r\n"
        << QStringList{"optCheck=1", "chkNome=", "chkTesto=", "chkValore=", "Check2=0"};
    QTest::newRow("reset button keeps its kind")
        << 11 << QStringList{"ChkReset=1", "Text7=r", "Text8=Ripulisci"}
        << "<INPUT TYPE=RESET NAME=\"r\" VALUE=\"Ripulisci\">\r\n"
        << QStringList{"ChkReset=1", "Text7=", "Text8="};
}

void TestFormWizard::insertAppendsAndResets()
{
    QFETCH(int, button);
    QFETCH(QStringList, fields);
    QFETCH(QString, fragment);
    QFETCH(QStringList, after);
    Fixture f;
    // Hand-written text is there first, to show that inserting appends to the box and does not
    // rebuild it from what was inserted before.
    f.source()->setPlainText(QStringLiteral("<!-- a mano -->\n"));
    fill(f, fields);
    f.press(button);
    // toPlainText() gives bare LF, so the expected fragment is brought to the same form before the
    // comparison. replace() changes its string in place, hence the temporary copy.
    QCOMPARE(f.source()->toPlainText(), QStringLiteral("<!-- a mano -->\n") + QString(fragment).replace(crlf, "\n"));
    expectValues(f, after);
    // Just the header button makes a closing tag owed; the other inserts leave the pending tag
    // empty.
    QCOMPARE(f.dialog.PendingFormCloseTag(), button == 0 ? QStringLiteral("</FORM>") : QString());
}

void TestFormWizard::insertContinuesAHandTypedLastLine()
{
    Fixture f;
    QTest::keyClicks(f.source(), QStringLiteral("<P>Dati:"));
    f.press(11);
    // The fragment follows "Dati:" directly. No break is added before it, so a user who wants a
    // new line has to type one.
    QCOMPARE(sourceText(f), QStringLiteral("<P>Dati:") + emptySubmit);
}

void TestFormWizard::cancellaResetsItsTabAndFocuses_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("button");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QString>("focus");
    QTest::newRow("header shows the first prefix")
        << 0 << 1 << QStringList{"Text1=a.pl", "Option1(1)=1", "Combo1=mailto:"}
        << QStringList{"Text1=", "Option1(0)=1", "Combo1=http://"} << "Combo1";
    QTest::newRow("text box") << 1 << 2 << QStringList{"Text3=a", "Text4=b", "Text5=1", "Text6=2", "Check1=1"}
                              << QStringList{"Text3=", "Text4=", "Text5=", "Text6=", "Check1=0"} << "Text3";
    QTest::newRow("option tab") << 2 << 5 << QStringList{"NomeOpt=a", "TestoOpt=b", "ValoreOpt=c", "chkOption=1"}
                                << QStringList{"NomeOpt=", "TestoOpt=", "ValoreOpt=", "chkOption=0"} << "NomeOpt";
    QTest::newRow("text area") << 3 << 6 << QStringList{"NomeArea=a", "ColArea=1", "RowArea=2", "txtArea=x\ny"}
                               << QStringList{"NomeArea=", "ColArea=", "RowArea=", "txtArea="} << "NomeArea";
    QTest::newRow("check box back to radio")
        << 4 << 9 << QStringList{"optCheck=1", "Check2=1", "chkNome=a", "chkTesto=b", "chkValore=c"}
        << QStringList{"optRadio=1", "Check2=0", "chkNome=", "chkTesto=", "chkValore="} << "optRadio";
    QTest::newRow("buttons back to submit") << 5 << 10 << QStringList{"ChkReset=1", "Text7=a", "Text8=b"}
                                            << QStringList{"chkSubmit=1", "Text7=", "Text8="} << "chkSubmit";
}

void TestFormWizard::cancellaResetsItsTabAndFocuses()
{
    QFETCH(int, tab);
    QFETCH(int, button);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, after);
    QFETCH(QString, focus);
    Fixture f;
    // One stored option makes the reach of each clear button visible: button 5 empties the three
    // lists, the others must leave this single row in them.
    addOption(f, QStringLiteral("Rosso"), QStringLiteral("r"), true);
    f.source()->setPlainText(QStringLiteral("<FORM>\nresta"));
    f.showTab(tab);
    fill(f, fields);
    // Moving the focus away first means that the later check can pass only if the button itself
    // moved it to the tab's field.
    f.source()->setFocus();
    f.press(button);
    expectValues(f, after);
    QCOMPARE(QApplication::focusWidget(), f.widget(focus));
    // Clearing a tab never takes back what was already inserted: the source text survives
    // whichever clear button is pressed.
    QCOMPARE(f.source()->toPlainText(), QStringLiteral("<FORM>\nresta"));
    QCOMPARE(f.items("lstOption").size(), button == 5 ? 0 : 1);
    QCOMPARE(f.items("lstValore").size(), button == 5 ? 0 : 1);
    QCOMPARE(f.items("lstCheck").size(), button == 5 ? 0 : 1);
}

void TestFormWizard::actionPrefixIsTheComboText_data()
{
    QTest::addColumn<int>("picked"); // -1: none
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("cancella");
    QTest::addColumn<QString>("action");
    QTest::newRow("nothing chosen") << -1 << "" << false << "";
    QTest::newRow("picked from the list") << 1 << "" << false << "/cgi-bin/";
    QTest::newRow("typed by hand") << -1 << "ftp://" << false << "ftp://";
    QTest::newRow("picked, then typed on") << 0 << "www." << false << "http://www.";
    // Item 2 is "mailto:", but clearing comes after the choice and puts the first prefix back,
    // which is then used.
    QTest::newRow("shown after Cancella") << 2 << "" << true << "http://";
}

void TestFormWizard::actionPrefixIsTheComboText()
{
    QFETCH(int, picked);
    QFETCH(QString, typed);
    QFETCH(bool, cancella);
    QFETCH(QString, action);
    Fixture f;
    auto *combo = static_cast<QComboBox *>(f.widget(QStringLiteral("Combo1")));
    // Index -1 leaves the box with no current item and no text, the same as when the dialog opens.
    combo->setCurrentIndex(picked);
    if (!typed.isEmpty()) {
        // Puts the cursor behind the existing text without selecting it; typing over a selection
        // would replace the prefix and not extend it.
        combo->lineEdit()->end(false);
        QTest::keyClicks(combo, typed);
    }
    if (cancella)
        f.press(1);
    fill(f, {QStringLiteral("Text1=a.pl")});
    f.press(0);
    QCOMPARE(sourceText(f), QStringLiteral("<FORM METHOD=Get ACTION=\"%1a.pl\">\r\n").arg(action));
}

void TestFormWizard::tabChangeFocusesTheFirstField_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("focus");
    QTest::newRow("TextBox") << 0 << 1 << "Text3";
    QTest::newRow("Option") << 0 << 2 << "NomeOpt";
    QTest::newRow("TextArea") << 0 << 3 << "NomeArea";
    QTest::newRow("CheckBox") << 5 << 4 << "optRadio";
    QTest::newRow("Bottoni") << 0 << 5 << "chkSubmit";
    // Going back to the header is the one change that leaves the focus alone, so it is still in
    // the source box where the test put it.
    QTest::newRow("Header moves no focus") << 3 << 0 << "testoForm";
}

void TestFormWizard::tabChangeFocusesTheFirstField()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, focus);
    Fixture f;
    f.showTab(from);
    // The order matters: showing the first tab may move the focus itself, so the source box takes
    // it afterwards. What the check then sees is the effect of the second tab change alone.
    f.source()->setFocus();
    f.showTab(to);
    QCOMPARE(QApplication::focusWidget(), f.widget(focus));
}

void TestFormWizard::numberFieldsTakeTwoDigits_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::newRow("Lenght: third digit has no effect") << "Text5" << 1 << "123" << "12";
    QTest::newRow("Max Char: letters refused") << "Text6" << 1 << "a4b" << "4";
    // Traced key by key: 9 is taken, x refused, 8 taken, and 7 refused because two digits are
    // already there. The field keeps "98".
    QTest::newRow("Cols: a third digit and a letter") << "ColArea" << 3 << "9x87" << "98";
    QTest::newRow("Rows: signs refused") << "RowArea" << 3 << "-+5" << "5";
}

void TestFormWizard::numberFieldsTakeTwoDigits()
{
    QFETCH(QString, field);
    QFETCH(int, tab);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    Fixture f;
    f.showTab(tab);
    QTest::keyClicks(f.widget(field), typed);
    QCOMPARE(valueOf(f, field), kept);
    // The two-digit limit must not block editing keys. Even in a full field Backspace takes one
    // character off: "12" becomes "1" and "4" becomes empty.
    QTest::keyClick(f.widget(field), Qt::Key_Backspace);
    QCOMPARE(valueOf(f, field), kept.chopped(1));
}

void TestFormWizard::optionItemsAddedWithEnter()
{
    Fixture f;
    f.showTab(2);
    QWidget *testo = f.widget(QStringLiteral("TestoOpt"));
    QWidget *valore = f.widget(QStringLiteral("ValoreOpt"));
    testo->setFocus();
    QTest::keyClicks(testo, QStringLiteral("Rosso"));
    // With the value still empty, Return adds nothing and keeps the text; it just passes the focus
    // on to the value field.
    QTest::keyClick(testo, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), valore);
    QCOMPARE(valueOf(f, QStringLiteral("TestoOpt")), QStringLiteral("Rosso"));
    QTest::keyClicks(valore, QStringLiteral("r"));
    // Key_Enter is the keypad's key and Key_Return the main one. One of each is sent, so both have
    // to be handled.
    QTest::keyClick(valore, Qt::Key_Enter);
    QCOMPARE(f.items("lstOption"), QStringList{"Rosso"});
    QCOMPARE(f.items("lstValore"), QStringList{"r"});
    QCOMPARE(f.items("lstCheck"), QStringList{"0"});
    expectValues(f, {"TestoOpt=", "ValoreOpt=", "chkOption=0"});
    // The focus returns to the text field with the fields emptied, so that a series of items can
    // be entered from the keyboard.
    QCOMPARE(QApplication::focusWidget(), testo);
    // Neither Enter pressed OK.
    QVERIFY(f.dialog.isVisible());
    QVERIFY(f.dialog.result().isNothing());
}

void TestFormWizard::optionItemWithAnEmptyPartIsRefused_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("value");
    QTest::newRow("no value") << "Rosso" << "";
    QTest::newRow("no text") << "" << "r";
}

void TestFormWizard::optionItemWithAnEmptyPartIsRefused()
{
    QFETCH(QString, text);
    QFETCH(QString, value);
    Fixture f;
    f.showTab(2);
    // The tick is set as well, to show that a refusal leaves all three fields as they were for the
    // user to complete.
    fill(f, {"TestoOpt=" + text, "ValoreOpt=" + value, "chkOption=1"});
    QWidget *valore = f.widget(QStringLiteral("ValoreOpt"));
    valore->setFocus();
    // Both ways of adding are tried in turn, Enter in the value field and the button, and neither
    // may store the incomplete item.
    QTest::keyClick(valore, Qt::Key_Return);
    f.press(QStringLiteral("cmdAddOption"));
    QCOMPARE(f.items("lstOption"), QStringList());
    expectValues(f, {"TestoOpt=" + text, "ValoreOpt=" + value, "chkOption=1"});
    QCOMPARE(QApplication::focusWidget(), valore);
    QVERIFY(f.dialog.isVisible());
}

void TestFormWizard::optionFlagsFollowTheLastSelected()
{
    Fixture f;
    f.showTab(2);
    addOption(f, QStringLiteral("a"), QStringLiteral("1"), true);
    QCOMPARE(f.items("lstCheck"), (QStringList{"1"}));
    // Selecting b takes the flag from a in the hidden list as well, so at most one option is
    // marked in the finished SELECT.
    addOption(f, QStringLiteral("b"), QStringLiteral("2"), true);
    QCOMPARE(f.items("lstCheck"), (QStringList{"0", "1"}));
    // An unselected item appends its own 0 and leaves b's flag as it is.
    addOption(f, QStringLiteral("c"), QStringLiteral("3"), false);
    QCOMPARE(f.items("lstOption"), (QStringList{"a", "b", "c"}));
    QCOMPARE(f.items("lstValore"), (QStringList{"1", "2", "3"}));
    QCOMPARE(f.items("lstCheck"), (QStringList{"0", "1", "0"}));
}

void TestFormWizard::clickCopiesAnOptionBackAndAddingDuplicates()
{
    Fixture f;
    f.showTab(2);
    addOption(f, QStringLiteral("a"), QStringLiteral("1"), false);
    addOption(f, QStringLiteral("b"), QStringLiteral("2"), true);
    // A click fills all three entry fields from the row, with the tick taken from the hidden flag
    // list. It copies only: nothing leaves the list.
    f.clickOption(1);
    expectValues(f, {"TestoOpt=b", "ValoreOpt=2", "chkOption=1"});
    f.clickOption(0);
    expectValues(f, {"TestoOpt=a", "ValoreOpt=1", "chkOption=0"});
    QTest::keyClick(f.widget(QStringLiteral("lstOption")), Qt::Key_Down); // choosing with the keys
    expectValues(f, {"TestoOpt=b", "ValoreOpt=2", "chkOption=1"});
    QTest::keyClick(f.widget(QStringLiteral("lstOption")), Qt::Key_Up);
    expectValues(f, {"TestoOpt=a", "ValoreOpt=1", "chkOption=0"});
    // Adding after a copy appends a third row and doesn't replace the one it came from. The copied
    // a was unselected, so b keeps the flag.
    f.press(QStringLiteral("cmdAddOption"));
    QCOMPARE(f.items("lstOption"), (QStringList{"a", "b", "a"}));
    QCOMPARE(f.items("lstCheck"), (QStringList{"0", "1", "0"}));
}

void TestFormWizard::deleteRemovesTheSelectedOption()
{
    Fixture f;
    f.showTab(2);
    addOption(f, QStringLiteral("a"), QStringLiteral("1"), false);
    addOption(f, QStringLiteral("b"), QStringLiteral("2"), true);
    addOption(f, QStringLiteral("c"), QStringLiteral("3"), false);
    QWidget *list = f.widget(QStringLiteral("lstOption"));
    list->setFocus();
    // With no row chosen, Delete has no effect; it must not fall back to the first or last row.
    QTest::keyClick(list, Qt::Key_Delete); // nothing selected yet
    QCOMPARE(f.items("lstOption").size(), 3);
    f.clickOption(1);
    QTest::keyClick(list, Qt::Key_Delete);
    // Row 1 has to go from all three lists together, otherwise the texts, values and flags of
    // later rows would no longer match. Since b held the flag, none is left set.
    QCOMPARE(f.items("lstOption"), (QStringList{"a", "c"}));
    QCOMPARE(f.items("lstValore"), (QStringList{"1", "3"}));
    QCOMPARE(f.items("lstCheck"), (QStringList{"0", "0"}));
    // The click had copied b into the entry fields, and deleting the row empties them too.
    expectValues(f, {"TestoOpt=", "ValoreOpt=", "chkOption=0"});
    QTest::keyClick(list, Qt::Key_Delete); // the removed item left no selection behind
    QCOMPARE(f.items("lstOption").size(), 2);
}

void TestFormWizard::optionListServesSeveralLists()
{
    Fixture f;
    f.showTab(2);
    addOption(f, QStringLiteral("Rosso"), QStringLiteral("r"), false);
    addOption(f, QStringLiteral("Verde"), QStringLiteral("v"), true);
    fill(f, {"NomeOpt=primo"});
    f.press(4);
    // Only the name has to be entered again. Inserting cleared it but kept the stored items, so
    // the second SELECT carries the same two options with the same one selected.
    fill(f, {"NomeOpt=secondo"});
    f.press(4);
    const QString options = QStringLiteral("<OPTION VALUE=\"r\">Rosso</OPTION>\r\n"
                                           "<OPTION VALUE=\"v\" SELECTED>Verde</OPTION>\r\n</SELECT>\r\n");
    QCOMPARE(sourceText(f), QStringLiteral("<SELECT NAME=\"primo\">\r\n") + options
                                + QStringLiteral("<SELECT NAME=\"secondo\">\r\n") + options);
}

void TestFormWizard::okInsertsTheSourceAndTheOwedTag_data()
{
    QTest::addColumn<QList<int>>("presses"); // Command1 indexes; -1 adds an option item
    QTest::addColumn<QString>("inserted");
    // OK on an empty source box still counts as an insertion, of empty text. In a document this
    // replaces the selection with nothing.
    QTest::newRow("nothing") << QList<int>{} << "";
    QTest::newRow("header alone") << QList<int>{0} << emptyHeader + "</FORM>";
    QTest::newRow("header twice, one closing tag") << QList<int>{0, 0} << emptyHeader + emptyHeader + "</FORM>";
    // The owed tag goes after the whole text wherever the header stands: the text box first, then
    // the header, then "</FORM>".
    QTest::newRow("header after elements closes the whole text")
        << QList<int>{3, 0} << emptyTextBox + emptyHeader + "</FORM>";
    QTest::newRow("no header, no closing tag") << QList<int>{3, 11} << emptyTextBox + emptySubmit;
    QTest::newRow("option items after the header change nothing") << QList<int>{0, -1} << emptyHeader + "</FORM>";
    // Clearing resets the header's fields but not the text already inserted, so the tag is still
    // owed.
    QTest::newRow("Cancella after the header still owes the tag") << QList<int>{0, 1} << emptyHeader + "</FORM>";
}

void TestFormWizard::okInsertsTheSourceAndTheOwedTag()
{
    QFETCH(QList<int>, presses);
    QFETCH(QString, inserted);
    Fixture f;
    for (int press : presses) {
        // -1 is no button index. It stands for adding an option item, which changes the lists but
        // neither the source text nor the owed tag.
        if (press < 0)
            addOption(f, QStringLiteral("a"), QStringLiteral("1"), true);
        else
            f.press(press);
    }
    f.press(QStringLiteral("cmdOKForm"));
    QVERIFY(!f.dialog.isVisible());
    QCOMPARE(f.dialog.result(), Insertion::insert(inserted));
}

void TestFormWizard::reopeningOwesNoClosingTag()
{
    WizardBench bench;
    {
        // The inner block destroys the first dialog before the second is built. The two share
        // nothing but the bench, so an owed tag could carry over only if it were kept outside the
        // dialog.
        FormWizard first(bench.workspace);
        control<QPushButton>(first, "Command1(0)")->click();
        control<QPushButton>(first, "cmdOKForm")->click();
        QCOMPARE(first.result().text, emptyHeader + "</FORM>");
    }
    FormWizard second(bench.workspace);
    control<QPushButton>(second, "Command1(3)")->click();
    QTest::keyClicks(control<QPlainTextEdit>(second, "testoForm"), QStringLiteral("<!-- fine -->"));
    control<QPushButton>(second, "cmdOKForm")->click();
    // The second dialog inserts a text box and no header, so the result is the source text alone
    // with no closing tag behind it.
    QCOMPARE(second.result(), Insertion::insert(emptyTextBox + "<!-- fine -->"));
}

void TestFormWizard::noBreakSpacesReachThePage()
{
    Fixture f;
    // Qt's toPlainText() turns no-break spaces into plain ones, so reading a box with it alone
    // would lose them. The expected result has U+00A0 both where it came through the text area
    // field and where it was put straight into the source box.
    const QString nbsp(QChar(0x00A0));
    fill(f, {"txtArea=uno" + nbsp + "due\ntre"});
    f.press(7);
    // A cursor on the document adds text at the very end and leaves what is there untouched, like
    // further typing below the inserted fragment.
    QTextCursor end(f.source()->document());
    end.movePosition(QTextCursor::End);
    end.insertText(QStringLiteral("<P>") + nbsp + QStringLiteral("</P>"));
    f.press(QStringLiteral("cmdOKForm"));
    QCOMPARE(f.dialog.result().text, QStringLiteral("<TEXTAREA NAME=\"\" COLS= ROWS=>\r\nuno") + nbsp
                                         + QStringLiteral("due\r\ntre\r\n</TEXTAREA>\r\n<P>") + nbsp
                                         + QStringLiteral("</P>"));
}

void TestFormWizard::helpTexts_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    // The control's name doubles as the row's name, so a failure points to the control. The help
    // text is read as UTF-8 because some rows contain accented letters.
    const auto row = [](int tab, const char *name, const char *text) {
        QTest::newRow(name) << tab << QString::fromLatin1(name) << QString::fromUtf8(text);
    };
    row(0, "Text1", "Digita il documento a cui punta la form");
    // Of the twelve numbered buttons just 0 and 1 write a help text. Later ones leave the line
    // unchanged, which two rows of the surfaces table cover.
    row(0, "Command1(0)", "Inserisci le istruzioni nella form");
    row(0, "Command1(1)", "Cancella i dati sopra");
    row(1, "Text3", "Digita il nome della TextBox");
    row(1, "Text4", "Inserisci il testo contenuto nella TextBox");
    row(1, "Text5", "Inserisci la lunghezza della TextBox");
    row(1, "Text6", "Inserisci il numero massimo di caratteri accettati dalla TextBox");
    row(1, "Check1", "Attiva questa opzione se la TextBox è invisibile");
    row(2, "NomeOpt", "Digita il nome della lista");
    row(2, "TestoOpt", "Digita il testo dell'elemento della lista e premi <ENTER>");
    row(2, "ValoreOpt", "Digita il valore dell'elemento della lista e premi <ENTER>");
    row(2, "chkOption", "Selezionare questa opzione per far apparire al primo posto della lista un elemento");
    row(2, "cmdAddOption", "Aggiungi elemento alla lista");
    row(2, "lstOption", "Per cancellare un elemento della lista selezionarlo e premere <CANC>");
    row(3, "NomeArea", "Inserisci il nome dell'area di testo");
    row(3, "ColArea", "Inserisci la larghezza in caratteri dell'area di testo");
    row(3, "RowArea", "Inserisci la lunghezza dell'area di testo in caratteri");
    row(3, "txtArea", "Scrivi il testo che l'area deve contenere");
    row(4, "optRadio", "Attiva questa opzione per bottoni radio");
    row(4, "optCheck", "Attiva questa opzione per caselle di selezione semplici");
    row(4, "chkNome", "Digita il nome del bottone (Se sono Radio, devono avere lo stesso nome)");
    row(4, "chkTesto", "Scrivi la descrizione del bottone");
    row(4, "chkValore", "Digita il valore del bottone selezionato");
    row(4, "Check2", "Attiva questa opzione se il bottone deve essere selezionato in partenza");
    row(5, "chkSubmit", "Selezionarlo per inserire il tasto di invio della form");
    row(5, "ChkReset", "Selezionarlo per inserire il bottone che cancella i dati nella form");
    row(5, "Text7", "Digitare il nome del tasto");
    row(5, "Text8", "Digitare il valore, nonchè il testo visibile, del bottone");
    // The source box and the two closing buttons lie outside the tabs, so tab 0 is given here
    // merely to fill the column.
    row(0, "testoForm", "Sorgente della form (modificabile manualmente)");
    row(0, "cmdOKForm", "Inserisci il sorgente della form in pagina");
    row(0, "cmdAnnullaForm", "Annulla l'operazione");
}

void TestFormWizard::helpTexts()
{
    QFETCH(int, tab);
    QFETCH(QString, name);
    QFETCH(QString, text);
    Fixture f;
    f.showTab(tab);
    QWidget *w = f.widget(name);
    // For the list and the two multi-line boxes the pointer has to enter the viewport, as that is
    // the widget that gets the move event.
    if (auto *area = qobject_cast<QAbstractScrollArea *>(w))
        w = area->viewport();
    QTest::mouseMove(w, QPoint(4, 4));
    QCOMPARE(f.bench.help(), text);
}

void TestFormWizard::helpSurfaces_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("before"); // the control that writes a text first
    QTest::addColumn<QString>("surface");
    QTest::addColumn<bool>("keeps");
    // "frmForm" and "tab" are keywords of this table, handled apart by the test. The other surface
    // names are looked up as controls.
    QTest::newRow("dialog background clears") << 0 << "Text1" << "frmForm" << false;
    QTest::newRow("tab page clears") << 1 << "Text3" << "tab" << false;
    QTest::newRow("Action frame clears") << 0 << "Text1" << "Frame1(1)" << false;
    QTest::newRow("Method frame clears") << 0 << "Text1" << "Frame1(0)" << false;
    QTest::newRow("List Items frame clears") << 2 << "NomeOpt" << "Frame3" << false;
    QTest::newRow("Dimensioni frame clears") << 3 << "NomeArea" << "Frame4" << false;
    QTest::newRow("CheckBox type frame clears") << 4 << "chkNome" << "Frame6" << false;
    QTest::newRow("Bottoni type frame clears") << 5 << "Text7" << "Frame7" << false;
    // Not all frames behave alike: this one and "Frame5" leave the help line standing, while the
    // frames in the rows above clear it.
    QTest::newRow("Name frame keeps") << 2 << "NomeOpt" << "Frame2" << true;
    QTest::newRow("Testo frame keeps") << 3 << "NomeArea" << "Frame5" << true;
    QTest::newRow("a label keeps") << 1 << "Text3" << "Label1" << true;
    QTest::newRow("a later Cancella keeps") << 1 << "Text3" << "Command1(2)" << true;
    QTest::newRow("a later Inserisci keeps") << 5 << "Text7" << "Command1(11)" << true;
    QTest::newRow("the source heading keeps") << 0 << "testoForm" << "Text2" << true;
}

void TestFormWizard::helpSurfaces()
{
    QFETCH(int, tab);
    QFETCH(QString, before);
    QFETCH(QString, surface);
    QFETCH(bool, keeps);
    Fixture f;
    f.showTab(tab);
    QWidget *first = f.widget(before);
    if (auto *area = qobject_cast<QAbstractScrollArea *>(first))
        first = area->viewport();
    QTest::mouseMove(first, QPoint(4, 4));
    const QString shown = f.bench.help();
    // Without this check a row that expects clearing would pass even if the first control had
    // never written a text.
    QVERIFY(!shown.isEmpty());
    if (surface == QLatin1String("frmForm")) {
        // A point close to the bottom left corner hits the dialog's own surface and not a control.
        // The page in the next branch is entered near its right edge, halfway down, for the same
        // reason.
        QTest::mouseMove(&f.dialog, QPoint(2, f.dialog.height() - 2));
    } else if (surface == QLatin1String("tab")) {
        QWidget *page = static_cast<QTabWidget *>(f.widget(QStringLiteral("tblForm")))->currentWidget();
        QTest::mouseMove(page, QPoint(page->width() - 4, page->height() / 2));
    } else {
        QTest::mouseMove(f.widget(surface), QPoint(2, 2));
    }
    QCOMPARE(f.bench.help(), keeps ? shown : QString());
}

void TestFormWizard::comboListHelp()
{
    Fixture f;
    auto *combo = static_cast<QComboBox *>(f.widget(QStringLiteral("Combo1")));
    QTest::mouseMove(combo, QPoint(4, 4));
    QCOMPARE(f.bench.help(), QString()); // the pointer alone writes nothing
    // The help text appears when the list opens, which is why this box has no row in the table of
    // pointer texts.
    combo->showPopup();
    QCOMPARE(f.bench.help(), QStringLiteral("Scegli l'URL dell'azione della form o inseriscilo manualmente"));
    combo->hidePopup();
    f.dialog.close();
    QCOMPARE(f.bench.help(), QString());
}

// The six tabs stand in two rows of three; a tab button and the keys turn the same pages.
void TestFormWizard::tabsLieThreeToARow()
{
    Fixture f;
    auto *tabs = static_cast<QTabWidget *>(f.widget(QStringLiteral("tblForm")));
    // The tab widget's own bar stays hidden, and separate tool buttons take its place because they
    // can stand in two rows.
    QVERIFY(!tabs->tabBar()->isVisible());
    const QList<QToolButton *> buttons = tabButtons(f);
    for (int i = 0; i < buttons.size(); ++i)
        QCOMPARE(buttons[i]->accessibleName(), tabCaptions[i]);
    // 0 and 3 are left out because they begin a row. Each of the others must be level with its
    // left neighbour: 1 with 0, 2 with 1, 4 with 3 and 5 with 4.
    for (int i : {1, 2, 4, 5})
        QCOMPARE(buttons[i]->y(), buttons[i - 1]->y());
    QVERIFY(buttons[3]->y() > buttons[0]->y());
    QCOMPARE(buttons[3]->x(), buttons[0]->x());
    QVERIFY(buttons[0]->isChecked());
    QTest::mouseClick(buttons[4], Qt::LeftButton);
    QCOMPARE(tabs->currentIndex(), 4);
    QVERIFY(buttons[4]->isChecked() && !buttons[0]->isChecked());
    buttons[1]->setFocus();
    QTest::keyClick(buttons[1], Qt::Key_Space);
    QCOMPARE(tabs->currentIndex(), 1);
    // Here the page is changed on the tab widget and not by a button, yet the checked button has
    // to follow. The link between them works in both directions.
    tabs->setCurrentIndex(5);
    QVERIFY(buttons[5]->isChecked() && !buttons[1]->isChecked());
    // From the last page Ctrl+Tab wraps round to the first, so index 5 goes to 0.
    QTest::keyClick(tabs, Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(tabs->currentIndex(), 0);
    QVERIFY(buttons[0]->isChecked());
}

// The dialog opens with the keys in the shown page's first field, and Tab goes round every
// control without stopping where no key would reach a field.
void TestFormWizard::opensWithTheFocusOnTheFirstField()
{
    Fixture f;
    QCOMPARE(QApplication::focusWidget(), f.widget(QStringLiteral("Combo1")));
    // The keys go to whichever widget has the focus, so the text arrives in the prefix box only if
    // the dialog really opened with the focus there.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("mailto:"));
    QCOMPARE(static_cast<QComboBox *>(f.widget(QStringLiteral("Combo1")))->currentText(), QStringLiteral("mailto:"));

    QList<QWidget *> reached;
    // Twenty steps have to be enough for a full round on the header page. If more controls are
    // added to the Tab order, this number may need to grow.
    for (int i = 0; i < 20; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *now = QApplication::focusWidget();
        // A stop on the hidden tab bar or on the tab widget would swallow a key press without any
        // visible field taking it. On failure the message gives the class of the widget reached.
        QVERIFY2(now && now->isVisible() && !qobject_cast<QTabBar *>(now) && !qobject_cast<QTabWidget *>(now),
                 now ? now->metaObject()->className() : "nothing");
        reached << now;
    }
    // Combo1 had the focus at the start, so meeting it again shows that the order closes into a
    // ring. Which control follows which is not checked.
    for (const char *name : {"Text1", "Option1(0)", "Command1(0)", "testoForm", "cmdOKForm", "Combo1"})
        QVERIFY2(reached.contains(f.widget(QLatin1String(name))), name);
}

// Each tab button reads as a page tab, the current one selected, and the keys turn the pages
// from the buttons.
void TestFormWizard::tabButtonsReadAsPageTabs()
{
    Fixture f;
    auto *tabs = static_cast<QTabWidget *>(f.widget(QStringLiteral("tblForm")));
    const QList<QToolButton *> buttons = tabButtons(f);
    const auto selectedTabs = [&buttons] {
        QList<int> selected;
        for (int i = 0; i < buttons.size(); ++i) {
            QAccessibleInterface *tab = QAccessible::queryAccessibleInterface(buttons[i]);
            // One button with a missing interface, wrong role or wrong name makes the whole answer
            // {-1}. That equals none of the expected lists, so the comparison fails however the
            // others stand.
            if (!tab || tab->role() != QAccessible::PageTab || tab->text(QAccessible::Name) != tabCaptions[i])
                return QList<int>{-1};
            if (tab->state().selected)
                selected << i;
        }
        return selected;
    };
    QCOMPARE(selectedTabs(), QList<int>{0});
    QVERIFY(QAccessible::queryAccessibleInterface(buttons[0])->state().selectable);

    // Drops the events noted so far, so that the ones checked below can only come from the key
    // press that follows.
    ScreenReader::forget();
    buttons[0]->setFocus();
    QTest::keyClick(buttons[0], Qt::Key_Right);
    QCOMPARE(tabs->currentIndex(), 1);
    QCOMPARE(selectedTabs(), QList<int>{1});
    // Both sides of the change must be announced: the button that became selected and the one that
    // stopped being so. Otherwise a screen reader would go on treating the old tab as current.
    QVERIFY(ScreenReader::toldOf(buttons[1]).contains(QAccessible::StateChanged));
    QVERIFY(ScreenReader::toldOf(buttons[0]).contains(QAccessible::StateChanged));

    buttons[1]->setFocus();
    QTest::keyClick(buttons[1], Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(tabs->currentIndex(), 2);
    buttons[2]->setFocus();
    // Shift turns Tab into Key_Backtab in Qt, so the backward shortcut has to be sent as that key
    // with both modifiers.
    QTest::keyClick(buttons[2], Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(tabs->currentIndex(), 1);
    QCOMPARE(selectedTabs(), QList<int>{1});

    // Presses the button through its accessibility interface, the way assistive software does,
    // without a mouse or key event.
    QAccessible::queryAccessibleInterface(buttons[5])->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(tabs->currentIndex(), 5);
}

void TestFormWizard::exampleFormInTheMainWindow()
{
    MainWindowFixture tw;
    // "<BODY>" and its CR LF take up 8 characters, so offset 8 with length 0 is a bare cursor at
    // the start of the empty line.
    EditControl &editor = tw.newPageWith(QStringLiteral("<BODY>\r\n\r\n</BODY>"), 8, 0);
    // Plays a whole session: header, text box and submit button, each filled in and inserted from
    // its own tab. It is registered before the menu action because the modal dialog blocks the
    // code after the trigger. The name at the end is that of the dialog expected.
    whenModal([](QDialog &d) {
        auto *tabs = control<QTabWidget>(d, "tblForm");
        control<QAbstractButton>(d, "Option1(1)")->click();
        control<QComboBox>(d, "Combo1")->setCurrentIndex(1);
        QTest::keyClicks(control<QLineEdit>(d, "Text1"), QStringLiteral("invia.pl"));
        control<QPushButton>(d, "Command1(0)")->click();
        tabs->setCurrentIndex(1);
        QTest::keyClicks(control<QLineEdit>(d, "Text3"), QStringLiteral("nome"));
        QTest::keyClicks(control<QLineEdit>(d, "Text5"), QStringLiteral("20"));
        QTest::keyClicks(control<QLineEdit>(d, "Text6"), QStringLiteral("40"));
        control<QPushButton>(d, "Command1(3)")->click();
        tabs->setCurrentIndex(5);
        QTest::keyClicks(control<QLineEdit>(d, "Text7"), QStringLiteral("ok"));
        QTest::keyClicks(control<QLineEdit>(d, "Text8"), QStringLiteral("Invia"));
        control<QPushButton>(d, "Command1(11)")->click();
        // The tag is still pending at this point and is not yet in the source box. OK adds it
        // while building the result.
        QCOMPARE(qobject_cast<FormWizard *>(&d)->PendingFormCloseTag(), QStringLiteral("</FORM>"));
        control<QPushButton>(d, "cmdOKForm")->click();
    }, QStringLiteral("frmForm"));
    tw.trigger(QStringLiteral("mnuAuto(2)"));
    // The fragment tests compare with this file too, so the dialog and the bare functions are held
    // to one and the same text.
    QFile golden(QStringLiteral(ZELTO_TEST_DATA "/wizards/form_example.html"));
    QVERIFY(golden.open(QIODevice::ReadOnly));
    const QString form = QString::fromLatin1(golden.readAll());
    QCOMPARE(editor.text(), QStringLiteral("<BODY>\r\n") + form + QStringLiteral("\r\n</BODY>"));
    // The cursor ends up right behind the inserted form: its old offset of 8 plus the length of
    // the form.
    QCOMPARE(editor.selStart(), 8 + int(form.size()));
}

void TestFormWizard::emptyOkRemovesTheSelection()
{
    MainWindowFixture tw;
    // The four selected characters are "via " with its space, so replacing them with the empty
    // source leaves exactly "questo".
    EditControl &editor = tw.newPageWith(QStringLiteral("via questo"), 0, 4);
    whenModal([](QDialog &d) { control<QPushButton>(d, "cmdOKForm")->click(); }, QStringLiteral("frmForm"));
    tw.trigger(QStringLiteral("mnuAuto(2)"));
    QCOMPARE(editor.text(), QStringLiteral("questo"));
}

void TestFormWizard::cancelLeavesTheDocument()
{
    MainWindowFixture tw;
    EditControl &editor = tw.newPageWith(QStringLiteral("resta"), 0, 5);
    whenModal([](QDialog &d) {
        // A header is inserted first, so the source box and the owed tag both hold something that
        // cancelling has to discard.
        control<QPushButton>(d, "Command1(0)")->click();
        control<QPushButton>(d, "cmdAnnullaForm")->click();
    }, QStringLiteral("frmForm"));
    tw.trigger(QStringLiteral("mnuAuto(2)"));
    QCOMPARE(editor.text(), QStringLiteral("resta"));
    // The selection has to survive as well as the text, so that the user can go straight on with
    // another command.
    QCOMPARE(editor.selectedText(), QStringLiteral("resta"));
}

// Focus, pointer and accessibility checks need a full QApplication, unlike the fragment tests,
// which run without a GUI.
QTEST_MAIN(TestFormWizard)
#include "tst_form_wizard.moc"
