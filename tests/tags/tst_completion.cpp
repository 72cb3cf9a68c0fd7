/*
 * Tests tag completion from the text before the caret to the text a choice writes.
 * completionPlaceAt decides which list applies and what has been typed, completionChoices filters
 * a vocabulary for that place, and readCompletionVocabulary builds the vocabulary from its text
 * form. countTagCase supplies the upper or lower case preference. Exact lists are checked with the
 * small vocabulary written below, while the shipped one is checked for consistency and for the
 * names it must hold.
 */
#include "tags/completion_list.h"
#include "tags/completion_place.h"
#include "tags/completion_vocabulary.h"

#include <QFile>
#include <QtTest>

namespace {

// A small vocabulary in the file's own form, enough to show every list.
const char kVocabulary[] = R"(# names
[elements]
TABLE
TD
TR
A
[attributes]
* ID
* CLASS
TABLE BORDER
TABLE,TD ALIGN
TD VALIGN
A HREF
A TARGET
[values]
TABLE ALIGN LEFT
TABLE ALIGN CENTER
TD ALIGN LEFT
TD ALIGN JUSTIFY
TD VALIGN TOP
* TARGET "_blank"
* TARGET "_top"
[references]
Eacute 00C9
eacute 00E9
euro 20AC
nbsp A0
NotNestedGreaterGreater 2AA2 0338
)";

// Built on first use and then shared by the tests, which can only read it. It comes from the same
// reader that vocabularyReadsItsForm checks, so a reading error also shows up in the choice tests.
const CompletionVocabulary &smallVocabulary()
{
    static const CompletionVocabulary vocabulary = readCompletionVocabulary(QString::fromUtf8(kVocabulary));
    return vocabulary;
}

// Returns an empty text when the file cannot be opened; shippedVocabulary fails on that before it
// reads anything else.
QString shippedVocabularyText()
{
    // ZELTO_TEST_DATA has to be a string literal, since it is joined to the rest of the path at
    // compile time.
    QFile file(QStringLiteral(ZELTO_TEST_DATA "/../../src/resources/completion/html-vocabulary.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// Lets the rows name a list in words, so that a failed comparison prints a word and not a number.
// There is no default case, so a compiler can warn about an enumerator left out; a value outside
// the cases gives an empty text, which matches no row.
QString listName(CompletionList list)
{
    switch (list) {
    case CompletionList::None: return QStringLiteral("none");
    case CompletionList::Elements: return QStringLiteral("elements");
    case CompletionList::Attributes: return QStringLiteral("attributes");
    case CompletionList::Values: return QStringLiteral("values");
    case CompletionList::References: return QStringLiteral("references");
    }
    return {};
}

// Keeps the order of the choices, so the comparisons check the sequence as well as the contents.
QStringList shownOf(const QVector<CompletionChoice> &choices)
{
    QStringList shown;
    for (const CompletionChoice &choice : choices)
        shown.append(choice.shown);
    return shown;
}

} // namespace

// Qt Test runs each private slot as a test, except those ending in _data, which supply the rows
// for the slot of the same name.
class TestCompletion : public QObject {
    Q_OBJECT

private slots:
    void placeAtCaret_data();
    void placeAtCaret();
    void placeLooksOnlySoFarBack();
    void lastTwoCharacters_data();
    void lastTwoCharacters();
    void choicesOffered_data();
    void choicesOffered();
    void choiceWrites_data();
    void choiceWrites();
    void tagCase_data();
    void tagCase();
    void vocabularyReadsItsForm();
    void shippedVocabulary();
};

// The text before the caret, the list offered there, and what the place knows: the element,
// the attribute, the attributes written already, the prefix a choice replaces, and whether the
// last key typed opens the list by itself.
void TestCompletion::placeAtCaret_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("attribute");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<bool>("justOpened");

    QTest::newRow("empty page") << "" << "none" << "" << "" << "" << "" << false;
    QTest::newRow("plain text") << "<P>testo" << "none" << "" << "" << "" << "" << false;
    // A list exists after the bare <, but it does not open by itself until a letter follows. The
    // next rows show that a second letter no longer counts as opening.
    QTest::newRow("just a <") << "x <" << "elements" << "" << "" << "" << "" << false;
    QTest::newRow("< and a letter") << "<P><t" << "elements" << "" << "" << "" << "t" << true;
    QTest::newRow("< and two letters") << "<ta" << "elements" << "" << "" << "" << "ta" << false;
    QTest::newRow("end tag") << "<TD>x</T" << "elements" << "" << "" << "" << "T" << false;
    // A blank or a digit after < makes it plain text, because a tag name must start with a letter.
    QTest::newRow("< in text") << "a < b" << "none" << "" << "" << "" << "" << false;
    QTest::newRow("< before a digit") << "<1" << "none" << "" << "" << "" << "" << false;
    QTest::newRow("blank in start tag") << "<TABLE " << "attributes" << "TABLE" << "" << "" << "" << true;
    // Element and attribute names are reported in upper case however the page writes them, while
    // the prefix keeps the typed case, as in "bo" below.
    QTest::newRow("tab in start tag") << "<table\t" << "attributes" << "TABLE" << "" << "" << "" << true;
    // After a line break attributes are still on offer, but the list does not open unasked.
    QTest::newRow("line break in start tag") << "<TABLE\n" << "attributes" << "TABLE" << "" << "" << "" << false;
    QTest::newRow("attribute begun") << "<TABLE bo" << "attributes" << "TABLE" << "" << "" << "bo" << false;
    QTest::newRow("after a value") << "<TD ALIGN=\"LEFT\" " << "attributes" << "TD" << "" << "ALIGN" << "" << true;
    // Attributes without a value and with an unquoted one both count as written, so both can be
    // left out of the list.
    QTest::newRow("after bare attributes") << "<INPUT checked x=1 " << "attributes" << "INPUT" << ""
                                           << "CHECKED X" << "" << true;
    QTest::newRow("tag over lines") << "<TABLE\r\n  BORDER=\"1\"\r\n  wi" << "attributes" << "TABLE" << ""
                                    << "BORDER" << "wi" << false;
    QTest::newRow("quote opened") << "<TD ALIGN=\"" << "values" << "TD" << "ALIGN" << "" << "" << true;
    QTest::newRow("single quote opened") << "<TD align='" << "values" << "TD" << "ALIGN" << "" << "" << true;
    QTest::newRow("value begun") << "<TD ALIGN=\"ce" << "values" << "TD" << "ALIGN" << "" << "ce" << false;
    // The list opens by itself only when the quote directly follows the equals sign; with a blank
    // between them the place is the same but justOpened is false.
    QTest::newRow("blank before quote") << "<TD ALIGN= \"" << "values" << "TD" << "ALIGN" << "" << "" << false;
    QTest::newRow("unquoted value") << "<TD ALIGN=ri" << "values" << "TD" << "ALIGN" << "" << "ri" << false;
    // Quotes must be followed through the tag: a > in a value does not end it, and a < in a value
    // starts no new one but belongs to the prefix.
    QTest::newRow("> inside a value") << "<A TITLE=\"a>b\" " << "attributes" << "A" << "" << "TITLE" << "" << true;
    QTest::newRow("< inside a value") << "<TABLE BGCOLOR=\"<t" << "values" << "TABLE" << "BGCOLOR" << "" << "<t" << false;
    QTest::newRow("after a value with <") << "<A TITLE=\"x<y\" " << "attributes" << "A" << "" << "TITLE" << "" << true;
    // Here the quoted <b> must be skipped and the later > taken as the tag's end, or the final <t
    // would be read as part of the A tag.
    QTest::newRow("tag after a value with <") << "<A TITLE=\"<b>\">x <t" << "elements" << "" << "" << "" << "t" << true;
    // Straight after the closing quote ALIGN already counts as written, but the list waits for a
    // blank before it opens.
    QTest::newRow("value closed") << "<TD ALIGN=\"LEFT\"" << "attributes" << "TD" << "" << "ALIGN" << "" << false;
    QTest::newRow("tag closed") << "<TABLE BORDER=1>" << "none" << "" << "" << "" << "" << false;
    // The slash is not taken as a typed prefix.
    QTest::newRow("self-closed") << "<BR/" << "attributes" << "BR" << "" << "" << "" << false;
    // End tags take no attributes, so the blank that opens a list in a start tag opens none here.
    QTest::newRow("inside an end tag") << "</TD " << "none" << "" << "" << "" << "" << false;
    QTest::newRow("reference begun") << "perch&e" << "references" << "" << "" << "" << "e" << true;
    QTest::newRow("reference after &") << "a &" << "references" << "" << "" << "" << "" << false;
    QTest::newRow("reference, two letters") << "&eu" << "references" << "" << "" << "" << "eu" << false;
    QTest::newRow("reference after a tag") << "<P>&E" << "references" << "" << "" << "" << "E" << true;
    // Inside a quoted value an & switches from the value list to references, and the prefix
    // restarts after it: "am", not "x?a=1&am".
    QTest::newRow("reference in a value") << "<A HREF=\"x?a=1&am" << "references" << "" << "" << "" << "am" << false;
    // Outside a value an & in a tag begins no reference; it is read as part of an attribute name.
    QTest::newRow("& in a tag") << "<P &a" << "attributes" << "P" << "" << "" << "&a" << false;
    QTest::newRow("comment") << "<!-- <t" << "none" << "" << "" << "" << "" << false;
    QTest::newRow("after a comment") << "<!-- x --><t" << "elements" << "" << "" << "" << "t" << true;
    QTest::newRow("declaration") << "<!DOCTYPE html &a" << "none" << "" << "" << "" << "" << false;
    // Script and style contents are not markup: <b and &a offer nothing there until the end tag,
    // as the row after a script shows.
    QTest::newRow("script content") << "<SCRIPT>if (a <b" << "none" << "" << "" << "" << "" << false;
    QTest::newRow("script start tag") << "<script " << "attributes" << "SCRIPT" << "" << "" << "" << true;
    QTest::newRow("after a script") << "<script>x</script><b" << "elements" << "" << "" << "" << "b" << true;
    QTest::newRow("style content") << "<style type=\"text/css\">p &a" << "none" << "" << "" << "" << "" << false;
}

void TestCompletion::placeAtCaret()
{
    QFETCH(QString, before);
    const CompletionPlace place = completionPlaceAt(before);
    QTEST(listName(place.list), "list");
    QTEST(place.element, "element");
    QTEST(place.attribute, "attribute");
    // The names are joined with blanks so that one text column can hold the list.
    QTEST(place.written.join(u' '), "written");
    QTEST(place.prefix, "prefix");
    QTEST(place.justOpened, "justOpened");
    // What opens the list is seen in the last two characters alone.
    if (place.justOpened)
        QVERIFY(mayJustOpenCompletion(QStringView(before).right(2)));
}

// A tag begun further back than the look-behind is not seen: what is read stays bounded.
void TestCompletion::placeLooksOnlySoFarBack()
{
    // As long as the whole look-behind, so anything written before it is out of reach.
    const QString longValue(CompletionLookBehind, u'x');
    // The start of the tag is 12 characters further back than the limit, so the text is read as if
    // no tag were open, although the value's quote was never closed.
    QCOMPARE(completionPlaceAt(QStringLiteral("<TD TITLE=\"") + longValue + u' ').list, CompletionList::None);
    // The same long text placed before the tag does no harm, since "<TD " is the last four
    // characters.
    QCOMPARE(completionPlaceAt(longValue + QStringLiteral("<TD ")).list, CompletionList::Attributes);
}

void TestCompletion::lastTwoCharacters_data()
{
    QTest::addColumn<QString>("lastTwo");
    QTest::addColumn<bool>("mayOpen");
    QTest::newRow("nothing") << "" << false;
    // The quick check may say yes where the full reading says no: a blank passes here, yet "</TD "
    // opens nothing. The reverse would keep a list from opening, and placeAtCaret checks against
    // it.
    QTest::newRow("blank") << " " << true;
    QTest::newRow("< and a letter") << "<t" << true;
    QTest::newRow("& and a letter") << "&E" << true;
    QTest::newRow("< and a digit") << "<1" << false;
    QTest::newRow("two letters") << "ab" << false;
    QTest::newRow("=\"") << "=\"" << true;
    QTest::newRow("='") << "='" << true;
    // The equals sign is needed as well, since a quote alone may just as well close a value.
    QTest::newRow("a quote alone") << " \"" << false;
    QTest::newRow("line break") << "x\n" << false;
}

void TestCompletion::lastTwoCharacters()
{
    QFETCH(QString, lastTwo);
    QTEST(mayJustOpenCompletion(lastTwo), "mayOpen");
}

// The text before the caret, whether the page writes its tags in lower case, and the list
// shown there with the small vocabulary.
void TestCompletion::choicesOffered_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("lower");
    QTest::addColumn<QStringList>("shown");

    // An empty prefix matches every name. The result is sorted, although the vocabulary puts A
    // last.
    QTest::newRow("every element") << "<" << false << QStringList{"A", "TABLE", "TD", "TR"};
    QTest::newRow("elements from t") << "<t" << false << QStringList{"TABLE", "TD", "TR"};
    // The flag sets the case of the names shown, not the typed letter: an upper-case T still gives
    // lower-case names.
    QTest::newRow("lower-case page") << "<T" << true << QStringList{"table", "td", "tr"};
    QTest::newRow("end tag") << "</tr" << false << QStringList{"TR"};
    QTest::newRow("no such element") << "<x" << false << QStringList{};
    // ALIGN and BORDER are TABLE's own, CLASS and ID come from the * lines, and the two groups are
    // merged in alphabetical order.
    QTest::newRow("TABLE's and common") << "<TABLE " << false << QStringList{"ALIGN", "BORDER", "CLASS", "ID"};
    QTest::newRow("TD's own") << "<td " << true << QStringList{"align", "class", "id", "valign"};
    // An element missing from the vocabulary still gets the common attributes.
    QTest::newRow("unknown element") << "<BLOB " << false << QStringList{"CLASS", "ID"};
    // Names already written are recognised in any case: border and Id remove BORDER and ID.
    QTest::newRow("written ones left out") << "<TABLE border=1 Id=\"t\" " << false << QStringList{"ALIGN", "CLASS"};
    QTest::newRow("attribute prefix") << "<TABLE b" << false << QStringList{"BORDER"};
    // Values keep the order of the vocabulary, so LEFT stands before JUSTIFY, and they depend on
    // the element: the next row gives CENTER for TABLE instead.
    QTest::newRow("values per element") << "<TD ALIGN=\"" << false << QStringList{"LEFT", "JUSTIFY"};
    QTest::newRow("same name, other element") << "<table align=\"" << true << QStringList{"left", "center"};
    QTest::newRow("value prefix") << "<TD VALIGN=\"t" << false << QStringList{"TOP"};
    QTest::newRow("values for every element") << "<A TARGET=\"" << false << QStringList{"_blank", "_top"};
    // Matching ignores case even for values quoted in the vocabulary, so _B finds _blank.
    QTest::newRow("exact values keep case") << "<A target=\"_B" << true << QStringList{"_blank"};
    QTest::newRow("no fixed values") << "<A HREF=\"" << false << QStringList{};
    // The * values of TARGET reach only elements that have the attribute; A has it and TR does
    // not.
    QTest::newRow("not its attribute") << "<TR TARGET=\"" << false << QStringList{};
    // Matching ignores case, and eacute comes before Eacute whatever case was typed, although the
    // vocabulary lists them the other way round.
    QTest::newRow("references") << "&e" << false << QStringList{"&eacute; é", "&Eacute; É", "&euro; €"};
    // The lower-case flag must leave references alone: &eacute; and &Eacute; are different
    // characters.
    QTest::newRow("reference case") << "&Ea" << true << QStringList{"&eacute; é", "&Eacute; É"};
    // A no-break space would show as nothing, so its code point is shown instead.
    QTest::newRow("invisible character") << "&nb" << false << QStringList{"&nbsp; U+00A0"};
    // The vocabulary gives two code points, 2AA2 and 0338, which together form the one character
    // shown.
    QTest::newRow("two code points") << "&Not" << false << QStringList{"&NotNestedGreaterGreater; ⪢̸"};
    QTest::newRow("nothing here") << "testo" << false << QStringList{};
}

void TestCompletion::choicesOffered()
{
    QFETCH(QString, before);
    QFETCH(bool, lower);
    QTEST(shownOf(completionChoices(completionPlaceAt(before), smallVocabulary(), lower)), "shown");
}

// What choosing the first entry writes in place of the prefix, and where the caret then stands
// (how far back from the end of what was written).
void TestCompletion::choiceWrites_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("lower");
    QTest::addColumn<QString>("written");
    QTest::addColumn<int>("caretBack");

    // The < is already on the page and is not part of the prefix, so it is not written again.
    QTest::newRow("element: the name only") << "<ta" << false << "TABLE" << 0;
    QTest::newRow("element in a lower-case page") << "<ta" << true << "table" << 0;
    // One step back from the end puts the caret between the two quotes, ready for the value.
    QTest::newRow("attribute: NAME=\"\"") << "<TABLE bor" << false << "BORDER=\"\"" << 1;
    QTest::newRow("attribute in a lower-case page") << "<TABLE bor" << true << "border=\"\"" << 1;
    QTest::newRow("value") << "<TD VALIGN=\"" << false << "TOP" << 0;
    // The & stays on the page; the choice replaces only "ea" and adds the closing semicolon.
    QTest::newRow("reference") << "perch&ea" << false << "eacute;" << 0;
}

void TestCompletion::choiceWrites()
{
    QFETCH(QString, before);
    QFETCH(bool, lower);
    const QVector<CompletionChoice> choices = completionChoices(completionPlaceAt(before), smallVocabulary(), lower);
    // first() must not be called on an empty list.
    QVERIFY(!choices.isEmpty());
    QTEST(choices.first().written, "written");
    QTEST(choices.first().caretBack, "caretBack");
}

void TestCompletion::tagCase_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("upper");
    QTest::addColumn<int>("lower");
    QTest::addColumn<bool>("prefersLower");

    QTest::newRow("no tags") << "testo" << 0 << 0 << false;
    // Start and end tags both count, so three elements give six.
    QTest::newRow("wizards' case") << "<TABLE><TR><TD>x</TD></TR></TABLE>" << 6 << 0 << false;
    QTest::newRow("lower case") << "<p>a</p><br>" << 0 << 3 << true;
    // Only the two HTML tags are upper case; body and p give four in lower case.
    QTest::newRow("most are lower") << "<HTML><body><p>x</p></body></HTML>" << 2 << 4 << true;
    // A tie does not prefer lower case, just as a page without tags does not.
    QTest::newRow("as many each way") << "<P>x</p>" << 1 << 1 << false;
    // The digit in H1 is ignored, so H1 and h1 count once each; Div mixes cases and counts for
    // neither.
    QTest::newRow("digits and mixed case") << "<H1>x</h1><Div>" << 1 << 1 << false;
    QTest::newRow("not tags") << "a < b <!-- X --> <1 </ >" << 0 << 0 << false;
}

void TestCompletion::tagCase()
{
    QFETCH(QString, text);
    const TagCase count = countTagCase(text);
    QTEST(count.upper, "upper");
    QTEST(count.lower, "lower");
    QTEST(count.prefersLower(), "prefersLower");
}

void TestCompletion::vocabularyReadsItsForm()
{
    const CompletionVocabulary &vocabulary = smallVocabulary();
    QCOMPARE(vocabulary.unreadLines, 0);
    QCOMPARE(vocabulary.elements, (QStringList{"A", "TABLE", "TD", "TR"}));
    QCOMPARE(vocabulary.attributesOf(QStringLiteral("TD")), (QStringList{"ALIGN", "CLASS", "ID", "VALIGN"}));
    // The vocabulary gives these values under *, so the lookup for A must include the common ones.
    const QVector<FixedValue> targets = vocabulary.valuesOf(QStringLiteral("A"), QStringLiteral("TARGET"));
    QCOMPARE(targets.size(), 2);
    // Quotes in the vocabulary mark a value as exact and are not part of its text; the unquoted
    // LEFT checked below is not exact.
    QVERIFY(targets.at(0).exact);
    QCOMPARE(targets.at(0).text, QStringLiteral("_blank"));
    QVERIFY(!vocabulary.valuesOf(QStringLiteral("TD"), QStringLiteral("ALIGN")).at(0).exact);

    // Eight lines cannot be read: TABLE before any section, two names in one element line, the
    // unknown section and its line, BORDER without an element, an empty value, a surrogate code
    // point, and a reference without a code. Reading goes on after each of them, so "ok 41" is
    // still taken.
    const CompletionVocabulary broken = readCompletionVocabulary(
        u"TABLE\n[elements]\nTD TR\n[colours]\nred\n[attributes]\nBORDER\n[values]\nTD ALIGN \"\"\n"
        u"[references]\nbad D800\nnone\nok 41\n");
    QCOMPARE(broken.unreadLines, 8);
    QCOMPARE(broken.references.size(), 1);
}

// The vocabulary the program ships: every line read, every element with attributes or values
// listed among the elements, every value an attribute's, and the names the wizards write.
void TestCompletion::shippedVocabulary()
{
    const QString text = shippedVocabularyText();
    QVERIFY(!text.isEmpty());
    const CompletionVocabulary vocabulary = readCompletionVocabulary(text);
    QCOMPARE(vocabulary.unreadLines, 0);
    // Iterators are used because a range-based for would give the values without their keys, and
    // the keys are the element names.
    for (auto own = vocabulary.ownAttributes.cbegin(); own != vocabulary.ownAttributes.cend(); ++own)
        QVERIFY2(vocabulary.elements.contains(own.key()), qPrintable(own.key()));
    for (auto values = vocabulary.values.cbegin(); values != vocabulary.values.cend(); ++values) {
        // The keys have the form "ELEMENT ATTRIBUTE", with * for any element, as in "* TARGET".
        const QStringList elementAndAttribute = values.key().split(u' ');
        const QString element = elementAndAttribute.at(0);
        // A value for every element is useful if its attribute is common or at least one element
        // has it; otherwise the named element must have the attribute itself.
        if (element == u"*")
            QVERIFY2(vocabulary.commonAttributes.contains(elementAndAttribute.at(1))
                         || std::any_of(vocabulary.ownAttributes.cbegin(), vocabulary.ownAttributes.cend(),
                                        [&](const QStringList &own) { return own.contains(elementAndAttribute.at(1)); }),
                     qPrintable(values.key()));
        else
            QVERIFY2(vocabulary.attributesOf(element).contains(elementAndAttribute.at(1)), qPrintable(values.key()));
    }

    const QStringList table = vocabulary.attributesOf(QStringLiteral("TABLE"));
    for (const char *name : {"BORDER", "BGCOLOR", "ALIGN", "CELLPADDING", "CELLSPACING", "WIDTH", "ID", "STYLE"})
        QVERIFY2(table.contains(QLatin1String(name)), name);
    // Reduces the fixed values to their texts, in order, for comparison with plain lists.
    const auto valuesOf = [&](const char *element, const char *attribute) {
        QStringList texts;
        for (const FixedValue &value : vocabulary.valuesOf(QLatin1String(element), QLatin1String(attribute)))
            texts.append(value.text);
        return texts;
    };
    // Order and case both count here: a and A are different list styles.
    QCOMPARE(valuesOf("OL", "TYPE"), (QStringList{"1", "a", "A", "i", "I"}));
    QCOMPARE(valuesOf("AREA", "TARGET"), (QStringList{"_blank", "_self", "_parent", "_top"}));
    QVERIFY(valuesOf("INPUT", "TYPE").contains(u"CHECKBOX"));
    QVERIFY(valuesOf("TD", "VALIGN").contains(u"MIDDLE"));
    QVERIFY(valuesOf("FORM", "METHOD").contains(u"POST"));
    QVERIFY(valuesOf("IFRAME", "SCROLLING").contains(u"AUTO"));
    QVERIFY(valuesOf("P", "DIR").contains(u"RTL"));
    // An address is free text, so no fixed values may be listed.
    QVERIFY(valuesOf("A", "HREF").isEmpty());

    // HTML 4's references, and no name twice.
    QSet<QString> names;
    QHash<QString, QString> characters;
    for (const NamedReference &reference : vocabulary.references) {
        // Checked before inserting, because the hash would silently overwrite the first of two
        // equal names.
        QVERIFY2(!names.contains(reference.name), qPrintable(reference.name));
        names.insert(reference.name);
        characters.insert(reference.name, reference.character);
    }
    // HTML 4 defines 252 references, so the list must hold more than those; apos, checked below,
    // is not among them.
    QVERIFY(vocabulary.references.size() > 252);
    QCOMPARE(characters.value(QStringLiteral("eacute")), QStringLiteral("é"));
    QCOMPARE(characters.value(QStringLiteral("euro")), QStringLiteral("€"));
    QCOMPARE(characters.value(QStringLiteral("yuml")), QStringLiteral("ÿ"));
    QCOMPARE(characters.value(QStringLiteral("Omega")), QStringLiteral("Ω"));
    QCOMPARE(characters.value(QStringLiteral("diams")), QStringLiteral("♦"));
    QCOMPARE(characters.value(QStringLiteral("apos")), QStringLiteral("'"));
    // Every character of Latin-1 above the ASCII range has its name.
    QSet<QString> named(characters.cbegin(), characters.cend());
    // Covers the 96 characters from U+00A0 to U+00FF. The counter has to be wider than eight bits,
    // or it could never pass 0xFF and the loop would not end.
    for (char16_t c = 0xA0; c <= 0xFF; ++c)
        QVERIFY2(named.contains(QString(QChar(c))), qPrintable(QString::number(c, 16)));
}

QTEST_APPLESS_MAIN(TestCompletion)
#include "tst_completion.moc"
