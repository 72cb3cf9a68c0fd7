/*
 * Drives the main window through its menus, keys and files to check which words get squiggles and
 * what the pop-up does with them. Each test builds its own MainWindowFixture and turns the option
 * on by menu or by setting, or sets it directly. Marks arrive while events are handled, so the
 * tests wait for them with the QTRY macros before looking further. squiggled turns the marks into
 * words to compare, and spellingMenuAtCaret opens the pop-up that corrects, adds or ignores a
 * word. The file of personal words outlives a test, so init removes it before each one.
 */
#include "main_window_fixture.h"

#include "tags/page_spelling.h"
#include "tags/personal_words.h"
#include "tags/spelling_marks.h"
#include "workspace/workspace.h"
#include "tags/spelling_dictionary.h"

#include <QApplication>
#include <QMenu>
#include <QStandardPaths>
#include <QtTest>

namespace {

bool hasDictionary(SpellingLanguage language) { return SpellingDictionary::open(language) != nullptr; }

// The bytes of each squiggle of the page.
QList<QByteArray> squiggled(const EditControl &editor)
{
    // Marks are positions in the page's bytes, with the end just past the word, so the words come
    // out in the page's own encoding, not as decoded text.
    QList<QByteArray> words;
    const QByteArray bytes = editor.pageBytes();
    for (const auto &[start, end] : editor.spellingMarks())
        words.append(bytes.mid(start, end - start));
    return words;
}

QAction *action(MainWindow &window, const char *name) { return window.commands().action(QString::fromLatin1(name)); }

// Opens the pop-up with the Menu key at the caret; its "Ortografia" submenu, if any.
QMenu *spellingMenuAtCaret(EditControl &editor)
{
    QTest::keyClick(editor.focusProxy(), Qt::Key_Menu);
    QWidget *popup = QApplication::activePopupWidget();
    // Null means either that no pop-up opened or that it has no such submenu; a caller who needs
    // to know which must look at activePopupWidget. The pop-up is left open, and closing it is up
    // to the caller.
    return popup ? popup->findChild<QMenu *>(QStringLiteral("mnuOrtografia")) : nullptr;
}

} // namespace

class TestSpelling : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // Qt Test runs init before every test function, and a skip here skips that function. The
        // one exempted looks for its dictionary in an empty folder, so it works on any machine.
        const bool needsNone = qstrcmp(QTest::currentTestFunction(), "aMissingDictionaryTurnsTheOptionOff") == 0;
        if (!needsNone && !hasDictionary(SpellingLanguage::Italian))
            QSKIP("the Italian dictionary of Hunspell is not installed (hunspell-it)");
        // A word added by an earlier test would no longer count as misspelled. There may be no
        // such file yet, so the result is not looked at.
        QFile::remove(personalWordsFile());
    }

    // The text and the values a reader reads are squiggled, never the markup; the option and the
    // language are kept, and English changes the dictionary.
    void squigglesOnlyTheMisspelledTextShown()
    {
        MainWindowFixture fx;
        EditControl *editor = &fx.newPageWith(
            QStringLiteral("<p class=\"classee\">Questa è una parolla.</p>\r\n<img src=\"fotto.jpg\" alt=\"Una fotografia sbagliatta\">"),
            0, 0);
        QVERIFY(!action(*fx.window, "mnuAiuti(6)")->isChecked());
        QVERIFY(editor->spellingMarks().isEmpty());
        action(*fx.window, "mnuAiuti(6)")->trigger();
        QVERIFY(action(*fx.window, "mnuAiuti(6)")->isChecked());
        // "classee" and "fotto" are misspelled too, but stand in a class and in a file address;
        // the alt text is read by people and is checked.
        QTRY_COMPARE(squiggled(*editor), (QList<QByteArray>{"parolla", "sbagliatta"}));
        QCOMPARE(fx.settings.read("Preferenze", "ControlloOrtografico"), QStringLiteral("1"));
        QVERIFY(action(*fx.window, "mnuLingua(1)")->isChecked());

        // What is typed is spelled once it is in.
        editor->setSelection(editor->textLength(), 0);
        editor->replaceSelection(QStringLiteral(" Perfettto"));
        QTRY_COMPARE(squiggled(*editor), (QList<QByteArray>{"parolla", "sbagliatta", "Perfettto"}));

        // Without an English dictionary only this part is left out, and the checks below still
        // hold.
        if (hasDictionary(SpellingLanguage::English)) {
            action(*fx.window, "mnuLingua(2)")->trigger();
            QVERIFY(action(*fx.window, "mnuLingua(2)")->isChecked());
            QVERIFY(!action(*fx.window, "mnuLingua(1)")->isChecked());
            // "Questa" is right in Italian and wrong in English, so its squiggle proves the change
            // of dictionary. English objects to other words as well, hence contains and not a
            // whole list.
            QTRY_VERIFY(squiggled(*editor).contains("Questa"));
            QCOMPARE(fx.settings.read("Preferenze", "LinguaOrtografia"), QStringLiteral("en"));
            fx.restart().run("mnuFile(1)");
            QVERIFY(action(*fx.window, "mnuAiuti(6)")->isChecked());
            QVERIFY(action(*fx.window, "mnuLingua(2)")->isChecked());
            // Back to Italian, so that the last check reads "it" whether or not the English part
            // ran.
            action(*fx.window, "mnuLingua(1)")->trigger();
        }
        action(*fx.window, "mnuAiuti(6)")->trigger();
        QCOMPARE(fx.settings.read("Preferenze", "ControlloOrtografico"), QStringLiteral("0"));
        fx.restart();
        QVERIFY(!action(*fx.window, "mnuAiuti(6)")->isChecked());
        QCOMPARE(fx.settings.read("Preferenze", "LinguaOrtografia"), QStringLiteral("it"));
    }

    // With the language's dictionary missing the status bar says so and the option stays off.
    void aMissingDictionaryTurnsTheOptionOff()
    {
        MainWindowFixture fx;
        fx.start().run("mnuFile(1)");
        QTemporaryDir empty;
        // A second speller on the same workspace, pointed at an empty folder: it finds no
        // dictionary, whatever is installed.
        PageSpelling spelling(fx.window->workspace(), nullptr, empty.filePath(QStringLiteral("parole.txt")), empty.path());
        // Connected before followOptions, since a spy records only the signals sent after it was
        // made.
        QSignalSpy notices(&fx.window->workspace(), &Workspace::noticeRequested);
        // A reference, not a copy: the check below has to see the speller switch the option off in
        // the state itself.
        ViewOptions &options = fx.window->workspace().state().viewOptions;
        options.spelling = true;
        options.spellingLanguage = SpellingLanguage::English;
        spelling.followOptions();
        QVERIFY(!options.spelling);
        QCOMPARE(notices.size(), 1);
        QCOMPARE(notices.at(0).at(0).toString(), missingDictionaryNotice(SpellingLanguage::English));
        QVERIFY(!hasSpellingMarks(fx.active()->editor()));
    }

    // Only the lines shown and a screen's worth around them are spelled, as they come into view.
    void spellsWhatComesIntoView()
    {
        MainWindowFixture fx;
        QString text;
        for (int line = 1; line <= 3000; ++line)
            text += QStringLiteral("<p>riga parolla</p>\r\n");
        EditControl *editor = &fx.newPageWith(text, 0, 0);
        action(*fx.window, "mnuAiuti(6)")->trigger();
        const auto markedLines = [editor] {
            QList<int> lines;
            for (const auto &mark : editor->spellingMarks())
                lines.append(editor->lineOfHeld(mark.first));
            return lines;
        };
        QTRY_VERIFY(!markedLines().isEmpty());
        QCOMPARE(markedLines().first(), 1);
        QVERIFY(markedLines().last() < 500);
        editor->moveCaretTo(2500, 1);
        QTRY_VERIFY(markedLines().contains(2500));
        QVERIFY(!markedLines().contains(1800));
        QVERIFY(markedLines().contains(1));  // what was shown keeps its squiggles
    }

    // The squiggles are drawn wherever a row shows them: at the far end of a long line too.
    void squigglesShowAtTheEndOfALongLine()
    {
        MainWindowFixture fx;
        EditControl *editor = &fx.newPageWith(QStringLiteral("parolla ").repeated(4000), 0, 0);
        action(*fx.window, "mnuAiuti(6)")->trigger();
        editor->setSelection(editor->textLength(), 0);
        // The line is 32000 characters, and the last word takes 31992 to 31998. Three before the
        // end is therefore inside it, not on the closing space.
        QTRY_VERIFY(editor->hasSpellingMarkAt(editor->textLength() - 3));
        QWidget *view = editor->focusProxy();
        // The red pixels of the view's left third and of its middle third: every word is
        // misspelled, so each row shows squiggles across it.
        const auto redPixels = [view](int third) {
            const QImage shot = view->grab().toImage();
            int red = 0;
            for (int y = 0; y < shot.height(); ++y)
                for (int x = third * shot.width() / 3; x < (third + 1) * shot.width() / 3; ++x) {
                    const QRgb pixel = shot.pixel(x, y);
                    // Counts a pixel when red clearly outweighs green and blue, not one exact
                    // colour, so softened edges of the strokes may count too. The comparison adds
                    // 1 or 0.
                    red += qRed(pixel) > 150 && qGreen(pixel) < 90 && qBlue(pixel) < 90;
                }
            return red;
        };
        QTRY_VERIFY(redPixels(0) > 20);
        QVERIFY(redPixels(1) > 20);
    }

    // A suggestion replaces the word, byte for byte, as one undo step; in an 8-bit page too.
    void aSuggestionReplacesTheWord_data()
    {
        // The rows differ in how the é is stored (two bytes, one byte, a reference) and in their
        // line ends. All of that must be saved untouched around the corrected word.
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("saved");
        QTest::newRow("UTF-8") << QByteArray("<p>Una parolla, perch\xc3\xa9</p>\r\n") << QByteArray("<p>Una parola, perch\xc3\xa9</p>\r\n");
        QTest::newRow("8-bit") << QByteArray("<p>Una parolla, perch\xe9</p>\n") << QByteArray("<p>Una parola, perch\xe9</p>\n");
        QTest::newRow("a reference inside") << QByteArray("<p>Una parolla, perch&eacute;</p>") << QByteArray("<p>Una parola, perch&eacute;</p>");
    }
    void aSuggestionReplacesTheWord()
    {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, saved);
        MainWindowFixture fx;
        // Written before the start, so the program comes up with the option already on and spells
        // the page as it is opened.
        fx.settings.write("Preferenze", "ControlloOrtografico", "1");
        fx.start();
        QVERIFY(QTest::qWaitForWindowActive(fx.window.get()));
        QVERIFY(fx.writeFile("pagina.html", file));
        DocumentWindow *page = fx.openThroughDialog(fx.path("pagina.html"));
        QVERIFY(page);
        EditControl &editor = page->editor();
        QTRY_COMPARE(squiggled(editor), QList<QByteArray>{"parolla"});
        // Nothing misspelled at the caret: the pop-up as ever.
        editor.setSelection(4, 0);
        // Position 4 is within "Una", a correct word: the pop-up has to open, but without the
        // spelling submenu.
        QVERIFY(!spellingMenuAtCaret(editor));
        QVERIFY(QApplication::activePopupWidget());
        QApplication::activePopupWidget()->close();

        // "parolla" takes positions 7 to 13, so the caret is inside it.
        editor.setSelection(9, 0);
        QMenu *spelling = spellingMenuAtCaret(editor);
        QVERIFY(spelling);
        QAction *first = spelling->findChild<QAction *>(QStringLiteral("suggerimento1"));
        QVERIFY(first);
        QAction *chosen = nullptr;
        // Looked up by its text, because the rank of "parola" among the suggestions is up to the
        // installed dictionary.
        for (QAction *suggestion : spelling->actions())
            if (suggestion->text() == QStringLiteral("parola"))
                chosen = suggestion;
        QVERIFY(chosen);
        QVERIFY(spelling->actions().size() <= 8 + 3);
        chosen->trigger();
        // Triggering an action from code does not close the menu it is in, and an open pop-up
        // would take the keys sent later.
        QApplication::activePopupWidget()->close();
        fx.trigger(QStringLiteral("mnuFile(3)"));
        QCOMPARE(fx.readFile("pagina.html"), saved);
        QTRY_VERIFY(squiggled(editor).isEmpty());
        QVERIFY(editor.canUndo());
        // A single Ctrl+Z must bring back the file byte for byte. Were the replacement a deletion
        // and an insertion to be undone apart, the saved page would lack the word.
        QTest::keyClick(editor.focusProxy(), Qt::Key_Z, Qt::ControlModifier);
        fx.trigger(QStringLiteral("mnuFile(3)"));
        QCOMPARE(fx.readFile("pagina.html"), file);
    }

    // "Aggiungi al dizionario" keeps the word across a restart; "Ignora" only for this run.
    void addedWordsStayIgnoredOnesGo()
    {
        MainWindowFixture fx;
        EditControl *editor = &fx.newPageWith(QStringLiteral("Zeltoo e Pippoz"), 0, 0);
        action(*fx.window, "mnuAiuti(6)")->trigger();
        QTRY_COMPARE(squiggled(*editor), (QList<QByteArray>{"Zeltoo", "Pippoz"}));
        QMenu *spelling = spellingMenuAtCaret(*editor);
        QVERIFY(spelling);
        spelling->findChild<QAction *>(QStringLiteral("aggiungiParola"))->trigger();
        QApplication::activePopupWidget()->close();
        QTRY_COMPARE(squiggled(*editor), QList<QByteArray>{"Pippoz"});
        // "Pippoz" starts at 9, so the caret is just behind its first letter.
        editor->setSelection(10, 0);
        spelling = spellingMenuAtCaret(*editor);
        QVERIFY(spelling);
        spelling->findChild<QAction *>(QStringLiteral("ignoraParola"))->trigger();
        QApplication::activePopupWidget()->close();
        QTRY_VERIFY(squiggled(*editor).isEmpty());
        QFile list(personalWordsFile());
        QVERIFY(list.open(QIODevice::ReadOnly));
        // One word a line, and only the added one: the ignored word must not reach the file.
        QCOMPARE(list.readAll(), QByteArray("Zeltoo\n"));

        fx.restart();
        fx.window->run("mnuFile(1)");
        // The pointer held so far belongs to a page from before the restart, so the editor is
        // fetched again.
        editor = &fx.active()->editor();
        editor->replaceSelection(QStringLiteral("Zeltoo e Pippoz"));
        // The added word is read back from the file and accepted, while the ignored one is
        // forgotten and squiggled again.
        QTRY_COMPARE(squiggled(*editor), QList<QByteArray>{"Pippoz"});
    }
};

QTEST_MAIN(TestSpelling)
#include "tst_spelling.moc"
