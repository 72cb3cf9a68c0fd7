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
    const QString percent = options.Relativa ? QStringLiteral("%") : QString();
    return {
        {QStringLiteral("border"), when(!options.Bordo.isEmpty(), QStringLiteral("BORDER=") + options.Bordo)},
        {QStringLiteral("width"), when(!options.Larghezza.isEmpty(), QStringLiteral("WIDTH=") + options.Larghezza + percent)},
        {QStringLiteral("align"), when(!options.lsttbAlign.isEmpty(), QStringLiteral("ALIGN=") + options.lsttbAlign)},
        {QStringLiteral("bgcolor"), SwatchColourText(QStringLiteral("BGCOLOR"), options.Colore, options.ColoreAsWritten)},
        {QStringLiteral("cellpadding"), when(!options.Padding.isEmpty(), QStringLiteral("CELLPADDING=") + options.Padding)},
        {QStringLiteral("cellspacing"), when(!options.Spacing.isEmpty(), QStringLiteral("CELLSPACING=") + options.Spacing)},
        {QStringLiteral("nowrap"), when(options.Wrap, QStringLiteral("NOWRAP"))},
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
    if (!options.Titolo.isEmpty())
        html += TableCaptionHtml(options.Titolo) + crlf;
    for (int row = 1; row <= cells.rows(); ++row)
        html += BuildTableRowHtml(cells, row);
    html += QStringLiteral("</TABLE>") + crlf;
    return Insertion::insert(html);
}
