/*
 * Reads the document's raw text and turns both its paragraph and line separators into CR LF.
 */
#include "widgets/text_box_text.h"

#include <QPlainTextEdit>
#include <QTextDocument>

QString textAsTyped(const QPlainTextEdit &box)
{
    QString text = box.document()->toRawText();
    text.replace(QChar(QChar::ParagraphSeparator), QStringLiteral("\r\n"));
    text.replace(QChar(QChar::LineSeparator), QStringLiteral("\r\n"));
    return text;
}
