#include "documents/document_page.h"

#include "documents/document_window.h"
#include "documents/page_format.h"
#include "platform/edit_control.h"

void LoadPageBytes(DocumentWindow &window, const QByteArray &fileBytes)
{
    const DecodedPage page = decodePage(fileBytes);
    window.setFormat(page.format);
    EditControl &editor = window.editor();
    editor.setLineFeedOnly(page.format.lineBreak == LineBreak::Lf);
    editor.setPageBytes(page.text, page.format.utf8);
}

void LoadPageBytesAs(DocumentWindow &window, const QByteArray &fileBytes, const PageFormat &format)
{
    static const QByteArray byteOrderMark = "\xEF\xBB\xBF";
    QByteArray text = fileBytes;
    if (format.utf8 && format.byteOrderMark) {
        if (!text.startsWith(byteOrderMark))
            return LoadPageBytes(window, fileBytes);
        text.remove(0, byteOrderMark.size());
    }
    if (format.utf8 && !isValidUtf8(text))
        return LoadPageBytes(window, fileBytes);
    window.setFormat(format);
    EditControl &editor = window.editor();
    editor.setLineFeedOnly(format.lineBreak == LineBreak::Lf);
    editor.setPageBytes(text, format.utf8);
}

QByteArray PageFileBytes(const DocumentWindow &window)
{
    return encodePage(window.editor().pageBytes(), window.format());
}
