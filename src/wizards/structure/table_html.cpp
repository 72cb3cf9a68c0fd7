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

QString TableWithCrLf(QString text)
{
    text.replace(crlf, QStringLiteral("\n"));
    text.replace(QLatin1Char('\n'), crlf);
    return text;
}

AttributeTexts TableAttributes(const TableOptions &options)
{
    const QString percent = options.widthPercent ? QStringLiteral("%") : QString();
    return {
        {QStringLiteral("border"), when(!options.border.isEmpty(), QStringLiteral("BORDER=") + options.border)},
        {QStringLiteral("width"), when(!options.width.isEmpty(), QStringLiteral("WIDTH=") + options.width + percent)},
        {QStringLiteral("align"), when(!options.align.isEmpty(), QStringLiteral("ALIGN=") + options.align)},
        {QStringLiteral("bgcolor"), SwatchColourText(QStringLiteral("BGCOLOR"), options.colour, options.colourAsWritten)},
        {QStringLiteral("cellpadding"), when(!options.padding.isEmpty(), QStringLiteral("CELLPADDING=") + options.padding)},
        {QStringLiteral("cellspacing"), when(!options.spacing.isEmpty(), QStringLiteral("CELLSPACING=") + options.spacing)},
        {QStringLiteral("nowrap"), when(options.noWrap, QStringLiteral("NOWRAP"))},
    };
}

AttributeTexts TableCellAttributes(const TableCell &cell)
{
    const QString percent = cell.CellWidthPercent ? QStringLiteral("%") : QString();
    return {
        {QStringLiteral("align"), when(!cell.CellAlign.isEmpty(), QStringLiteral("ALIGN=") + cell.CellAlign)},
        {QStringLiteral("valign"), when(!cell.CellVAlign.isEmpty(), QStringLiteral("VALIGN=") + cell.CellVAlign)},
        {QStringLiteral("width"), when(!cell.CellWidth.isEmpty(), QStringLiteral("WIDTH=") + cell.CellWidth + percent)},
        {QStringLiteral("bgcolor"), SwatchColourText(QStringLiteral("BGCOLOR"), cell.CellBackColor.value_or(SwatchGrey),
                                                     cell.CellBackColorAsWritten)},
    };
}

QString TableCaptionHtml(const QString &title)
{
    return QStringLiteral("<CAPTION>") + title + QStringLiteral("</CAPTION>");
}

bool HasTextColour(const TableCell &cell) { return cell.CellTextColor && *cell.CellTextColor != 0; }

QString TableCellContent(const TableCell &cell)
{
    if (!HasTextColour(cell))
        return TableWithCrLf(cell.CellText);
    return QStringLiteral("<FONT COLOR=\"#") + ColorToHex(*cell.CellTextColor) + QStringLiteral("\">") +
           TableWithCrLf(cell.CellText) + QStringLiteral("</FONT>") + crlf;
}

QString BuildTableCellHtml(const TableCell &cell)
{
    return StartTagText(QStringLiteral("TD"), TableCellAttributes(cell)) + TableCellContent(cell) +
           QStringLiteral("</TD>") + crlf;
}

QString BuildTableRowHtml(const TableCells &cells, int row)
{
    QString html = QStringLiteral("<TR>") + crlf;
    for (int column = 1; column <= cells.columns(); ++column)
        html += BuildTableCellHtml(cells.at(column, row));
    return html + QStringLiteral("</TR>") + crlf;
}

Insertion BuildTableHtml(const TableOptions &options, const TableCells &cells)
{
    QString html = StartTagText(QStringLiteral("TABLE"), TableAttributes(options)) + crlf;
    if (!options.title.isEmpty())
        html += TableCaptionHtml(options.title) + crlf;
    for (int row = 1; row <= cells.rows(); ++row)
        html += BuildTableRowHtml(cells, row);
    html += QStringLiteral("</TABLE>") + crlf;
    return Insertion::insert(html);
}
