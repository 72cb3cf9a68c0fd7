/*
 * Checks how preferences travel between the settings store and the Preferences structure:
 * first-run defaults, lenient reading and the form in which they are written. Each case that needs
 * a store makes its own ini file in a temporary folder, so nothing carries over between cases. No
 * window is needed, hence the main function without a GUI.
 */
#include "workspace/preferences.h"
#include "system/settings_store.h"

#include <QTemporaryDir>
#include <QtTest>

class TestPreferences : public QObject {
    Q_OBJECT
private slots:
    void firstRunStoresDefaultsAndALaterRunChangesNothing()
    {
        QTemporaryDir dir;
        IniSettingsStore store(dir.filePath("z.ini"));
        InitPreferenceDefaults(store);
        const QStringList keys = {"PaginaAvvio", "AutoSave", "ColText", "ColSfondo", "ColTags"};
        // Listed in the order of the keys above. The colours are decimal: 16777215 is 0xFFFFFF and
        // 255 is 0x0000FF.
        const QStringList defaults = {"False", "False", "0", "16777215", "255"};
        for (int i = 0; i < keys.size(); ++i)
            QCOMPARE(store.read("Preferenze", keys[i]), defaults[i]);

        store.write("Preferenze", "PaginaAvvio", "1");
        store.write("Preferenze", "ColTags", "");  // a later run does not look at other keys
        // The second call finds PaginaAvvio already stored, so it neither resets that value nor
        // refills the emptied ColTags.
        InitPreferenceDefaults(store);
        QCOMPARE(store.read("Preferenze", "PaginaAvvio"), QString("1"));
        QCOMPARE(store.read("Preferenze", "ColTags"), QString());

        const Preferences p = LoadPreferences(store);
        QVERIFY(p.PaginaAvvio);
        QVERIFY(!p.AutoSave);
        QCOMPARE(p.ColText, 0u);
        QCOMPARE(p.ColSfondo, 16777215u);
        QCOMPARE(p.ColTags, 255u);  // empty reads as the first-run default
    }

    // In the recognised rows the fallback is the opposite of the expected value, so a result that
    // merely returned the fallback would fail. In the last three rows the text is not recognised
    // and the fallback comes back.
    void storedBoolean_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("fallback");
        QTest::addColumn<bool>("expected");
        QTest::newRow("True") << "True" << false << true;
        QTest::newRow("1") << "1" << false << true;
        QTest::newRow("-1") << "-1" << false << true;
        QTest::newRow("False") << "False" << true << false;
        QTest::newRow("0") << "0" << true << false;
        QTest::newRow("garbage keeps default") << "maybe" << false << false;
        QTest::newRow("garbage keeps true default") << "sì" << true << true;
        QTest::newRow("empty") << "" << true << true;
    }
    void storedBoolean()
    {
        QFETCH(QString, stored);
        QFETCH(bool, fallback);
        QFETCH(bool, expected);
        QCOMPARE(readStoredBoolean(stored, fallback), expected);
    }

    // Each bad value falls back on its own: "red" is no number, -5 is below zero and 99999999 is
    // above 16777215. The valid AutoSave between them is still honoured.
    void garbageInTheStoreReadsAsFirstRunDefaults()
    {
        QTemporaryDir dir;
        IniSettingsStore store(dir.filePath("z.ini"));
        store.write("Preferenze", "PaginaAvvio", "yes please");
        store.write("Preferenze", "AutoSave", "True");
        store.write("Preferenze", "ColText", "red");
        store.write("Preferenze", "ColSfondo", "-5");
        store.write("Preferenze", "ColTags", "99999999");
        const Preferences p = LoadPreferences(store);
        QVERIFY(!p.PaginaAvvio);
        QVERIFY(p.AutoSave);
        QCOMPARE(p.ColText, 0u);
        QCOMPARE(p.ColSfondo, 16777215u);
        QCOMPARE(p.ColTags, 255u);
    }

    void storeWritesOneZeroAndDecimalColours()
    {
        QTemporaryDir dir;
        IniSettingsStore store(dir.filePath("z.ini"));
        // The values follow the field order PaginaAvvio, AutoSave, ColText, ColSfondo, ColTags.
        // 0x123456 is written as 1193046, and booleans as 1 and 0, not as the words used for the
        // first-run defaults.
        storePreferences(store, {true, false, 0x123456, 0, 65280});
        QCOMPARE(store.read("Preferenze", "PaginaAvvio"), QString("1"));
        QCOMPARE(store.read("Preferenze", "AutoSave"), QString("0"));
        QCOMPARE(store.read("Preferenze", "ColText"), QString("1193046"));
        QCOMPARE(store.read("Preferenze", "ColSfondo"), QString("0"));
        QCOMPARE(store.read("Preferenze", "ColTags"), QString("65280"));
    }
};

QTEST_GUILESS_MAIN(TestPreferences)
#include "tst_preferences.moc"
