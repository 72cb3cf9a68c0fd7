#include "widgets/plain_text_box.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>

PlainTextBox::PlainTextBox(QWidget *parent) : QPlainTextEdit(parent) {}

void PlainTextBox::pasteClipboardText()
{
    if (isReadOnly())
        return;
    const QString text = QGuiApplication::clipboard()->text();
    if (!text.isEmpty())
        insertPlainText(text);
}

bool PlainTextBox::event(QEvent *event)
{
    // Paste is this box's own key even where a window shortcut uses the same keys.
    if (event->type() == QEvent::ShortcutOverride
        && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Paste)) {
        event->accept();
        return true;
    }
    return QPlainTextEdit::event(event);
}

void PlainTextBox::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Paste)) {
        pasteClipboardText();
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

bool PlainTextBox::canInsertFromMimeData(const QMimeData *source) const
{
    return source && source->hasText();
}

void PlainTextBox::insertFromMimeData(const QMimeData *source)
{
    // Never Qt's own insertion: only text that is there, as plain text.
    if (isReadOnly() || !source || !source->hasText())
        return;
    const QString text = source->text();
    if (!text.isEmpty())
        insertPlainText(text);
}
