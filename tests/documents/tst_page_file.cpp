/*
 * Runs readPageFile and savePageFile against real files in temporary folders and compares bytes,
 * permissions and folder contents afterwards. Successful saves must leave exactly the new bytes
 * and no stray file. For failed saves a test sets up an obstacle, takes a snapshot of the tree,
 * tries the write and compares a second snapshot with the first. On Unix, saving through symbolic
 * links is covered too.
 */
#include "documents/page_file.h"

#include <QDirIterator>
#include <QTemporaryDir>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace {

// Three of these need preparation in the test body: the read-only folder, the size limit and the
// link loop. For the others the target path alone makes the write fail.
enum class Obstacle { MissingFolder, PathThroughFile, ReadOnlyFolder, FileSizeLimit, TargetIsFolder, LinkLoop };

// Every file and folder under `root` with its bytes, to prove that a failed write changed nothing.
QMap<QString, QByteArray> snapshot(const QString &root)
{
    QMap<QString, QByteArray> entries;
    // Hidden and System bring in dot files and links that lead nowhere, so a hidden temporary file
    // or a lost link would show up in the comparison.
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Folders and unreadable entries get a marker instead of bytes, so they still count. A
        // link in a loop, for example, cannot be opened and is recorded as "<unreadable>".
        QByteArray content = "<folder>";
        if (!it.fileInfo().isDir()) {
            QFile file(path);
            content = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
        }
        // Cutting off the root leaves the leading slash, so a file directly in it has the key
        // "/page.html".
        entries.insert(path.mid(root.size()), content);
    }
    return entries;
}

// The parent folder must exist already; a missing one makes this return false.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The effective user decides, since that is whose rights the system applies when a file is
// written.
bool runningAsRoot()
{
#ifdef Q_OS_UNIX
    return geteuid() == 0;
#else
    return false;
#endif
}

// The length is passed because the text holds a zero byte, at which a constructor looking for the
// terminator would stop.
const QByteArray oldPage("<HTML>\r\n\xE8\0old\r\n</HTML>\r\n", 22);
// 26 bytes repeated 50 times make 1300, far above the 64-byte limit used to break a write.
const QByteArray newPage = QByteArray("<HTML>\n<P>new</P>\n</HTML>\n").repeated(50);

} // namespace

// Lets the enum be a test data column and be fetched with QFETCH.
Q_DECLARE_METATYPE(Obstacle)

class TestPageFile : public QObject {
    Q_OBJECT
private slots:
    // The page holds CR LF, a zero byte and a byte that is not valid UTF-8, so any conversion
    // while reading would change it.
    void readsEveryByte()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("page.html");
        QVERIFY(writeFile(path, oldPage));
        QByteArray bytes;
        const FileResult result = readPageFile(path, bytes);
        QVERIFY2(result.ok, qPrintable(result.reason));
        QCOMPARE(bytes, oldPage);
    }

    void readFailsWithAReason_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("missing file") << "missing.html";
        QTest::newRow("folder") << "sub";
        // Here page.html is a regular file, yet the path uses it as a folder.
        QTest::newRow("path through a file") << "page.html/inner.html";
    }

    void readFailsWithAReason()
    {
        QFETCH(QString, name);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("sub"));
        QVERIFY(writeFile(dir.filePath("page.html"), oldPage));
        // Filled beforehand to show that a failed read empties the buffer, so a caller cannot take
        // old content for the page.
        QByteArray bytes = "stale";
        const FileResult result = readPageFile(dir.filePath(name), bytes);
        QVERIFY(!result.ok);
        QVERIFY(!result.reason.isEmpty());
        QVERIFY(bytes.isEmpty());
    }

    void writesNewAndExistingFilesExactly_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::newRow("new file") << false;
        QTest::newRow("existing file") << true;
    }

    void writesNewAndExistingFilesExactly()
    {
        QFETCH(bool, exists);
        QTemporaryDir dir;
        const QString path = dir.filePath("page.html");
        // The old content is 1300 bytes and the new one far shorter, so a tail left from the old
        // file would be noticed.
        if (exists)
            QVERIFY(writeFile(path, newPage));
        const FileResult result = savePageFile(path, oldPage);
        QVERIFY2(result.ok, qPrintable(result.reason));
        // Exactly the bytes, and no temporary file left beside it.
        const QMap<QString, QByteArray> expected{{QStringLiteral("/page.html"), oldPage}};
        QCOMPARE(snapshot(dir.path()), expected);
    }

    void keepsTheFilePermissions()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("page.html");
        QVERIFY(writeFile(path, oldPage));
        // This is mode 0640, which differs from the 0644 a new file gets under the common umask
        // 022. A save that replaces the file without carrying its mode over would fail here.
        const auto permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
        QVERIFY(QFile::setPermissions(path, permissions));
        QVERIFY(savePageFile(path, newPage).ok);
        // The User flags describe the rights of whoever runs the test and were not part of what
        // was set, so they are masked out.
        QCOMPARE(QFileInfo(path).permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
                 permissions);
    }

    void failedWriteLeavesEverythingAsItWas_data()
    {
        QTest::addColumn<Obstacle>("obstacle");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("named"); // what the reason must name

        QTest::newRow("missing folder") << Obstacle::MissingFolder << "nope/deeper/page.html" << "nope/deeper";
        // The reason must name the file that stands in the way, not the folder "inner" that could
        // not exist below it.
        QTest::newRow("path through a regular file")
            << Obstacle::PathThroughFile << "site/page.html/inner/page.html" << "site/page.html";
        QTest::newRow("new file in a read-only folder") << Obstacle::ReadOnlyFolder << "site/new.html" << "site";
        // An empty third column skips the check of the name; the reason must still not be empty.
        QTest::newRow("no room for the file") << Obstacle::FileSizeLimit << "site/page.html" << "";
        QTest::newRow("target is a folder") << Obstacle::TargetIsFolder << "site" << "";
        QTest::newRow("symbolic links in a loop") << Obstacle::LinkLoop << "site/loop.html" << "";
    }

    void failedWriteLeavesEverythingAsItWas()
    {
        QFETCH(Obstacle, obstacle);
        QFETCH(QString, target);
        QFETCH(QString, named);

        QTemporaryDir dir;
        const QString site = dir.filePath("site");
        QVERIFY(QDir(dir.path()).mkdir("site"));
        QVERIFY(writeFile(dir.filePath("site/page.html"), oldPage));

        if (obstacle == Obstacle::ReadOnlyFolder) {
            if (runningAsRoot())
                QSKIP("root writes into read-only folders");
            // Read and execute still let the snapshot list and open the files, while creating a
            // new one is refused.
            QVERIFY(QFile::setPermissions(site, QFile::ReadOwner | QFile::ExeOwner));
        }
        if (obstacle == Obstacle::LinkLoop) {
#ifdef Q_OS_UNIX
            // The two links point at each other by names relative to "site", so following either
            // one never reaches a file.
            QVERIFY(symlink("loop2.html", qPrintable(dir.filePath("site/loop.html"))) == 0);
            QVERIFY(symlink("loop.html", qPrintable(dir.filePath("site/loop2.html"))) == 0);
#else
            QSKIP("needs symbolic links");
#endif
        }
        // Taken after the obstacle is in place, so the links of the loop are part of what must
        // survive.
        const QMap<QString, QByteArray> before = snapshot(dir.path());

        FileResult result;
        if (obstacle == Obstacle::FileSizeLimit) {
#ifdef Q_OS_UNIX
            // A file-size limit makes the write fail part-way, as a full disk does.
            rlimit saved{};
            QVERIFY(getrlimit(RLIMIT_FSIZE, &saved) == 0);
            // By default SIGXFSZ ends the process. Ignored, it lets the write return an error that
            // savePageFile can report.
            const auto savedSignal = std::signal(SIGXFSZ, SIG_IGN);
            rlimit small = saved;
            // Only the soft limit drops. The hard one stays, so the process may raise the soft
            // limit again without special rights.
            small.rlim_cur = 64;
            QVERIFY(setrlimit(RLIMIT_FSIZE, &small) == 0);
            result = savePageFile(dir.filePath(target), newPage);
            // The limit holds for the whole process, so it goes back before any check that could
            // return early and leave it on for later tests.
            setrlimit(RLIMIT_FSIZE, &saved);
            std::signal(SIGXFSZ, savedSignal);
#else
            QSKIP("needs a file-size limit");
#endif
        } else {
            result = savePageFile(dir.filePath(target), newPage);
        }
        // Gives write permission back before the checks, because a failing check returns at once
        // and the temporary folder could not then delete the files in "site".
        QFile::setPermissions(site, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        QVERIFY(!result.ok);
        QVERIFY(!result.reason.isEmpty());
        if (!named.isEmpty())
            QVERIFY2(result.reason.contains(QDir::toNativeSeparators(dir.filePath(named))), qPrintable(result.reason));
        QCOMPARE(snapshot(dir.path()), before);
    }

#ifdef Q_OS_UNIX
    void writingThroughASymbolicLinkKeepsTheLink_data()
    {
        QTest::addColumn<QString>("link");       // the path written
        QTest::addColumn<QString>("linkTarget"); // what `link` points to, relative to its folder
        QTest::addColumn<QString>("target");     // the file that must receive the bytes
        QTest::addColumn<bool>("targetExists");

        QTest::newRow("link into another folder") << "web/page.html" << "../real/page.html" << "real/page.html" << true;
        // alias.html is itself a link to ../real/page.html, so the save has to follow two links to
        // reach the file.
        QTest::newRow("link to a link") << "web/page.html" << "alias.html" << "real/page.html" << true;
        // The file does not exist yet: the save must create real/new.html and not replace the
        // link.
        QTest::newRow("dangling link") << "web/page.html" << "../real/new.html" << "real/new.html" << false;
    }

    void writingThroughASymbolicLinkKeepsTheLink()
    {
        QFETCH(QString, link);
        QFETCH(QString, linkTarget);
        QFETCH(QString, target);
        QFETCH(bool, targetExists);

        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath("web"));
        QVERIFY(QDir(dir.path()).mkpath("real"));
        if (targetExists)
            QVERIFY(writeFile(dir.filePath(target), oldPage));
        // Made in each row, used or not, so the listing of "web" at the end is the same for all of
        // them.
        QVERIFY(symlink("../real/page.html", qPrintable(dir.filePath("web/alias.html"))) == 0);
        // The link stores this text unchanged, and the system resolves it from the folder that
        // holds the link, here "web".
        QVERIFY(symlink(qPrintable(linkTarget), qPrintable(dir.filePath(link))) == 0);

        const FileResult result = savePageFile(dir.filePath(link), newPage);
        QVERIFY2(result.ok, qPrintable(result.reason));

        const QFileInfo linkInfo(dir.filePath(link));
        QVERIFY(linkInfo.isSymLink());
        // readlink adds no terminator. The zeroed buffer with one byte held back ends the string.
        char buffer[512] = {};
        QVERIFY(readlink(qPrintable(dir.filePath(link)), buffer, sizeof buffer - 1) > 0);
        QCOMPARE(QString::fromLocal8Bit(buffer), linkTarget);
        QByteArray bytes;
        QVERIFY(readPageFile(dir.filePath(target), bytes).ok);
        QCOMPARE(bytes, newPage);
        // Nothing else appeared: no temporary file in either folder.
        QCOMPARE(QDir(dir.filePath("web")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
                 QStringList({"alias.html", "page.html"}));
        // One name is expected: page.html for the first two rows, new.html for the dangling link.
        QCOMPARE(QDir(dir.filePath("real")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList(QFileInfo(target).fileName()));
    }
#endif
};

QTEST_GUILESS_MAIN(TestPageFile)
#include "tst_page_file.moc"
