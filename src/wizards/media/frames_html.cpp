/*
 * Turns the wizard's fields into the text of a FRAMESET block. The layout decides which slider
 * feeds which split and whether a second FRAMESET is nested in the first. One option string, built
 * once, goes on both levels, so that borders and colour agree, as ReadFrames demands when it reads
 * such a block back.
 */
#include "wizards/media/frames_html.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kIndent = QStringLiteral("   ");

// The split attribute's value, "v%,(100-v)%", in quotes.
QString split(int v)
{
    // A share of 30 gives ="30%,70%"; keeping v between 0 and 100 is up to the caller.
    return QStringLiteral("=\"%1%,%2%\"").arg(v).arg(100 - v);
}

// What follows the split on every FRAMESET: hidden borders, then the border colour.
QString framesetOptions(const FramesFields &fields)
{
    QString options;
    if (fields.Check1)
        options += QStringLiteral(" BORDER=\"NONE\"");
    if (fields.txtColore != SwatchGrey)
        options += QStringLiteral(" BORDERCOLOR=\"#") + ColorToHex(fields.txtColore) + QLatin1Char('"');
    return options;
}

// One FRAME line. The scrolling option ends in a blank of its own, so together with NORESIZE
// two blanks stand between them.
QString frame(const FramesFields &fields, int number, const QString &indent)
{
    // Frames are numbered from 1, the array from 0; at() throws for a number outside 1 to 3.
    const FrameSource &source = fields.frames.at(number - 1);
    QString line = indent + QStringLiteral("<FRAME NAME=\"") + source.txtNome + QStringLiteral("\" SRC=\"")
                   + source.txtFile + QLatin1Char('"');
    if (fields.Check3)
        line += QStringLiteral(" SCROLLING=\"NO\" ");
    if (fields.Check2)
        line += QStringLiteral(" NORESIZE");
    return line + QLatin1Char('>') + kCrLf;
}

} // namespace

QString BuildFramesHtml(const FramesFields &fields)
{
    const QString options = framesetOptions(fields);
    // RewriteFrames cuts this line off by looking for the first CR LF, so it must stay first and
    // stay a single line.
    QString html = QStringLiteral("<!-- Inserire queste righe in una pagina SENZA la sezione BODY-->") + kCrLf;
    switch (fields.layout) {
    case FrameLayout::Columns:
    case FrameLayout::Rows: {
        const bool columns = fields.layout == FrameLayout::Columns;
        html += QStringLiteral("<FRAMESET ") + (columns ? QStringLiteral("COLS") : QStringLiteral("ROWS"))
                + split(columns ? fields.Slider1 : fields.Slider2) + options + QLatin1Char('>') + kCrLf;
        html += frame(fields, 1, QString());
        html += frame(fields, 2, QString());
        break;
    }
    case FrameLayout::TopAndColumns:
        html += QStringLiteral("<FRAMESET ROWS") + split(fields.Slider2) + options + QLatin1Char('>') + kCrLf;
        // Frame 3 comes first because rows fill from the top; the inner FRAMESET then takes the
        // lower row.
        html += frame(fields, 3, QString());
        html += kIndent + QStringLiteral("<FRAMESET COLS") + split(fields.Slider1) + options + QLatin1Char('>') + kCrLf;
        html += frame(fields, 1, kIndent);
        html += frame(fields, 2, kIndent);
        html += kIndent + QStringLiteral("</FRAMESET>") + kCrLf;
        break;
    }
    return html + QStringLiteral("</FRAMESET>") + kCrLf;
}
