#include "wizards/structure/table_html.h"

namespace {

const QString crlf = QStringLiteral("\r\n");

// A text box's line breaks (LF, or CR LF already) as the CR LF of generated HTML.
QString withCrLf(QString text)
{
    text.replace(crlf, QStringLiteral("\n"));
    text.replace(QLatin1Char('\n'), crlf);
    return text;
}

QString colourAttribute(ColorRef colour)
{
    return QStringLiteral(" BGCOLOR=\"#") + ColorToHex(colour) + QLatin1Char('"');
}

QString tableTag(const TableOptions &options)
{
    QString tag = QStringLiteral("<TABLE");
    if (!options.Bordo.isEmpty())
        tag += QStringLiteral(" BORDER=") + options.Bordo;
    if (!options.Larghezza.isEmpty())
        tag += QStringLiteral(" WIDTH=") + options.Larghezza + (options.Relativa ? QStringLiteral("%") : QString());
    if (!options.lsttbAlign.isEmpty())
        tag += QStringLiteral(" ALIGN=") + options.lsttbAlign;
    if (!options.Titolo.isEmpty())
        tag += QStringLiteral(" CAPTION=\"") + options.Titolo + QLatin1Char('"');
    if (options.Colore != SwatchGrey)
        tag += colourAttribute(options.Colore);
    if (!options.Padding.isEmpty())
        tag += QStringLiteral(" CELLPADDING=") + options.Padding;
    if (!options.Spacing.isEmpty())
        tag += QStringLiteral(" CELLSPACING=") + options.Spacing;
    if (options.Wrap)
        tag += QStringLiteral(" NOWRAP");
    return tag + QLatin1Char('>') + crlf;
}

void appendCell(QString &html, const TableCell &cell)
{
    html += QStringLiteral("<TD");
    if (!cell.CellAlign.isEmpty())
        html += QStringLiteral(" ALIGN=") + cell.CellAlign;
    if (!cell.CellVAlign.isEmpty())
        html += QStringLiteral(" VALIGN=") + cell.CellVAlign;
    if (!cell.CellWidth.isEmpty())
        html += QStringLiteral(" WIDTH=") + cell.CellWidth + (cell.CellWidthPercent ? QStringLiteral("%") : QString());
    if (cell.CellBackColor && *cell.CellBackColor != SwatchGrey)
        html += colourAttribute(*cell.CellBackColor);
    html += QLatin1Char('>');
    const bool coloured = cell.CellTextColor && *cell.CellTextColor != 0;
    if (coloured)
        html += QStringLiteral("<FONT COLOR=\"#") + ColorToHex(*cell.CellTextColor) + QStringLiteral("\">");
    html += withCrLf(cell.CellText);
    if (coloured)
        html += QStringLiteral("</FONT>") + crlf;
    html += QStringLiteral("</TD>") + crlf;
}

} // namespace

Insertion BuildTableHtml(const TableOptions &options, const TableCells &cells)
{
    QString html = tableTag(options);
    for (int row = 1; row <= cells.rows(); ++row) {
        html += QStringLiteral("<TR>") + crlf;
        for (int column = 1; column <= cells.columns(); ++column)
            appendCell(html, cells.at(column, row));
        html += QStringLiteral("</TR>") + crlf;
    }
    html += QStringLiteral("</TABLE>") + crlf;
    return Insertion::insert(html);
}
