#pragma once

#include "tags/element_finder.h"
#include "wizards/element_reading.h"

#include <QString>
#include <QStringView>
#include <QVector>

#include <optional>

// Changes to an element's source, made all at once so that each keeps the offsets it was given:
// every change replaces a range of the original with a text. Changes at one place go in the
// order they were added; ranges must not overlap.
class SourceEdits {
public:
    void replace(int start, int end, const QString &text) { m_edits.push_back({start, end, text}); }
    void insert(int at, const QString &text) { replace(at, at, text); }
    // Removes [start, end) and the white space written just before it.
    void removeWithSpaceBefore(QStringView source, int start, int end);
    bool isEmpty() const { return m_edits.isEmpty(); }
    QString applied(QStringView source) const;

private:
    struct Edit {
        int start;
        int end;
        QString text;
    };
    QVector<Edit> m_edits;
};

// One attribute a wizard knows: as the wizard writes it for the values it read, and for the
// values it holds now ("BORDER=2", "NOWRAP"; nothing when the attribute is not to be there).
struct KnownAttribute {
    QString name; // lower case
    std::optional<QString> before;
    std::optional<QString> after;
};

// Touches only the attributes whose text changes: one already written is rewritten in its place,
// or removed with the space before it; a new one goes after the last attribute of the start tag.
// Every other character of the tag stays.
void editAttributes(SourceEdits &edits, QStringView source, const SourceElement &element,
                    const QVector<KnownAttribute> &known);

// Pairs the attributes a wizard writes for the values it read with those for its values now;
// both lists come from one function, so they name the same attributes in the same order.
QVector<KnownAttribute> attributeChanges(const AttributeTexts &before, const AttributeTexts &after);
// "<" tag, the written attributes each after a space, ">".
QString startTagText(const QString &tag, const AttributeTexts &attributes);

// The element with only the attributes of its start tag changed from `before` to `after`.
QString rewriteAttributes(const EditedElement &element, const AttributeTexts &before, const AttributeTexts &after);

// The text of an element's content: between its start tag and its own end tag.
QString contentOf(QStringView source, const SourceElement &element);

// What to write between two new neighbours of the kind of `first` and `second`: the white space
// between those two (none at all, maybe) when nothing else lies there, else CR LF.
QString separatorBetween(QStringView source, const SourceElement &first, const SourceElement &second);
