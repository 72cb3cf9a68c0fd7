#include "documents/find_clipboard.h"

#include "documents/document_window.h"
#include "editor/edit_control.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <algorithm>

bool FindText(EditControl &editor, const QString &text, int start)
{
    return editor.findText(text, start);
}

bool FindAgain(EditControl &editor, const std::optional<QString> &searchText)
{
    if (!searchText)
        return false;
    return FindText(editor, *searchText, editor.selStart() + editor.selLength());
}

void cutSelection(EditControl &editor)
{
    CopySelection(editor);
    if (editor.selLength() > 0)
        editor.replaceSelection(QString());
}

void CopySelection(EditControl &editor)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(editor.selectedText());
}

void PasteText(EditControl &editor)
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    if (!data || !data->hasText())
        return;
    // Line breaks arrive in the page's own convention, as with the control's own paste.
    QString text = data->text();
    text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (!editor.isLineFeedOnly())
        text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    editor.replaceSelection(text);
}

void SelectAllText(EditControl &editor)
{
    editor.setSelection(0, editor.textLength());
}

void ChangeViewFontSize(EditControl &editor, int step)
{
    // The size belongs to the whole text in this control, so the text need not be selected to
    // change it; the caret ends where the selection started, as after selecting all.
    const int caret = editor.selStart();
    editor.setFontSize(std::max(editor.fontSize() + step, kSmallestViewFontSize));
    editor.setSelection(caret, 0);
}
