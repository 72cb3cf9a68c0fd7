/*
 * Scans the text from its start up to the caret, counting start tags by lower-case name and
 * remembering the latest.
 */
#include "preview/caret_element.h"

#include <QHash>

namespace {

bool isNameChar(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char(':'); }

} // namespace

std::optional<CaretElement> caretElementAt(QStringView text, qsizetype offset)
{
    offset = std::clamp<qsizetype>(offset, 0, text.size());
    QHash<QString, int> seen;
    std::optional<CaretElement> last;
    qsizetype i = 0;
    while (true) {
        i = text.indexOf(QLatin1Char('<'), i);
        // A tag beginning exactly at the offset is not counted: in "<p><b>", offset 3 gives p and
        // offset 4 gives b.
        if (i < 0 || i >= offset)
            break;
        if (text.mid(i, 4) == QLatin1String("<!--")) {
            const qsizetype end = text.indexOf(QLatin1String("-->"), i + 4);
            if (end < 0)
                break;
            i = end + 3;
            continue;
        }
        qsizetype end = i + 1;
        // End tags and "<!doctype" fail this test, as no letter follows their "<".
        if (end < text.size() && text.at(end).isLetter()) {
            while (end < text.size() && isNameChar(text.at(end)))
                ++end;
            const QString name = text.mid(i + 1, end - i - 1).toString().toLower();
            // Taken before the increment, so the first tag of a name has index 0.
            last = CaretElement{name, seen.value(name)};
            seen[name] += 1;
        }
        i = end;
    }
    return last;
}
