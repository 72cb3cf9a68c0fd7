/*
 * Turns the place found at the caret into the entries to offer. The kind of list selects one set
 * of names from the vocabulary, the prefix filters it, and the entries keep the vocabulary's
 * order. Each entry separates what is shown from what is written.
 */
#include "tags/completion_list.h"

#include "tags/completion_vocabulary.h"

namespace {

// Without `lower` the name stays as the vocabulary spells it; it is not raised to upper case.
QString inCase(const QString &name, bool lower) { return lower ? name.toLower() : name; }

// An empty prefix matches every name, so the whole list is offered.
bool extends(const QString &name, const QString &prefix) { return name.startsWith(prefix, Qt::CaseInsensitive); }

// How a reference's character shows in the list: a blank or a character that shows nothing is
// named by its code point.
QString shownCharacter(const QString &character)
{
    // Only the first UTF-16 unit is looked at, and `character` must not be empty.
    const QChar::Category category = character.at(0).category();
    const bool invisible = category == QChar::Separator_Space || category == QChar::Separator_Line
        || category == QChar::Separator_Paragraph || category == QChar::Other_Control
        || category == QChar::Other_Format;
    if (!invisible)
        return character;
    // A no-break space is padded to four digits and shows as "U+00A0".
    return QStringLiteral("U+%1").arg(character.at(0).unicode(), 4, 16, QChar(u'0')).toUpper();
}

} // namespace

QVector<CompletionChoice> completionChoices(const CompletionPlace &place, const CompletionVocabulary &vocabulary,
                                            bool lower)
{
    QVector<CompletionChoice> choices;
    switch (place.list) {
    case CompletionList::None:
        break;
    case CompletionList::Elements:
        for (const QString &element : vocabulary.elements) {
            if (extends(element, place.prefix))
                choices.append({inCase(element, lower), inCase(element, lower), 0});
        }
        break;
    case CompletionList::Attributes:
        for (const QString &attribute : vocabulary.attributesOf(place.element)) {
            // contains() minds letter case and `written` is in upper case, so the vocabulary's
            // attributes must be too, or those already present would be offered again.
            if (extends(attribute, place.prefix) && !place.written.contains(attribute)) {
                const QString name = inCase(attribute, lower);
                choices.append({name, name + QStringLiteral("=\"\""), 1});
            }
        }
        break;
    case CompletionList::Values:
        for (const FixedValue &value : vocabulary.valuesOf(place.element, place.attribute)) {
            // Exact values keep their own spelling even on a page written in lower case.
            const QString text = value.exact ? value.text : inCase(value.text, lower);
            if (extends(text, place.prefix))
                choices.append({text, text, 0});
        }
        break;
    case CompletionList::References:
        for (const NamedReference &reference : vocabulary.references) {
            if (extends(reference.name, place.prefix)) {
                // The '&' is already on the page and outside the prefix, so it is shown but not
                // written.
                const QString written = reference.name + u';';
                choices.append({QChar(u'&') + written + QChar(u' ') + shownCharacter(reference.character), written, 0});
            }
        }
        break;
    }
    return choices;
}
