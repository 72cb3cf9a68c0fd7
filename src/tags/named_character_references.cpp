/*
 * Translates between names of character references and characters, both ways. The table behind it
 * is built from the completion vocabulary on first use and then kept unchanged: a sorted list
 * serves lookups by name, a hash those by character.
 */
#include "tags/named_character_references.h"

#include "tags/completion_vocabulary.h"

#include <QByteArray>
#include <QHash>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// The vocabulary's references of one character, sorted by name, and the name written for each
// character. The names' bytes are held here, so the views handed out stay valid.
struct ReferenceTable {
    std::vector<QByteArray> names;
    std::vector<NamedCharacterReference> byName;
    QHash<char32_t, QByteArrayView> written;
};

char32_t singleCodePoint(const QString &character)
{
    // toUcs4 joins surrogate pairs, so a character beyond U+FFFF counts as one. An empty string or
    // a sequence gives 0, which makes tableOf skip the entry.
    const QList<uint> codePoints = character.toUcs4();
    return codePoints.size() == 1 ? char32_t(codePoints.first()) : 0;
}

const NamedCharacterReference *findName(const std::vector<NamedCharacterReference> &sorted, QByteArrayView name)
{
    const auto found = std::lower_bound(sorted.begin(), sorted.end(), name, [](const NamedCharacterReference &a, QByteArrayView b) {
        return QByteArrayView(a.name) < b;
    });
    return found != sorted.end() && QByteArrayView(found->name) == name ? &*found : nullptr;
}

ReferenceTable tableOf(const CompletionVocabulary &vocabulary)
{
    ReferenceTable table;
    table.names.reserve(vocabulary.references.size());
    for (const NamedReference &reference : vocabulary.references) {
        if (const char32_t codePoint = singleCodePoint(reference.character)) {
            table.names.push_back(reference.name.toLatin1());
            // The pointer leads into the byte array's own heap buffer, which stays in place when
            // the vector or the whole table is moved.
            table.byName.push_back({table.names.back().constData(), codePoint});
        }
    }
    // Byte order, so case matters: "Eacute" and "eacute" are separate entries. findName's binary
    // search relies on this order.
    std::sort(table.byName.begin(), table.byName.end(),
              [](const NamedCharacterReference &a, const NamedCharacterReference &b) { return std::strcmp(a.name, b.name) < 0; });
    // Has to come after the sort. A name not in the table is skipped.
    for (const QString &name : vocabulary.nameWrittenFor) {
        if (const NamedCharacterReference *found = findName(table.byName, name.toLatin1()); found)
            table.written.insert(found->codePoint, QByteArrayView(found->name));
    }
    return table;
}

const ReferenceTable &table()
{
    static const ReferenceTable loaded = tableOf(loadCompletionVocabulary());
    return loaded;
}

} // namespace

std::span<const NamedCharacterReference> namedCharacterReferences() { return table().byName; }

char32_t characterOfReference(QByteArrayView name)
{
    const NamedCharacterReference *found = findName(table().byName, name);
    return found ? found->codePoint : 0;
}

// A character without a chosen name gives an empty view.
QByteArrayView referenceNameOf(char32_t codePoint) { return table().written.value(codePoint); }
