/*
 * Checks the search, clipboard, select-all and font-size functions that act on an EditControl
 * passed to them. Each test builds its own editor, fills it through loadPage, sets a selection,
 * calls the function and compares the text or the selection, which selection() turns into one
 * short string. The clipboard is shared by the whole program, so a test that reads it puts its own
 * contents there first.
 */
#include "documents/find_clipboard.h"
#include "editor/edit_control.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QtTest>

namespace {

// Start and length as one string: "13+5" is five characters from position 13, and "5+0" a bare
// caret at 5.
QString selection(const EditControl &editor)
{
    return QStringLiteral("%1+%2").arg(editor.selStart()).arg(editor.selLength());
}

// The text goes in as UTF-8 bytes, yet the positions the tests expect count characters: an
// accented letter takes two bytes but moves what follows by one.
void loadPage(EditControl &editor, const QString &text)
{
    editor.setPageBytes(text.toUtf8());
}

} // namespace

class TestFindClipboard : public QObject {
    Q_OBJECT
private slots:
    void findThenFindAgain_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("search");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QStringList>("selections");  // after FindText from 0, then each FindAgain

        const QString page = QStringLiteral("<TABLE>\r\nuna table, poi Table e taBLE.\r\n</TABLE>");
        // The five matches begin at 1, 13, 24, 32 and 42. Two more FindAgain calls stay at 42+5,
        // so the search neither wraps round nor drops the selection.
        QTest::newRow("every case, then the last match stays")
            << page << "table" << 0
            << QStringList{"1+5", "13+5", "24+5", "32+5", "42+5", "42+5", "42+5"};
        QTest::newRow("a new search starts from the top even with the caret at the end")
            << page << "TABLE" << int(page.size()) << QStringList{"1+5", "13+5"};
        QTest::newRow("accented letters in any case")
            << QString::fromUtf8("La città, la CITTÀ.") << QString::fromUtf8("Città") << 0
            << QStringList{"3+5", "13+5", "13+5"};
        QTest::newRow("no match changes nothing") << page << "tavola" << 5 << QStringList{"5+0", "5+0"};
    }

    void findThenFindAgain()
    {
        QFETCH(QString, text);
        QFETCH(QString, search);
        QFETCH(int, caret);
        QFETCH(QStringList, selections);

        EditControl editor;
        loadPage(editor, text);
        editor.setSelection(caret, 0);
        // FindText must return true exactly when it selects something. A first entry equal to the
        // untouched caret, such as "5+0" for caret 5, means no match and so false.
        QCOMPARE(FindText(editor, search, 0), selections.first() != QStringLiteral("%1+0").arg(caret));
        QCOMPARE(selection(editor), selections.first());
        for (int i = 1; i < selections.size(); ++i) {
            FindAgain(editor, search);
            QCOMPARE(selection(editor), selections.at(i));
        }
    }

    void findAgainBeforeAnySearchDoesNothing()
    {
        EditControl editor;
        loadPage(editor, QStringLiteral("abc abc"));
        editor.setSelection(1, 2);
        FindAgain(editor, std::nullopt);
        QCOMPARE(selection(editor), QStringLiteral("1+2"));
    }

    void copyAndPasteThreeCharacters()
    {
        EditControl editor;
        loadPage(editor, QStringLiteral("uno due\r\ntre"));
        editor.setSelection(4, 3);
        CopySelection(editor);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("due"));
        QVERIFY(!QGuiApplication::clipboard()->mimeData()->hasHtml());

        editor.setSelection(editor.textLength(), 0);
        PasteText(editor);
        QCOMPARE(editor.text(), QStringLiteral("uno due\r\ntredue"));
        // The 12 characters, CR and LF counted separately, grow by the 3 pasted, leaving the caret
        // at 15, after the new text.
        QCOMPARE(selection(editor), QStringLiteral("15+0"));
    }

    void cutTakesTheSelectionAway()
    {
        EditControl editor;
        loadPage(editor, QStringLiteral("<B>grassetto</B>"));
        editor.setSelection(3, 9);
        cutSelection(editor);
        QCOMPARE(editor.text(), QStringLiteral("<B></B>"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("grassetto"));
        PasteText(editor);
        QCOMPARE(editor.text(), QStringLiteral("<B>grassetto</B>"));
    }

    void anEmptySelectionCopiesAnEmptyText()
    {
        EditControl editor;
        loadPage(editor, QStringLiteral("abcdef"));
        // Old contents go in first, so the empty text read back shows that the copy replaced them
        // and did not merely skip an empty selection.
        QGuiApplication::clipboard()->setText(QStringLiteral("vecchio"));
        editor.setSelection(2, 0);
        CopySelection(editor);
        QCOMPARE(QGuiApplication::clipboard()->text(), QString());
        cutSelection(editor);
        QCOMPARE(editor.text(), QStringLiteral("abcdef"));

        // The empty text is plain text too: pasting it replaces a selection with nothing.
        editor.setSelection(1, 2);
        PasteText(editor);
        QCOMPARE(editor.text(), QStringLiteral("adef"));
    }

    void pasteTakesPlainTextOnly_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("rich text only") << "html";
        QTest::newRow("a picture only") << "image";
        QTest::newRow("nothing") << "empty";
    }

    void pasteTakesPlainTextOnly()
    {
        QFETCH(QString, kind);
        // The clipboard takes ownership in setMimeData, so the test does not delete this object.
        // For "empty" it is handed over with no format at all.
        auto *data = new QMimeData;
        if (kind == QLatin1String("html"))
            data->setHtml(QStringLiteral("<b>grassetto</b>"));
        else if (kind == QLatin1String("image"))
            data->setImageData(QImage(4, 4, QImage::Format_RGB32));
        QGuiApplication::clipboard()->setMimeData(data);

        EditControl editor;
        loadPage(editor, QStringLiteral("abcdef"));
        editor.setSelection(1, 2);
        PasteText(editor);
        QCOMPARE(editor.text(), QStringLiteral("abcdef"));
        QCOMPARE(selection(editor), QStringLiteral("1+2"));
    }

    void selectAllCountsALineBreakAsTwo()
    {
        EditControl editor;
        // Five letters, CR LF, one letter, CR LF: 5 + 2 + 1 + 2 = 10 characters, where the UTF-8
        // bytes would number 12.
        loadPage(editor, QString::fromUtf8("città\r\nè\r\n"));
        editor.setSelection(3, 0);
        SelectAllText(editor);
        QCOMPARE(selection(editor), QStringLiteral("0+10"));
    }

    void viewFontSize_data()
    {
        QTest::addColumn<QList<int>>("steps");
        QTest::addColumn<QList<int>>("sizes");
        QTest::newRow("Aumenta twice from a new page") << QList<int>{2, 2} << QList<int>{12, 14};
        // From 10 the steps give 8, 6, 4 and 2; the fifth would reach 0 and is held at 2, and the
        // next +2 starts from there to give 4.
        QTest::newRow("Diminuisci stops at two points")
            << QList<int>{-2, -2, -2, -2, -2, 2} << QList<int>{8, 6, 4, 2, 2, 4};
    }

    void viewFontSize()
    {
        QFETCH(QList<int>, steps);
        QFETCH(QList<int>, sizes);

        EditControl editor;
        loadPage(editor, QStringLiteral("<P>Un paragrafo</P>\r\n<P>e un altro</P>"));
        QCOMPARE(editor.fontSize(), 10);
        editor.setSelection(5, 4);
        for (int i = 0; i < steps.size(); ++i) {
            ChangeViewFontSize(editor, steps.at(i));
            QCOMPARE(editor.fontSize(), sizes.at(i));
            // Each change also reduces the selection to a caret at its start.
            QCOMPARE(selection(editor), QStringLiteral("5+0"));
        }
        QCOMPARE(editor.text(), QStringLiteral("<P>Un paragrafo</P>\r\n<P>e un altro</P>"));
    }
};

QTEST_MAIN(TestFindClipboard)
#include "tst_find_clipboard.moc"
