#include "tags/format_effects.h"

#include <QtTest>

Q_DECLARE_METATYPE(FormatEffectKind)

class TestFormatEffects : public QObject {
    Q_OBJECT
private slots:
    void keys_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<FormatEffectKind>("kind");
        QTest::addColumn<QString>("opening");
        QTest::addColumn<QString>("closing");

        using K = FormatEffectKind;
        auto add = [](const char *key, K kind, const char *opening = "", const char *closing = "") {
            QTest::addRow("'%s'", key) << QString(key) << kind << QString(opening) << QString(closing);
        };
        add("bold", K::Wrap, "<B>", "</B>");
        add("italic", K::Wrap, "<I>", "</I>");
        add("under", K::Wrap, "<U>", "</U>");
        add("center", K::Wrap, "<CENTER>", "</CENTER>");
        add("par", K::Insert, "<P>");
        add("break", K::Insert, "<BR>");
        add("hr", K::Insert, "<HR>");
        add("h1", K::Wrap, "<H1>", "</H1>");
        add("h2", K::Wrap, "<H2>", "</H2>");
        add("h3", K::Wrap, "<H3>", "</H3>");
        add("h4", K::Wrap, "<H4>", "</H4>");
        add("h5", K::Wrap, "<H5>", "</H5>");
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
        QFETCH(QString, opening);
        QFETCH(QString, closing);

        const FormatEffect effect = formatEffectForKey(key);
        QCOMPARE(effect.kind, kind);
        QCOMPARE(effect.opening, opening);
        QCOMPARE(effect.closing, closing);
    }

    void headingTagsHaveNoSpaceAroundTheLevel_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("opening");
        QTest::addColumn<QString>("closing");
        QTest::newRow("3") << 3 << "<H3>" << "</H3>";
        QTest::newRow("two digits") << 12 << "<H12>" << "</H12>";
    }

    void headingTagsHaveNoSpaceAroundTheLevel()
    {
        QFETCH(int, level);
        QFETCH(QString, opening);
        QFETCH(QString, closing);

        const FormatEffect effect = headingTags(level);
        QCOMPARE(effect.kind, FormatEffectKind::Wrap);
        QCOMPARE(effect.opening, opening);
        QCOMPARE(effect.closing, closing);
    }
};

QTEST_GUILESS_MAIN(TestFormatEffects)
#include "tst_format_effects.moc"
