/*
 * Builds the HTML of a table from the inside out: a cell's content goes into a TD, the TDs of a
 * row into a TR block, and the blocks into the TABLE element. The attributes are first made as
 * pairs of a name and an optional text, where a missing text stands for an attribute that is not
 * written.
 */
#include "wizards/structure/table_html.h"

#include "wizards/source_edits.h"

namespace {

const QString crlf = QStringLiteral("\r\n");

// `text` when `condition` holds, else nothing.
std::optional<QString> when(bool condition, const QString &text)
{
    return condition ? std::optional<QString>(text) : std::nullopt;
}

} // namespace

QString tableWithCrLf(QString text)
{
    // Existing CR LF pairs are reduced to LF first; otherwise the second replacement would turn
    // them into CR CR LF. A text mixing both kinds of break comes out with CR LF throughout.
    text.replace(crlf, QStringLiteral("\n"));
    text.replace(QLatin1Char('\n'), crlf);
    return text;
}

// The names and their order are the same whatever the options hold; an option that is not set only
// lacks its text.
AttributeTexts tableAttributes(const TableOptions &options)
{
    // The sign is written only behind a width: an empty width drops the whole attribute, so
    // widthPercent being true by default adds nothing by itself.
    const QString percent = options.widthPercent ? QStringLiteral("%") : QString();
    return {
        {QStringLiteral("border"), when(!options.border.isEmpty(), QStringLiteral("BORDER=") + options.border)},
        {QStringLiteral("width"), when(!options.width.isEmpty(), QStringLiteral("WIDTH=") + options.width + percent)},
        {QStringLiteral("align"), when(!options.align.isEmpty(), QStringLiteral("ALIGN=") + options.align)},
        {QStringLiteral("bgcolor"), swatchColourText(QStringLiteral("BGCOLOR"), options.colour, options.colourAsWritten)},
        {QStringLiteral("cellpadding"), when(!options.padding.isEmpty(), QStringLiteral("CELLPADDING=") + options.padding)},
        {QStringLiteral("cellspacing"), when(!options.spacing.isEmpty(), QStringLiteral("CELLSPACING=") + options.spacing)},
        {QStringLiteral("nowrap"), when(options.noWrap, QStringLiteral("NOWRAP"))},
    };
}

// A cell never stored has no background colour and is treated as having the grey swatch, so it
// gives the same attributes as a cell stored with the editor's defaults.
AttributeTexts tableCellAttributes(const TableCell &cell)
{
    const QString percent = cell.CellWidthPercent ? QStringLiteral("%") : QString();
    return {
        {QStringLiteral("align"), when(!cell.CellAlign.isEmpty(), QStringLiteral("ALIGN=") + cell.CellAlign)},
        {QStringLiteral("valign"), when(!cell.CellVAlign.isEmpty(), QStringLiteral("VALIGN=") + cell.CellVAlign)},
        {QStringLiteral("width"), when(!cell.CellWidth.isEmpty(), QStringLiteral("WIDTH=") + cell.CellWidth + percent)},
        {QStringLiteral("bgcolor"), swatchColourText(QStringLiteral("BGCOLOR"), cell.CellBackColor.value_or(SwatchGrey),
                                                     cell.CellBackColorAsWritten)},
    };
}

QString tableCaptionHtml(const QString &title)
{
    return QStringLiteral("<CAPTION>") + title + QStringLiteral("</CAPTION>");
}

// 0 is black, the editor's default, so a cell stored without a chosen text colour needs no FONT
// element, just like one never stored.
bool hasTextColour(const TableCell &cell) { return cell.CellTextColor && *cell.CellTextColor != 0; }

QString tableCellContent(const TableCell &cell)
{
    // Past this test the colour is known to be present, so it can be dereferenced below. Plain
    // text runs straight up to "</TD>", while the FONT form ends in CR LF and puts "</TD>" on a
    // new line.
    if (!hasTextColour(cell))
        return tableWithCrLf(cell.CellText);
    return QStringLiteral("<FONT COLOR=\"#") + ColorToHex(*cell.CellTextColor) + QStringLiteral("\">") +
           tableWithCrLf(cell.CellText) + QStringLiteral("</FONT>") + crlf;
}

QString buildTableCellHtml(const TableCell &cell)
{
    return startTagText(QStringLiteral("TD"), tableCellAttributes(cell)) + tableCellContent(cell) +
           QStringLiteral("</TD>") + crlf;
}

// `row` counts from 1 and must lie inside the table, as TableCells::at requires.
QString buildTableRowHtml(const TableCells &cells, int row)
{
    QString html = QStringLiteral("<TR>") + crlf;
    for (int column = 1; column <= cells.columns(); ++column)
        html += buildTableCellHtml(cells.at(column, row));
    return html + QStringLiteral("</TR>") + crlf;
}

Insertion BuildTableHtml(const TableOptions &options, const TableCells &cells)
{
    QString html = startTagText(QStringLiteral("TABLE"), tableAttributes(options)) + crlf;
    // HTML allows a CAPTION only right after the TABLE start tag, so it has to come before the
    // rows. Its line break is added here because tableCaptionHtml returns none.
    if (!options.title.isEmpty())
        html += tableCaptionHtml(options.title) + crlf;
    for (int row = 1; row <= cells.rows(); ++row)
        html += buildTableRowHtml(cells, row);
    html += QStringLiteral("</TABLE>") + crlf;
    return Insertion::insert(html);
}
