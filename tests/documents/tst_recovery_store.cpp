/*
 * Checks the store that keeps copies of open pages for recovery after a program has been killed. A
 * store opens a folder for its own run, with a lock file beside it, and removes both at an orderly
 * end. Folders whose run is dead can be claimed; their pages are then adopted or discarded, and
 * the claim is released. The tests play several programs with several stores on one root, and
 * build dead runs by hand. Opening comes before claiming, and releasing comes after the choices.
 */
#include "documents/recovery_store.h"

#include <QDir>
#include <QFile>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// The number of a process that has ended.
pid_t deadProcess()
{
    // The child leaves through _exit, so it runs none of the exit handlers inherited from the test
    // program. The parent then waits for it, because an ended child that was not waited for still
    // occupies its process number and could pass for a running one.
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The time is fixed but for the minute, which lets a test set the order of age. Equal arguments
// are expected to give equal bytes, which the adoption test relies on.
QByteArray recoveryBytes(const QString &pagePath, const QByteArray &text, int minute = 0)
{
    return buildRecoveryFile({pagePath, QDateTime(QDate(2026, 12, 1), QTime(10, minute), Qt::UTC), PageFormat{}, text});
}

// A folder as a run leaves it when it is killed: its pages, and the lock of a process that is gone.
QString leaveDeadRun(const QString &root, const QString &name, const QList<QByteArray> &pages)
{
    const QString folder = QDir(root).filePath(name);
    QDir().mkpath(folder);
    // The lock lies beside the folder, as "run-a.lock" next to "run-a", and not inside it. It
    // holds a process number, a program name and the host name on separate lines; the number means
    // something only on the machine that gave it.
    writeFile(folder + QStringLiteral(".lock"), QByteArray::number(deadProcess()) + "\nzelto\n"
                                                    + QSysInfo::machineHostName().toUtf8() + "\n");
    // Page files count from 1, so the first entry of the list becomes "page-1.zrec".
    for (int k = 0; k < pages.size(); ++k)
        writeFile(QDir(folder).filePath(QStringLiteral("page-%1.zrec").arg(k + 1)), pages.at(k));
    return folder;
}

// Keeps the order of the list, which is what the callers compare. A page that was never saved
// shows up as an empty string.
QStringList pathsOf(const QList<LeftOverPage> &pages)
{
    QStringList paths;
    for (const LeftOverPage &page : pages)
        paths.append(page.record.pagePath);
    return paths;
}

} // namespace

class TestRecoveryStore : public QObject {
    Q_OBJECT
private slots:
    void aRunningProgramHoldsItsFolder()
    {
        QTemporaryDir root;
        RecoveryStore first(root.path());
        QVERIFY(first.open().ok);
        QVERIFY(QFileInfo(first.folder()).isDir());
        QVERIFY(QFileInfo::exists(first.folder() + QStringLiteral(".lock")));
        QVERIFY(writeFile(first.pageFile(1), recoveryBytes(QStringLiteral("/a.html"), "a")));
        // The page file lies directly in the run's folder, not in a folder below it.
        QCOMPARE(QFileInfo(first.pageFile(1)).dir().absolutePath(), QFileInfo(first.folder()).absoluteFilePath());

        RecoveryStore second(root.path());
        QVERIFY(second.open().ok);
        QVERIFY(second.folder() != first.folder());
        // Neither store may claim the other's folder while its lock is held, nor may it offer its
        // own pages as left over.
        QVERIFY(second.claimLeftOvers().isEmpty());
        QVERIFY(first.claimLeftOvers().isEmpty());
        // Releasing without having claimed anything must not touch the folder of the other running
        // store.
        second.releaseLeftOvers();
        QVERIFY(QFileInfo::exists(first.pageFile(1)));
    }

    // Others on the machine may not read the copies, even of pages whose files they may read.
    void theFolderIsTheUsersAlone()
    {
        QTemporaryDir home;
        // None of the folders below the temporary one exist yet, so open() has to create the whole
        // chain.
        const QString root = home.filePath(QStringLiteral("share/zelto/recovery"));
        RecoveryStore store(root);
        QVERIFY(store.open().ok);
        const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup
                                                | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                                | QFileDevice::WriteOther | QFileDevice::ExeOther;
        // Masking with the group and other bits leaves just the rights of strangers, and the
        // result must be empty. The owner's rights are checked apart, since a folder closed to
        // everyone would pass this line.
        QCOMPARE(QFile::permissions(root) & others, QFileDevice::Permissions());
        QVERIFY(QFile::permissions(root) & QFileDevice::WriteOwner);
    }

    void anOrderlyEndRemovesTheRunsFolder()
    {
        QTemporaryDir root;
        QString folder;
        {
            // The inner block ends the store's life, and its destructor does the clean-up checked
            // below. The page file written here has to go along with the folder.
            RecoveryStore store(root.path());
            QVERIFY(store.open().ok);
            folder = store.folder();
            QVERIFY(writeFile(store.pageFile(3), recoveryBytes(QString(), "x")));
        }
        QVERIFY(!QFileInfo::exists(folder));
        QVERIFY(!QFileInfo::exists(folder + QStringLiteral(".lock")));
    }

    void pagesOfADeadRunAreOfferedOldestFirst()
    {
        QTemporaryDir root;
        // The times are 10:30 and 10:10 in the first folder and 10:20 in the second. The expected
        // order 10, 20, 30 runs across the folders and against the numbering of the page files, so
        // neither can stand in for the time.
        leaveDeadRun(root.path(), QStringLiteral("run-a"),
                     {recoveryBytes(QStringLiteral("/later.html"), "2", 30), recoveryBytes(QString(), "1", 10)});
        leaveDeadRun(root.path(), QStringLiteral("run-b"), {recoveryBytes(QStringLiteral("/b.html"), "3", 20)});
        RecoveryStore store(root.path());
        QVERIFY(store.open().ok);
        const QList<LeftOverPage> pages = store.claimLeftOvers();
        QCOMPARE(pathsOf(pages), (QStringList{QString(), QStringLiteral("/b.html"), QStringLiteral("/later.html")}));
        QCOMPARE(pages.at(1).record.fileBytes, QByteArray("3"));
    }

    void aClaimedRunIsNotOfferedTwice()
    {
        QTemporaryDir root;
        leaveDeadRun(root.path(), QStringLiteral("run-dead"), {recoveryBytes(QStringLiteral("/p.html"), "p")});
        RecoveryStore first(root.path());
        RecoveryStore second(root.path());
        // Both stores are open before the claim, so the second one is refused because of the first
        // one's hold and not because it started late.
        QVERIFY(first.open().ok && second.open().ok);
        QCOMPARE(first.claimLeftOvers().size(), 1);
        QVERIFY(second.claimLeftOvers().isEmpty());
        // Let go without a choice ("Più tardi"): the page is offered at a later start.
        first.releaseLeftOvers();
        QCOMPARE(second.claimLeftOvers().size(), 1);
    }

    void aFolderWithoutALockIsLeftOver()
    {
        QTemporaryDir root;
        const QString folder = QDir(root.path()).filePath(QStringLiteral("run-x"));
        QDir().mkpath(folder);
        // No lock file is written for this folder. A missing lock has to count like that of a dead
        // process, or the page would never be offered.
        QVERIFY(writeFile(folder + QStringLiteral("/page-1.zrec"), recoveryBytes(QString(), "q")));
        RecoveryStore store(root.path());
        QVERIFY(store.open().ok);
        QCOMPARE(store.claimLeftOvers().size(), 1);
    }

    void choicesEmptyTheFolderAndOnlyThenItGoes()
    {
        QTemporaryDir root;
        // Minutes 1 and 2 fix the order, so pages.at(0) is the one to keep and pages.at(1) the one
        // to drop.
        const QString folder = leaveDeadRun(root.path(), QStringLiteral("run-dead"),
                                            {recoveryBytes(QStringLiteral("/keep.html"), "k", 1),
                                             recoveryBytes(QStringLiteral("/drop.html"), "d", 2)});
        // The remains of a write cut off by the kill.
        QVERIFY(writeFile(folder + QStringLiteral("/.page-3.zrec.Ab12.tmp"), "half"));
        RecoveryStore store(root.path());
        QVERIFY(store.open().ok);
        const QList<LeftOverPage> pages = store.claimLeftOvers();
        QCOMPARE(pages.size(), 2);

        // Adopting moves the copy into this run's folder under the number given, here from
        // "page-1.zrec" to number 7, with its bytes unchanged. The other page of the dead run
        // stays where it was.
        QVERIFY(store.adopt(pages.at(0), 7).ok);
        QFile adopted(store.pageFile(7));
        QVERIFY(adopted.open(QIODevice::ReadOnly));
        QCOMPARE(adopted.readAll(), recoveryBytes(QStringLiteral("/keep.html"), "k", 1));
        QVERIFY(!QFileInfo::exists(pages.at(0).file));
        QVERIFY(QFileInfo::exists(pages.at(1).file));
        QVERIFY(store.discard(pages.at(1)));
        // Both pages are dealt with, so the release removes the folder and its lock. The cut-off
        // temporary file was not offered as a page and does not hold the folder back.
        store.releaseLeftOvers();
        QVERIFY(!QFileInfo::exists(folder));
        QVERIFY(!QFileInfo::exists(folder + QStringLiteral(".lock")));
    }

    void damagedFilesAreNeitherOfferedNorDeleted()
    {
        QTemporaryDir root;
        const QByteArray whole = recoveryBytes(QStringLiteral("/p.html"), "page");
        // Two bytes are missing at the end, as after a write that was cut short.
        const QString folder = leaveDeadRun(root.path(), QStringLiteral("run-dead"), {whole.left(whole.size() - 2)});
        RecoveryStore store(root.path());
        QVERIFY(store.open().ok);
        QVERIFY(store.claimLeftOvers().isEmpty());
        store.releaseLeftOvers();
        // The file could not be offered, so the user has made no choice about it, and the release
        // has to leave it in place.
        QVERIFY(QFileInfo::exists(folder + QStringLiteral("/page-1.zrec")));
    }

    void aFolderThatCannotBeMadeIsReported()
    {
        QTemporaryDir dir;
        // A plain file stands where a parent folder is needed, so the creation fails whatever
        // rights the user has.
        QVERIFY(writeFile(dir.filePath(QStringLiteral("state")), "a file, not a folder"));
        RecoveryStore store(dir.filePath(QStringLiteral("state/recovery")));
        const FileResult opened = store.open();
        QVERIFY(!opened.ok);
        QVERIFY(opened.reason.contains(QStringLiteral("state/recovery")));
        // Claiming after a failed open is allowed and gives an empty list.
        QVERIFY(store.claimLeftOvers().isEmpty());
    }
};

// The store is used here without any application object.
QTEST_APPLESS_MAIN(TestRecoveryStore)
#include "tst_recovery_store.moc"
