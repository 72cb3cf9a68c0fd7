/*
 * Checks the key table apart from the dialog: how assign refuses or moves a key that another
 * command holds, how choosing a set replaces single changes, and how the table goes to the
 * settings store and comes back through loadKeyMap. The cases share three commands in which Ctrl+S
 * belongs to "styles" in the original set and to "save" in the common one, so that one key can be
 * contested. loadKeyMap is handed its reader of stored keys, here a small function, and the tests
 * run without a GUI application object. The last case covers the filter that matches a row by
 * caption and key.
 */
#include "workspace/key_map.h"
#include "system/settings_store.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Three commands: two with keys of their own, one that only the common set gives a key.
QVector<KeyedCommand> threeCommands()
{
    // The order of the rows counts: keysInForce lists the keys in it, and of two rows that claim
    // one key in the file the later wins.
    return {{"open", "File › Apri", "Ctrl+A", "Ctrl+O"},
            {"save", "File › Salva", "", "Ctrl+S"},
            {"styles", "QuickTags › Stili di testo", "Ctrl+S", "Alt+Shift+S"}};
}

// A stand-in for the toolkit's reading of a stored key: each part capitalised, "!" no key.
QString capitalised(const QString &stored)
{
    if (stored.contains(QLatin1Char('!')))
        return {};
    // "ctrl+q" splits into "ctrl" and "q" and comes back as "Ctrl+Q", so two spellings of one key
    // compare equal afterwards.
    QStringList parts = stored.split(QLatin1Char('+'));
    for (QString &part : parts)
        part = part.left(1).toUpper() + part.mid(1).toLower();
    return parts.join(QLatin1Char('+'));
}

} // namespace

class TestKeyMap : public QObject {
    Q_OBJECT
private slots:
    void aKeyAnotherCommandHasIsRefusedUnlessMoved()
    {
        KeyMap keys(threeCommands());
        QCOMPARE(keys.holderOf("Ctrl+S"), QString("styles"));
        // A refusal must leave both commands as they were; isOriginal below would show a half-done
        // change.
        QVERIFY(!keys.assign("save", "Ctrl+S"));
        QCOMPARE(keys.keyOf("save"), QString());
        QCOMPARE(keys.keyOf("styles"), QString("Ctrl+S"));
        QVERIFY(keys.isOriginal());

        // With true as the third argument the key moves, and the former holder is left with none,
        // so that a key has one holder.
        QVERIFY(keys.assign("save", "Ctrl+S", true));
        QCOMPARE(keys.keyOf("save"), QString("Ctrl+S"));
        QCOMPARE(keys.keyOf("styles"), QString());
        QCOMPARE(keys.holderOf("Ctrl+S"), QString("save"));
        QVERIFY(!keys.isOriginal());

        // A command's own key, given again, stays; an unknown command takes nothing.
        QVERIFY(keys.assign("save", "Ctrl+S"));
        QVERIFY(!keys.assign("nothing", "Ctrl+Q"));
        QCOMPARE(keys.holderOf("Ctrl+Q"), QString());
    }

    void choosingASetDropsTheChanges()
    {
        KeyMap keys(threeCommands());
        // An empty text takes the command's key away. The sets chosen next must bring back Ctrl+O
        // and then Ctrl+A.
        keys.assign("open", "");
        keys.chooseSet(KeySet::Common);
        QCOMPARE(keys.keysInForce(), QStringList({"Ctrl+O", "Ctrl+S", "Alt+Shift+S"}));
        keys.chooseSet(KeySet::Original);
        // Two keys for three commands: "save" has none in the original set and adds no empty
        // entry.
        QCOMPARE(keys.keysInForce(), QStringList({"Ctrl+A", "Ctrl+S"}));
        QVERIFY(keys.isOriginal());
    }

    void keysAreKeptAndReadBack()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("z.ini");
        {
            // This store lives in the inner block, so the one built after it has just the file to
            // read from.
            IniSettingsStore store(path);
            KeyMap keys = loadKeyMap(threeCommands(), store, capitalised);
            QVERIFY(keys.isOriginal());
            storeKeyMap(store, keys);
            QVERIFY(!QFile::exists(path));  // the original keys write nothing

            keys.chooseSet(KeySet::Common);
            keys.assign("open", "");
            keys.assign("save", "Alt+Shift+S", true);
            storeKeyMap(store, keys);
        }
        IniSettingsStore store(path);
        QCOMPARE(store.read("Tasti", "Insieme"), QString("comuni"));
        // "Nessuno" records a key taken away. A missing entry means something else: the command
        // keeps the key of its set.
        QCOMPARE(store.read("Tasti", "open"), QString("Nessuno"));
        QCOMPARE(store.read("Tasti", "save"), QString("Alt+Shift+S"));
        // Nobody cleared "styles" directly; it lost Alt+Shift+S when "save" took it, and that loss
        // has to be stored too.
        QCOMPARE(store.read("Tasti", "styles"), QString("Nessuno"));
        KeyMap read = loadKeyMap(threeCommands(), store, capitalised);
        QCOMPARE(read.set(), KeySet::Common);
        QCOMPARE(read.keyOf("open"), QString());
        QCOMPARE(read.keyOf("save"), QString("Alt+Shift+S"));
        QCOMPARE(read.keyOf("styles"), QString());

        // Back to the original keys: the changes kept before go.
        read.chooseSet(KeySet::Original);
        storeKeyMap(store, read);
        QCOMPARE(store.read("Tasti", "Insieme"), QString("originali"));
        QCOMPARE(store.read("Tasti", "save"), QString());
        QVERIFY(loadKeyMap(threeCommands(), store, capitalised).isOriginal());
    }

    // A file changed by hand: what is not a key is passed over, a key written twice goes to the
    // later command, and an unknown set is the original one.
    void keysWrittenByHandNeverDoubleAKey()
    {
        QTemporaryDir dir;
        IniSettingsStore store(dir.filePath("z.ini"));
        store.write("Tasti", "Insieme", "altri");
        store.write("Tasti", "open", "!!");
        store.write("Tasti", "save", "ctrl+q");
        store.write("Tasti", "styles", "Ctrl+Q");
        const KeyMap keys = loadKeyMap(threeCommands(), store, capitalised);
        QCOMPARE(keys.set(), KeySet::Original);
        // The reader finds no key in "!!", so the command falls back on its set's key instead of
        // losing it.
        QCOMPARE(keys.keyOf("open"), QString("Ctrl+A"));
        QCOMPARE(keys.keyOf("save"), QString());
        QCOMPARE(keys.keyOf("styles"), QString("Ctrl+Q"));
    }

    void theFilterNarrowsByCaptionAndKey_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<bool>("shown");
        QTest::newRow("empty") << "" << true;
        QTest::newRow("caption, any case") << "salva" << true;
        QTest::newRow("key") << "ctrl+s" << true;
        // The words are looked for separately: "file" is in the caption, "ctrl" in the key.
        QTest::newRow("every word") << "file ctrl" << true;
        QTest::newRow("a word missing") << "file trova" << false;
    }
    void theFilterNarrowsByCaptionAndKey()
    {
        QFETCH(QString, filter);
        QFETCH(bool, shown);
        QCOMPARE(keyRowMatches("File › Salva", "Ctrl+S", filter), shown);
    }
};

QTEST_GUILESS_MAIN(TestKeyMap)
#include "tst_key_map.moc"
