#include "system/settings_store.h"

#include <QRandomGenerator>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The stored values that the program writes, and ones that only a hand-edited file or another
// program would hold: every character that the file's form must escape or quote.
const QList<QPair<QString, QString>> &trickyValues()
{
    static const QList<QPair<QString, QString>> values{
        {"plain", "/home/anna/web/index.html"},
        {"spaces", "/tmp/a b/c d.html"},
        {"comma, semicolon, equals", "/x/a,b;c=d.html"},
        {"quotes and backslashes", "C:\\web\\\"quoted\".html"},
        {"edge spaces", "  both ends  "},
        {"leading at", "@at.html"},
        {"doubled at", "@@x"},
        {"control characters", "tab\there\nline\rcr\x01\x1f" "9 after"},
        {"hex digits after an escape", QString("\x01") + "abc"},
        {"non-ASCII", "/casa/perché/€ pagina 😀.html"},
        {"hash and brackets", "#not a comment [x] %41"},
        {"empty", ""},
        {"boolean", "False"},
        {"number", "16777215"},
    };
    return values;
}

} // namespace

class TestSettingsStore : public QObject {
    Q_OBJECT
private slots:
    void absentKeyReadsEmptyAndWrittenValueIsOnDisk()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("Zelto 1.0b3.ini");
        {
            IniSettingsStore store(path);
            QCOMPARE(store.read("Preferenze", "PaginaAvvio"), QString());
            store.write("Files Recenti", "RecentFile1", "/tmp/a b.html");
        }
        IniSettingsStore again(path);
        QCOMPARE(again.read("Files Recenti", "RecentFile1"), QString("/tmp/a b.html"));
        QVERIFY(QFile::exists(path));
    }

    // The file is in QSettings' form: what QSettings wrote reads the same here, and what is
    // written here reads the same through QSettings.
    void readsAndWritesWhatQSettingsDoes_data()
    {
        QTest::addColumn<QString>("value");
        for (const auto &[name, value] : trickyValues())
            QTest::newRow(qPrintable(name)) << value;
    }

    void readsAndWritesWhatQSettingsDoes()
    {
        QFETCH(QString, value);
        QTemporaryDir dir;
        const QString byQt = dir.filePath("qt.ini");
        {
            QSettings settings(byQt, QSettings::IniFormat);
            settings.setValue("Files Recenti/RecentFile1", value);
            settings.setValue("Preferenze/ColText", "255");
        }
        IniSettingsStore reader(byQt);
        QCOMPARE(reader.read("Files Recenti", "RecentFile1"), value);
        QCOMPARE(reader.read("Preferenze", "ColText"), QString("255"));

        const QString byStore = dir.filePath("store.ini");
        {
            IniSettingsStore writer(byStore);
            writer.write("Preferenze", "ColText", "255");
            writer.write("Files Recenti", "RecentFile1", value);
        }
        QSettings settings(byStore, QSettings::IniFormat);
        QCOMPARE(settings.value("Files Recenti/RecentFile1").toString(), value);
        QCOMPARE(settings.value("Preferenze/ColText").toString(), QString("255"));
    }

    // Entries the store does not change are written back as they were; a value changed by
    // another run in between is kept.
    void keepsWhatItDoesNotChange()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("s.ini");
        {
            QSettings settings(path, QSettings::IniFormat);
            settings.setValue("Other/list", QStringList{"a", "b"});
            settings.setValue("Other/size", QSize(3, 4));
            settings.setValue("Preferenze/ColTags", "255");
        }
        IniSettingsStore store(path);
        QCOMPARE(store.read("Other", "list"), QString()); // not a text
        {
            QSettings other(path, QSettings::IniFormat);
            other.setValue("Preferenze/ColSfondo", "0");
        }
        store.write("Preferenze", "ColTags", "65280");
        QSettings settings(path, QSettings::IniFormat);
        QCOMPARE(settings.value("Other/list").toStringList(), QStringList({"a", "b"}));
        QCOMPARE(settings.value("Other/size").toSize(), QSize(3, 4));
        QCOMPARE(settings.value("Preferenze/ColTags").toString(), QString("65280"));
        QCOMPARE(settings.value("Preferenze/ColSfondo").toString(), QString("0"));
    }

    // Where the settings file cannot be written, the store keeps this run's values, leaves what
    // is in the file's place as it was, and says so once.
    void unwritablePlaceIsToldOnce_data()
    {
        QTest::addColumn<QString>("place");
        QTest::newRow("named pipe") << "fifo";
        QTest::newRow("link to /dev/zero") << "zero";
        QTest::newRow("folder") << "folder";
        QTest::newRow("read-only file") << "read-only";
    }

    void unwritablePlaceIsToldOnce()
    {
        QFETCH(QString, place);
        QTemporaryDir dir;
        const QString path = dir.filePath("Zelto 1.0b3.ini");
        const QByteArray name = QFile::encodeName(path);
        if (place == QLatin1String("fifo"))
            QVERIFY(::mkfifo(name.constData(), 0600) == 0);
        else if (place == QLatin1String("zero"))
            QVERIFY(QFile::link("/dev/zero", path));
        else if (place == QLatin1String("folder"))
            QVERIFY(QDir(dir.path()).mkdir("Zelto 1.0b3.ini"));
        else if (::geteuid() == 0)
            QSKIP("root may write any file");
        else
            QVERIFY(writeFile(path, "[Preferenze]\nColText=1\n") && ::chmod(name.constData(), 0444) == 0);
        struct stat before {};
        QVERIFY(::stat(name.constData(), &before) == 0);

        IniSettingsStore store(path); // neither waits on the pipe nor reads the endless device
        QStringList told;
        store.setWriteFailureNotice([&told](const QString &reason) { told.append(reason); });
        store.write("Preferenze", "PaginaAvvio", "False");
        store.write("Preferenze", "ColText", "0");
        QCOMPARE(told.size(), 1);
        QVERIFY(!told.constFirst().isEmpty());
        QCOMPARE(store.read("Preferenze", "ColText"), QString("0"));

        struct stat after {};
        QVERIFY(::stat(name.constData(), &after) == 0);
        QCOMPARE(after.st_mode, before.st_mode);
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(after.st_rdev, before.st_rdev);
    }

    // A failure before anyone listens is told when the notice is set.
    void earlyFailureIsToldLater()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("s.ini"));
        IniSettingsStore store(dir.filePath("s.ini"));
        store.write("Preferenze", "PaginaAvvio", "False");
        int told = 0;
        store.setWriteFailureNotice([&told](const QString &) { ++told; });
        store.write("Preferenze", "AutoSave", "False");
        QCOMPARE(told, 1);
    }

    // A settings file that is a link to a regular file is written there; the link stays.
    void linkToARegularFileIsFollowed()
    {
        QTemporaryDir dir;
        const QString real = dir.filePath("dotfiles/zelto.ini");
        QVERIFY(QDir(dir.path()).mkdir("dotfiles"));
        QVERIFY(writeFile(real, "[Preferenze]\nColText=1\n"));
        const QString path = dir.filePath("Zelto 1.0b3.ini");
        QVERIFY(QFile::link(real, path));
        IniSettingsStore store(path);
        QCOMPARE(store.read("Preferenze", "ColText"), QString("1"));
        store.write("Preferenze", "ColText", "2");
        QVERIFY(QFileInfo(path).isSymLink());
        QCOMPARE(IniSettingsStore(real).read("Preferenze", "ColText"), QString("2"));
    }

    // Only the first part of a file past the cap is read (here 4 GiB, nearly all of it a hole, or
    // just over the cap with keys after it): such a file is never written, so none of its keys
    // is lost; this run keeps its values and says once that they will not be kept.
    void fileLargerThanTheCapIsNeverRewritten_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::newRow("4 GiB") << (qint64(4) << 30);
        QTest::newRow("just over the cap") << IniSettingsStore::kReadLimit + 100;
    }
    void fileLargerThanTheCapIsNeverRewritten()
    {
        QFETCH(qint64, size);
        QTemporaryDir dir;
        const QString path = dir.filePath("s.ini");
        const bool sparse = size > 2 * IniSettingsStore::kReadLimit;
        QByteArray bytes = "[Preferenze]\nColText=255\n[Junk]\n";
        while (bytes.size() < std::min<qint64>(size, 2 * IniSettingsStore::kReadLimit) - 40)
            bytes += "x" + QByteArray::number(bytes.size()) + "=" + QByteArray(1000, 'y') + "\n";
        bytes += "[Recenti]\nLast=kept\n";
        QVERIFY(writeFile(path, bytes));
        if (sparse)
            QVERIFY(QFile::resize(path, size));
        const QByteArray before = sparse ? QByteArray() : bytes;
        const qint64 sizeBefore = QFileInfo(path).size();

        IniSettingsStore store(path);
        QStringList told;
        store.setWriteFailureNotice([&told](const QString &reason) { told.append(reason); });
        QCOMPARE(store.read("Preferenze", "ColText"), QString("255"));
        store.write("Preferenze", "ColText", "0");
        store.write("Preferenze", "AutoSave", "True");
        QCOMPARE(store.read("Preferenze", "ColText"), QString("0"));
        QCOMPARE(told.size(), 1);
        QVERIFY2(told.constFirst().contains("256 KB"), qPrintable(told.constFirst()));
        QCOMPARE(QFileInfo(path).size(), sizeBefore);
        if (!before.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), before);
        }
    }

    // A settings file of garbage reads as empty or as whatever entries it happens to hold, and
    // the next write leaves a file QSettings reads.
    void garbageFileIsSurvived()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("s.ini");
        QRandomGenerator random(20261213);
        QByteArray garbage(64 * 1024, Qt::Uninitialized);
        for (char &byte : garbage)
            byte = char(random.bounded(256));
        garbage.replace('[', '('); // no section by chance: every entry lands outside them
        QVERIFY(writeFile(path, garbage));
        IniSettingsStore store(path);
        QCOMPARE(store.read("Preferenze", "ColText"), QString());
        store.write("Preferenze", "ColText", "255");
        QSettings settings(path, QSettings::IniFormat);
        QCOMPARE(settings.value("Preferenze/ColText").toString(), QString("255"));
    }

    // The user's store is the file QSettings itself uses for the application.
    void userStoreIsQSettingsFile()
    {
        const auto store = IniSettingsStore::forUser("Zelto 1.0b3");
        QSettings probe(QSettings::IniFormat, QSettings::UserScope, "Zelto 1.0b3");
        QCOMPARE(store->filePath(), probe.fileName());
    }
};

QTEST_GUILESS_MAIN(TestSettingsStore)
#include "tst_settings_store.moc"
