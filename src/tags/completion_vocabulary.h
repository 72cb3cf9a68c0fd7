#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVector>

// One of the fixed values of an attribute. An exact value is written as it stands (OL TYPE "a"
// and "A" differ, "_blank" is written so); any other takes the page's letter case.
struct FixedValue {
    QString text;
    bool exact = false;
};

struct NamedReference {
    QString name;       // as it is written between '&' and ';', case kept
    QString character;  // what it stands for: one character, rarely two
};

// The names completion offers, read from the vocabulary file among the resources. Names of
// elements and attributes are kept in upper case.
struct CompletionVocabulary {
    QStringList elements;  // sorted
    QVector<NamedReference> references;  // sorted by name, letter case aside, small letters first
    // A character -> the reference written for it: the first the text names it by.
    QHash<QString, QString> nameWrittenFor;
    // Lines of the text that were not understood (the shipped file has none).
    int unreadLines = 0;

    // The attributes of `element` (upper case): those of every element and its own, sorted.
    // An element not in the vocabulary has those of every element.
    QStringList attributesOf(const QString &element) const;
    // The fixed values of `attribute` of `element`, in the vocabulary's order: its own for the
    // element, else those given for every element that has the attribute; none for free text.
    QVector<FixedValue> valuesOf(const QString &element, const QString &attribute) const;

    QStringList commonAttributes;
    QHash<QString, QStringList> ownAttributes;     // element -> its own
    QHash<QString, QVector<FixedValue>> values;     // "ELEMENT ATTRIBUTE", or "* ATTRIBUTE"
};

// Reads the vocabulary's text: sections [elements], [attributes], [values] and [references],
// one name a line (the file's own header says the form of each); blank lines and lines starting
// with '#' are left out.
CompletionVocabulary readCompletionVocabulary(QStringView text);

// The vocabulary shipped among the core's resources (":/completion/html-vocabulary.txt"), read
// anew at each call; empty when it cannot be read.
CompletionVocabulary loadCompletionVocabulary();
