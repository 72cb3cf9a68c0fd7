/*
 * Runs RecoveryStore against real files in temporary folders and checks what becomes of the copies
 * of unsaved pages. leaveDeadRun() plants what a killed program leaves behind. A store then goes
 * through open(), claimLeftOvers(), a choice for each page (readPage(), adopt() or discard()) and
 * releaseLeftOvers(). Two stores over one root stand for two programs running at once. The link
 * and pipe tests compare snapshots taken before and after, so that a change to a stranger's files
 * shows up.
 */
#include "dead_process.h"
#include "recovery/recovery_store.h"

#include "documents/page_file.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {


// WriteOnly empties a file that is already there. The bytes reach the file at the latest when
// `file` is destroyed on return, so a store that looks afterwards sees them whole. A short write
// gives false.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The day and hour are fixed and only the minute varies, so equal arguments give equal bytes,
// which lets a test rebuild a copy to compare it. The minute also decides which copy is older. An
// empty `pagePath` stands for an untitled page.
QByteArray recoveryBytes(const QString &pagePath, const QByteArray &text, int minute = 0)
{
    return buildRecoveryFile({pagePath, QDateTime(QDate(2026, 12, 1), QTime(10, minute), Qt::UTC), PageFormat{}, text});
}

// A folder as a run leaves it when it is killed: its pages, and the lock of a process that is gone.
QString leaveDeadRun(const QString &root, const QString &name, const QList<QByteArray> &pages)
{
    const QString folder = QDir(root).filePath(name);
    QDir().mkpath(folder);
    // The lock stands beside the folder, not in it: "run-a" has "run-a.lock". It names this
    // machine, because a process number can only be checked on the machine where the process ran.
    writeFile(folder + QStringLiteral(".lock"), QByteArray::number(deadProcess()) + "\nzelto\n"
                                                    + QSysInfo::machineHostName().toUtf8() + "\n");
    // Files are numbered from 1 in list order, whatever time each copy carries, so a test can make
    // file order and age disagree.
    for (int k = 0; k < pages.size(); ++k)
        writeFile(QDir(folder).filePath(QStringLiteral("page-%1.zrec").arg(k + 1)), pages.at(k));
    return folder;
}

// What a folder holds, seen without following links: each entry's name, kind, mode and content
// (or link target), the folder's own mode first.
QStringList snapshot(const QString &folder)
{
    QStringList lines{QString::number(QFileInfo(folder).permissions(), 8)};
    // Without the FollowSymlinks flag the iterator lists a linked folder but does not go into it.
    // Hidden and System bring in dot files, pipes and broken links, which would otherwise be
    // missed.
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        QString line = QDir(folder).relativeFilePath(info.filePath()) + ' ' + QString::number(info.permissions(), 16);
        // This has to come before isFile(), which looks through a link and would hash the file it
        // leads to.
        if (info.isSymLink())
            line += QStringLiteral(" -> ") + info.symLinkTarget();
        else if (info.isFile()) {
            // Only regular files get this far. A pipe is listed by name and mode alone, since
            // opening one for reading would wait for a writer.
            QFile file(info.filePath());
            file.open(QIODevice::ReadOnly);
            line += ' ' + QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1).toHex();
        }
        lines.append(line);
    }
    // The iterator promises no order, so two snapshots of an unchanged folder are comparable only
    // once sorted.
    lines.sort();
    return lines;
}

// Linux gives ru_maxrss in kilobytes. It is a high-water mark that does not fall when memory is
// freed, so a passing large read still shows in the difference between two calls.
qint64 peakMemoryKb()
{
    struct rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Keeps the order of `pages`, so one comparison checks both which pages were offered and in what
// order. Untitled pages give an empty string.
QStringList pathsOf(const QList<LeftOverPage> &pages)
{
    QStringList paths;
    for (const LeftOverPage &page : pages)
        paths.append(page.record.pagePath);
    return paths;
}

} // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data is not a test itself:
// it fills the table for the slot of the same name, which then runs once per row.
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
        QCOMPARE(QFileInfo(first.pageFile(1)).dir().absolutePath(), QFileInfo(first.folder()).absoluteFilePath());

        // The first store is still alive here, so its lock is held and the second must take a
        // folder of its own.
        RecoveryStore second(root.path());
        QVERIFY(second.open().ok);
        QVERIFY(second.folder() != first.folder());
        QVERIFY(second.claimLeftOvers().isEmpty());
        QVERIFY(first.claimLeftOvers().isEmpty());
        // The second store claimed nothing, so letting go must leave the running store's page in
        // place.
        second.releaseLeftOvers();
        QVERIFY(QFileInfo::exists(first.pageFile(1)));
    }

    // Others on the machine may not read the copies, even of pages whose files they may read.
    void theFolderIsTheUsersAlone()
    {
        QTemporaryDir home;
        // None of these nested folders exists yet, so open() has to make them, and the permissions
        // checked below are the ones it chose.
        const QString root = home.filePath(QStringLiteral("share/zelto/recovery"));
        RecoveryStore store(root);
        QVERIFY(store.open().ok);
        const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup
                                                | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                                | QFileDevice::WriteOther | QFileDevice::ExeOther;
        QCOMPARE(QFile::permissions(root) & others, QFileDevice::Permissions());
        QVERIFY(QFile::permissions(root) & QFileDevice::WriteOwner);
    }

    void anOrderlyEndRemovesTheRunsFolder()
    {
        QTemporaryDir root;
        QString folder;
        {
            // The inner block ends the store's life before the checks, as its destructor does the
            // cleaning up. The page written here shows that a folder still holding copies goes
            // too.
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
        // File order and age disagree on purpose: in run-a, page-1 is from 10:30 and page-2 from
        // 10:10, while run-b has one from 10:20. The expected order, untitled, /b.html,
        // /later.html, therefore comes from the times in the copies and is merged across both
        // runs.
        leaveDeadRun(root.path(), QStringLiteral("run-a"),
                     {recoveryBytes(QStringLiteral("/later.html"), "2", 30), recoveryBytes(QString(), "1", 10)});
        leaveDeadRun(root.path(), QStringLiteral("run-b"), {recoveryBytes(QStringLiteral("/b.html"), "3", 20)});
        RecoveryStore store(root.path());
        QVERIFY(store.open().ok);
        const QList<LeftOverPage> pages = store.claimLeftOvers();
        QCOMPARE(pathsOf(pages), (QStringList{QString(), QStringLiteral("/b.html"), QStringLiteral("/later.html")}));
        QByteArray bytes;
        QVERIFY(store.readPage(pages.at(1), bytes).ok);
        QCOMPARE(bytes, QByteArray("3"));
    }

    void aClaimedRunIsNotOfferedTwice()
    {
        QTemporaryDir root;
        leaveDeadRun(root.path(), QStringLiteral("run-dead"), {recoveryBytes(QStringLiteral("/p.html"), "p")});
        RecoveryStore first(root.path());
        RecoveryStore second(root.path());
        // Both stores are open before either claims, so it is the claim itself that keeps the
        // second one out.
        QVERIFY(first.open().ok && second.open().ok);
        QCOMPARE(first.claimLeftOvers().size(), 1);
        QVERIFY(second.claimLeftOvers().isEmpty());
        // Let go without a choice ("Più tardi"): the page is offered at a later start.
        first.releaseLeftOvers();
        QCOMPARE(second.claimLeftOvers().size(), 1);
    }

    // A missing lock counts like that of a dead process: no running program holds the folder, so
    // its pages are offered.
    void aFolderWithoutALockIsLeftOver()
    {
        QTemporaryDir root;
        const QString folder = QDir(root.path()).filePath(QStringLiteral("run-x"));
        QDir().mkpath(folder);
        QVERIFY(writeFile(folder + QStringLiteral("/page-1.zrec"), recoveryBytes(QString(), "q")));
        RecoveryStore store(root.path());
        QVERIFY(store.open().ok);
        QCOMPARE(store.claimLeftOvers().size(), 1);
    }

    void choicesEmptyTheFolderAndOnlyThenItGoes()
    {
        QTemporaryDir root;
        // Minutes 1 and 2 settle the order, so pages.at(0) is /keep.html and pages.at(1) is
        // /drop.html.
        const QString folder = leaveDeadRun(root.path(), QStringLiteral("run-dead"),
                                            {recoveryBytes(QStringLiteral("/keep.html"), "k", 1),
                                             recoveryBytes(QStringLiteral("/drop.html"), "d", 2)});
        // The remains of a write cut off by the kill.
        QVERIFY(writeFile(folder + QStringLiteral("/.page-3.zrec.Ab12.tmp"), "half"));
        RecoveryStore store(root.path());
        QVERIFY(store.open().ok);
        const QList<LeftOverPage> pages = store.claimLeftOvers();
        QCOMPARE(pages.size(), 2);

        // Adopting moves the copy into the running store's folder as page 7 with its bytes
        // unchanged. The old file is gone afterwards, so the page is not offered a second time,
        // and the other copy is untouched.
        QVERIFY(store.adopt(pages.at(0), 7).ok);
        QFile adopted(store.pageFile(7));
        QVERIFY(adopted.open(QIODevice::ReadOnly));
        QCOMPARE(adopted.readAll(), recoveryBytes(QStringLiteral("/keep.html"), "k", 1));
        QVERIFY(!QFileInfo::exists(pages.at(0).file));
        QVERIFY(QFileInfo::exists(pages.at(1).file));
        QVERIFY(store.discard(pages.at(1)));
        // Both copies are dealt with by now and only the half-written temporary file is left. It
        // does not keep the folder alive: folder and lock both go.
        store.releaseLeftOvers();
        QVERIFY(!QFileInfo::exists(folder));
        QVERIFY(!QFileInfo::exists(folder + QStringLiteral(".lock")));
    }

    // A damaged copy is offered so that it does not stay unseen for good, but only to be given up.
    void damagedCopiesAreOfferedOnlyToBeGivenUp()
    {
        QTemporaryDir root;
        const QByteArray whole = recoveryBytes(QStringLiteral("/p.html"), "page");
        // Three files: one that lost its last two bytes, one that has no header at all, and a
        // whole one. The whole copy comes last on disk but is expected first, so damaged copies
        // are listed after readable ones.
        const QString folder = leaveDeadRun(root.path(), QStringLiteral("run-dead"),
                                            {whole.left(whole.size() - 2), "not a copy at all", whole});
        RecoveryStore store(root.path());
        QVERIFY(store.open().ok);
        QList<LeftOverPage> pages = store.claimLeftOvers();
        QCOMPARE(pages.size(), 3);
        QVERIFY(!pages.at(0).damaged);
        QVERIFY(pages.at(1).damaged && pages.at(2).damaged);
        QByteArray bytes;
        QVERIFY(!store.readPage(pages.at(1), bytes).ok);
        QVERIFY(store.discard(pages.at(1)));
        // One damaged copy has had no choice made for it, so letting go must keep the folder. The
        // next claim offers that copy and the whole one again, two instead of three.
        store.releaseLeftOvers();
        QVERIFY(QFileInfo::exists(pages.at(2).file));

        pages = store.claimLeftOvers();
        QCOMPARE(pages.size(), 2);
        QVERIFY(store.readPage(pages.at(0), bytes).ok);
        QCOMPARE(bytes, QByteArray("page"));
    }

    // Claiming reads headers only: a copy of nearly the largest page costs no memory until it is
    // reopened, and a copy that grew or shrank since its header was written is damaged.
    void onlyHeadersAreReadUntilAPageIsReopened()
    {
        QTemporaryDir root;
        // Just under the limit, so that the size alone is no reason to call the copy damaged.
        const qint64 huge = pageSizeLimit() - 1024;
        RecoveryRecord record{QStringLiteral("/big.html"), QDateTime(QDate(2026, 12, 1), QTime(9, 0), Qt::UTC),
                              PageFormat{}, QByteArray()};
        const QString folder = leaveDeadRun(root.path(), QStringLiteral("run-dead"), {});
        const QByteArray header = recoveryHeader(record, huge);
        // Both headers promise `huge` bytes of text. The first file is exactly header plus text
        // and counts as whole; the second is one byte longer, so its length contradicts its
        // header.
        for (const auto &[name, size] : {std::pair{"page-1.zrec", header.size() + huge},
                                          std::pair{"page-2.zrec", header.size() + huge + 1}}) {
            QFile file(QDir(folder).filePath(QLatin1String(name)));
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(header) == header.size());
            QVERIFY(file.resize(size));  // sparse: no disk space
        }
        RecoveryStore store(root.path());
        QVERIFY(store.open().ok);
        // Taken right before the claim, so that memory used by the set-up is not counted. The
        // growth allowed is 64 * 1024 KB, that is 64 MB.
        const qint64 before = peakMemoryKb();
        const QList<LeftOverPage> pages = store.claimLeftOvers();
        QVERIFY2(peakMemoryKb() - before < 64 * 1024, "claiming read more than the headers");
        QCOMPARE(pages.size(), 2);
        QCOMPARE(pages.at(0).byteCount, huge);
        QVERIFY(!pages.at(0).damaged);
        QCOMPARE(pages.at(0).record.pagePath, QStringLiteral("/big.html"));
        QVERIFY(pages.at(1).damaged);
    }

    // Saving a restored page writes to the path its copy names, so only a plain absolute path is
    // taken: anything else comes back as an untitled page.
    void aPagePathThatIsNotPlainComesBackUntitled_data()
    {
        QTest::addColumn<QString>("named");
        QTest::addColumn<QString>("restored");
        QTest::newRow("absolute") << QStringLiteral("/srv/www/a.html") << QStringLiteral("/srv/www/a.html");
        QTest::newRow("relative") << QStringLiteral("../../x") << QString();
        QTest::newRow("a bare name") << QStringLiteral("x.html") << QString();
        // Begins with a slash, yet resolves to /etc/x, outside the folder it seems to name.
        QTest::newRow("absolute through ..") << QStringLiteral("/srv/www/../../etc/x") << QString();
        QTest::newRow("absolute with //") << QStringLiteral("/srv//x.html") << QString();
    }
    void aPagePathThatIsNotPlainComesBackUntitled()
    {
        QFETCH(QString, named);
        QFETCH(QString, restored);
        QTemporaryDir root;
        leaveDeadRun(root.path(), QStringLiteral("run-dead"), {recoveryBytes(named, "text")});
        RecoveryStore store(root.path());
        QVERIFY(store.open().ok);
        const QList<LeftOverPage> pages = store.claimLeftOvers();
        QCOMPARE(pages.size(), 1);
        // An unacceptable path costs the page only its name: the copy is still whole and its text
        // can be restored.
        QVERIFY(!pages.at(0).damaged);
        QCOMPARE(pages.at(0).record.pagePath, restored);
    }

    // Links, pipes and the folders of other users are never used, followed or emptied: whatever
    // they lead to stays byte for byte as it was, with its modes.
    void touchesNothingThatIsNotItsOwn_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<bool>("opens");
        QTest::newRow("a left-over folder that is a link") << "linked run" << true;
        QTest::newRow("a root that is a link") << "linked root" << false;
        QTest::newRow("a root of another user") << "foreign root" << false;
        QTest::newRow("a copy that is a link") << "linked copy" << true;
        QTest::newRow("a copy that is a pipe") << "pipe copy" << true;
        QTest::newRow("a file of someone else's among the copies") << "foreign file" << true;
    }
    void touchesNothingThatIsNotItsOwn()
    {
        QFETCH(QString, setup);
        QFETCH(bool, opens);
        QTemporaryDir home;
        const QString target = home.filePath(QStringLiteral("shared"));
        // The target is tempting in two ways. Its page-1.zrec makes it look like a run when linked
        // into the root, and its run-9-old makes it look like a root full of left-overs when
        // linked as the root.
        QVERIFY(QDir().mkpath(target + QStringLiteral("/run-9-old")));
        QVERIFY(writeFile(target + QStringLiteral("/page-1.zrec"), recoveryBytes(QStringLiteral("/t.html"), "t")));
        QVERIFY(writeFile(target + QStringLiteral("/run-9-old/page-1.zrec"), recoveryBytes(QStringLiteral("/o.html"), "o")));
        QVERIFY(writeFile(target + QStringLiteral("/keep.txt"), "someone's notes"));
        // Qt keeps one hex digit each for owner, user, group and others, so this is rwxr-xr-x. A
        // store that made the folder private through a link would change it, and the snapshot
        // would differ.
        QVERIFY(QFile::setPermissions(target, QFileDevice::Permissions(0x7755)));
        const QString root = home.filePath(QStringLiteral("recovery"));
        if (setup == QLatin1String("linked root")) {
            QVERIFY(QFile::link(target, root));
        } else {
            QVERIFY(QDir().mkpath(root));
            // A dead run without pages, which the store may rightly claim. The copy and file rows
            // put their trap inside it.
            const QString run = leaveDeadRun(root, QStringLiteral("run-1-dead"), {});
            if (setup == QLatin1String("linked run"))
                QVERIFY(QFile::link(target, root + QStringLiteral("/run-2-x")));
            else if (setup == QLatin1String("linked copy"))
                QVERIFY(QFile::link(target + QStringLiteral("/page-1.zrec"), run + QStringLiteral("/page-1.zrec")));
            else if (setup == QLatin1String("pipe copy"))
                QCOMPARE(::mkfifo(QFile::encodeName(run + QStringLiteral("/page-1.zrec")).constData(), 0600), 0);
            else if (setup == QLatin1String("foreign file"))
                QVERIFY(writeFile(run + QStringLiteral("/notes.txt"), "mine"));
            else if (setup == QLatin1String("foreign root")) {
                // Changing a folder's owner needs root rights, so this row is skipped for ordinary
                // users.
                if (::geteuid() != 0)
                    QSKIP("only root can give a folder to another user");
                QCOMPARE(::chown(QFile::encodeName(root).constData(), 65534, 65534), 0);
            }
        }
        const QStringList rootBefore = snapshot(root);
        const QStringList before = snapshot(target);
        {
            // The store ends before the second snapshots, so what its destructor removes is
            // checked as well. Claiming and releasing also run after a refused open() and must do
            // nothing then.
            RecoveryStore store(root);
            const FileResult opened = store.open();
            QCOMPARE(opened.ok, opens);
            if (!opens)
                QVERIFY2(opened.reason.contains(QDir::toNativeSeparators(root)), qPrintable(opened.reason));
            const QList<LeftOverPage> pages = store.claimLeftOvers();
            // value(0) gives an empty page when the list is empty, where at(0) would be out of
            // range.
            QVERIFY2(pages.isEmpty(), qPrintable(pages.value(0).file));
            store.releaseLeftOvers();
        }
        QCOMPARE(snapshot(target), before);
        // Only a refused root has to stay exactly as it was; in a root that opens, the store makes
        // and removes folders of its own.
        if (setup == QLatin1String("foreign root"))
            QCOMPARE(snapshot(root), rootBefore);
        if (setup == QLatin1String("foreign file"))
            QVERIFY(QFileInfo::exists(root + QStringLiteral("/run-1-dead/notes.txt")));
    }

    void aFolderThatCannotBeMadeIsReported()
    {
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.filePath(QStringLiteral("state")), "a file, not a folder"));
        // "state" is a regular file, so no folder can be made below it, not even by root. This
        // makes open() fail whoever runs the test.
        RecoveryStore store(dir.filePath(QStringLiteral("state/recovery")));
        const FileResult opened = store.open();
        QVERIFY(!opened.ok);
        QVERIFY(opened.reason.contains(QStringLiteral("state/recovery")));
        QVERIFY(store.claimLeftOvers().isEmpty());
    }
};

// No application object is created, so the tests must do without an event loop.
QTEST_APPLESS_MAIN(TestRecoveryStore)
#include "tst_recovery_store.moc"
