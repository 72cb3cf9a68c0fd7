/*
 * Converts attribute values of a page element into what wizard controls hold, and swatch colours
 * back into attribute text. The strict readers answer nothing for a value they cannot represent,
 * so that a caller can refuse it, while readSwatchColour and choiceOrAsWritten carry it along as
 * written. What readSwatchColour keeps is what swatchColourText later takes to write the attribute
 * again.
 */
#include "wizards/element_reading.h"

#include <algorithm>

QString notEditableNotice(const QString &reason)
{
    return QStringLiteral("Elemento non modificabile con la procedura guidata: ") + reason;
}

std::optional<ColorRef> hexColour(QStringView value)
{
    if (value.startsWith(QLatin1Char('#')))
        value = value.mid(1);
    // Checked before the conversion, so that a short form such as "#F00" is refused instead of
    // being read as a small number.
    if (value.size() != 6)
        return std::nullopt;
    bool ok = false;
    const uint rgb = value.toUInt(&ok, 16);
    if (!ok)
        return std::nullopt;
    // ColorRef has red in the lowest byte, so red and blue change places: "#FF8000" is read as
    // 0xFF8000 and becomes 0x0080FF.
    return ((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16);
}

bool allDigits(QStringView value)
{
    return std::all_of(value.begin(), value.end(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

std::optional<std::pair<QString, bool>> widthValue(QStringView value)
{
    const bool percent = value.endsWith(QLatin1Char('%'));
    const QStringView digits = percent ? value.chopped(1) : value;
    // allDigits is true for an empty text, so "" and a bare "%" need the test of their own.
    if (digits.isEmpty() || !allDigits(digits))
        return std::nullopt;
    return std::pair{digits.toString(), percent};
}

std::optional<QString> choiceValue(const SourceAttribute *attribute, const QStringList &allowed)
{
    if (!attribute)
        return QString();
    const QString upper = attribute->value.toUpper();
    if (allowed.contains(upper))
        return upper;
    return std::nullopt;
}

SwatchColour readSwatchColour(const SourceAttribute *attribute)
{
    if (!attribute)
        return {};
    if (const auto colour = hexColour(attribute->value))
        return {*colour, QString()};
    return {SwatchGrey, attribute->value};
}

std::optional<QString> swatchColourText(const QString &name, ColorRef colour, const QString &asWritten)
{
    if (colour != SwatchGrey)
        return name + QStringLiteral("=\"#") + ColorToHex(colour) + QLatin1Char('"');
    if (!asWritten.isEmpty())
        return name + QLatin1Char('=') + asWritten;
    return std::nullopt;
}

QString choiceOrAsWritten(const SourceAttribute *attribute, const QStringList &allowed)
{
    if (const auto value = choiceValue(attribute, allowed))
        return *value;
    // Not null here: for an absent attribute choiceValue has already answered "".
    return attribute->value;
}

QString Quoted(const QString &value) { return QStringLiteral("\u00ab") + value + QStringLiteral("\u00bb"); }

std::pair<QString, QString> splitPath(const QString &path)
{
    // Without a "/" the index is -1, which gives an empty folder and the whole text as the name.
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return {path.left(slash + 1), path.mid(slash + 1)};
}
