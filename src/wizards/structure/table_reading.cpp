/*
 * Reads a table of the page into the wizard's options and cells, and writes changed ones back
 * while leaving the rest of the source as it was. Both directions first flatten the table into
 * rows of cells; reading refuses any table that is not a plain rectangle, and rewriting relies on
 * this when it pairs grid positions with elements. Unchanged values give equal attribute texts and
 * contents, and so no edit. All edits use positions in the original source and are applied once,
 * at the end.
 */
#include "wizards/structure/table_reading.h"

#include "wizards/source_edits.h"

#include <QRegularExpression>

namespace {

// `rows` and `cells` have the same length and share one index. The pointers lead into the parsed
// table, which must outlive the shape.
struct TableShape {
    QVector<const SourceElement *> rows;
    QVector<QVector<const SourceElement *>> cells; // row by row
};

// Collects the rows in source order, whether they stand directly in the table or in a THEAD, TBODY
// or TFOOT. Other children, such as a CAPTION element, are passed over and take no part in the
// grid.
TableShape shapeOf(const SourceElement &table)
{
    TableShape shape;
    const auto addRow = [&shape](const SourceElement &row) {
        shape.rows.push_back(&row);
        QVector<const SourceElement *> cells;
        for (const SourceElement &cell : row.children)
            if (cell.tag == QLatin1String("td") || cell.tag == QLatin1String("th"))
                cells.push_back(&cell);
        shape.cells.push_back(cells);
    };
    for (const SourceElement &child : table.children) {
        if (child.tag == QLatin1String("tr")) {
            addRow(child);
        } else if (child.tag == QLatin1String("thead") || child.tag == QLatin1String("tbody") ||
                   child.tag == QLatin1String("tfoot")) {
            for (const SourceElement &row : child.children)
                if (row.tag == QLatin1String("tr"))
                    addRow(row);
        }
    }
    return shape;
}

// A content that is one FONT element with a "#RRGGBB" colour: the colour and where the text
// inside it lies in the content.
struct FontWrapper {
    ColorRef colour;
    int textStart;
    int textEnd;
};

// Finds the FONT element only when it spans the whole content. For <FONT COLOR="#FF0000">Hi</FONT>
// the text runs from 22 to 24. Anything else, such as a FONT with a SIZE too, gives nothing, and
// the caller then treats the markup as part of the cell's text.
std::optional<FontWrapper> fontWrapper(const QString &content)
{
    // The back reference asks for the same quote on both sides, or none on either.
    static const QRegularExpression opening(
        QStringLiteral("\\A<font\\s+color\\s*=\\s*([\"']?)#([0-9a-f]{6})\\1\\s*>"),
        QRegularExpression::CaseInsensitiveOption);
    // One line break may follow the end tag, because TableCellContent writes one there.
    static const QRegularExpression closing(QStringLiteral("</font\\s*>(\\r?\\n)?\\z"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch open = opening.match(content);
    if (!open.hasMatch())
        return std::nullopt;
    // The search starts after the opening tag, but the positions it gives still count from the
    // start of the content.
    const QRegularExpressionMatch close = closing.match(content, open.capturedEnd());
    if (!close.hasMatch())
        return std::nullopt;
    const int textStart = static_cast<int>(open.capturedEnd());
    const int textEnd = static_cast<int>(close.capturedStart());
    const QString text = content.mid(textStart, textEnd - textStart);
    // Two FONT elements side by side also begin and end like a single one; a further FONT tag in
    // between gives them away.
    if (text.contains(QLatin1String("<font"), Qt::CaseInsensitive) ||
        text.contains(QLatin1String("</font"), Qt::CaseInsensitive))
        return std::nullopt;
    // The pattern lets only six hex digits into the second group, and the dereference relies on
    // that.
    return FontWrapper{*HexColour(open.captured(2)), textStart, textEnd};
}

// One reading of an attribute into a field, or the reason it cannot be read.
class AttributeReader {
public:
    // Keeps a reference to the element, which must outlive the reader. Reading goes on after a
    // refusal, so the caller can read a batch of fields and ask for the refusal once; until then
    // the values are not to be used.
    explicit AttributeReader(const SourceElement &element) : m_element(element) {}

    QString refusal() const { return m_refusal; }

    QString digits(const char *name)
    {
        const SourceAttribute *attribute = m_element.attribute(name);
        if (attribute && !AllDigits(attribute->value))
            refuse(name, attribute->value);
        return m_element.value(name);
    }
    // An absent width leaves the "%" choice open, so the caller supplies the default: true for the
    // table, false for a cell, as in a new TableOptions and a new TableCell.
    std::pair<QString, bool> width(bool percentWhenAbsent)
    {
        const SourceAttribute *attribute = m_element.attribute("width");
        if (!attribute)
            return {QString(), percentWhenAbsent};
        if (const auto width = WidthValue(attribute->value))
            return *width;
        refuse("WIDTH", attribute->value);
        return {};
    }
    QString choice(const char *name, const QStringList &allowed)
    {
        const SourceAttribute *attribute = m_element.attribute(name);
        if (const auto value = ChoiceValue(attribute, allowed))
            return *value;
        // The attribute is dereferenced here, so this relies on ChoiceValue giving a value when
        // the attribute is absent.
        refuse(name, attribute->value);
        return QString();
    }
    std::optional<ColorRef> colour(const char *name)
    {
        const SourceAttribute *attribute = m_element.attribute(name);
        if (!attribute)
            return std::nullopt;
        if (const auto colour = HexColour(attribute->value))
            return colour;
        refuse(name, attribute->value);
        return std::nullopt;
    }

private:
    void refuse(const char *name, const QString &value)
    {
        // Only the first refusal is kept, so the message names the first attribute that could not
        // be read.
        if (m_refusal.isEmpty())
            m_refusal = QString::fromLatin1(name).toUpper() + QLatin1Char('=') + Quoted(value) +
                        QStringLiteral(" non previsto");
    }

    const SourceElement &m_element;
    QString m_refusal;
};

// Gives the first reason why the table does not fit the grid, or an empty text. The order matters:
// the check for rows comes before the first row is looked at. A table that passes has at least one
// cell in each row and the same number in all of them, which the indexing in ReadTable and
// RewriteTable needs.
QString refusalOfShape(const SourceElement &table, const TableShape &shape)
{
    if (!table.hasEndTag())
        return QStringLiteral("manca </TABLE>");
    if (shape.rows.isEmpty())
        return QStringLiteral("la tabella non ha righe");
    // Only the first row's cells are counted against the limit; the loop below holds the other
    // rows to the same number.
    if (shape.rows.size() > MaxTableDimension || shape.cells.first().size() > MaxTableDimension)
        return QStringLiteral("più di %1 righe o colonne").arg(MaxTableDimension);
    for (qsizetype r = 0; r < shape.rows.size(); ++r) {
        if (!shape.rows.at(r)->hasEndTag())
            return QStringLiteral("una riga senza </TR>");
        if (shape.cells.at(r).isEmpty())
            return QStringLiteral("una riga senza celle");
        if (shape.cells.at(r).size() != shape.cells.first().size())
            return QStringLiteral("righe con un numero diverso di celle");
        for (const SourceElement *cell : shape.cells.at(r)) {
            if (!cell->hasEndTag())
                return QStringLiteral("una cella senza </%1>").arg(cell->tag.toUpper());
            if (cell->attribute("rowspan") || cell->attribute("colspan"))
                return QStringLiteral("celle unite con ROWSPAN o COLSPAN");
        }
    }
    return QString();
}

const QStringList cellAligns = {QStringLiteral("LEFT"), QStringLiteral("CENTER"), QStringLiteral("RIGHT")};
const QStringList cellVAligns = {QStringLiteral("TOP"), QStringLiteral("MIDDLE"), QStringLiteral("BOTTOM")};

// Line breaks count alike however they are written: the cell editor gives LF for CR LF.
QString plainBreaks(QString text) { return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

// Edits one cell that exists both before and after, changing as little of its content as the new
// values allow.
void editCell(SourceEdits &edits, QStringView source, const SourceElement &cell, const TableCell &before,
              const TableCell &after)
{
    EditAttributes(edits, source, cell, AttributeChanges(TableCellAttributes(before), TableCellAttributes(after)));
    // Absent and black count as the same colour. This matters because a cell read without a colour
    // comes back from the editor with 0 stored.
    const bool sameColour = HasTextColour(before) == HasTextColour(after) &&
                            (!HasTextColour(after) || *before.CellTextColor == *after.CellTextColor);
    // A cell that differs only in how its line breaks are written is left alone, so opening and
    // storing it does not alter the source.
    if (sameColour && plainBreaks(before.CellText) == plainBreaks(after.CellText))
        return;
    const QString content = ContentOf(source, cell);
    const auto wrapper = fontWrapper(content);
    // With an unchanged colour only the text inside the FONT element is replaced, and its tags
    // stay as written. The wrapper's positions count from the start of the content, hence the
    // added `startTagEnd`. A changed colour makes the content be built anew, with or without FONT.
    if (sameColour && wrapper && HasTextColour(after))
        edits.replace(cell.startTagEnd + wrapper->textStart, cell.startTagEnd + wrapper->textEnd,
                      TableWithCrLf(after.CellText));
    else if (sameColour && !HasTextColour(after))
        edits.replace(cell.startTagEnd, cell.endTagStart, TableWithCrLf(after.CellText));
    else
        edits.replace(cell.startTagEnd, cell.endTagStart, TableCellContent(after));
}

// The builders end in CR LF, but here the separator already stands before each new piece; keeping
// both would leave an extra break after the last one.
QString withoutFinalBreak(QString text)
{
    if (text.endsWith(QLatin1String("\r\n")))
        text.chop(2);
    return text;
}

} // namespace

// The shape is checked before any value is read, and a single attribute that cannot be read
// refuses the whole table, so no partly read table reaches the wizard.
ElementReading<TableReading> ReadTable(const EditedElement &table)
{
    const TableShape shape = shapeOf(table.element);
    if (const QString refusal = refusalOfShape(table.element, shape); !refusal.isEmpty())
        return ElementReading<TableReading>::refused(refusal);

    TableReading reading;
    AttributeReader options(table.element);
    reading.options.Bordo = options.digits("border");
    std::tie(reading.options.Larghezza, reading.options.Relativa) = options.width(true);
    reading.options.lsttbAlign =
        options.choice("align", {QStringLiteral("LEFT"), QStringLiteral("RIGHT"), QStringLiteral("TOP")});
    if (const SourceAttribute *caption = table.element.attribute("caption"))
        reading.options.Titolo = caption->value;
    // An absent BGCOLOR becomes the swatch grey, which TableAttributes in turn writes as no
    // attribute, so an untouched table gains none.
    reading.options.Colore = options.colour("bgcolor").value_or(SwatchGrey);
    reading.options.Padding = options.digits("cellpadding");
    reading.options.Spacing = options.digits("cellspacing");
    reading.options.Wrap = table.element.attribute("nowrap") != nullptr;
    if (!options.refusal().isEmpty())
        return ElementReading<TableReading>::refused(options.refusal());

    const int columns = static_cast<int>(shape.cells.first().size());
    reading.cells = TableCells(columns, static_cast<int>(shape.rows.size()));
    for (int r = 1; r <= reading.cells.rows(); ++r) {
        for (int c = 1; c <= columns; ++c) {
            // The grid counts from 1 and the shape from 0.
            const SourceElement &source = *shape.cells.at(r - 1).at(c - 1);
            AttributeReader attributes(source);
            TableCell &cell = reading.cells.at(c, r);
            cell.CellAlign = attributes.choice("align", cellAligns);
            cell.CellVAlign = attributes.choice("valign", cellVAligns);
            std::tie(cell.CellWidth, cell.CellWidthPercent) = attributes.width(false);
            // Unlike the table's colour, an absent cell colour stays absent; TableCellAttributes
            // treats it like the swatch grey.
            cell.CellBackColor = attributes.colour("bgcolor");
            if (!attributes.refusal().isEmpty())
                return ElementReading<TableReading>::refused(attributes.refusal());
            const QString content = ContentOf(table.source, source);
            if (const auto wrapper = fontWrapper(content)) {
                cell.CellTextColor = wrapper->colour;
                cell.CellText = content.mid(wrapper->textStart, wrapper->textEnd - wrapper->textStart);
            } else {
                cell.CellText = content;
            }
        }
    }
    return {reading, QString()};
}

// `before` must be what ReadTable gave for this same table, since its counts are used to index the
// elements found again here. Going from 2 by 2 to 3 by 3 adds one cell to each old row and then
// one whole row of three cells.
QString RewriteTable(const EditedElement &table, const TableReading &before, const TableOptions &options,
                     const TableCells &cells)
{
    const QStringView source = table.source;
    const TableShape shape = shapeOf(table.element);
    SourceEdits edits;
    EditAttributes(edits, source, table.element,
                   AttributeChanges(TableAttributes(before.options), TableAttributes(options)));

    const int oldRows = before.cells.rows();
    const int oldColumns = before.cells.columns();
    // Only rows that remain are edited cell by cell. Rows to be removed are left to the later
    // loop, so their cells get no edits inside a range that is taken out whole.
    for (int r = 1; r <= std::min(oldRows, cells.rows()); ++r) {
        const QVector<const SourceElement *> &row = shape.cells.at(r - 1);
        for (int c = 1; c <= std::min(oldColumns, cells.columns()); ++c)
            editCell(edits, source, *row.at(c - 1), before.cells.at(c, r), cells.at(c, r));
        for (int c = cells.columns() + 1; c <= oldColumns; ++c)
            edits.removeWithSpaceBefore(source, row.at(c - 1)->start, row.at(c - 1)->end);
        if (cells.columns() > oldColumns) {
            const SourceElement &last = *row.at(oldColumns - 1);
            // New cells follow the spacing between the last two old ones. A single column has no
            // such pair to copy, so each new cell starts on a line of its own.
            const QString separator = oldColumns >= 2 ? SeparatorBetween(source, *row.at(oldColumns - 2), last)
                                                      : QStringLiteral("\r\n");
            QString added;
            for (int c = oldColumns + 1; c <= cells.columns(); ++c)
                added += separator + withoutFinalBreak(BuildTableCellHtml(cells.at(c, r)));
            edits.insert(last.end, added);
        }
    }
    for (int r = cells.rows() + 1; r <= oldRows; ++r)
        edits.removeWithSpaceBefore(source, shape.rows.at(r - 1)->start, shape.rows.at(r - 1)->end);
    if (cells.rows() > oldRows) {
        // New rows go straight after the last old one, and so into the same section of the table,
        // if it stands in one.
        const SourceElement &last = *shape.rows.at(oldRows - 1);
        const QString separator = oldRows >= 2 ? SeparatorBetween(source, *shape.rows.at(oldRows - 2), last)
                                               : QStringLiteral("\r\n");
        QString added;
        for (int r = oldRows + 1; r <= cells.rows(); ++r)
            added += separator + withoutFinalBreak(BuildTableRowHtml(cells, r));
        edits.insert(last.end, added);
    }
    return edits.applied(source);
}
