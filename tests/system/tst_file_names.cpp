/*
 * Checks how file names that arrive as raw bytes or as file URLs become a path and a flag telling
 * whether the name was readable text. Names on a Unix system are bytes and need not be valid
 * UTF-8; where they are not, the path shows U+FFFD and the flag is false. Two tables drive
 * namedFileFromBytes and droppedFiles, and one test moves the whole process into a folder with
 * such a name, so it has to move back.
 */
#include "system/dropped_files.h"
#include "system/file_names.h"

#include <QDir>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

// Names as the system gives them (command-line arguments, file URLs) and the files they name.
class TestFileNames : public QObject {
    Q_OBJECT
private slots:
    void namedFileFromBytes_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("base");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("nameIsText");
        QTest::newRow("absolute") << QByteArray("/srv/a.html") << QByteArray("/home/u") << "/srv/a.html" << true;
        QTest::newRow("relative") << QByteArray("a.html") << QByteArray("/home/u") << "/home/u/a.html" << true;
        QTest::newRow("relative, base ends in /") << QByteArray("a.html") << QByteArray("/") << "/a.html" << true;
        QTest::newRow("into a folder") << QByteArray("site/a.html") << QByteArray("/home/u") << "/home/u/site/a.html" << true;
        // The base already ends in a slash and none is doubled; "site/.." cancels out, which
        // leaves /home/u/b.html.
        QTest::newRow("dots tidied") << QByteArray("./site/../b.html") << QByteArray("/home/u/") << "/home/u/b.html" << true;
        QTest::newRow("UTF-8 name") << QByteArray("caf\xC3\xA9.html") << QByteArray("/home/u") << "/home/u/café.html" << true;
        QTest::newRow("a space") << QByteArray("my page.html") << QByteArray("/home/u") << "/home/u/my page.html" << true;
        // 0xE9 opens a longer UTF-8 sequence, but a dot follows, so the byte cannot be decoded and
        // one U+FFFD takes its place.
        QTest::newRow("Latin-1 byte in the name")
            << QByteArray("caf\xE9.html") << QByteArray("/home/u") << QStringLiteral("/home/u/caf\uFFFD.html") << false;
        QTest::newRow("Latin-1 byte in the start folder, relative name")
            << QByteArray("a.html") << QByteArray("/home/\xE9t\xE9") << QStringLiteral("/home/\uFFFDt\uFFFD/a.html") << false;
        // An absolute name does not use the start folder, so unreadable bytes there leave the flag
        // true.
        QTest::newRow("Latin-1 byte in the start folder, absolute name")
            << QByteArray("/srv/a.html") << QByteArray("/home/\xE9t\xE9") << "/srv/a.html" << true;
        // A name that really holds U+FFFD is text: it is that file.
        QTest::newRow("U+FFFD as UTF-8") << QByteArray("/x/\xEF\xBF\xBD.html") << QByteArray("/")
                                         << QStringLiteral("/x/\uFFFD.html") << true;
    }

    void namedFileFromBytes()
    {
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, base);
        QFETCH(QString, path);
        QFETCH(bool, nameIsText);
        // The leading :: picks the function under test; without it the test method of the same
        // name would be found first.
        const NamedFile file = ::namedFileFromBytes(name, base);
        QCOMPARE(file.path, path);
        QCOMPARE(file.nameIsText, nameIsText);
    }

    void currentFolderKeepsBytesThatAreNotText()
    {
        QTemporaryDir dir;
        // The name is put together as bytes and made with mkdir, since a lone 0xE9 would not
        // survive a trip through QString.
        const QByteArray folder = QFile::encodeName(dir.path()) + "/\xE9t\xE9";
        QCOMPARE(::mkdir(folder.constData(), 0700), 0);
        const QString old = QDir::currentPath();
        QCOMPARE(::chdir(folder.constData()), 0);
        const QByteArray current = currentFolderBytes();
        // The old folder is restored before the comparison because a failing QCOMPARE leaves the
        // method at once, and later tests would then run inside the odd folder.
        QVERIFY(QDir::setCurrent(old));
        QCOMPARE(current, folder);
        // Removed here by its bytes, so the temporary folder is empty when QTemporaryDir deletes
        // it.
        QCOMPARE(::rmdir(folder.constData()), 0);
    }

    void droppedFiles_data()
    {
        QTest::addColumn<QStringList>("uris");   // the drag's text/uri-list, one URI a line
        QTest::addColumn<QString>("text");       // its text/plain, if any
        QTest::addColumn<QStringList>("paths");
        QTest::addColumn<QList<bool>>("text_names");
        QTest::newRow("two files") << QStringList{"file:///srv/a.html", "file:///srv/b.htm"} << ""
                                   << QStringList{"/srv/a.html", "/srv/b.htm"} << QList<bool>{true, true};
        // The same file offered in both formats must be listed once.
        QTest::newRow("file manager with text too")
            << QStringList{"file:///srv/a.html"} << "/srv/a.html" << QStringList{"/srv/a.html"} << QList<bool>{true};
        QTest::newRow("escaped space and UTF-8") << QStringList{"file:///srv/my%20caf%C3%A9.html"} << ""
                                                 << QStringList{"/srv/my café.html"} << QList<bool>{true};
        // The host "localhost" means this machine, so the file counts; the row with the host
        // "server" gives nothing.
        QTest::newRow("localhost") << QStringList{"file://localhost/srv/a.html"} << ""
                                   << QStringList{"/srv/a.html"} << QList<bool>{true};
        // %E9 unescapes to the single byte 0xE9, which is not UTF-8, so the flag is false as for a
        // name given in bytes.
        QTest::newRow("Latin-1 byte") << QStringList{"file:///srv/caf%E9.html"} << ""
                                      << QStringList{QStringLiteral("/srv/caf\uFFFD.html")} << QList<bool>{false};
        QTest::newRow("web address only") << QStringList{"https://example.org/a.html"} << "" << QStringList{}
                                          << QList<bool>{};
        QTest::newRow("another machine's file") << QStringList{"file://server/share/a.html"} << "" << QStringList{}
                                                << QList<bool>{};
        QTest::newRow("files among addresses")
            << QStringList{"https://example.org/", "file:///srv/a.html"} << "" << QStringList{"/srv/a.html"}
            << QList<bool>{true};
        // Plain text is not searched for files, even when it reads like a file URL.
        QTest::newRow("text only") << QStringList{} << "file:///srv/a.html" << QStringList{} << QList<bool>{};
    }

    void droppedFiles()
    {
        QFETCH(QStringList, uris);
        QFETCH(QString, text);
        QFETCH(QStringList, paths);
        QFETCH(QList<bool>, text_names);
        QMimeData data;
        // Lines of text/uri-list end in CRLF, the last one too. With no URIs the format is left
        // out altogether, so the drag offers no list instead of an empty one.
        if (!uris.isEmpty())
            data.setData(QStringLiteral("text/uri-list"), (uris.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
        if (!text.isEmpty())
            data.setText(text);
        const QList<NamedFile> files = ::droppedFiles(data);
        QStringList gotPaths;
        QList<bool> gotText;
        // Both lists are filled in the same order, so a path and the flag at its index belong to
        // one file.
        for (const NamedFile &file : files) {
            gotPaths.append(file.path);
            gotText.append(file.nameIsText);
        }
        QCOMPARE(gotPaths, paths);
        QCOMPARE(gotText, text_names);
    }
};

QTEST_GUILESS_MAIN(TestFileNames)
#include "tst_file_names.moc"
