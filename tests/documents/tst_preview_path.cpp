/*
 * Checks how a page's caption decides its preview: whether the page still counts as untitled, and
 * which path the preview file gets. Both functions work on the caption's text, so the table rows
 * name paths that need not exist. The separator is passed in, which lets Windows paths be checked
 * on any system.
 */
#include "documents/preview_path.h"

#include <QtTest>

class TestPreviewPath : public QObject {
    Q_OBJECT
private slots:
    void untitledCaptions_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("untitled");

        QTest::newRow("untitled page") << "Senza titolo [1].html" << true;
        // "Senza titolo" has twelve characters, and a caption that begins with them counts as
        // untitled. No word end is needed, so "Senza titolone.html" passes too, while the eleven
        // characters of "Senza titol" do not.
        QTest::newRow("exactly the twelve characters") << "Senza titolo" << true;
        QTest::newRow("longer first word") << "Senza titolone.html" << true;
        QTest::newRow("lower case") << "senza titolo [1].html" << false;
        QTest::newRow("too short") << "Senza titol" << false;
        // The match is made at the start of the caption, so a folder in front of the same name
        // makes it a saved page.
        QTest::newRow("saved into a folder") << "/web/Senza titolo [1].html" << false;
        QTest::newRow("empty") << "" << false;
    }

    void untitledCaptions()
    {
        QFETCH(QString, caption);
        QFETCH(bool, untitled);
        QCOMPARE(isUntitledCaption(caption), untitled);
    }

    void previewFile_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<QString>("path");

        const QChar slash('/');
        const QChar backslash('\\');
        QTest::newRow("page in a folder") << "/web/a.html" << slash << "/web/$temp.htm";
        QTest::newRow("deeper folder") << "/home/u/web/sito/a.html" << slash << "/home/u/web/sito/$temp.htm";
        QTest::newRow("page at the root") << "/a.html" << slash << "/$temp.htm";
        QTest::newRow("relative folder") << "web/a.html" << slash << "web/$temp.htm";
        // Normally the caption is kept up to and including its last separator. Without a separator
        // one character stays, so "a.html" gives "a$temp.htm"; an empty caption has none to keep.
        QTest::newRow("no separator keeps the first character") << "a.html" << slash << "a$temp.htm";
        QTest::newRow("caption ending in a separator") << "/web/" << slash << "/web/$temp.htm";
        QTest::newRow("empty caption") << "" << slash << "$temp.htm";
        QTest::newRow("Windows path") << "C:\\web\\a.html" << backslash << "C:\\web\\$temp.htm";
        QTest::newRow("Windows drive root") << "C:\\a.html" << backslash << "C:\\$temp.htm";
        QTest::newRow("Windows share") << "\\\\server\\web\\a.html" << backslash << "\\\\server\\web\\$temp.htm";
        // Only the given separator counts. Searching for a backslash finds none here, so the first
        // character "C" is all that stays.
        QTest::newRow("slash in a Windows search") << "C:/web/a.html" << backslash << "C$temp.htm";
        QTest::newRow("backslash in a slash search") << "/web\\x/a.html" << slash << "/web\\x/$temp.htm";
    }

    void previewFile()
    {
        QFETCH(QString, caption);
        QFETCH(QChar, separator);
        QFETCH(QString, path);
        QCOMPARE(previewFilePath(caption, separator), path);
    }

    void slashIsTheDefaultSeparator()
    {
        // The call without a separator has to agree with the first row of the table above.
        QCOMPARE(previewFilePath(QStringLiteral("/web/a.html")), QStringLiteral("/web/$temp.htm"));
    }
};

// No widgets are involved, so an application object without a graphical part is enough.
QTEST_GUILESS_MAIN(TestPreviewPath)
#include "tst_preview_path.moc"
