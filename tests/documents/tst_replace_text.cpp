// Replacing on a page: every match ignoring letter case, one undo step, nothing else touched.
#include "documents/edit_commands.h"
#include "documents/replace_dialog.h"
#include "documents/replace_text.h"
#include "editor/edit_control.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "modal.h"

// Tests the replacing at three levels: the function that replaces every match, the one that
// replaces and moves on, and the dialog that offers both. They work on an edit control of their
// own, without a main window.
class TestReplaceText : public QObject {
    Q_OBJECT
private slots:
    void replaceAll_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("utf8");
        QTest::addColumn<QString>("find");
        QTest::addColumn<QString>("with");
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<int>("count");

        // "<B>" matches "<b>" twice, while "</b>" does not because of its slash. The line breaks
        // outside the matches come back as CR LF.
        QTest::newRow("every case, CR LF kept") << QByteArray("<B>b</b>\r\n<B>\r\n") << true << "<b>" << "<STRONG>"
                                                << QByteArray("<STRONG>b</b>\r\n<STRONG>\r\n") << 2;
        QTest::newRow("line breaks inside the sought text") << QByteArray("a\r\nb a\r\nb") << true << "a\r\nb" << "x"
                                                            << QByteArray("x x") << 2;
        // C3 A0 is the small à and C3 80 the capital À, so ignoring case has to reach beyond the
        // plain letters.
        QTest::newRow("accented letters in any case")
            << QByteArray("citt\xc3\xa0 CITT\xc3\x80!") << true << QString::fromUtf8("Città") << "paese"
            << QByteArray("paese paese!") << 2;
        // The search goes on behind the inserted text. Starting again inside "abab" would find
        // "ab" once more and never end.
        QTest::newRow("a replacement holding the sought text is not sought again")
            << QByteArray("ab ab") << true << "ab" << "abab" << QByteArray("abab abab") << 2;
        QTest::newRow("the first letter in either case")
            << QByteArray("Voce vOCE voCe vocE") << true << "VOCE" << "x" << QByteArray("x x x x") << 4;
        QTest::newRow("a plain text among accented letters")
            << QByteArray("citt\xc3\xa0 VOCE pi\xc3\xb9 voce") << true << "voce" << "riga"
            << QByteArray("citt\xc3\xa0 riga pi\xc3\xb9 riga") << 2;
        // E2 84 AA is the Kelvin sign, which equals "k" when case is ignored, so it and "Ko" give
        // two matches. The leading "ok" has its letters the other way round, and the long s (C5
        // BF) stays because "ko" holds no s.
        QTest::newRow("the Kelvin sign and the long s match k and s, as the find command finds them")
            << QByteArray("ok \xe2\x84\xaao Ko \xc5\xbfi") << true << "ko" << "x"
            << QByteArray("ok x x \xc5\xbfi") << 2;
        QTest::newRow("no match changes nothing") << QByteArray("abc") << true << "x" << "y" << QByteArray("abc") << 0;
        // E9 and C9 are é and É in this 8-bit page, one byte each. The bytes 81, 9D and FF beside
        // the matches must return exactly as they were.
        QTest::newRow("8-bit page: its bytes outside the matches stay")
            << QByteArray("\xe8\x81 caf\xe9\x9d\r\nCAF\xc9\xff") << false << QString::fromUtf8("café") << "bar"
            << QByteArray("\xe8\x81 bar\x9d\r\nbar\xff") << 2;
        QTest::newRow("8-bit page: what it cannot hold goes in as a reference")
            << QByteArray("\xe0 x \xe0") << false << "x" << QString::fromUtf8("Ω") << QByteArray("\xe0 &#937; \xe0") << 1;
        // A page long enough to be searched in several slices, filled with a letter that does not
        // occur in the sought word.
        QByteArray big(200000, 'z');
        QByteArray bigAfter = big;
        // The words stand at the very start, across 65536 (65534 to 65537), across 131072 (131071
        // to 131074) and at the very end, since 199996 + 4 is 200000. Each takes the place of four
        // letters, so the length stays the same and the later positions hold.
        for (int at : {0, 65534, 65536 * 2 - 1, 199996}) {
            big.replace(at, 4, "WORD");
            bigAfter.replace(at, 4, "WORD");
        }
        QByteArray bigReplaced;
        // Builds the expected page with a plain walk that has no slices: a match adds "w" and
        // skips four bytes, anything else is copied. Four matches shorten the page by 12 bytes, to
        // 199988.
        for (qsizetype i = 0; i < big.size();) {
            if (big.mid(i, 4) == "WORD") {
                bigReplaced += "w";
                i += 4;
            } else {
                bigReplaced += big.at(i++);
            }
        }
        QTest::newRow("matches on the edges of the search's slices") << big << true << "word" << "w" << bigReplaced << 4;
    }

    void replaceAll()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, utf8);
        QFETCH(QString, find);
        QFETCH(QString, with);
        QFETCH(QByteArray, after);
        QFETCH(int, count);

        // Declared before the page, which receives its address, so that it is destroyed after the
        // page.
        const FixedEditFormat format(utf8);
        EditControl page;
        page.setEditFormat(&format);
        page.setPageBytes(bytes);
        QCOMPARE(replaceAllMatches(page, find, with), count);
        QCOMPARE(page.pageBytes(), after);
        // Without a match there is no step to take back, so the row ends here.
        if (count == 0)
            return;
        QVERIFY(page.canUndo());
        // One undo has to bring back the whole page, and nothing may be left to undo after it.
        // Together the two checks prove that all replacements form a single step.
        undo(page);
        QCOMPARE(page.pageBytes(), bytes);
        QVERIFY(!page.canUndo());
    }

    void replaceAllKeepsTheColoursOutsideTheMatches()
    {
        EditControl page;
        page.setPageBytes("<B>x</B> x");
        // The arguments are start and length: this colours "<B>" at 0 to 2, and the next call
        // "</B>" at 4 to 7.
        page.setRangeColour(0, 3, 255);
        page.setRangeColour(4, 4, 255);
        QCOMPARE(replaceAllMatches(page, "x", "yy"), 2);
        QCOMPARE(page.text(), QStringLiteral("<B>yy</B> yy"));
        // The first "x" grew by one character, so the closing tag now lies at 5 to 8 and its
        // colour must have moved along. Position 9 is the space, which was never coloured.
        for (int at : {0, 2, 5, 8})
            QCOMPARE(page.colourAt(at), 255u);
        QCOMPARE(page.colourAt(9), page.typingColour());
    }

    void replaceThenFindNext()
    {
        EditControl page;
        page.setPageBytes("a b A c a");
        // The matches lie at 0, 4 and 8. The caret stands behind the first one, so the search
        // starts there and finds 4.
        page.setSelection(1, 0);
        // Nothing selected: the first press only selects the next match.
        QVERIFY(replaceAndFindNext(page, "a", "Z"));
        QCOMPARE(page.selStart(), 4);
        QVERIFY(replaceAndFindNext(page, "a", "Z"));
        QCOMPARE(page.text(), QStringLiteral("a b Z c a"));
        QCOMPARE(page.selStart(), 8);
        // The last match is still replaced, but the call returns false because nothing follows it.
        // The "a" at 0 stays, so the search does not wrap round to the start.
        QVERIFY(!replaceAndFindNext(page, "a", "Z"));
        QCOMPARE(page.text(), QStringLiteral("a b Z c Z"));
        QCOMPARE(replacedCountText(12), QStringLiteral("12 sostituzioni"));
        QCOMPARE(replacedCountText(1), QStringLiteral("1 sostituzione"));
    }

    void theDialogReplacesAllAndTells()
    {
        EditControl page;
        page.setPageBytes("uno due UNO uno");
        ReplaceDialog dialog(page, QStringLiteral("vecchio"));
        auto *find = control<QLineEdit>(dialog, "txtTrova");
        // The old search text is filled in and selected, so the typing below replaces it instead
        // of adding to it.
        QCOMPARE(find->selectedText(), QStringLiteral("vecchio"));
        QTest::keyClicks(find, "uno");
        QTest::keyClicks(control<QLineEdit>(dialog, "txtSostituisci"), "tre");
        control<QPushButton>(dialog, "cmdSostituisciTutto")->click();
        QCOMPARE(page.text(), QStringLiteral("tre due tre tre"));
        QCOMPARE(dialog.outcome(), QStringLiteral("3 sostituzioni"));
        QCOMPARE(dialog.searchText(), std::optional<QString>("uno"));
        undo(page);
        QCOMPARE(page.text(), QStringLiteral("uno due UNO uno"));
    }

    void enterFindsAndTheEndIsTold()
    {
        EditControl page;
        page.setPageBytes("ab ab");
        ReplaceDialog dialog(page, QStringLiteral("ab"));
        dialog.show();
        auto *find = control<QLineEdit>(dialog, "txtTrova");
        // The start of the selection after each press, with "!" when the dialog shows a text.
        // Matches lie at 0 and 3; the third press finds no more, keeps the selection and says so,
        // and the fourth begins again from the top and clears the text.
        const QStringList steps = {"0", "3", "3!", "0"};
        for (const QString &step : steps) {
            QTest::keyClick(find, Qt::Key_Return);
            QCOMPARE(QString::number(page.selStart()) + (dialog.outcome().isEmpty() ? "" : "!"), step);
        }
        QCOMPARE(page.selLength(), 2);
        QTest::keyClick(find, Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

private:
    // Sends the real key stroke to the widget that takes the keyboard input for the control. It
    // stands outside the private slots, so the test runner does not take it for a test.
    static void undo(EditControl &page) { QTest::keyClick(page.focusProxy(), Qt::Key_Z, Qt::ControlModifier); }
};

QTEST_MAIN(TestReplaceText)
#include "tst_replace_text.moc"
