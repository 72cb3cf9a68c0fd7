/*
 * Runs readRegularFile on pipes, devices, links, folders and plain files in a temporary folder.
 * One table gives the failure expected for each kind of refused file, another the number of bytes
 * that come back around a limit of 1000. The OverLimit value decides whether a longer file is
 * refused or read up to the limit. After a refusal the output array must be empty, whatever it
 * held before.
 */
#include "system/regular_file_reader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The QFile destructor flushes and closes the file, so a reader sees the whole content once this
// has returned.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

Q_DECLARE_METATYPE(FileFailure)
Q_DECLARE_METATYPE(OverLimit)

class TestRegularFileReader : public QObject {
    Q_OBJECT
private slots:
    // Pipes and endless devices are refused before anything is read (a pipe with no writer would
    // wait forever, /dev/zero would fill the memory); so are they behind a link.
    void refusals_data()
    {
        QTest::addColumn<QString>("name"); // in the test folder, or an absolute path
        QTest::addColumn<FileFailure>("failure");
        QTest::addColumn<OverLimit>("overLimit");
        QTest::newRow("named pipe") << "fifo" << FileFailure::NotRegular << OverLimit::Refuse;
        // ReadFirstPart is lenient about the size only; a pipe is refused just the same.
        QTest::newRow("named pipe, first part only") << "fifo" << FileFailure::NotRegular << OverLimit::ReadFirstPart;
        QTest::newRow("link to a named pipe") << "fifo-link" << FileFailure::NotRegular << OverLimit::Refuse;
        QTest::newRow("/dev/zero") << "/dev/zero" << FileFailure::NotRegular << OverLimit::ReadFirstPart;
        QTest::newRow("link to /dev/zero") << "zero-link" << FileFailure::NotRegular << OverLimit::Refuse;
        QTest::newRow("/dev/urandom") << "/dev/urandom" << FileFailure::NotRegular << OverLimit::Refuse;
        QTest::newRow("missing") << "missing.html" << FileFailure::CannotOpen << OverLimit::Refuse;
        // A folder is reported as CannotOpen, not as NotRegular, although it is no regular file
        // either.
        QTest::newRow("folder") << "folder" << FileFailure::CannotOpen << OverLimit::Refuse;
        QTest::newRow("larger than the limit") << "large.html" << FileFailure::TooLarge << OverLimit::Refuse;
    }

    void refusals()
    {
        QFETCH(QString, name);
        QFETCH(FileFailure, failure);
        QFETCH(OverLimit, overLimit);
        QTemporaryDir dir;
        QVERIFY(::mkfifo(QFile::encodeName(dir.filePath("fifo")).constData(), 0600) == 0);
        QVERIFY(QFile::link(dir.filePath("fifo"), dir.filePath("fifo-link")));
        QVERIFY(QFile::link("/dev/zero", dir.filePath("zero-link")));
        QVERIFY(QDir(dir.path()).mkdir("folder"));
        // One byte more than the limit of 1000 passed below.
        QVERIFY(writeFile(dir.filePath("large.html"), QByteArray(1001, 'x')));
        const QString path = name.startsWith(QLatin1Char('/')) ? name : dir.filePath(name);

        // Filled beforehand, so that the check for an empty array proves that a refusal clears it.
        QByteArray bytes = "stale";
        const FileResult result = readRegularFile(path, bytes, 1000, overLimit);
        QVERIFY(!result.ok);
        QCOMPARE(result.failure, failure);
        QVERIFY(bytes.isEmpty());
        if (failure != FileFailure::CannotOpen)
            QVERIFY2(result.reason.contains(QDir::toNativeSeparators(path)), qPrintable(result.reason));
    }

    void readsUpToTheLimit_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<OverLimit>("overLimit");
        QTest::addColumn<int>("expected"); // -1: refused
        QTest::newRow("empty") << 0 << OverLimit::Refuse << 0;
        QTest::newRow("exactly the limit") << 1000 << OverLimit::Refuse << 1000;
        QTest::newRow("one byte over") << 1001 << OverLimit::Refuse << -1;
        // Of 5000 bytes the first 1000 come back and the result is ok, whereas 1001 bytes under
        // Refuse give none.
        QTest::newRow("over, first part") << 5000 << OverLimit::ReadFirstPart << 1000;
        QTest::newRow("under, first part") << 10 << OverLimit::ReadFirstPart << 10;
    }

    void readsUpToTheLimit()
    {
        QFETCH(int, size);
        QFETCH(OverLimit, overLimit);
        QFETCH(int, expected);
        QTemporaryDir dir;
        QByteArray content(size, Qt::Uninitialized);
        // Byte i is i * 7 + 1 cut to eight bits: 1, 8, 15 and so on, repeating only after 256
        // bytes. Neighbours differ, so a lost or doubled byte shows up in the comparison.
        for (int i = 0; i < size; ++i)
            content[i] = char(i * 7 + 1);
        QVERIFY(writeFile(dir.filePath("page.html"), content));
        QByteArray bytes;
        const FileResult result = readRegularFile(dir.filePath("page.html"), bytes, 1000, overLimit);
        QCOMPARE(result.ok, expected >= 0);
        QCOMPARE(bytes, expected >= 0 ? content.left(expected) : QByteArray());
    }

    // A sparse file far larger than the limit is refused from its size, without reading it.
    void hugeFileIsRefusedFromItsSize()
    {
        QTemporaryDir dir;
        const QByteArray name = QFile::encodeName(dir.filePath("huge.html"));
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT, 0600);
        QVERIFY(fd >= 0);
        // 64 shifted left by 30 is 64 GiB. The cast to off_t comes before the shift, which would
        // overflow an int. Only the length is set, so a file system with sparse files stores next
        // to nothing.
        QVERIFY(::ftruncate(fd, off_t(64) << 30) == 0);
        ::close(fd);
        QByteArray bytes;
        const FileResult result = readRegularFile(dir.filePath("huge.html"), bytes, 1 << 20);
        QCOMPARE(result.failure, FileFailure::TooLarge);
        // 64 GiB is 64 * 1024 = 65536 MiB, written the Italian way with a dot for the thousands
        // and a comma before the decimals.
        QVERIFY2(result.reason.contains(QStringLiteral("65.536,0 MB")), qPrintable(result.reason));
    }
};

QTEST_GUILESS_MAIN(TestRegularFileReader)
#include "tst_regular_file_reader.moc"
