#pragma once

#include <QString>

class QPlainTextEdit;

// The text of a multi-line box exactly as the user typed or pasted it: non-breaking spaces and
// every other character kept (QPlainTextEdit::toPlainText turns them into spaces), line breaks
// as CR LF, the form of generated text.
QString textAsTyped(const QPlainTextEdit &box);
