/*
 * Checks the helpers that join a folder with a file name, find the drive entry a folder belongs
 * to, and list the drives of the running machine. The first two run on fixed tables, each `_data`
 * slot feeding the slot of the same name. The listing differs from machine to machine, so it is
 * held only to rules such as root first, no repeats and folders that exist.
 */
#include "wizards/media/drive_roots.h"
#include "wizards/media/folder_path.h"

#include <QDir>
#include <QtTest>

class TestDriveRoots : public QObject {
    Q_OBJECT
private slots:
    void joinsFolderAndNameWithOneSlash_data();
    void joinsFolderAndNameWithOneSlash();
    void findsTheDriveOfAFolder_data();
    void findsTheDriveOfAFolder();
    void listsTheRootAndTheHomeFolderOnce();
};

void TestDriveRoots::joinsFolderAndNameWithOneSlash_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("path");
    QTest::newRow("folder") << "/home/u/img" << "/home/u/img/logo.gif";
    QTest::newRow("root of the file system") << "/" << "/logo.gif";
    QTest::newRow("root of a drive") << "C:/" << "C:/logo.gif";
    QTest::newRow("folder already ending with a slash") << "/media/usb/" << "/media/usb/logo.gif";
}

void TestDriveRoots::joinsFolderAndNameWithOneSlash()
{
    QFETCH(QString, folder);
    QFETCH(QString, path);
    QCOMPARE(joinFolderAndName(folder, QStringLiteral("logo.gif")), path);
}

void TestDriveRoots::findsTheDriveOfAFolder_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<int>("drive");
    QTest::newRow("the root itself") << "/" << 0;
    QTest::newRow("a folder outside home") << "/usr/share" << 0;
    QTest::newRow("the home folder") << "/home/u" << 1;
    QTest::newRow("inside home") << "/home/u/img" << 1;
    // A bare prefix test would answer 1, since "/home/ugo" starts with "/home/u"; the match has to
    // end at a folder boundary.
    QTest::newRow("a name that merely starts like home") << "/home/ugo" << 0;
    // All three roots contain this folder, and the deepest one, index 2, has to win over "/" and
    // "/home/u".
    QTest::newRow("a volume mounted inside home wins") << "/home/u/usb/foto" << 2;
}

void TestDriveRoots::findsTheDriveOfAFolder()
{
    QFETCH(QString, folder);
    QFETCH(int, drive);
    const QVector<DriveRoot> roots{{"/", "/"}, {"/home/u", "/home/u"}, {"/home/u/usb", "/home/u/usb [USB]"}};
    QCOMPARE(driveOfFolder(roots, folder), drive);
    // Without "/" in the list no root contains "/tmp", and the answer is -1 instead of an index.
    QCOMPARE(driveOfFolder({{"/home/u", "/home/u"}}, QStringLiteral("/tmp")), -1);
}

void TestDriveRoots::listsTheRootAndTheHomeFolderOnce()
{
    const QVector<DriveRoot> roots = driveRoots();
    QStringList paths;
    for (const DriveRoot &root : roots)
        paths << root.path;
    QVERIFY(!paths.isEmpty());
    QCOMPARE(paths.first(), QDir::rootPath());
    QVERIFY(paths.contains(QDir::cleanPath(QDir::homePath())));
    // The set drops repeats, so equal sizes prove that no path is listed twice.
    QCOMPARE(QSet<QString>(paths.begin(), paths.end()).size(), paths.size());
    for (const QString &path : paths)
        QVERIFY2(QDir(path).exists(), qPrintable(path));
}

QTEST_GUILESS_MAIN(TestDriveRoots)
#include "tst_drive_roots.moc"
