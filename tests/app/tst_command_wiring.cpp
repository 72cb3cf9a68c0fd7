// The main window's menus and buttons reach the find, clipboard, colouring, preferences and
// about commands and act on the active page.
#include "main_window_fixture.h"
#include "modal.h"
#include "app/status_panels.h"
#include "resources/resources_init.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <Qsci/qsciscintilla.h>

namespace {

// Opens a page through the new-page command, so that it becomes the active one, and inserts the
// text through the selection. That leaves the caret after the last character and the page marked
// as modified. The reference points into the page's window, so it must not be used after that page
// is closed or the fixture restarted.
EditControl &pageWith(MainWindowFixture &fx, const QString &text)
{
    fx.trigger(QStringLiteral("mnuFile(1)"));
    EditControl &page = fx.active()->editor();
    page.replaceSelection(text);
    return page;
}

} // namespace

// Each test slot builds its own MainWindowFixture, so no page, option or search text carries over
// from one test to the next. Commands are run by control name, and a slot ending in _data supplies
// the rows that the slot of the same name fetches.
class TestCommandWiring : public QObject {
    Q_OBJECT
private slots:
    void findThenFindAgainFromTheMenus()
    {
        MainWindowFixture fx;
        fx.start();
        EditControl &page = pageWith(fx, "<TABLE>\r\n<table>\r\nx");
        // The handler is set up before the command is triggered, because the command does not
        // return until its modal dialog has closed. The same order holds for the other whenModal
        // calls in this class.
        whenModal([](QDialog &shown) {
            QDialog *dialog = &shown;
            dialog->findChild<QLineEdit *>("txtStringa")->setText("table");
            dialog->findChild<QPushButton *>("cmdOK")->click();
        }, "frmTrova");
        fx.trigger("Toolbar1.Trova");
        QCOMPARE(fx.window->state().SearchText, std::optional<QString>("table"));
        // The text starts with "<", so "TABLE" begins at offset 1 and matches "table" whatever the
        // case. The caret stood at the end of the page, which shows that a search from the dialog
        // does not simply go forward from the caret.
        QCOMPARE(page.selStart(), 1);
        fx.trigger("mnuTrova(2)");
        // The first line takes 7 characters and its line end 2, so the second "<" is at 9 and
        // "table" at 10.
        QCOMPARE(page.selStart(), 10);
        fx.trigger("mnuTrova(2)");
        QCOMPARE(page.selStart(), 10);  // no wrap-around
    }

    void findAgainTellsAtTheEndThenStartsFromTheTop()
    {
        MainWindowFixture fx;
        fx.start();
        EditControl &page = pageWith(fx, "ab x AB");
        whenModal([](QDialog &dialog) {
            control<QLineEdit>(dialog, "txtStringa")->setText("ab");
            control<QPushButton>(dialog, "cmdOK")->click();
        }, "frmTrova");
        fx.trigger("mnuTrova(1)");
        StatusPanels &status = fx.window->statusPanels();
        const QString told = QStringLiteral("Nessun'altra occorrenza");
        // Each pair holds the offset and the notice expected after one more "find again". In "ab x
        // AB" the matches are at 0 and 5. The first miss keeps the selection at 5 and gives the
        // notice; the next call starts from the top, finds 0 and clears the notice, and then the
        // cycle repeats.
        const QStringList steps[] = {{"5", ""}, {"5", told}, {"0", ""}, {"5", ""}, {"5", told}};
        for (const QStringList &step : steps) {
            fx.trigger("mnuTrova(2)");
            QCOMPARE(QString::number(page.selStart()), step.at(0));
            QCOMPARE(status.notice(), step.at(1));
        }
        // Moving the caret after the end was reached searches on from the caret again.
        page.setSelection(1, 0);
        // The caret move takes the notice away and also drops the pending restart from the top.
        // From offset 1 the next match is 5, whereas a restart would have given 0.
        QCOMPARE(status.notice(), QString());
        fx.trigger("mnuTrova(2)");
        QCOMPARE(page.selStart(), 5);
    }

    void findAgainWithNothingMoreToFindTellsEveryTime()
    {
        MainWindowFixture fx;
        fx.start();
        EditControl &page = pageWith(fx, "abc");
        fx.window->state().SearchText = QStringLiteral("zz");
        // Three rounds are needed to cover both kinds of search: one from the caret and one from
        // the top after a miss. Neither finds "zz", so each must give the notice and leave the
        // caret at 3, where typing "abc" put it.
        for (int i = 0; i < 3; ++i) {
            fx.trigger("mnuTrova(2)");
            QCOMPARE(fx.window->statusPanels().notice(), QStringLiteral("Nessun'altra occorrenza"));
            QCOMPARE(page.selStart(), 3);
        }
    }

    void goToLine_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("line");  // of the caret after, from 1; 0: where it was

        QTest::newRow("line 100") << "100" << int(Qt::Key_Return) << 100;
        // The field drops the "x" and the "a", so "1x0a0" becomes 100. This row also confirms with
        // the keypad's Enter instead of Return.
        QTest::newRow("letters are not taken") << "1x0a0" << int(Qt::Key_Enter) << 100;
        // The page has 150 lines, so 9999 is brought down to 150 and is not refused.
        QTest::newRow("past the last line goes to the last") << "9999" << int(Qt::Key_Return) << 150;
        QTest::newRow("Escape cancels") << "100" << int(Qt::Key_Escape) << 0;
    }

    void goToLine()
    {
        QFETCH(QString, typed);
        QFETCH(int, key);
        QFETCH(int, line);

        MainWindowFixture fx;
        fx.start();
        QString text;
        for (int i = 1; i <= 150; ++i)
            text += QStringLiteral("riga %1\r\n").arg(i);
        text.chop(2);
        EditControl &page = pageWith(fx, text);
        page.setSelection(12, 3);
        QAction *entry = fx.window->commands().action("mnuTrova(4)");
        QCOMPARE(entry->text(), QStringLiteral("Vai alla riga..."));
        QCOMPARE(entry->shortcut(), QKeySequence(QStringLiteral("Ctrl+G")));
        QString offered;
        whenModal([&](QDialog &dialog) {
            auto *number = control<QLineEdit>(dialog, "txtRiga");
            // Reading the selected text, not the whole text, shows that the number is offered
            // already selected, so the keys typed next replace it instead of being added to it.
            offered = number->selectedText();
            QTest::keyClicks(number, typed);
            QTest::keyClick(number, Qt::Key(key));
        }, "frmVaiRiga");
        entry->trigger();
        QCOMPARE(offered, QStringLiteral("2"));  // the caret's line, ready to be typed over
        if (line == 0) {
            QCOMPARE(page.selStart(), 12);
            QCOMPARE(page.selLength(), 3);
            return;
        }
        QCOMPARE(page.selLength(), 0);
        // lineFromOffset counts from 0, while the dialog and the status panel count from 1.
        QCOMPARE(page.lineFromOffset(page.selStart()) + 1, line);
        // Finding "riga " right at the caret shows that it stands at the start of the line and not
        // somewhere inside it.
        QCOMPARE(page.text().mid(page.selStart(), 5), QStringLiteral("riga "));
        QCOMPARE(fx.window->statusPanels().panelText(1), QStringLiteral("LINEA: %1").arg(line));
    }

    void theModifiedPanelFollowsTheActivePage()
    {
        MainWindowFixture fx;
        fx.start(MainWindow::StartPage::NamedPages);
        StatusPanels &status = fx.window->statusPanels();
        QCOMPARE(status.modifiedMark(), QString());
        pageWith(fx, "<P>uno");
        DocumentWindow *first = fx.active();
        QCOMPARE(status.modifiedMark(), QStringLiteral("Modificato"));
        fx.trigger("mnuFile(1)");
        // The first page still has unsaved changes; the mark goes away because the new active page
        // has none.
        QCOMPARE(status.modifiedMark(), QString());
        auto *area = fx.window->findChild<QMdiArea *>("mdiArea");
        // The area activates its sub-windows, and a DocumentWindow is the content of one, so the
        // parent has to be passed.
        area->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(first->parentWidget()));
        QCOMPARE(fx.active(), first);
        QCOMPARE(status.modifiedMark(), QStringLiteral("Modificato"));
        // The page has no file yet, so saving asks for one; the answer must be in the queue before
        // the command runs.
        fx.dialogs.enqueueFile(fx.path("uno.html"));
        fx.trigger("mnuFile(4)");
        QCOMPARE(fx.readFile("uno.html"), QByteArray("<P>uno"));
        QCOMPARE(status.modifiedMark(), QString());
        first->editor().replaceSelection("!");
        QCOMPARE(status.modifiedMark(), QStringLiteral("Modificato"));
        // Closing everything asks about the page just changed. The single answer queued is enough
        // because the other page was left untouched, and "No" lets it close without saving.
        fx.messages.enqueue(MessageAnswer::No);
        fx.trigger("mnuFile(8)");
        QCOMPARE(fx.window->documents().table().DocumentCount, qint16(0));
        QCOMPARE(status.modifiedMark(), QString());
    }

    void lineNumbersAreAnOptionRememberedAcrossARestart()
    {
        // Margin 0 of the Scintilla editor inside the page holds the line numbers; a width of 0
        // means that they are hidden.
        const auto margin = [](EditControl &page) { return page.findChild<QsciScintilla *>()->marginWidth(0); };
        MainWindowFixture fx;
        fx.start();
        QAction *entry = fx.window->commands().action("mnuOpz(12)");
        QCOMPARE(entry->text(), QStringLiteral("Numeri di riga"));
        QVERIFY(entry->isCheckable() && !entry->isChecked());
        EditControl &first = pageWith(fx, "a\r\nb");
        QCOMPARE(margin(first), 0);
        entry->trigger();
        QVERIFY(margin(first) > 0);
        QVERIFY(margin(pageWith(fx, "c")) > 0);
        QCOMPARE(fx.settings.read("Preferenze", "NumeriDiRiga"), QStringLiteral("1"));
        // A first-run preference stays as it was: the option has a key of its own.
        QCOMPARE(fx.settings.read("Preferenze", "ColText"), QStringLiteral("0"));

        fx.restart();
        // The action is looked up again, and a new page is opened below, because the entry and
        // pages taken before the restart belong to the earlier window.
        QVERIFY(fx.window->commands().action("mnuOpz(12)")->isChecked());
        EditControl &again = pageWith(fx, "d");
        QVERIFY(margin(again) > 0);
        fx.window->commands().action("mnuOpz(12)")->trigger();
        QCOMPARE(margin(again), 0);
        fx.restart();
        QVERIFY(!fx.window->commands().action("mnuOpz(12)")->isChecked());
        QCOMPARE(margin(pageWith(fx, "e")), 0);
    }

    // Each writing help is a ticked entry of "Aiuti alla scrittura", kept in the settings, that
    // applies at once to the open pages and to those opened later.
    void writingHelpsAreOptionsRememberedAcrossARestart_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("helped");
        QTest::addColumn<QString>("plain");
        QTest::newRow("closing tags") << "mnuAiuti(1)" << "Chiudi i tag" << "ChiudiTag" << "<b>" << "<b></b>" << "<b>";
        // The row types one blank and then Return. Without the help the new line is empty; with it
        // the blank of the line above is repeated after the line end.
        QTest::newRow("indentation") << "mnuAiuti(4)" << "Rientro automatico" << "RientroAutomatico" << " \n"
                                     << " \r\n " << " \r\n";
    }
    void writingHelpsAreOptionsRememberedAcrossARestart()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, key);
        QFETCH(QString, typed);
        QFETCH(QString, helped);
        QFETCH(QString, plain);
        // Sends the text as key presses to the widget that takes the page's focus, with a newline
        // standing for the Return key. It returns the whole text of the page, so the page must be
        // empty beforehand for the result to match a row.
        const auto typedInto = [&](EditControl &page) {
            for (const QChar c : typed) {
                if (c == u'\n')
                    QTest::keyClick(page.focusProxy(), Qt::Key_Return);
                else
                    QTest::keyClick(page.focusProxy(), c.toLatin1());
            }
            return page.text();
        };
        MainWindowFixture fx;
        fx.start();
        QAction *entry = fx.window->commands().action(name);
        QCOMPARE(entry->text(), caption);
        QVERIFY(entry->isCheckable() && !entry->isChecked());
        // This page is opened while the option is off and stays empty until the option is turned
        // on, so that it can show the help reaching a page already open. A second page is used for
        // the check without the help.
        EditControl &open = pageWith(fx, QString());
        QCOMPARE(typedInto(pageWith(fx, QString())), plain);
        entry->trigger();
        QCOMPARE(typedInto(open), helped);
        QCOMPARE(typedInto(pageWith(fx, QString())), helped);
        QCOMPARE(fx.settings.read("Preferenze", key), QStringLiteral("1"));

        fx.restart();
        QVERIFY(fx.window->commands().action(name)->isChecked());
        QCOMPARE(typedInto(pageWith(fx, QString())), helped);
        fx.window->commands().action(name)->trigger();
        QCOMPARE(fx.settings.read("Preferenze", key), QStringLiteral("0"));
        QCOMPARE(typedInto(pageWith(fx, QString())), plain);
    }

    // "Completa tag e attributi" makes typing open the completion list in every page; Ctrl+Space
    // opens it with the option off too.
    void tagCompletionIsAnOptionRememberedAcrossARestart()
    {
        initZeltoResources();
        // A page in which the list has not been created yet counts as not showing it, so this can
        // be asked before any completion.
        const auto listShown = [](EditControl &page) {
            const QListWidget *list = page.findChild<QListWidget *>("lstCompleta");
            return list && list->isVisible();
        };
        const auto typeInto = [](EditControl &page, const QString &text) {
            for (QChar c : text)
                QTest::keyClick(page.focusProxy(), c.toLatin1());
            // Lets work left queued by the key presses run before a caller looks at the list.
            QCoreApplication::processEvents();
        };
        MainWindowFixture fx;
        fx.start();
        QAction *entry = fx.window->commands().action("mnuAiuti(2)");
        QCOMPARE(entry->text(), QStringLiteral("Completa tag e attributi"));
        QVERIFY(entry->isCheckable() && !entry->isChecked());
        EditControl &first = pageWith(fx, "");
        typeInto(first, "<t");
        QVERIFY(!listShown(first));
        QTest::keyClick(first.focusProxy(), Qt::Key_Space, Qt::ControlModifier);
        QVERIFY(listShown(first));
        // Escape goes to the list and not to the page. The lookup cannot give null here, since the
        // check above has just found the list visible.
        QTest::keyClick(first.findChild<QListWidget *>("lstCompleta"), Qt::Key_Escape);
        QVERIFY(!listShown(first));

        entry->trigger();
        // The page already holds "<t", so these keys finish "<td>" and begin a second tag, and it
        // is that new "<t" that must open the list.
        typeInto(first, "d><t");
        QVERIFY(listShown(first));
        QCOMPARE(fx.settings.read("Preferenze", "CompletaTag"), QStringLiteral("1"));
        fx.restart();
        QVERIFY(fx.window->commands().action("mnuAiuti(2)")->isChecked());
        EditControl &again = pageWith(fx, "<P>");
        // After the restart an entity is begun instead of a tag: the same option covers both.
        typeInto(again, "&e");
        QVERIFY(listShown(again));
    }

    void liveTagColoursAreAnOptionRememberedAcrossARestart()
    {
        MainWindowFixture fx;
        fx.start();
        QAction *entry = fx.window->commands().action("mnuOpz(13)");
        QCOMPARE(entry->text(), QStringLiteral("Colora i tag mentre scrivi"));
        QVERIFY(entry->isCheckable() && !entry->isChecked());
        const quint32 colTags = fx.window->state().Preferences.ColTags;
        EditControl &first = pageWith(fx, "a <B>b</B>");
        // In "a <B>b</B>" offset 3 is the "B" inside the first tag, while offset 0, checked below,
        // is plain text.
        QVERIFY(first.colourAt(3) != colTags);
        // Turned on, the open page is coloured at once, and a new one as it is typed.
        entry->trigger();
        QCOMPARE(first.colourAt(3), colTags);
        QCOMPARE(first.colourAt(0), fx.window->state().Preferences.ColText);
        EditControl &second = pageWith(fx, "<I c");
        QCOMPARE(second.colourAt(1), fx.window->state().Preferences.ColText);  // no ">" yet
        // The closing ">" makes the tag complete, and the colour must then reach back to
        // characters typed earlier, such as the "I" at offset 1.
        second.replaceSelection(">");
        QCOMPARE(second.colourAt(1), colTags);
        QCOMPARE(fx.settings.read("Preferenze", "ColoraTagMentreScrivi"), QStringLiteral("1"));

        fx.restart();
        QVERIFY(fx.window->commands().action("mnuOpz(13)")->isChecked());
        EditControl &again = pageWith(fx, "<P>d");
        QCOMPARE(again.colourAt(0), colTags);
        fx.window->commands().action("mnuOpz(13)")->trigger();
        // The caret is after the 4 characters of "<P>d", so the "U" of the new tag is at offset 5.
        again.replaceSelection("<U>");
        QVERIFY(again.colourAt(5) != colTags);
        fx.restart();
        QVERIFY(!fx.window->commands().action("mnuOpz(13)")->isChecked());
        QVERIFY(pageWith(fx, "<P>e").colourAt(0) != colTags);
    }

    // "Togli colore ai tags" while tags are coloured as they are typed turns that option off and
    // says so: the page is uncoloured whole and stays so as it is typed, with no tag of it
    // coloured again and others not.
    void uncolouringTurnsLiveTagColoursOff()
    {
        MainWindowFixture fx;
        fx.start();
        QAction *live = fx.window->commands().action("mnuOpz(13)");
        const quint32 colTags = fx.window->state().Preferences.ColTags;
        const quint32 colText = fx.window->state().Preferences.ColText;
        EditControl &other = pageWith(fx, "<I>x</I>");
        live->trigger();
        QVERIFY(live->isChecked());
        EditControl &page = pageWith(fx, "<P>uno</P> <B>due</B>");
        QCOMPARE(page.colourAt(0), colTags);
        // Checks every offset, so one character left in another colour is enough to fail; looking
        // at the tags' first characters would miss a tag coloured in part.
        const auto allText = [colText](const EditControl &editor) {
            for (int i = 0; i < editor.text().size(); ++i) {
                if (editor.colourAt(i) != colText)
                    return false;
            }
            return true;
        };

        fx.trigger(QStringLiteral("mnuOpz(2)"));
        QVERIFY(!live->isChecked());
        QVERIFY(!fx.window->state().viewOptions.liveTagColours);
        QCOMPARE(fx.settings.read("Preferenze", "ColoraTagMentreScrivi"), QStringLiteral("0"));
        QCOMPARE(fx.window->statusPanels().notice(),
                 QStringLiteral("\"Colora i tag mentre scrivi\" disattivato: i tag restano senza colore"));
        QVERIFY(allText(page));
        // Offset 4 is inside "uno". One tag is added in the middle of the page and a pair at its
        // end, so that recolouring around either place would show up.
        page.setSelection(4, 0);
        page.replaceSelection(QStringLiteral("<U>"));
        page.setSelection(page.text().size(), 0);
        page.replaceSelection(QStringLiteral(" <S>tre</S>"));
        QVERIFY(allText(page));
        // The other page keeps its colours and is no longer coloured as it is typed either.
        QCOMPARE(other.colourAt(0), colTags);
        other.setSelection(other.text().size(), 0);
        other.replaceSelection(QStringLiteral("<S>"));
        // The text ends in "<S>", so two before its size is the "S".
        QCOMPARE(other.colourAt(other.text().size() - 2), colText);

        // With the option off, uncolouring says nothing of it.
        fx.window->statusPanels().showNotice(QString());
        // The notice was emptied just above because the one from the first uncolouring would
        // otherwise still stand, and the check below could not tell it from a new one.
        fx.trigger(QStringLiteral("mnuOpz(2)"));
        QCOMPARE(fx.window->statusPanels().notice(), QString());
        QVERIFY(!live->isChecked());
    }

    void replaceFromTheMenuThenFindAgain()
    {
        MainWindowFixture fx;
        fx.start();
        EditControl &page = pageWith(fx, "<I>a</I> <i>b</i>");
        QAction *entry = fx.window->commands().action("mnuTrova(5)");
        QCOMPARE(entry->text(), QStringLiteral("&Sostituisci..."));
        QString told;
        whenModal([&told](QDialog &dialog) {
            control<QLineEdit>(dialog, "txtTrova")->setText("<i>");
            control<QLineEdit>(dialog, "txtSostituisci")->setText("<EM>");
            control<QPushButton>(dialog, "cmdSostituisciTutto")->click();
            // Replacing all leaves the dialog open, so the result is read from its label first,
            // and Escape then closes it; until it closes, the menu command does not return.
            told = dialog.findChild<QLabel *>("lblEsito")->text();
            QTest::keyClick(&dialog, Qt::Key_Escape);
        }, "frmSostituisci");
        entry->trigger();
        QCOMPARE(told, QStringLiteral("2 sostituzioni"));
        // The search ignores case, so "<I>" and "<i>" both change. The closing tags stay, because
        // "</I>" does not contain "<i>".
        QCOMPARE(page.text(), QStringLiteral("<EM>a</I> <EM>b</i>"));
        QCOMPARE(fx.window->state().SearchText, std::optional<QString>("<i>"));
        QVERIFY(fx.active()->editor().canUndo());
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
        // With the caret at the end of "aef", the cut "bcd" is pasted after it instead of going
        // back to its old place.
        page.setSelection(3, 0);
        fx.trigger("Toolbar1.Incolla");
        QCOMPARE(page.text(), QString("aefbcd"));
        fx.trigger("mnuModifica(5)");
        QCOMPARE(page.selLength(), 6);
        fx.trigger("Toolbar1.Aumenta");
        fx.trigger("Toolbar1.Aumenta");
        // Two steps up end at 14 and one step back gives 12, so the step between them is 2.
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
        // 255 is 0x0000FF: red is in the low byte, so 0x00FF00 below is green and 0x0000AA a
        // darker red.
        QCOMPARE(second.colourAt(0), 255u);
        fx.dialogs.enqueueColor(0x00FF00);  // tags
        fx.dialogs.enqueueColor(0x0000AA);  // text
        whenModal([](QDialog &shown) {
            QDialog *dialog = &shown;
            dialog->findChild<QCheckBox *>("chkPrefGen(0)")->setChecked(true);
            // The queued colours are handed out in order, so the tag button must be clicked before
            // the text button; the other way round, the two colours would be swapped.
            dialog->findChild<QPushButton *>("cmdCol(3)")->click();
            dialog->findChild<QPushButton *>("cmdCol(1)")->click();
            dialog->findChild<QPushButton *>("Command5")->click();
        }, "frmPreferenze");
        fx.trigger("mnuOpz(10)");
        QCOMPARE(fx.settings.read("Preferenze", "PaginaAvvio"), QString("1"));
        // The colour is stored as a decimal number, here 65280.
        QCOMPARE(fx.settings.read("Preferenze", "ColTags"), QString::number(0x00FF00));
        // Offset 0 is the "<" of a tag on both pages. Applying the preferences puts even tags in
        // the new text colour, including the one that was red; the new tag colour shows when the
        // page is next coloured.
        for (EditControl *page : {&first, &second})
            QCOMPARE(page->colourAt(0), 0x0000AAu);
        fx.trigger("mnuOpz(1)");
        QCOMPARE(second.colourAt(0), 0x00FF00u);
        // In "<B>b" offset 3 is the letter after the tag, which colouring the tags must leave in
        // the text colour.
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
        // The whole list is compared, so a second target opened by the same click, or by closing
        // the box, would fail here too.
        QCOMPARE(fx.shell.targets(), QStringList{"http://www.pelmu.example/risorse"});
    }
};

// Supplies a main that creates the application object and runs the private slots. The moc output
// has to be included below because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_MAIN(TestCommandWiring)
#include "tst_command_wiring.moc"
