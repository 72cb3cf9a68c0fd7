#pragma once

#include "tags/colours.h"
#include "tags/element_finder.h"

#include <QString>
#include <QStringView>
#include <QVector>

#include <optional>

// What a wizard reads from an element: its fields, or why it cannot show the element without
// losing something (the reason ends the status-bar message).
template <typename Fields>
struct ElementReading {
    std::optional<Fields> fields;
    QString refusal;

    static ElementReading refused(QString reason) { return {std::nullopt, std::move(reason)}; }
};

// An attribute as a wizard writes it: "NAME=value", or nothing when it is not written.
struct WrittenAttribute {
    QString name; // lower case
    std::optional<QString> text;
};
using AttributeTexts = QVector<WrittenAttribute>;

// The status-bar message for an element the wizard cannot show.
QString notEditableNotice(const QString &reason);

// "#RRGGBB" (or the six digits alone), any case, as a colour; nothing for anything else.
std::optional<ColorRef> hexColour(QStringView value);
bool allDigits(QStringView value);
// A width of digits, with or without "%": the digits and whether it is a percentage.
std::optional<std::pair<QString, bool>> widthValue(QStringView value);
// The value of `attribute` upper-cased when it is one of `allowed`, "" when it is absent,
// nothing otherwise.
std::optional<QString> choiceValue(const SourceAttribute *attribute, const QStringList &allowed);
// A colour attribute as a swatch holds it: a "#RRGGBB" value as the colour, anything else (a name
// such as "red") kept as written, with the swatch grey. Absent: the grey and nothing written.
struct SwatchColour {
    ColorRef colour = SwatchGrey;
    QString asWritten;
};
SwatchColour readSwatchColour(const SourceAttribute *attribute);
// The attribute a swatch writes: NAME="#RRGGBB" for a colour other than the grey, else the value
// of the page kept as written, else nothing.
std::optional<QString> swatchColourText(const QString &name, ColorRef colour, const QString &asWritten);
// The value of `attribute` upper-cased when it is one of `allowed`, "" when it is absent, and as
// written otherwise: a drop-down list shows such a value as an extra item, and it stays.
QString choiceOrAsWritten(const SourceAttribute *attribute, const QStringList &allowed);
// A path cut after its last "/": the folder part (with the "/") and the file's name.
std::pair<QString, QString> splitPath(const QString &path);
// "«value»", the way a refusal quotes what it could not read.
QString Quoted(const QString &value);
