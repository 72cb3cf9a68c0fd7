/*
 * Builds the frames markup as one string: a comment line, the outer FRAMESET, its FRAMEs and, for
 * three frames, an inner FRAMESET. The order of the lines carries meaning, since a browser gives
 * the rows and columns to the children in source order. rewriteFrames relies on two things here:
 * the comment is the whole first line, and the text ends in CR LF.
 */
#include "wizards/media/frames_html.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kIndent = QStringLiteral("   ");

// The split attribute's value, "v%,(100-v)%", in quotes.
QString split(int v)
{
    // Only the first share is stored, so the two add up to 100: v = 30 gives ="30%,70%".
    return QStringLiteral("=\"%1%,%2%\"").arg(v).arg(100 - v);
}

// What follows the split on every FRAMESET: hidden borders, then the border colour.
QString framesetOptions(const FramesFields &fields)
{
    QString options;
    if (fields.hideBorders)
        options += QStringLiteral(" BORDER=\"NONE\"");
    if (fields.borderColour != SwatchGrey)
        options += QStringLiteral(" BORDERCOLOR=\"#") + ColorToHex(fields.borderColour) + QLatin1Char('"');
    return options;
}

// One FRAME line. The scrolling option ends in a blank of its own, so together with NORESIZE
// two blanks stand between them.
QString frame(const FramesFields &fields, int number, const QString &indent)
{
    // Frames are numbered from 1 and stored from 0, so `number` must be 1 to 3.
    const FrameSource &source = fields.frames.at(number - 1);
    QString line = indent + QStringLiteral("<FRAME NAME=\"") + source.name + QStringLiteral("\" SRC=\"")
                   + source.source + QLatin1Char('"');
    if (fields.noScrolling)
        line += QStringLiteral(" SCROLLING=\"NO\" ");
    if (fields.noResize)
        line += QStringLiteral(" NORESIZE");
    return line + QLatin1Char('>') + kCrLf;
}

} // namespace

QString buildFramesHtml(const FramesFields &fields)
{
    // Built once because the outer and the inner FRAMESET carry the same options; readFrames
    // refuses a page where they differ.
    const QString options = framesetOptions(fields);
    QString html = QStringLiteral("<!-- Inserire queste righe in una pagina SENZA la sezione BODY-->") + kCrLf;
    switch (fields.layout) {
    case FrameLayout::Columns:
    case FrameLayout::Rows: {
        const bool columns = fields.layout == FrameLayout::Columns;
        // The split of the other direction is ignored: Columns with columnSplit 30 and rowSplit 50
        // gives COLS="30%,70%" alone.
        html += QStringLiteral("<FRAMESET ") + (columns ? QStringLiteral("COLS") : QStringLiteral("ROWS"))
                + split(columns ? fields.columnSplit : fields.rowSplit) + options + QLatin1Char('>') + kCrLf;
        html += frame(fields, 1, QString());
        html += frame(fields, 2, QString());
        break;
    }
    case FrameLayout::TopAndColumns:
        html += QStringLiteral("<FRAMESET ROWS") + split(fields.rowSplit) + options + QLatin1Char('>') + kCrLf;
        // Frame 3 comes first in the source because it fills the top row; rowSplit is therefore
        // its share of the height.
        html += frame(fields, 3, QString());
        html += kIndent + QStringLiteral("<FRAMESET COLS") + split(fields.columnSplit) + options + QLatin1Char('>') + kCrLf;
        html += frame(fields, 1, kIndent);
        html += frame(fields, 2, kIndent);
        html += kIndent + QStringLiteral("</FRAMESET>") + kCrLf;
        break;
    }
    // Closes the outer FRAMESET, which every layout has opened above.
    return html + QStringLiteral("</FRAMESET>") + kCrLf;
}
