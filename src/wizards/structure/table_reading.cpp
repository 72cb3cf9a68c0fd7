/*
 * Reads a TABLE of the page into the options and cells the wizard edits, and later writes the
 * edited values back into the same source text. Both directions start from shapeOf, which walks
 * the rows and gives each cell its column and row with the spans counted in. readTable turns that
 * layout into a TableReading; rewriteTable lays the same element out again, so that old and new
 * cells can be compared slot by slot. Changes are collected in a SourceEdits as offsets into the
 * original source and applied together at the end, so that text nobody edited stays as it was
 * written.
 */
#include "wizards/structure/table_reading.h"

#include "wizards/source_edits.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

// A cell of the page where the table's layout puts it: the slot of its top left corner and the
// slots it spans, counted from 1.
struct PlacedCell {
    // Points into the element tree of the page and owns nothing, so a PlacedCell is good only as
    // long as that tree stays where it is.
    const SourceElement *element;
    int column;
    int row;
    int columns;
    int rows;
};

// The layout shapeOf finds. `rows` and `cells` run in parallel: cells.at(i) holds the cells
// written in rows.at(i), and a row without cells keeps an empty entry. `columns` is the highest
// column a cell reaches, spans included. Once `refusal` is set the rest is incomplete and is no
// layout to work from.
struct TableShape {
    QVector<const SourceElement *> rows;
    QVector<QVector<PlacedCell>> cells; // row by row, in the order they are written
    int columns = 0;
    QString refusal;
};

// ROWSPAN and COLSPAN as a browser takes them: a number from 1, where anything else is 1 (and a
// ROWSPAN of 0 reaches the last row).
int spanOf(const SourceElement &cell, const char *name, int zeroMeans)
{
    const SourceAttribute *attribute = cell.attribute(name);
    if (!attribute)
        return 1;
    bool ok = false;
    const int value = attribute->value.trimmed().toInt(&ok);
    // COLSPAN comes with a zeroMeans of 0, so its 0 falls through to the last line and counts as
    // 1.
    if (ok && value == 0 && zeroMeans > 0)
        return zeroMeans;
    // Text that is no whole number, such as "2x" or "50%", fails in toInt and counts as 1, as a
    // negative number does.
    return ok && value > 0 ? std::min(value, 1000) : 1;
}

// Gives each cell the first slot of its row that no ROWSPAN from above has filled. If the first
// row holds a cell with ROWSPAN 2 and then a plain one, the first cell written in the second row
// lands in column 2. The result points into `table`, which must outlive it.
TableShape shapeOf(const SourceElement &table)
{
    TableShape shape;
    // Both lists grow together here, which keeps their indexes equal.
    const auto addRow = [&shape](const SourceElement &row) {
        shape.rows.push_back(&row);
        shape.cells.push_back({});
    };
    // Rows count in the order they are written, also when a TFOOT stands before the TBODY. The
    // rows of a table nested in a cell are not reached, so they stay part of that cell's content.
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
    const int rows = static_cast<int>(shape.rows.size());
    // Checked before a single slot is laid out, so this return leaves `columns` at 0.
    if (rows > MaxTableDimension) {
        shape.refusal = QStringLiteral("più di %1 righe o colonne").arg(MaxTableDimension);
        return shape;
    }
    // Which slots the cells above already fill, row by row.
    QVector<QVector<bool>> taken(rows);
    for (int r = 0; r < rows; ++r) {
        int column = 0;
        for (const SourceElement &cell : shape.rows.at(r)->children) {
            if (cell.tag != QLatin1String("td") && cell.tag != QLatin1String("th"))
                continue;
            // A line of `taken` is only as long as the cells placed so far needed, so a column
            // past its end is free.
            while (column < taken.at(r).size() && taken.at(r).at(column))
                ++column;
            const int columns = spanOf(cell, "colspan", 0);
            // A span is cut at the last row: in a table of 4 rows, ROWSPAN 5 or 0 in the third row
            // (r = 2) gives 2.
            const int spanned = std::min(spanOf(cell, "rowspan", rows - r), rows - r);
            // `column` counts from 0 here, so the sum is the last column the cell reaches, counted
            // from 1.
            if (column + columns > MaxTableDimension) {
                shape.refusal = QStringLiteral("più di %1 righe o colonne").arg(MaxTableDimension);
                return shape;
            }
            // Marks the cell's slots in its own row and in those below, where the search for a
            // free slot will pass over them.
            for (int below = r; below < r + spanned; ++below) {
                QVector<bool> &line = taken[below];
                if (line.size() < column + columns)
                    line.resize(column + columns, false);
                std::fill(line.begin() + column, line.begin() + column + columns, true);
            }
            // From here on positions count from 1, as they do in FixedCell and TableCells.
            shape.cells[r].push_back({&cell, column + 1, r + 1, columns, spanned});
            column += columns;
            shape.columns = std::max(shape.columns, column);
        }
    }
    return shape;
}

// The cells of the grid the wizard leaves as they stand: those spanning several slots, and the
// slots no cell fills.
QVector<FixedCell> fixedCellsOf(const TableShape &shape)
{
    QVector<FixedCell> fixed;
    // A slot still false at the end is a gap. In a table of 3 columns, a row of 2 plain cells that
    // no ROWSPAN reaches into leaves its slot 3 open, which becomes a fixed cell of 1 by 1. An
    // empty result therefore means a full grid of single cells, and rewriteTable relies on that.
    QVector<QVector<bool>> filled(shape.rows.size(), QVector<bool>(shape.columns, false));
    for (const QVector<PlacedCell> &row : shape.cells) {
        for (const PlacedCell &cell : row) {
            if (cell.columns > 1 || cell.rows > 1)
                fixed.push_back({cell.column, cell.row, cell.columns, cell.rows});
            for (int r = cell.row; r < cell.row + cell.rows; ++r)
                for (int c = cell.column; c < cell.column + cell.columns; ++c)
                    filled[r - 1][c - 1] = true;
        }
    }
    for (int r = 1; r <= filled.size(); ++r)
        for (int c = 1; c <= shape.columns; ++c)
            if (!filled.at(r - 1).at(c - 1))
                fixed.push_back({c, r, 1, 1});
    return fixed;
}

// A content that is one FONT element with a "#RRGGBB" colour: the colour and where the text
// inside it lies in the content.
struct FontWrapper {
    ColorRef colour;
    // Offsets into the content given to fontWrapper, the end exclusive; editCell adds the cell's
    // startTagEnd to get offsets into the source.
    int textStart;
    int textEnd;
};

// Looks for the start tag at the very beginning, the end tag at the very end, and then makes sure
// no other FONT tag lies between them. A start tag of 22 characters before the text "Hi" gives
// textStart 22 and textEnd 24.
std::optional<FontWrapper> fontWrapper(const QString &content)
{
    // Takes a start tag whose one attribute is the colour, so a FONT that also sets a size or a
    // face stays plain cell content. The back reference makes the closing quote the same as the
    // opening one, or both absent.
    static const QRegularExpression opening(
        QStringLiteral("\\A<font\\s+color\\s*=\\s*([\"']?)#([0-9a-f]{6})\\1\\s*>"),
        QRegularExpression::CaseInsensitiveOption);
    // One line break after the end tag is let through. It lies outside textStart and textEnd, so
    // it survives when the text is replaced.
    static const QRegularExpression closing(QStringLiteral("</font\\s*>(\\r?\\n)?\\z"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch open = opening.match(content);
    if (!open.hasMatch())
        return std::nullopt;
    const QRegularExpressionMatch close = closing.match(content, open.capturedEnd());
    if (!close.hasMatch())
        return std::nullopt;
    const int textStart = static_cast<int>(open.capturedEnd());
    const int textEnd = static_cast<int>(close.capturedStart());
    const QString text = content.mid(textStart, textEnd - textStart);
    // Two coloured pieces side by side also begin and end with FONT tags; the inner tags found
    // here tell them from a single wrapper.
    if (text.contains(QLatin1String("<font"), Qt::CaseInsensitive) ||
        text.contains(QLatin1String("</font"), Qt::CaseInsensitive))
        return std::nullopt;
    // The pattern has let through exactly six hexadecimal digits, which the dereference counts on.
    return FontWrapper{*hexColour(open.captured(2)), textStart, textEnd};
}

QString refusalOfShape(const SourceElement &table, const TableShape &shape)
{
    if (!table.hasEndTag())
        return QStringLiteral("manca </TABLE>");
    // Comes before the test for no cells: a table with too many rows is refused while `columns` is
    // still 0 and would otherwise be reported as empty.
    if (!shape.refusal.isEmpty())
        return shape.refusal;
    if (shape.columns == 0)
        return QStringLiteral("la tabella non ha celle");
    return QString();
}

// Where a row or a cell ends: after its end tag, or, left open, after its text without the white
// space that follows it (which belongs to what comes next).
int writtenEnd(QStringView source, const SourceElement &element)
{
    if (element.hasEndTag())
        return element.end;
    int end = element.end;
    // Stops at the end of the start tag, so an open cell with nothing but white space in it has
    // empty content.
    while (end > element.startTagEnd && source.at(end - 1).isSpace())
        --end;
    return end;
}

// The end of the content as against the end of the element. For a cell left open the two are the
// same offset.
int contentEnd(QStringView source, const SourceElement &cell)
{
    return cell.hasEndTag() ? cell.endTagStart : writtenEnd(source, cell);
}

// Both readTable and editCell take the content from here, so a wrapper found in reading is found
// again in writing.
QString cellContentOf(QStringView source, const SourceElement &cell)
{
    return source.mid(cell.startTagEnd, contentEnd(source, cell) - cell.startTagEnd).toString();
}

// The table's own CAPTION element, where a browser shows the title.
const SourceElement *captionOf(const SourceElement &table)
{
    // The first CAPTION counts if there are several.
    for (const SourceElement &child : table.children)
        if (child.tag == QLatin1String("caption"))
            return &child;
    return nullptr;
}

// A digits field, a width and a drop-down list show a value of the page they do not offer as it
// is written, and so keep it.
std::pair<QString, bool> widthOf(const SourceElement &element, bool percentWhenAbsent)
{
    const SourceAttribute *attribute = element.attribute("width");
    // Without WIDTH the text is empty and the caller decides about percent: on for a table, off
    // for a cell.
    if (!attribute)
        return {QString(), percentWhenAbsent};
    if (const auto width = widthValue(attribute->value))
        return *width;
    return {attribute->value, false};
}

// These match the items of the wizard's lstAlign and lstValign lists. A choice added there belongs
// here too, or the two sides no longer agree on which values the fields offer.
const QStringList cellAligns = {QStringLiteral("LEFT"), QStringLiteral("CENTER"), QStringLiteral("RIGHT")};
const QStringList cellVAligns = {QStringLiteral("TOP"), QStringLiteral("MIDDLE"), QStringLiteral("BOTTOM")};

// Line breaks count alike however they are written: the cell editor gives LF for CR LF.
QString plainBreaks(QString text) { return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

// Edits one cell with as small a change as will do. Attributes are compared apart from the
// content, and the content is left alone when colour and text are both the same. If just the text
// changed, a FONT wrapper on the page keeps its own tags and the text between them is replaced; if
// the colour changed, came or went, the whole content is built anew.
void editCell(SourceEdits &edits, QStringView source, const SourceElement &cell, const TableCell &before,
              const TableCell &after)
{
    editAttributes(edits, source, cell, attributeChanges(tableCellAttributes(before), tableCellAttributes(after)));
    // True when neither has a text colour or both have the same one; the dereferences are reached
    // only when both have one.
    const bool sameColour = hasTextColour(before) == hasTextColour(after) &&
                            (!hasTextColour(after) || *before.CellTextColor == *after.CellTextColor);
    if (sameColour && plainBreaks(before.CellText) == plainBreaks(after.CellText))
        return;
    // Looked for again because `before` holds the text and the colour but not where they lie in
    // the source.
    const QString content = cellContentOf(source, cell);
    const auto wrapper = fontWrapper(content);
    if (sameColour && wrapper && hasTextColour(after))
        edits.replace(cell.startTagEnd + wrapper->textStart, cell.startTagEnd + wrapper->textEnd,
                      tableWithCrLf(after.CellText));
    else if (sameColour && !hasTextColour(after))
        edits.replace(cell.startTagEnd, contentEnd(source, cell), tableWithCrLf(after.CellText));
    else
        edits.replace(cell.startTagEnd, contentEnd(source, cell), tableCellContent(after));
}

// The separator put before each new cell or row already brings the line break, so a CR LF at the
// end of the built markup would double it. One break at most is taken off.
QString withoutFinalBreak(QString text)
{
    if (text.endsWith(QLatin1String("\r\n")))
        text.chop(2);
    return text;
}

} // namespace

// The checks that can refuse the table come first. After them, a value that does not fit its field
// is kept as written instead of stopping the reading.
ElementReading<TableReading> readTable(const EditedElement &table)
{
    const TableShape shape = shapeOf(table.element);
    if (const QString refusal = refusalOfShape(table.element, shape); !refusal.isEmpty())
        return ElementReading<TableReading>::refused(refusal);
    const SourceElement *caption = captionOf(table.element);
    // editCaption writes a new title up to the start of the caption's end tag, so that tag has to
    // be there.
    if (caption && !caption->hasEndTag())
        return ElementReading<TableReading>::refused(QStringLiteral("manca </CAPTION>"));

    TableReading reading;
    const SourceElement &tag = table.element;
    reading.options.border = tag.value("border");
    std::tie(reading.options.width, reading.options.widthPercent) = widthOf(tag, true);
    reading.options.align =
        choiceOrAsWritten(tag.attribute("align"), {QStringLiteral("LEFT"), QStringLiteral("RIGHT"), QStringLiteral("TOP")});
    // The element wins if the table has the attribute as well.
    if (caption)
        reading.options.title = contentOf(table.source, *caption);
    else if (const SourceAttribute *attribute = tag.attribute("caption"))
        reading.options.title = attribute->value;
    const SwatchColour colour = readSwatchColour(tag.attribute("bgcolor"));
    reading.options.colour = colour.colour;
    reading.options.colourAsWritten = colour.asWritten;
    reading.options.padding = tag.value("cellpadding");
    reading.options.spacing = tag.value("cellspacing");
    reading.options.noWrap = tag.attribute("nowrap") != nullptr;

    // The loop below writes to top left slots alone, so a slot covered by a span, or filled by no
    // cell, keeps the values TableCells starts it with.
    reading.cells = TableCells(shape.columns, static_cast<int>(shape.rows.size()));
    reading.fixedCells = fixedCellsOf(shape);
    for (const QVector<PlacedCell> &row : shape.cells) {
        for (const PlacedCell &placed : row) {
            const SourceElement &source = *placed.element;
            TableCell &cell = reading.cells.at(placed.column, placed.row);
            cell.CellAlign = choiceOrAsWritten(source.attribute("align"), cellAligns);
            cell.CellVAlign = choiceOrAsWritten(source.attribute("valign"), cellVAligns);
            std::tie(cell.CellWidth, cell.CellWidthPercent) = widthOf(source, false);
            if (const SourceAttribute *background = source.attribute("bgcolor")) {
                const SwatchColour back = readSwatchColour(background);
                // A colour that can only be kept as written leaves CellBackColor at its initial
                // value.
                if (back.asWritten.isEmpty())
                    cell.CellBackColor = back.colour;
                cell.CellBackColorAsWritten = back.asWritten;
            }
            const QString content = cellContentOf(table.source, source);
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

bool isFixedCell(const TableReading &reading, int column, int row)
{
    // The end of a span is exclusive: a fixed cell at column 2, row 1 with 2 columns and 1 row
    // covers columns 2 and 3 of that row and not 4.
    return std::any_of(reading.fixedCells.begin(), reading.fixedCells.end(), [column, row](const FixedCell &cell) {
        return column >= cell.column && column < cell.column + cell.columns && row >= cell.row &&
               row < cell.row + cell.rows;
    });
}

namespace {

// The title as a CAPTION element: written anew in its place, taken out, or put on the line after
// the TABLE start tag. A title read from the CAPTION attribute of older pages moves into the
// element once it changes.
void editCaption(SourceEdits &edits, QStringView source, const SourceElement &table, const QString &title)
{
    if (const SourceElement *caption = captionOf(table)) {
        if (title.isEmpty())
            edits.removeWithSpaceBefore(source, caption->start, caption->end);
        else
            edits.replace(caption->startTagEnd, caption->endTagStart, title);
        return;
    }
    if (const SourceAttribute *attribute = table.attribute("caption"))
        edits.removeWithSpaceBefore(source, attribute->start, attribute->end);
    // An emptied title that came from the attribute ends here, with the attribute gone and no
    // element in its place.
    if (!title.isEmpty())
        edits.insert(table.startTagEnd, QStringLiteral("\r\n") + tableCaptionHtml(title));
}

} // namespace

// `table` must be the element `before` was read from: shapeOf then gives the same layout again,
// and each placed cell finds its old values at its own slot. Attributes and title come first.
// After that a table with fixed cells has its single cells edited and is done, while a full grid
// may also grow or shrink.
QString rewriteTable(const EditedElement &table, const TableReading &before, const TableOptions &options,
                     const TableCells &cells)
{
    const QStringView source = table.source;
    const TableShape shape = shapeOf(table.element);
    SourceEdits edits;
    editAttributes(edits, source, table.element,
                   attributeChanges(tableAttributes(before.options), tableAttributes(options)));
    if (options.title != before.options.title)
        editCaption(edits, source, table.element, options.title);

    if (!before.fixedCells.isEmpty()) {
        // Its shape stays: only the cells that fill one slot each are edited.
        for (const QVector<PlacedCell> &row : shape.cells)
            for (const PlacedCell &placed : row)
                if (placed.columns == 1 && placed.rows == 1 && placed.column <= cells.columns() &&
                    placed.row <= cells.rows())
                    editCell(edits, source, *placed.element, before.cells.at(placed.column, placed.row),
                             cells.at(placed.column, placed.row));
        return edits.applied(source);
    }

    const int oldRows = before.cells.rows();
    const int oldColumns = before.cells.columns();
    for (int r = 1; r <= std::min(oldRows, cells.rows()); ++r) {
        // Without fixed cells each row holds exactly oldColumns cells of one slot, so the cell of
        // column c is entry c - 1.
        const QVector<PlacedCell> &row = shape.cells.at(r - 1);
        for (int c = 1; c <= std::min(oldColumns, cells.columns()); ++c)
            editCell(edits, source, *row.at(c - 1).element, before.cells.at(c, r), cells.at(c, r));
        // Going from 4 columns to 2 takes out columns 3 and 4.
        for (int c = cells.columns() + 1; c <= oldColumns; ++c)
            edits.removeWithSpaceBefore(source, row.at(c - 1).element->start, writtenEnd(source, *row.at(c - 1).element));
        if (cells.columns() > oldColumns) {
            const SourceElement &last = *row.at(oldColumns - 1).element;
            QString separator = QStringLiteral("\r\n");
            // New cells are set apart as the last two written ones are, so a row kept on one line
            // stays on one line. A single cell gives no pattern, and CR LF is used.
            if (oldColumns >= 2) {
                // The `end` of an open cell lies after its trailing white space. A copy gets the
                // end of its text instead, so that this white space counts as lying between the
                // two cells.
                SourceElement previous = *row.at(oldColumns - 2).element;
                previous.end = writtenEnd(source, previous);
                separator = separatorBetween(source, previous, last);
            }
            QString added;
            for (int c = oldColumns + 1; c <= cells.columns(); ++c)
                added += separator + withoutFinalBreak(buildTableCellHtml(cells.at(c, r)));
            edits.insert(writtenEnd(source, last), added);
        }
    }
    // The loop above stops at the smaller row count, so the rows taken out here hold no edits of
    // their own.
    for (int r = cells.rows() + 1; r <= oldRows; ++r)
        edits.removeWithSpaceBefore(source, shape.rows.at(r - 1)->start, writtenEnd(source, *shape.rows.at(r - 1)));
    if (cells.rows() > oldRows) {
        // There is an old row to follow, since readTable refuses a table without cells. The gap
        // between the last two rows is repeated before each new one, as was done for the cells.
        const SourceElement &last = *shape.rows.at(oldRows - 1);
        QString separator = QStringLiteral("\r\n");
        if (oldRows >= 2) {
            SourceElement previous = *shape.rows.at(oldRows - 2);
            previous.end = writtenEnd(source, previous);
            separator = separatorBetween(source, previous, last);
        }
        QString added;
        for (int r = oldRows + 1; r <= cells.rows(); ++r)
            added += separator + withoutFinalBreak(buildTableRowHtml(cells, r));
        edits.insert(writtenEnd(source, last), added);
    }
    return edits.applied(source);
}
