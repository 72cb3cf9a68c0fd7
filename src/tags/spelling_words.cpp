/*
 * Finds the words to spell in a stretch of markup, and the place from which a cut-out stretch may
 * be read. wordsToSpell() reads the bytes twice, once for start tags, whose shown attribute values
 * are split into words, and once for text runs, then merges both by position. Both ways end in
 * appendWords(), which reads character by character and keeps offsets counted from the start of
 * the whole stretch. spellingStartOfCut() is needed earlier: its callers slice the cut there, so
 * that wordsToSpell() starts in text.
 */
#include "tags/spelling_words.h"

#include "tags/markup_scanner.h"
#include "tags/named_character_references.h"
#include "tags/tag_tokens.h"

#include <QStringDecoder>

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

// A character read from the bytes, a reference read as the character it stands for.
struct ReadCharacter {
    char32_t character = 0;
    qsizetype end = 0;
};

// The longest reference name of HTML is 31 characters long, a numeric one a few digits.
constexpr qsizetype kLongestReference = 40;

// `at` is the place of an '&'. Reads on to a ';' with no blank or other '&' before it; a zero
// character in the result tells the caller to take the '&' as written. "&eacute;" at 0 has its ';'
// at 7 and ends at 8.
ReadCharacter readReference(QByteArrayView bytes, qsizetype at)
{
    const qsizetype limit = std::min(bytes.size(), at + kLongestReference);
    qsizetype semicolon = at + 1;
    while (semicolon < limit && bytes[semicolon] != ';' && !isBlank(bytes[semicolon]) && bytes[semicolon] != '&')
        ++semicolon;
    if (semicolon >= limit || bytes[semicolon] != ';' || semicolon == at + 1)
        return {};
    const QByteArrayView name = bytes.sliced(at + 1, semicolon - at - 1);
    char32_t character = 0;
    if (name.front() == '#') {
        // "&#xE9;" has the name "#xE9": two characters are skipped and "E9" in base 16 gives 233,
        // "é"; "&#233;" skips one and is read in base 10.
        const bool hex = name.size() > 1 && (name[1] == 'x' || name[1] == 'X');
        bool ok = false;
        character = char32_t(QByteArray(name.sliced(hex ? 2 : 1).data(), name.size() - (hex ? 2 : 1)).toUInt(&ok, hex ? 16 : 10));
        if (!ok || character > 0x10FFFF)
            return {};
    } else {
        character = characterOfReference(name);
    }
    return character ? ReadCharacter{character, semicolon + 1} : ReadCharacter{};
}

ReadCharacter readCharacter(QByteArrayView bytes, qsizetype at)
{
    if (bytes[at] == '&')
        if (const ReadCharacter reference = readReference(bytes, at); reference.character)
            return reference;
    const auto lead = uchar(bytes[at]);
    // The lead byte tells the length: 0xC3, the first of "é", gives 2. A continuation byte met on
    // its own counts as one, so `end` lies past `at` and the caller's loop goes on.
    const qsizetype length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    const qsizetype end = std::min(bytes.size(), at + length);
    const QString decoded = QString::fromUtf8(bytes.sliced(at, end - at));
    return {decoded.isEmpty() ? U'\uFFFD' : decoded.toUcs4().value(0), end};
}

bool isWordCharacter(char32_t c)
{
    // Marks keep a letter and its combining accent in one word. Digits count so that "h2o" is one
    // word, dropped whole later, and not "h" and "o". An apostrophe ends a word: "l'acqua" gives
    // "l" and "acqua".
    return QChar::isLetter(c) || QChar::isMark(c) || QChar::isDigit(c);
}

// A stretch between blanks that is a URL or a mail address holds no word to spell.
bool isAddress(QByteArrayView chunk)
{
    return chunk.contains("://") || chunk.contains('@') || chunk.startsWith("www.") || chunk.startsWith("WWW.");
}

// Appends the words of the text [from, to) of `bytes`.
void appendWords(QByteArrayView bytes, qsizetype from, qsizetype to, QVector<SpellingWord> &words)
{
    qsizetype at = from;
    while (at < to) {
        while (at < to && isBlank(bytes[at]))
            ++at;
        qsizetype chunkEnd = at;
        while (chunkEnd < to && !isBlank(bytes[chunkEnd]))
            ++chunkEnd;
        const QByteArrayView chunk = bytes.sliced(at, chunkEnd - at);
        if (isAddress(chunk)) {
            at = chunkEnd;
            continue;
        }
        // Starts at byte 0 and not at the chunk, so offsets need no shifting; ends with the chunk,
        // so no character is read past it.
        const QByteArrayView inChunk = bytes.first(chunkEnd);
        SpellingWord word{-1, -1, {}};
        bool hasDigit = false;
        const auto close = [&] {
            if (word.start >= 0 && !hasDigit)
                words.append(word);
            word = {-1, -1, {}};
            hasDigit = false;
        };
        while (at < chunkEnd) {
            const ReadCharacter read = readCharacter(inChunk, at);
            if (isWordCharacter(read.character)) {
                if (word.start < 0)
                    word.start = at;
                // The end of what was read, which may be a whole reference: "perch&eacute;," at 10
                // has its '&' at 15, so the word spans 10 to 23 while `shown` is "perché".
                word.end = read.end;
                word.shown.append(QString::fromUcs4(&read.character, 1));
                hasDigit = hasDigit || QChar::isDigit(read.character);
            } else {
                close();
            }
            at = read.end;
        }
        close();
    }
}

// A tag's attributes, each name with where its value lies (no value: an empty stretch).
struct TagAttribute {
    QByteArrayView name;
    qsizetype valueStart = 0;
    qsizetype valueEnd = 0;
};

// Offsets are those of `bytes`, quotes left out: for an IMG tag at 0 with alt="Un gatto" after one
// blank, the name starts at 5 and the value lies from 10 to 18.
QVector<TagAttribute> attributesOf(QByteArrayView bytes, const TagToken &tag)
{
    QVector<TagAttribute> attributes;
    qsizetype at = tag.start + 1 + tag.name.size();
    const qsizetype end = bytes[tag.end - 1] == '>' ? tag.end - 1 : tag.end;
    while (at < end) {
        while (at < end && (isBlank(bytes[at]) || bytes[at] == '/'))
            ++at;
        const qsizetype nameStart = at;
        while (at < end && !isBlank(bytes[at]) && bytes[at] != '=' && bytes[at] != '/')
            ++at;
        // An empty name means that the end was reached or that a '=' has no name before it;
        // without the stop the loop would stay there.
        if (at == nameStart)
            break;
        TagAttribute attribute{bytes.sliced(nameStart, at - nameStart), at, at};
        while (at < end && isBlank(bytes[at]))
            ++at;
        if (at < end && bytes[at] == '=') {
            ++at;
            while (at < end && isBlank(bytes[at]))
                ++at;
            if (at < end && (bytes[at] == '"' || bytes[at] == '\'')) {
                const char quote = bytes[at++];
                attribute.valueStart = at;
                while (at < end && bytes[at] != quote)
                    ++at;
                attribute.valueEnd = at;
                at = std::min(end, at + 1);
            } else {
                attribute.valueStart = at;
                while (at < end && !isBlank(bytes[at]))
                    ++at;
                attribute.valueEnd = at;
            }
        }
        attributes.append(attribute);
    }
    return attributes;
}

bool isOneOf(QByteArrayView name, std::initializer_list<const char *> names)
{
    for (const char *candidate : names)
        if (sameTagName(name, QByteArrayView(candidate)))
            return true;
    return false;
}

// The values of a start tag that a reader reads.
void appendAttributeWords(QByteArrayView bytes, const TagToken &tag, QVector<SpellingWord> &words)
{
    const QVector<TagAttribute> attributes = attributesOf(bytes, tag);
    bool valueShows = sameTagName(tag.name, "button");
    // TYPE may be written after VALUE, so it is looked for before any value is taken; an INPUT
    // without it has its VALUE left out.
    if (sameTagName(tag.name, "input"))
        for (const TagAttribute &attribute : attributes)
            if (sameTagName(attribute.name, "type"))
                valueShows = isOneOf(bytes.sliced(attribute.valueStart, attribute.valueEnd - attribute.valueStart),
                                     {"button", "submit", "reset"});
    for (const TagAttribute &attribute : attributes)
        if (isOneOf(attribute.name, {"alt", "title", "summary"}) || (valueShows && sameTagName(attribute.name, "value")))
            appendWords(bytes, attribute.valueStart, attribute.valueEnd, words);
}

} // namespace

QVector<SpellingWord> wordsToSpell(QByteArrayView bytes)
{
    QVector<SpellingWord> words;
    // Text runs and start tags come in order of position from two readers; merged here.
    QVector<SpellingWord> inTags;
    TagTokens tags(bytes);
    for (TagToken token = tags.next(); token.kind != TagToken::Kind::End; token = tags.next())
        if (token.kind == TagToken::Kind::StartTag)
            appendAttributeWords(bytes, token, inTags);
    MarkupScanner scanner;
    QVector<SpellingWord> inText;
    scanner.read(bytes, true, [&](qsizetype from, qsizetype to) { appendWords(bytes, from, to, inText); });
    words.reserve(inText.size() + inTags.size());
    // Merging needs both lists in order of start. With text words at 0 and 16 and a TITLE word at
    // 12, the result runs 0, 12, 16.
    std::merge(inText.begin(), inText.end(), inTags.begin(), inTags.end(), std::back_inserter(words),
               [](const SpellingWord &a, const SpellingWord &b) { return a.start < b.start; });
    return words;
}

namespace {

// Whether `bytes` at `at` begin with `lower`, ASCII letters in either case.
bool startsFolded(QByteArrayView bytes, qsizetype at, QByteArrayView lower)
{
    if (at + lower.size() > bytes.size())
        return false;
    for (qsizetype i = 0; i < lower.size(); ++i) {
        const char c = bytes[at + i];
        if ((c >= 'A' && c <= 'Z' ? char(c + ('a' - 'A')) : c) != lower[i])
            return false;
    }
    return true;
}

// The element whose raw text `before` ends in ("script", "style"), or an empty view: read back
// from its end to the last start or end tag of either.
QByteArrayView rawTextLeftOpen(QByteArrayView before)
{
    // After a '<' at 0 the search must end by itself: lastIndexOf() takes -1 as the last byte and
    // would start over from the end.
    for (qsizetype lt = before.lastIndexOf('<'); lt >= 0; lt = lt > 0 ? before.lastIndexOf('<', lt - 1) : -1) {
        for (QByteArrayView name : {QByteArrayView("script"), QByteArrayView("style")}) {
            if (startsFolded(before, lt + 1, name))
                return name;
            if (lt + 1 < before.size() && before[lt + 1] == '/' && startsFolded(before, lt + 2, name))
                return {};
        }
    }
    return {};
}

// Where reading `cut` goes on after the end tag of `name`: after its '>', or the cut's end.
qsizetype afterEndTag(QByteArrayView cut, QByteArrayView name)
{
    // End tags of other names are part of the raw text and are passed over.
    for (qsizetype lt = cut.indexOf("</"); lt >= 0; lt = cut.indexOf("</", lt + 1))
        if (startsFolded(cut, lt + 2, name)) {
            const qsizetype gt = cut.indexOf('>', lt);
            return gt < 0 ? cut.size() : gt + 1;
        }
    return cut.size();
}

} // namespace

qsizetype spellingStartOfCut(QByteArrayView before, QByteArrayView cut)
{
    // Comments are looked at first, since a SCRIPT tag written inside an open one opens nothing. A
    // comment that the cut does not close leaves nothing to read.
    const qsizetype opened = before.lastIndexOf("<!--");
    if (opened >= 0 && before.indexOf("-->", opened + 4) < 0) {
        const qsizetype closed = cut.indexOf("-->");
        return closed < 0 ? cut.size() : closed + 3;
    }
    if (const QByteArrayView raw = rawTextLeftOpen(before); !raw.isEmpty())
        return afterEndTag(cut, raw);
    const qsizetype safe = safeStartOfCut(cut);
    const qsizetype lt = cut.indexOf('<', safe);
    const qsizetype gt = cut.indexOf('>', safe);
    // A '>' met before any '<' closes a tag the cut began inside. With `safe` at 0, a cut whose
    // first '>' is at 9 and first '<' at 16 is read from 10.
    return gt >= 0 && (lt < 0 || gt < lt) ? gt + 1 : safe;
}
