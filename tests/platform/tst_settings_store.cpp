/*
 * Checks that settings written by one IniSettingsStore are read by another on the same path, with
 * spaces in names and value.
 */
#include "platform/settings_store.h"

#include <QTemporaryDir>
#include <QtTest>

class TestSettingsStore : public QObject {
    Q_OBJECT
private slots:
    void absentKeyReadsEmptyAndWrittenValueIsOnDisk()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("Zelto 1.0b3.ini");
        {
            // The first store is destroyed at the end of this block, so the second one can only
            // read from the file.
            IniSettingsStore store(path);
            QCOMPARE(store.read("Preferenze", "PaginaAvvio"), QString());
            store.write("Files Recenti", "RecentFile1", "/tmp/a b.html");
        }
        IniSettingsStore again(path);
        QCOMPARE(again.read("Files Recenti", "RecentFile1"), QString("/tmp/a b.html"));
        QVERIFY(QFile::exists(path));
    }
};

QTEST_GUILESS_MAIN(TestSettingsStore)
#include "tst_settings_store.moc"
