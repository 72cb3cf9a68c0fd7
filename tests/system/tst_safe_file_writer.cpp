/*
 * Exercises writeFileSafely on real files, in some tests with one system call made to fail. A test
 * sets up Folders, notes the old state, calls the writer and then compares content, inode,
 * permissions and the names left behind. The inode tells the two ways of writing apart: a replaced
 * file gets a new one, while a file written in place keeps its inode, its owner and its other
 * names. A write in place sets the old bytes aside in the copies folder, which must be empty again
 * unless they could not be put back.
 */
#include "dead_process.h"
#include "failing_file_calls.h"
#include "system/file_checks.h"
#include "system/safe_file_writer.h"
#include "system/writer_temporaries.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {


using Call = FailingFileCalls::Call;

// The explicit length carries the array past the zero byte, where a plain C string would end. That
// byte, the one that is not UTF-8 and the CRLF line ends would expose any text conversion on the
// way.
const QByteArray oldBytes("<HTML>\r\n\xE8\0old page\r\n</HTML>\r\n", 28);
// 45 bytes repeated 300 times make 13500, far more than oldBytes. If the old text were put back
// over the new without shortening the file, the rest of the new text would show after it.
const QByteArray newBytes = QByteArray("<P>the new text, longer than the old one</P>\n").repeated(300);

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A file that cannot be opened reads as <missing>, so a comparison can tell it from an empty one.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Every name in a folder, hidden ones included.
QStringList entries(const QString &folder)
{
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    names.sort();
    return names;
}

// Every name in a folder as the bytes on disk, even those Qt cannot show.
QList<QByteArray> rawEntries(const QString &folder)
{
    QList<QByteArray> names;
    if (DIR *dir = ::opendir(QFile::encodeName(folder).constData())) {
        while (const dirent *entry = ::readdir(dir)) {
            // The name is copied here because the next readdir may overwrite the entry.
            const QByteArray name(entry->d_name);
            if (name != "." && name != "..")
                names.append(name);
        }
        ::closedir(dir);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Uses lstat, so a link is described itself and not what it points to. The struct starts zeroed,
// which is what a caller gets for a file that does not exist yet.
struct stat statOf(const QString &path)
{
    struct stat info {};
    ::lstat(QFile::encodeName(path).constData(), &info);
    return info;
}

// A page folder and, outside it, the folder where old bytes wait during a write in place.
struct Folders {
    // Has to stay the first member: the paths below are built from it, and members are initialised
    // in the order of their declaration. Its destructor removes the whole tree.
    QTemporaryDir root;
    QString site = root.filePath("site");
    QString copies = root.filePath("cache/copies");
    QString page = root.filePath("site/page.html");
    // Only the site folder is made here. The copies folder may not exist when a test looks into
    // it, and entries gives an empty list for a missing folder.
    Folders() { QDir(root.path()).mkpath("site"); }
    // The part of the path by which FailingFileCalls picks the calls to fail, with links resolved.
    // The final slash limits it to names inside the site, so work in the copies folder outside it
    // still succeeds.
    QByteArray sitePrefix() const { return QFile::encodeName(QFileInfo(site).canonicalFilePath()) + '/'; }
    WriteOptions keep() const { return {ReplaceMode::KeepFile, copies, false}; }
};

} // namespace

Q_DECLARE_METATYPE(FailingFileCalls::Call)
Q_DECLARE_METATYPE(ReplaceMode)

class TestSafeFileWriter : public QObject {
    Q_OBJECT
private slots:
    // A failure at any step, including one a file system reports only when the file is flushed
    // or closed, leaves the old file whole under every name, leaves no temporary file or copy
    // behind, and names the system's reason.
    void failureAtAnyStepKeepsTheOldFile_data()
    {
        QTest::addColumn<Call>("call");
        QTest::addColumn<int>("error");
        QTest::addColumn<bool>("hardLinked"); // written in place rather than replaced
        // Three calls in two ways of writing give six rows. The two rows after the loop belong to
        // one way each: a rename takes place only when the file is replaced, a shortening only
        // when it is written in place.
        for (bool linked : {false, true}) {
            const char *how = linked ? "in place, " : "replaced, ";
            QTest::addRow("%swrite fails", how) << Call::Write << ENOSPC << linked;
            QTest::addRow("%sflush fails", how) << Call::Fsync << EIO << linked;
            QTest::addRow("%sclose fails", how) << Call::Close << EDQUOT << linked;
        }
        QTest::newRow("replaced, rename fails") << Call::Rename << EXDEV << false;
        QTest::newRow("in place, shortening fails") << Call::Ftruncate << EIO << true;
    }

    void failureAtAnyStepKeepsTheOldFile()
    {
        QFETCH(Call, call);
        QFETCH(int, error);
        QFETCH(bool, hardLinked);
        Folders fx;
        QVERIFY(writeFile(fx.page, oldBytes));
        const QString other = fx.root.filePath("other-name.html");
        // With a second name the file cannot be replaced by a rename, which would move one name to
        // the new file and leave the other with the old text. The writer has to write in place
        // instead.
        if (hardLinked)
            QVERIFY(::link(QFile::encodeName(fx.page).constData(), QFile::encodeName(other).constData()) == 0);
        const QStringList before = entries(fx.site);

        FailingFileCalls calls(call, fx.sitePrefix(), error);
        const FileResult result = writeFileSafely(fx.page, newBytes, fx.keep(), calls);

        // One failure shows that the chosen step was reached, and also that later calls of the
        // same kind went through. Putting the old text back after a failed write depends on that.
        QCOMPARE(calls.failures(), 1);
        QVERIFY(!result.ok);
        QCOMPARE(result.failure, FileFailure::WriteFailed);
        // The errno given to FailingFileCalls has to arrive unchanged, and the message must hold
        // the system's text for it.
        QCOMPARE(result.error, error);
        QVERIFY2(result.reason.contains(systemReason(error)), qPrintable(result.reason));
        // Only a write in place has touched the old bytes, so only then does the message have to
        // say that they were put back.
        if (hardLinked)
            QVERIFY2(result.reason.contains("Il vecchio testo è stato rimesso al suo posto."), qPrintable(result.reason));
        QCOMPARE(readFile(fx.page), oldBytes);
        if (hardLinked)
            QCOMPARE(readFile(other), oldBytes);
        // Compared with the names from before the write, so a temporary file left in the folder
        // would show up here.
        QCOMPARE(entries(fx.site), before);
        QCOMPARE(entries(fx.copies), QStringList());
    }

    // When the old text cannot be put back either, its copy stays and the message says where.
    void oldTextThatCannotBePutBackIsKept()
    {
        Folders fx;
        QVERIFY(writeFile(fx.page, oldBytes));
        QVERIFY(::link(QFile::encodeName(fx.page).constData(), QFile::encodeName(fx.root.filePath("b")).constData()) == 0);
        // The 2 lets two writes fail: that of the new text and that which puts the old text back.
        // The copy lies outside the prefix, so it is still written whole.
        FailingFileCalls calls(Call::Write, fx.sitePrefix(), EIO, 2);
        const FileResult result = writeFileSafely(fx.page, newBytes, fx.keep(), calls);
        QVERIFY(!result.ok);
        const QStringList copies = entries(fx.copies);
        // Has to come before constFirst, which needs a list that is not empty.
        QCOMPARE(copies.size(), 1);
        const QString copy = QDir(fx.copies).filePath(copies.constFirst());
        QCOMPARE(readFile(copy), oldBytes);
        QVERIFY2(result.reason.contains(QDir::toNativeSeparators(copy)), qPrintable(result.reason));
    }

    void writesNewAndExistingFiles_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::addColumn<bool>("hardLinked");
        QTest::newRow("new file") << false << false;
        QTest::newRow("existing file") << true << false;
        QTest::newRow("file with two names") << true << true;
    }

    void writesNewAndExistingFiles()
    {
        QFETCH(bool, exists);
        QFETCH(bool, hardLinked);
        Folders fx;
        const QString other = fx.root.filePath("other-name.html");
        if (exists)
            QVERIFY(writeFile(fx.page, oldBytes));
        if (hardLinked)
            QVERIFY(::link(QFile::encodeName(fx.page).constData(), QFile::encodeName(other).constData()) == 0);
        // All zeros when the page does not exist; it is read only in the hard-linked case below.
        const struct stat before = statOf(fx.page);

        const FileResult result = writeFileSafely(fx.page, newBytes, fx.keep());
        QVERIFY2(result.ok, qPrintable(result.reason));
        QCOMPARE(readFile(fx.page), newBytes);
        QCOMPARE(entries(fx.site), QStringList("page.html"));
        QCOMPARE(entries(fx.copies), QStringList());
        if (hardLinked) {
            QCOMPARE(readFile(other), newBytes);
            // The same inode with two links shows that the text went into the old file, which is
            // why the other name reads the new text too.
            QCOMPARE(statOf(fx.page).st_ino, before.st_ino);
            QCOMPARE(statOf(fx.page).st_nlink, nlink_t(2));
        }
        if (!exists) {
            // The mask can only be read by setting another, so it is set to 0 and put back at
            // once. With a mask of 022 a new file is expected to have 0666 & ~022 = 0644.
            const mode_t mask = ::umask(0);
            ::umask(mask);
            QCOMPARE(statOf(fx.page).st_mode & 07777, mode_t(0666 & ~mask));
        }
    }

    // The new file has the old one's permissions, and its owner and group where they differ from
    // the writer's (root can give them; others keep the mode and their own group).
    void keepsOwnerGroupAndPermissions_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("otherOwner");
        QTest::newRow("0640") << 0640 << false;
        // The leading 2 is the set-group bit. The comparison masks with 07777 because 0777 would
        // drop that bit unnoticed.
        QTest::newRow("0604 with the set-group bit") << 02604 << false;
        QTest::newRow("another user's 0664 file") << 0664 << true;
        QTest::newRow("another user's read-only file, written by root") << 0444 << true;
    }

    void keepsOwnerGroupAndPermissions()
    {
        QFETCH(int, mode);
        QFETCH(bool, otherOwner);
        if (otherOwner && ::geteuid() != 0)
            QSKIP("only root can give a file to another user");
        Folders fx;
        QVERIFY(writeFile(fx.page, oldBytes));
        const QByteArray name = QFile::encodeName(fx.page);
        if (otherOwner)
            QVERIFY(::chown(name.constData(), 4321, 4322) == 0);
        // Comes after chown, because a change of owner can clear the set-group bit.
        QVERIFY(::chmod(name.constData(), mode_t(mode)) == 0);
        // Read back instead of being taken from the table, since the system may refuse the
        // set-group bit to a user outside the file's group. What counts is that the write changes
        // nothing.
        const struct stat before = statOf(fx.page);

        const FileResult result = writeFileSafely(fx.page, newBytes, fx.keep());
        QVERIFY2(result.ok, qPrintable(result.reason));
        const struct stat after = statOf(fx.page);
        QCOMPARE(readFile(fx.page), newBytes);
        QCOMPARE(after.st_mode & 07777, before.st_mode & 07777);
        QCOMPARE(after.st_uid, before.st_uid);
        QCOMPARE(after.st_gid, before.st_gid);
    }

    // A file whose owner a new copy cannot take (another user's file the writer may write) is
    // written in place: same file, same owner, new text.
    void ownerThatCannotBeGivenMeansWritingInPlace()
    {
        Folders fx;
        QVERIFY(writeFile(fx.page, oldBytes));
        const QByteArray name = QFile::encodeName(fx.page);
        if (::geteuid() == 0)
            QVERIFY(::chown(name.constData(), 4321, 4322) == 0);
        else
            QSKIP("needs a file of another owner");
        const struct stat before = statOf(fx.page);
        // The file really belongs to someone else, but root could give a new copy the same owner.
        // The refusal an ordinary user would meet is therefore made here with EPERM.
        FailingFileCalls calls(Call::Fchown, fx.sitePrefix(), EPERM);
        const FileResult result = writeFileSafely(fx.page, newBytes, fx.keep(), calls);
        QVERIFY2(result.ok, qPrintable(result.reason));
        QCOMPARE(calls.failures(), 1);
        QCOMPARE(readFile(fx.page), newBytes);
        // The inode is unchanged, so after the refusal the writer gave up the new copy and wrote
        // into the old file.
        QCOMPARE(statOf(fx.page).st_ino, before.st_ino);
        QCOMPARE(statOf(fx.page).st_uid, uid_t(4321));
        QCOMPARE(entries(fx.site), QStringList("page.html"));
        QCOMPARE(entries(fx.copies), QStringList());
    }

    // The new copy takes the old file's extended attributes (and so its access lists) before it
    // replaces it; a copy that cannot take one means writing in place, which keeps them all; a
    // file system without them is no failure.
    void keepsExtendedAttributes_data()
    {
        QTest::addColumn<Call>("failing");
        QTest::addColumn<int>("error");
        QTest::addColumn<bool>("inPlace");
        QTest::addColumn<bool>("kept");
        QTest::newRow("copied to the new file") << Call::None << 0 << false << true;
        QTest::newRow("one refused: written in place") << Call::Fsetxattr << EPERM << true << true;
        // When the system says that it cannot list attributes, the file is still replaced and the
        // write succeeds. The new file then has none, although the old one really had two.
        QTest::newRow("no support in the file system") << Call::Listxattr << ENOTSUP << false << false;
    }

    void keepsExtendedAttributes()
    {
        QFETCH(Call, failing);
        QFETCH(int, error);
        QFETCH(bool, inPlace);
        QFETCH(bool, kept);
        Folders fx;
        QVERIFY(writeFile(fx.page, oldBytes));
        const QByteArray name = QFile::encodeName(fx.page);
        // The length of 4 is given because the value holds a zero byte. Copying it as a C string
        // would keep only the first letter.
        const QByteArray binary("a\0b\xff", 4);
        // The 6 is the length of the value without its final zero. Where the file system refuses
        // user attributes there is nothing to compare, so the test is skipped.
        if (::setxattr(name.constData(), "user.zelto.text", "valore", 6, 0) != 0)
            QSKIP(qPrintable(QStringLiteral("the test folder's file system keeps no user attributes: %1").arg(systemReason(errno))));
        QCOMPARE(::setxattr(name.constData(), "user.zelto.binary", binary.constData(), size_t(binary.size()), 0), 0);
        const struct stat before = statOf(fx.page);

        // The listing is made on the old file, so that failure is aimed at the page's own name.
        // The other calls are matched by folder, which takes in a temporary file whose name the
        // test cannot know beforehand.
        FailingFileCalls calls(failing, failing == Call::Listxattr ? name : fx.sitePrefix(), error);
        const FileResult result = writeFileSafely(fx.page, newBytes, fx.keep(), calls);
        QVERIFY2(result.ok, qPrintable(result.reason));
        QCOMPARE(calls.failures(), failing == Call::None ? 0 : 1);
        QCOMPARE(readFile(fx.page), newBytes);
        QCOMPARE(statOf(fx.page).st_ino == before.st_ino, inPlace);
        const auto attribute = [&name](const char *key) {
            QByteArray value(64, '\0');
            const ssize_t size = ::getxattr(name.constData(), key, value.data(), size_t(value.size()));
            return size < 0 ? QByteArray("<none>") : value.left(size);
        };
        QCOMPARE(attribute("user.zelto.text"), kept ? QByteArray("valore") : QByteArray("<none>"));
        QCOMPARE(attribute("user.zelto.binary"), kept ? binary : QByteArray("<none>"));
        QCOMPARE(entries(fx.site), QStringList("page.html"));
    }

    // The folder is writable, so a rename could put a new file over this one whatever its own mode
    // says. The writer has to respect the file's mode: it fails and leaves both the text and 0444
    // as they were.
    void readOnlyFileIsNotReplaced()
    {
        if (::geteuid() == 0)
            QSKIP("root may write any file");
        Folders fx;
        QVERIFY(writeFile(fx.page, oldBytes));
        QVERIFY(::chmod(QFile::encodeName(fx.page).constData(), 0444) == 0);
        const FileResult result = writeFileSafely(fx.page, newBytes, fx.keep());
        QVERIFY(!result.ok);
        QCOMPARE(readFile(fx.page), oldBytes);
        QCOMPARE(statOf(fx.page).st_mode & 07777, mode_t(0444));
    }

    // A folder that takes no new file (another account's shared folder) holding a file the user
    // may write: the file is written in place. A new file there fails, naming the real cause.
    void folderWithoutNewFiles_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::newRow("existing writable file") << true;
        QTest::newRow("new file") << false;
    }

    void folderWithoutNewFiles()
    {
        QFETCH(bool, exists);
        Folders fx;
        if (exists)
            QVERIFY(writeFile(fx.page, oldBytes));
        const struct stat before = statOf(fx.page);
        // Makes the first open under the site fail, as it would in a folder that takes no new
        // file. Later opens go through, so an existing page can still be opened and written in
        // place.
        FailingFileCalls calls(Call::Open, fx.sitePrefix(), EACCES);
        const FileResult result = writeFileSafely(fx.page, newBytes, fx.keep(), calls);
        QCOMPARE(calls.failures(), 1);
        if (exists) {
            QVERIFY2(result.ok, qPrintable(result.reason));
            QCOMPARE(readFile(fx.page), newBytes);
            QCOMPARE(statOf(fx.page).st_ino, before.st_ino);
            QCOMPARE(entries(fx.copies), QStringList());
        } else {
            QVERIFY(!result.ok);
            // The message has to name the folder, because the folder and not the page refused the
            // new file.
            QVERIFY2(result.reason.contains(QDir::toNativeSeparators(QFileInfo(fx.site).canonicalFilePath())),
                     qPrintable(result.reason));
            QVERIFY2(result.reason.contains(systemReason(EACCES)), qPrintable(result.reason));
            QCOMPARE(entries(fx.site), QStringList());
        }
    }

    // The same with a real read-only folder, for a user who is not root.
    void realReadOnlyFolderWithAWritableFile()
    {
        if (::geteuid() == 0)
            QSKIP("root writes into read-only folders");
        Folders fx;
        QVERIFY(writeFile(fx.page, oldBytes));
        // The folder can be listed and entered but takes no new name, while the page in it keeps
        // its own write permission.
        QVERIFY(QFile::setPermissions(fx.site, QFile::ReadOwner | QFile::ExeOwner));
        const FileResult result = writeFileSafely(fx.page, newBytes, fx.keep());
        // Given back before the checks, because a failed check leaves the test at once and the
        // temporary folder could then not be removed.
        QFile::setPermissions(fx.site, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY2(result.ok, qPrintable(result.reason));
        QCOMPARE(readFile(fx.page), newBytes);
    }

    // Pipes and devices are never replaced, neither named directly nor through a link.
    void specialFilesAreLeftAsTheyAre_data()
    {
        QTest::addColumn<QString>("special"); // "fifo", or the device a link points to
        QTest::addColumn<bool>("throughLink");
        QTest::addColumn<ReplaceMode>("mode");
        QTest::newRow("named pipe") << "fifo" << false << ReplaceMode::KeepFile;
        QTest::newRow("link to a named pipe") << "fifo" << true << ReplaceMode::KeepFile;
        QTest::newRow("link to /dev/null") << "/dev/null" << true << ReplaceMode::KeepFile;
        // A fresh file replaces whatever ordinary file or link has the name, but a pipe is refused
        // in this mode as well.
        QTest::newRow("named pipe as the preview") << "fifo" << false << ReplaceMode::FreshFile;
    }

    void specialFilesAreLeftAsTheyAre()
    {
        QFETCH(QString, special);
        QFETCH(bool, throughLink);
        QFETCH(ReplaceMode, mode);
        Folders fx;
        QString target = special;
        if (special == QLatin1String("fifo")) {
            target = fx.root.filePath("fifo");
            QVERIFY(::mkfifo(QFile::encodeName(target).constData(), 0644) == 0);
        }
        // path is what the writer is given, target is what has to survive. They differ only when a
        // link stands between them, and the message must name the target in both cases.
        const QString path = throughLink ? fx.page : target;
        if (throughLink)
            QVERIFY(QFile::link(target, fx.page));
        const struct stat before = statOf(target);

        const FileResult result = writeFileSafely(path, newBytes, {mode, fx.copies, false});
        QVERIFY(!result.ok);
        QCOMPARE(result.failure, FileFailure::NotRegular);
        QVERIFY2(result.reason.contains(QDir::toNativeSeparators(target)), qPrintable(result.reason));
        const struct stat after = statOf(target);
        // st_mode also holds the file type, so a pipe turned into a regular file would show here
        // even with the same permissions. st_rdev does the same for the device number.
        QCOMPARE(after.st_mode, before.st_mode);
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(after.st_rdev, before.st_rdev);
        if (throughLink)
            QVERIFY(QFileInfo(fx.page).isSymLink());
    }

    // A fresh file replaces a link of its name, never the file the link points to.
    void freshFileReplacesALinkNotItsTarget()
    {
        Folders fx;
        const QString victim = fx.root.filePath("victim.html");
        QVERIFY(writeFile(victim, oldBytes));
        // 0600 differs from the 0644 that a mask of 022 gives, so the last check shows that the
        // new file does not take its mode from the link's target.
        QVERIFY(::chmod(QFile::encodeName(victim).constData(), 0600) == 0);
        const QString preview = fx.root.filePath("site/$temp.htm");
        QVERIFY(QFile::link(victim, preview));

        const FileResult result = writeFileSafely(preview, newBytes, {ReplaceMode::FreshFile, QString(), false});
        QVERIFY2(result.ok, qPrintable(result.reason));
        QCOMPARE(readFile(victim), oldBytes);
        QVERIFY(!QFileInfo(preview).isSymLink());
        QCOMPARE(readFile(preview), newBytes);
        QCOMPARE(entries(fx.site), QStringList("$temp.htm"));
        const mode_t mask = ::umask(0);
        ::umask(mask);
        QCOMPARE(statOf(preview).st_mode & 07777, mode_t(0666 & ~mask));
    }

    // A name whose bytes are not UTF-8 reaches the program with U+FFFD in their place: writing
    // under it would make a different file, so it is refused and nothing is written.
    void nameThatIsNotTextIsRefused()
    {
        Folders fx;
        // The byte E9 followed by the letter n is no valid UTF-8, so decodeName puts U+FFFD in its
        // place. The system calls take the raw bytes, which a QString could not carry.
        const QByteArray raw = QFile::encodeName(fx.site) + "/lat\xE9n.html";
        const int fd = ::open(raw.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        QVERIFY(fd >= 0);
        QVERIFY(::write(fd, oldBytes.constData(), size_t(oldBytes.size())) == oldBytes.size());
        ::close(fd);
        const QString decoded = QFile::decodeName(raw);
        QVERIFY(decoded.contains(QChar::ReplacementCharacter));

        const FileResult result = writeFileSafely(decoded, newBytes, fx.keep());
        QVERIFY(!result.ok);
        QCOMPARE(result.failure, FileFailure::BadName);
        // The decoded name encodes to other bytes than those on disk. No file may have appeared
        // under it, and the real one must still be the only entry.
        QVERIFY(!QFile::exists(decoded));
        QCOMPARE(::access(raw.constData(), F_OK), 0);
        QCOMPARE(rawEntries(fx.site), QList<QByteArray>({"lat\xE9n.html"}));
        QCOMPARE(readFile(decoded), QByteArray("<missing>"));
        QCOMPARE(::unlink(raw.constData()), 0); // Qt cannot list the name, so cannot remove it

        // A name that really holds U+FFFD is an ordinary name.
        const QString real = fx.root.filePath(QStringLiteral("real\uFFFD.html"));
        // Here the character is stored as its own UTF-8 bytes, so the name leads back to the same
        // file. The character alone is therefore no reason to refuse.
        QVERIFY(writeFile(real, oldBytes));
        const FileResult ordinary = writeFileSafely(real, newBytes, fx.keep());
        QVERIFY2(ordinary.ok, qPrintable(ordinary.reason));
        QCOMPARE(readFile(real), newBytes);
    }

    // A save cut off by a crash leaves its temporary file; the next save into that folder
    // removes it, and nothing else: not a live program's, not a look-alike, not through a link.
    void temporariesOfDeadProgramsGoAtTheNextSave()
    {
        Folders fx;
        QVERIFY(writeFile(fx.page, oldBytes));
        const QString outside = fx.root.filePath("outside.html");
        QVERIFY(writeFile(outside, oldBytes));
        // The last argument is the process number that goes into the name, and it decides whether
        // the file may be removed. This one belongs to a process that has ended.
        const QByteArray stale = writerTemporaryName("big.html", 7, deadProcess());
        // The parent of the test is running but is not the process that saves, so a rule that
        // spared only the writer's own files would fail here.
        const QByteArray live = writerTemporaryName("big.html", 8, ::getppid());
        // This name also carries a dead process, but it will be a link to a file outside the
        // folder. Both the link and that file have to stay.
        const QByteArray linked = writerTemporaryName("other.html", 9, deadProcess());
        const QStringList kept{".big.html.abc123.tmp", QString::fromLatin1(live), QString::fromLatin1(linked)};
        QVERIFY(writeFile(fx.site + '/' + stale, newBytes));
        QVERIFY(writeFile(fx.site + '/' + live, newBytes));
        QVERIFY(writeFile(fx.site + "/.big.html.abc123.tmp", newBytes));
        QVERIFY(QFile::link(outside, fx.site + '/' + linked));

        const FileResult result = writeFileSafely(fx.page, newBytes, fx.keep());
        QVERIFY2(result.ok, qPrintable(result.reason));
        // entries returns sorted names, so the expected list is in that order too: the hidden
        // names start with a dot and come before page.html.
        QCOMPARE(entries(fx.site), QStringList(kept + QStringList{"page.html"}));
        QCOMPARE(readFile(outside), oldBytes);
    }

    void temporaryNamesAreRecognised_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<bool>("ours");
        QTest::newRow("ours") << writerTemporaryName("p.html", 123, 4567) << true;
        // 300 bytes are more than a file name may have, so the page's name has to be shortened,
        // and the result must still be recognised.
        QTest::newRow("ours, for a long name") << writerTemporaryName(QByteArray(300, 'n'), 1, 2) << true;
        QTest::newRow("the writer's older form") << QByteArray(".p.html.abc.tmp") << false;
        // Text added after .zelto- changes the part that tells machines apart. A process number
        // means nothing on another machine, so such a file must not count as ours.
        QTest::newRow("another machine's")
            << QByteArray(writerTemporaryName("p.html", 1, 2)).replace(".zelto-", ".zelto-elsewhere") << false;
        // With 1 and 2 as arguments, -2- holds the process number. Without its digit there is no
        // process to ask about.
        QTest::newRow("no process") << QByteArray(writerTemporaryName("p.html", 1, 2)).replace("-2-", "--") << false;
        // mid(1) drops the leading dot and leaves the rest as it was.
        QTest::newRow("not hidden") << writerTemporaryName("p.html", 1, 2).mid(1) << false;
        QTest::newRow("a page") << QByteArray("p.html") << false;
    }
    void temporaryNamesAreRecognised()
    {
        QFETCH(QByteArray, name);
        QFETCH(bool, ours);
        // 255 bytes is the usual limit for one name on Linux file systems; the row with 300
        // letters is the one that tests it.
        QVERIFY(name.size() <= 255);
        pid_t process = 0;
        QCOMPARE(isWriterTemporaryName(name, &process), ours);
        // Zero or a negative number would not stand for a single process, so a recognised name has
        // to give a positive one.
        if (ours)
            QVERIFY(process > 0);
    }
};

QTEST_GUILESS_MAIN(TestSafeFileWriter)
#include "tst_safe_file_writer.moc"
