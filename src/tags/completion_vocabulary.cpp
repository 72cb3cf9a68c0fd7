/*
 * Turns the vocabulary text into lookup tables, then answers which attributes and fixed values go
 * with an element. readCompletionVocabulary walks the lines, remembers the section last opened and
 * hands each entry to a VocabularyReader, which files it and sorts the finished lists. A line that
 * cannot be read is counted and the reading goes on. Names are stored in upper case and looked up
 * as given, so callers pass element and attribute in upper case.
 */
#include "tags/completion_vocabulary.h"

#include <QFile>

#include <algorithm>

namespace {

enum class Section { None, Elements, Attributes, Values, References };

Section sectionNamed(QStringView line)
{
    if (line == u"[elements]")
        return Section::Elements;
    if (line == u"[attributes]")
        return Section::Attributes;
    if (line == u"[values]")
        return Section::Values;
    if (line == u"[references]")
        return Section::References;
    return Section::None;
}

// Entries are split at spaces, so no stored name holds one and two different pairs cannot share a
// key.
QString valueKey(const QString &element, const QString &attribute) { return element + u' ' + attribute; }

void appendOnce(QStringList &names, const QString &name)
{
    if (!names.contains(name))
        names.append(name);
}

// A reference's character from its code points in hexadecimal; empty when one is not a code point.
QString characterOf(const QList<QStringView> &codePoints)
{
    QString character;
    for (QStringView hex : codePoints) {
        bool ok = false;
        const uint codePoint = hex.toUInt(&ok, 16);
        // One bad code point empties the whole result, so that read() refuses the line instead of
        // storing half a reference.
        if (!ok || codePoint == 0 || codePoint > 0x10FFFF || QChar::isSurrogate(codePoint))
            return {};
        const char32_t one = codePoint;
        character += QString::fromUcs4(&one, 1);
    }
    return character;
}

class VocabularyReader {
public:
    bool read(Section section, QStringView line)
    {
        const QList<QStringView> words = line.split(u' ', Qt::SkipEmptyParts);
        switch (section) {
        case Section::Elements:
            if (words.size() != 1)
                return false;
            appendOnce(m_vocabulary.elements, words.at(0).toString().toUpper());
            return true;
        case Section::Attributes:
            return words.size() == 2 && readAttribute(words.at(0), words.at(1).toString().toUpper());
        case Section::Values:
            return words.size() == 3 && readValue(words.at(0), words.at(1).toString().toUpper(), words.at(2));
        case Section::References: {
            // A name and one or two code points: "amp 26" files the name "amp" with the character
            // "&".
            if (words.size() < 2 || words.size() > 3)
                return false;
            const QString character = characterOf(words.mid(1));
            if (character.isEmpty())
                return false;
            m_vocabulary.references.append({words.at(0).toString(), character});
            // Later names for the same character still join the references, but the first in the
            // text stays the one written.
            if (!m_vocabulary.nameWrittenFor.contains(character))
                m_vocabulary.nameWrittenFor.insert(character, words.at(0).toString());
            return true;
        }
        case Section::None:
            return false;
        }
        return false;
    }

    CompletionVocabulary finish()
    {
        m_vocabulary.elements.sort();
        m_vocabulary.commonAttributes.sort();
        // eacute before Eacute: the small letter is the one written more often.
        std::sort(m_vocabulary.references.begin(), m_vocabulary.references.end(),
                  [](const NamedReference &a, const NamedReference &b) {
                      const int caseless = a.name.compare(b.name, Qt::CaseInsensitive);
                      // Small letters have the higher codes, so the greater name goes first; equal
                      // names compare false both ways, as std::sort requires.
                      return caseless != 0 ? caseless < 0 : a.name > b.name;
                  });
        // Moves the tables out, so the reader is spent after this call.
        return std::move(m_vocabulary);
    }

private:
    bool readAttribute(QStringView elements, const QString &attribute)
    {
        if (elements == u"*") {
            appendOnce(m_vocabulary.commonAttributes, attribute);
            return true;
        }
        // "TD,TH" files the attribute under both TD and TH.
        for (QStringView element : elements.split(u',', Qt::SkipEmptyParts))
            appendOnce(m_vocabulary.ownAttributes[element.toString().toUpper()], attribute);
        return true;
    }

    bool readValue(QStringView elements, const QString &attribute, QStringView written)
    {
        FixedValue value;
        // "_blank" in quotes gives the text _blank, marked exact. A lone quote, an empty pair or a
        // quote elsewhere leaves the text empty, and the line is refused below.
        if (written.size() >= 2 && written.startsWith(u'"') && written.endsWith(u'"')) {
            value.text = written.mid(1, written.size() - 2).toString();
            value.exact = true;
        } else if (!written.contains(u'"')) {
            value.text = written.toString();
        }
        if (value.text.isEmpty())
            return false;
        for (QStringView element : elements.split(u',', Qt::SkipEmptyParts))
            m_vocabulary.values[valueKey(element.toString().toUpper(), attribute)].append(value);
        return true;
    }

    CompletionVocabulary m_vocabulary;
};

} // namespace

QStringList CompletionVocabulary::attributesOf(const QString &element) const
{
    // Works on a copy, since the element's own names are merged in; one listed in both places
    // appears once.
    QStringList names = commonAttributes;
    for (const QString &own : ownAttributes.value(element))
        appendOnce(names, own);
    names.sort();
    return names;
}

QVector<FixedValue> CompletionVocabulary::valuesOf(const QString &element, const QString &attribute) const
{
    // An element's own values replace the general ones rather than adding to them.
    const auto own = values.constFind(valueKey(element, attribute));
    if (own != values.constEnd())
        return *own;
    // Without this check, the values under "*" would be offered on elements that lack the
    // attribute.
    if (!attributesOf(element).contains(attribute))
        return {};
    return values.value(valueKey(QStringLiteral("*"), attribute));
}

CompletionVocabulary readCompletionVocabulary(QStringView text)
{
    VocabularyReader reader;
    Section section = Section::None;
    int unread = 0;
    for (QStringView line : text.split(u'\n')) {
        // Trimming also drops the carriage return left by Windows line ends.
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[')) {
            section = sectionNamed(line);
            // An unknown header also closes the section before it, so the entries below it count
            // as unread too: such a header with two entries adds 3.
            unread += section == Section::None ? 1 : 0;
            continue;
        }
        if (!reader.read(section, line))
            ++unread;
    }
    CompletionVocabulary vocabulary = reader.finish();
    vocabulary.unreadLines = unread;
    return vocabulary;
}

CompletionVocabulary loadCompletionVocabulary()
{
    QFile file(QStringLiteral(":/completion/html-vocabulary.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return readCompletionVocabulary(QString::fromUtf8(file.readAll()));
}
