/*
 * Rewrites the line breaks of a text in a single pass.
 */
#include "wizards/structure/crlf_text.h"

QString WithCrLfBreaks(const QString &text)
{
    QString result;
    result.reserve(text.size() + text.size() / 16);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\r') {
            // Skipping the LF of a pair keeps it one break; otherwise CR LF would come out twice.
            if (i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
            result += QStringLiteral("\r\n");
        } else if (c == u'\n') {
            result += QStringLiteral("\r\n");
        } else {
            result += c;
        }
    }
    return result;
}
