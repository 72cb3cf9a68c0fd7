/*
 * Checks the conversion between characters and references on plain byte arrays, without an edit
 * control. One table gives whole pages, which are put in the form the control holds, converted in
 * slices of several sizes and turned back into file bytes for comparison. A second test drives
 * EntityConversion directly, with a first stretch that is read but not changed. The last one sends
 * the whole table of names through both directions.
 */
#include "system/eight_bit_text.h"
#include "tags/entity_conversion.h"
#include "tags/named_character_references.h"

#include <QtTest>

Q_DECLARE_METATYPE(EntityDirection)

namespace {

// What the edit control holds for a file's bytes, and the file's bytes for what it holds.
QByteArray heldBytes(const QByteArray &file, bool eightBit) { return eightBit ? eightBitText(file).toUtf8() : file; }
// An 8-bit page is held as UTF-8, so its bytes pass through a QString on the way back. Other pages
// are held just as they are in the file.
QByteArray fileBytes(const QByteArray &held, bool eightBit)
{
    return eightBit ? eightBitBytes(QString::fromUtf8(held)) : held;
}

// fromUcs4 makes a surrogate pair of a code point above U+FFFF, so the result is right for
// four-byte characters too.
QByteArray utf8Of(char32_t codePoint) { return QString::fromUcs4(&codePoint, 1).toUtf8(); }

} // namespace

class TestEntityConversion : public QObject {
    Q_OBJECT
private slots:
    void converts_data();
    void converts();
    void convertsAfterBytesOnlyRead_data();
    void convertsAfterBytesOnlyRead();
    void everyNameReadsBackAsItsCharacter();
};

void TestEntityConversion::converts_data()
{
    QTest::addColumn<EntityDirection>("direction");
    QTest::addColumn<bool>("eightBit");
    QTest::addColumn<QByteArray>("page");  // the file's bytes
    QTest::addColumn<QByteArray>("converted");
    QTest::addColumn<int>("conversions");

    const auto to = EntityDirection::ToReferences;
    const auto back = EntityDirection::ToCharacters;
    QTest::newRow("a named letter") << to << false << QByteArray("perch\xc3\xa9") << QByteArray("perch&eacute;") << 1;
    QTest::newRow("euro, letters side by side, line breaks")
        << to << false << QByteArray("\xe2\x82\xac \xc3\xa0\xc3\xa8\r\n\xc3\xb9") << QByteArray("&euro; &agrave;&egrave;\r\n&ugrave;") << 4;
    // The literal is split before the "d" because that letter is a hex digit, and the compiler
    // would otherwise read it as part of the \xb3 escape.
    QTest::newRow("named in HTML5") << to << false << QByteArray("\xc5\x81\xc3\xb3""d\xc5\xba") << QByteArray("&Lstrok;&oacute;d&zacute;") << 3;
    // The bytes e6 97 a5 encode U+65E5, which is 26085 in decimal; the four-byte character is
    // U+1F600, or 128512.
    QTest::newRow("no name: a number, four bytes too")
        << to << false << QByteArray("\xe6\x97\xa5 \xf0\x9f\x98\x80") << QByteArray("&#26085; &#128512;") << 2;
    QTest::newRow("markup, comments, SCRIPT and STYLE kept")
        << to << false
        << QByteArray("<img alt=\"\xc3\xa9\"><!-- \xc3\xa9 --><script>s='\xc3\xa9'</script><style>p{content:'\xc3\xa9'}</style>\xc3\xa9")
        << QByteArray("<img alt=\"\xc3\xa9\"><!-- \xc3\xa9 --><script>s='\xc3\xa9'</script><style>p{content:'\xc3\xa9'}</style>&eacute;") << 1;
    // Text inside TITLE is converted, unlike that inside SCRIPT and STYLE in the row above.
    QTest::newRow("a title's text") << to << false << QByteArray("<TITLE>citt\xc3\xa0</TITLE>") << QByteArray("<TITLE>citt&agrave;</TITLE>") << 1;
    QTest::newRow("ASCII and references stay") << to << false << QByteArray("a &amp; &eacute; < b") << QByteArray("a &amp; &eacute; < b") << 0;
    // Byte 0x80 is the euro sign here, while 0x81 has no name and is written as its number, 129.
    // The byte in the attribute stays, which leaves three conversions.
    QTest::newRow("an 8-bit page, byte for byte")
        << to << true << QByteArray("caf\xe9 \x80 <b title=\"\xe9\">\x81</b>") << QByteArray("caf&eacute; &euro; <b title=\"\xe9\">&#129;</b>") << 3;

    QTest::newRow("back: a named letter") << back << false << QByteArray("perch&eacute;") << QByteArray("perch\xc3\xa9") << 1;
    // Case decides which letter a name stands for, and a spelling that is not in the table, such
    // as &EACUTE;, stays as text.
    QTest::newRow("back: names in their case")
        << back << false << QByteArray("&Eacute;&eacute;&EACUTE;&lang;") << QByteArray("\xc3\x89\xc3\xa9&EACUTE;\xe2\x9f\xa8") << 3;
    // Decimal and hexadecimal forms, either case of the x and leading zeros are all accepted.
    // Number 128 gives the euro sign, not the control character U+0080.
    QTest::newRow("back: numbers") << back << false << QByteArray("&#8364;&#x20AC;&#X20ac;&#00233;&#128;")
                                   << QByteArray("\xe2\x82\xac\xe2\x82\xac\xe2\x82\xac\xc3\xa9\xe2\x82\xac") << 5;
    // Turning these into characters could create markup or new references: a converted
    // &amp;eacute; would become &eacute; and then mean a letter.
    QTest::newRow("back: ASCII references stay") << back << false << QByteArray("&lt;&gt;&amp;&quot;&apos;&#60;&#x26;&amp;eacute;")
                                                 << QByteArray("&lt;&gt;&amp;&quot;&apos;&#60;&#x26;&amp;eacute;") << 0;
    // Among these are a surrogate, a noncharacter, 1114112 (one past the last code point,
    // U+10FFFF) and a number too large for 32 bits.
    QTest::newRow("back: no character") << back << false << QByteArray("&#0;&#129;&#xD800;&#xFFFE;&#1114112;&#99999999999999;&#;&#x;&;&foo;")
                                        << QByteArray("&#0;&#129;&#xD800;&#xFFFE;&#1114112;&#99999999999999;&#;&#x;&;&foo;") << 0;
    // The long number is worth 233 but stays because of its length. In "&&eacute;" the first
    // ampersand is plain text and the second still starts a reference, which is the one
    // conversion.
    QTest::newRow("back: no semicolon, too long") << back << false
                                                  << QByteArray("&eacute &#233 &#000000000000000000000000000000233; &&eacute;")
                                                  << QByteArray("&eacute &#233 &#000000000000000000000000000000233; &\xc3\xa9") << 1;
    QTest::newRow("back: markup, comments, SCRIPT kept")
        << back << false << QByteArray("<a title=\"&eacute;\"><!--&eacute;--><script>'&eacute;'</script>&nbsp;")
        << QByteArray("<a title=\"&eacute;\"><!--&eacute;--><script>'&eacute;'</script>\xc2\xa0") << 1;
    // Omega stays in both its named and its numeric form, since the page has no byte for it.
    // U+0161 does have one, 0x9a.
    QTest::newRow("back: an 8-bit page keeps what it cannot hold")
        << back << true << QByteArray("&euro;&#233;&Omega;&#937;&#128;&#x161;") << QByteArray("\x80\xe9&Omega;&#937;\x80\x9a") << 4;
}

void TestEntityConversion::converts()
{
    QFETCH(EntityDirection, direction);
    QFETCH(bool, eightBit);
    QFETCH(QByteArray, page);
    QFETCH(QByteArray, converted);
    QFETCH(int, conversions);
    const QByteArray held = heldBytes(page, eightBit);
    // Slices of 1, 2 and 5 bytes cut through characters, references and comment marks. The result
    // must be the same as for the page read in one piece.
    for (const qsizetype sliceBytes : {qsizetype(1), qsizetype(2), qsizetype(5), held.size()}) {
        const ConvertedBytes result = convertedEntities(held, direction, eightBit, sliceBytes);
        QVERIFY2(fileBytes(result.bytes, eightBit) == converted,
                 qPrintable(QStringLiteral("in slices of %1 bytes: %2").arg(sliceBytes).arg(QString::fromUtf8(result.bytes))));
        QCOMPARE(result.conversions, conversions);
    }
}

void TestEntityConversion::convertsAfterBytesOnlyRead_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QByteArray>("converted");

    QTest::newRow("text") << QByteArray("<b>") << QByteArray("\xc3\xa9") << QByteArray("&eacute;");
    QTest::newRow("inside a comment") << QByteArray("<!-- ") << QByteArray("\xc3\xa9 -->\xc3\xa9") << QByteArray("\xc3\xa9 -->&eacute;");
    QTest::newRow("inside a script") << QByteArray("<script>") << QByteArray("\xc3\xa9</script>\xc3\xa9") << QByteArray("\xc3\xa9</script>&eacute;");
    QTest::newRow("inside a tag") << QByteArray("<a title='") << QByteArray("\xc3\xa9'>\xc3\xa9") << QByteArray("\xc3\xa9'>&eacute;");
    // The comment's opening mark is split between the two reads, so the conversion must join "<!-"
    // and "-" to know that the letter lies in a comment.
    QTest::newRow("a comment's start cut") << QByteArray("<!-") << QByteArray("- \xc3\xa9 -->") << QByteArray("- \xc3\xa9 -->");
}

// The bytes before a selection are read, not converted, so that what the selection starts in
// is known.
void TestEntityConversion::convertsAfterBytesOnlyRead()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, page);
    QFETCH(QByteArray, converted);
    EntityConversion conversion(EntityDirection::ToReferences, false);
    // This call may stop short of the end of its input. The count it returns tells where the next
    // read has to begin, and the null pointer means that no changes are collected.
    const qsizetype read = conversion.read(before, false, nullptr);
    QVector<EntityConversion::Change> changes;
    // Bytes left unread are put in front of the page, so the offsets in the changes count from the
    // start of this joined array.
    const QByteArray rest = before.mid(read) + page;
    QCOMPARE(conversion.read(rest, true, &changes), rest.size());
    QByteArray result = rest;
    // Replacements differ in length from what they replace. Going from the last to the first keeps
    // the offsets of those still to be made valid.
    for (auto change = changes.crbegin(); change != changes.crend(); ++change)
        result.replace(change->from, change->to - change->from, change->bytes.toByteArray());
    // Drops the unread tail of the first stretch. If all 3 bytes of "<!-" had been left over, the
    // comparison would start at offset 3.
    QCOMPARE(result.mid(before.size() - read), converted);
}

// Each name stands for one character and reads back as it, and each character is written with
// a name that reads back as it.
void TestEntityConversion::everyNameReadsBackAsItsCharacter()
{
    QSet<QByteArray> names;
    for (const NamedCharacterReference &reference : namedCharacterReferences()) {
        const QByteArray name(reference.name);
        QVERIFY2(!names.contains(name), reference.name);
        names.insert(name);
        const QByteArray written = '&' + name + ';';
        // References to ASCII characters are kept as written, so there is no round trip to check
        // for them.
        if (reference.codePoint < 0x80) {
            QCOMPARE(convertedEntities(written, EntityDirection::ToCharacters, false).bytes, written);
            continue;
        }
        QCOMPARE(convertedEntities(written, EntityDirection::ToCharacters, false).bytes, utf8Of(reference.codePoint));
        // Several names may stand for one character, so the name written here can differ from the
        // one read. The characters are compared, not the names.
        const QByteArray back = convertedEntities(utf8Of(reference.codePoint), EntityDirection::ToReferences, false).bytes;
        QCOMPARE(convertedEntities(back, EntityDirection::ToCharacters, false).bytes, utf8Of(reference.codePoint));
    }
    // With an empty table the loop would check nothing and the test would pass, so a minimum
    // number of distinct names is required.
    QVERIFY2(names.size() > 252, "the vocabulary's references were not read");
}

// Nothing here uses widgets, so an application object without a GUI is enough.
QTEST_GUILESS_MAIN(TestEntityConversion)
#include "tst_entity_conversion.moc"
