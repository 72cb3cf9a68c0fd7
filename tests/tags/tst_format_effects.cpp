/*
 * Checks the lookup from a toolbar-style key to its effect, and the heading tags built from a
 * level. A table gives for each key the expected kind and the expected Insertion, and one test
 * body looks the key up and compares both. The heading test calls headingTags directly, so it can
 * go past the levels that have a key.
 */
#include "tags/format_effects.h"

#include <QtTest>

// addColumn and QFETCH carry these types through the meta-type system.
Q_DECLARE_METATYPE(FormatEffectKind)
Q_DECLARE_METATYPE(Insertion)

class TestFormatEffects : public QObject {
    Q_OBJECT
private slots:
    void keys_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<FormatEffectKind>("kind");
        QTest::addColumn<Insertion>("tags");

        using K = FormatEffectKind;
        // Rows that give no tags expect a default Insertion, so colore, immagine and the unknown
        // keys must also come back without text.
        auto add = [](const char *key, K kind, Insertion tags = {}) {
            // The quotes keep the empty key and keys with outer spaces readable in the test
            // output.
            QTest::addRow("'%s'", key) << QString(key) << kind << tags;
        };
        const auto wrap = [](const char *opening, const char *closing) { return Insertion::wrap(opening, closing); };
        add("bold", K::Tags, wrap("<B>", "</B>"));
        add("italic", K::Tags, wrap("<I>", "</I>"));
        add("under", K::Tags, wrap("<U>", "</U>"));
        add("center", K::Tags, wrap("<CENTER>", "</CENTER>"));
        add("par", K::Tags, Insertion::insert("<P>"));
        add("break", K::Tags, Insertion::insert("<BR>"));
        add("hr", K::Tags, Insertion::insert("<HR>"));
        add("h1", K::Tags, wrap("<H1>", "</H1>"));
        add("h2", K::Tags, wrap("<H2>", "</H2>"));
        add("h3", K::Tags, wrap("<H3>", "</H3>"));
        add("h4", K::Tags, wrap("<H4>", "</H4>"));
        add("h5", K::Tags, wrap("<H5>", "</H5>"));
        add("colore", K::ColourCode);
        add("immagine", K::ImageWindow);
        // Keys match exactly: case, surrounding spaces and near misses do nothing.
        for (const char *unknown : {"", "Bold", "BOLD", "H1", " bold", "bold ", "h0", "h6", "h", "h10",
                                    "h01", "color", "colour", "image", "p", "br", "centre"})
            add(unknown, K::None);
    }

    void keys()
    {
        QFETCH(QString, key);
        QFETCH(FormatEffectKind, kind);
        QFETCH(Insertion, tags);

        const FormatEffect effect = formatEffectForKey(key);
        QCOMPARE(effect.kind, kind);
        QVERIFY(effect.tags == tags);
    }

    void headingTagsHaveNoSpaceAroundTheLevel_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("opening");
        QTest::addColumn<QString>("closing");
        QTest::newRow("3") << 3 << "<H3>" << "</H3>";
        // The level is not limited to one digit here: 12 gives <H12>, although the key "h10" has
        // no effect.
        QTest::newRow("two digits") << 12 << "<H12>" << "</H12>";
    }

    void headingTagsHaveNoSpaceAroundTheLevel()
    {
        QFETCH(int, level);
        QFETCH(QString, opening);
        QFETCH(QString, closing);

        QVERIFY(headingTags(level) == Insertion::wrap(opening, closing));
    }
};

QTEST_GUILESS_MAIN(TestFormatEffects)
#include "tst_format_effects.moc"
