/*
 * Checks how a file remembered earlier is compared with what is on disk now, and when two paths
 * name the same file. A test writes a file, takes its state with remember(), changes the disk and
 * passes both to diskChangeSince, which answers None, Changed or Gone and may update the
 * remembered state it is given. The later tests compare paths through fileIdentity and sameFile,
 * both for files that exist and for names where nothing is yet. Real files, links and folders in
 * temporary directories are used, with no window.
 */
#include "documents/disk_state.h"
#include "system/file_identity.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The QFile is flushed and closed as it goes out of scope, so a caller that takes the file's state
// next sees its full size. A short write counts as a failure.
bool write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Another program saving as many editors do: a new file renamed over the old one.
bool replaceByRename(const QString &path, const QByteArray &bytes)
{
    const QString temporary = path + QStringLiteral(".new");
    return write(temporary, bytes) && ::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(path).constData()) == 0;
}

// Moves the file's modification time a few seconds on, as `touch` does.
bool touch(const QString &path)
{
    struct stat seen {};
    if (::stat(QFile::encodeName(path).constData(), &seen) != 0)
        return false;
    // Five whole seconds on, the time surely differs from the remembered one, even if the file was
    // written and changed within one tick of the clock.
    const timespec times[2] = {seen.st_atim, {seen.st_mtim.tv_sec + 5, seen.st_mtim.tv_nsec}};
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0;
}

// The metadata come from the disk, the hash from the bytes passed in. These must be the bytes the
// file really holds, as nothing here compares them. The hash is set last because the first step
// fills the whole state.
DiskState remember(const QString &path, const QByteArray &bytes)
{
    DiskState state = diskStateOf(path);
    state.hash = contentHashOf(bytes);
    return state;
}

// 1 << 20 is 1048576 bytes, far more than the files written here, so the limit matters only where
// a test passes a smaller one.
constexpr qint64 kLimit = 1 << 20;

} // namespace

class TestDiskState : public QObject {
    Q_OBJECT
private slots:
    void changesAreToldFromTouches_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<DiskChange>("expected");
        // "nothing" matches no branch below, so the file stays as it was remembered.
        QTest::newRow("left alone") << "nothing" << DiskChange::None;
        QTest::newRow("touched") << "touch" << DiskChange::None;
        // The name now leads to a new file, but equal bytes in a regular file are no change for
        // the page.
        QTest::newRow("rewritten with the same bytes by rename") << "same by rename" << DiskChange::None;
        QTest::newRow("same size, other bytes") << "same size" << DiskChange::Changed;
        QTest::newRow("other bytes by rename") << "other by rename" << DiskChange::Changed;
        QTest::newRow("emptied") << "empty" << DiskChange::Changed;
        // The bytes are equal here too; what counts is that the name has become a link to another
        // file.
        QTest::newRow("a link to a copy put in its place") << "link" << DiskChange::Changed;
        QTest::newRow("deleted") << "delete" << DiskChange::Gone;
        QTest::newRow("renamed away") << "rename away" << DiskChange::Gone;
        // Something still answers to the name, so the file is not Gone, although it can no longer
        // be read as a page.
        QTest::newRow("a folder in its place") << "folder" << DiskChange::Changed;
    }

    void changesAreToldFromTouches()
    {
        QFETCH(QString, what);
        QFETCH(DiskChange, expected);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("a.html"));
        const QByteArray bytes("<P>uno</P>\n");
        QVERIFY(write(path, bytes));
        DiskState remembered = remember(path, bytes);

        const QByteArray name = QFile::encodeName(path);
        if (what == QLatin1String("touch")) {
            QVERIFY(touch(path));
        } else if (what == QLatin1String("same by rename")) {
            QVERIFY(replaceByRename(path, bytes));
            QVERIFY(touch(path));
        } else if (what == QLatin1String("same size")) {
            // "<P>due</P>\n" is 11 bytes long, like "<P>uno</P>\n", so the size tells nothing. The
            // touch then makes sure that the times differ, and the contents must decide.
            QVERIFY(write(path, "<P>due</P>\n"));
            QVERIFY(touch(path));
        } else if (what == QLatin1String("other by rename")) {
            QVERIFY(replaceByRename(path, "<P>altro</P>\n"));
        } else if (what == QLatin1String("empty")) {
            QVERIFY(write(path, QByteArray()));
        } else if (what == QLatin1String("link")) {
            QVERIFY(write(dir.filePath(QStringLiteral("copy.html")), bytes));
            // The name must be free before the link is made, since QFile::link does not overwrite.
            QCOMPARE(::unlink(name.constData()), 0);
            QVERIFY(QFile::link(dir.filePath(QStringLiteral("copy.html")), path));
        } else if (what == QLatin1String("delete")) {
            QCOMPARE(::unlink(name.constData()), 0);
        } else if (what == QLatin1String("rename away")) {
            QVERIFY(QFile::rename(path, dir.filePath(QStringLiteral("b.html"))));
        } else if (what == QLatin1String("folder")) {
            QCOMPARE(::unlink(name.constData()), 0);
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("a.html")));
        }
        // diskChangeSince can change the state it receives, so a copy is kept for comparing the
        // hash afterwards.
        const DiskState before = remembered;
        QCOMPARE(diskChangeSince(remembered, path, kLimit), expected);
        // Bytes found the same are not read again: the new times are remembered with them.
        QCOMPARE(remembered.sameMetadata(diskStateOf(path)), expected == DiskChange::None);
        // The hash stays in every case. With None the bytes are the same; with Changed or Gone the
        // state still describes the old file, so a change is not forgotten by merely asking.
        QCOMPARE(remembered.hash, before.hash);
    }

    // Both targets hold the same bytes, so only where the link leads can tell them apart. The
    // first comparison shows that a link left alone is no change in itself.
    void linkThatLeadsElsewhereIsAChange()
    {
        QTemporaryDir dir;
        const QString first = dir.filePath(QStringLiteral("one.html"));
        const QString second = dir.filePath(QStringLiteral("two.html"));
        const QString link = dir.filePath(QStringLiteral("page.html"));
        QVERIFY(write(first, "same"));
        QVERIFY(write(second, "same"));
        QVERIFY(QFile::link(first, link));
        DiskState remembered = remember(link, "same");
        QCOMPARE(diskChangeSince(remembered, link, kLimit), DiskChange::None);
        // This removes the link and not the file it leads to.
        QVERIFY(QFile::remove(link));
        QVERIFY(QFile::link(second, link));
        QCOMPARE(diskChangeSince(remembered, link, kLimit), DiskChange::Changed);
    }

    void bytesBeyondTheLimitAreAChange()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("a.html"));
        QVERIFY(write(path, "12345678"));
        DiskState remembered = remember(path, "12345678");
        QVERIFY(touch(path));
        // The touch makes the metadata differ, and 8 bytes are over the limit of 4, so equality
        // cannot be shown and the answer is Changed. This call must come first: a None would store
        // the new times, and the contents would then not be looked at again.
        QCOMPARE(diskChangeSince(remembered, path, 4), DiskChange::Changed);
        QCOMPARE(diskChangeSince(remembered, path, kLimit), DiskChange::None);
    }

    void pageWithoutAFileSeesNoChange()
    {
        // A default state remembers no file. A missing path is then None and not Gone, as nothing
        // was there to lose.
        DiskState none;
        QCOMPARE(diskChangeSince(none, QStringLiteral("/nonexistent/a.html"), kLimit), DiskChange::None);
    }

    void namesOfOneFile_data()
    {
        QTest::addColumn<QString>("other");
        QTest::addColumn<bool>("same");
        QTest::newRow("the same name") << "a.html" << true;
        QTest::newRow("through ..") << "sub/../a.html" << true;
        QTest::newRow("a symbolic link") << "link.html" << true;
        // A hard link is a second name with its own path, so comparing resolved paths would not
        // find it equal; the file itself must be compared.
        QTest::newRow("a hard link") << "hard.html" << true;
        QTest::newRow("a copy") << "copy.html" << false;
        // One name exists and the other does not, so they cannot be the same file.
        QTest::newRow("missing, through ..") << "sub/../missing.html" << false;
    }

    void namesOfOneFile()
    {
        QFETCH(QString, other);
        QFETCH(bool, same);
        QTemporaryDir dir;
        QVERIFY(write(dir.filePath(QStringLiteral("a.html")), "a"));
        QVERIFY(write(dir.filePath(QStringLiteral("copy.html")), "a"));
        // The folder must exist, because the system resolves "sub/.." by going through it.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("a.html")), dir.filePath(QStringLiteral("link.html"))));
        QCOMPARE(::link(QFile::encodeName(dir.filePath(QStringLiteral("a.html"))).constData(),
                        QFile::encodeName(dir.filePath(QStringLiteral("hard.html"))).constData()),
                 0);
        QCOMPARE(sameFile(fileIdentity(dir.filePath(QStringLiteral("a.html"))), fileIdentity(dir.filePath(other))), same);
    }

    // Where no file is there yet, names are the same when they resolve to one place.
    void missingNamesCompareByPlace()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));
        // "alias" leads to "sub", so alias/new.html and sub/new.html are one place though neither
        // file exists. The new.html directly in the temporary folder shares only its last part
        // with them and must differ.
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("sub")), dir.filePath(QStringLiteral("alias"))));
        const FileIdentity missing = fileIdentity(dir.filePath(QStringLiteral("sub/new.html")));
        QVERIFY(!missing.exists);
        QVERIFY(sameFile(missing, fileIdentity(dir.filePath(QStringLiteral("alias/../sub/new.html")))));
        QVERIFY(sameFile(missing, fileIdentity(dir.filePath(QStringLiteral("alias/new.html")))));
        QVERIFY(!sameFile(missing, fileIdentity(dir.filePath(QStringLiteral("new.html")))));
    }
};

// Only files are used, so an application object without a GUI is enough.
QTEST_GUILESS_MAIN(TestDiskState)
#include "tst_disk_state.moc"
