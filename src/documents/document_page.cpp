#include "documents/document_page.h"

#include "documents/declared_charset.h"
#include "documents/declared_format.h"
#include "documents/disk_state.h"
#include "documents/document_window.h"
#include "documents/page_file.h"
#include "documents/page_format.h"
#include "editor/edit_control.h"

namespace {

// `controlBytes`: the page's bytes after any byte-order mark.
void showPage(DocumentWindow &window, const QByteArray &controlBytes, const PageFormat &format)
{
    window.setFormat(format);
    EditControl &editor = window.editor();
    editor.setLineFeedOnly(format.lineBreak == LineBreak::Lf);
    editor.setPageBytes(controlBytes, format.utf8);
    window.setSavedCharset(declaredCharset(controlBytes));
}

} // namespace

void LoadPageBytes(DocumentWindow &window, const QByteArray &fileBytes)
{
    const DecodedPage page = decodePage(fileBytes);
    showPage(window, page.text, page.format);
}

void LoadPageBytesAs(DocumentWindow &window, const QByteArray &fileBytes, const PageFormat &format)
{
    const QByteArrayView byteOrderMark = utf8ByteOrderMarkBytes();
    QByteArray text = fileBytes;
    if (format.utf8 && format.byteOrderMark) {
        if (!text.startsWith(byteOrderMark))
            return LoadPageBytes(window, fileBytes);
        text.remove(0, byteOrderMark.size());
    }
    if (format.utf8 && !text.isValidUtf8())
        return LoadPageBytes(window, fileBytes);
    showPage(window, text, format);
}

FileResult LoadPageFile(DocumentWindow &window, const QString &path, ContentHash *hash)
{
    EditControl &editor = window.editor();
    const QByteArrayView mark = utf8ByteOrderMarkBytes();
    bool firstPart = true;
    bool hasMark = false;
    // Parts are full until the last, so the first holds the whole mark when the file has one.
    const FileResult read = readPageFileInParts(
        path, [&editor](qint64 size) { editor.beginPageLoad(size); },
        [&](QByteArrayView part) {
            if (hash)
                hash->add(part);
            if (firstPart) {
                firstPart = false;
                hasMark = part.startsWith(mark);
                if (hasMark)
                    part = part.sliced(mark.size());
            }
            editor.appendPageBytes(part);
        });
    if (!read.ok) {
        editor.setPageBytes(QByteArray(), true);
        return read;
    }

    const PageFormat format = pageFormatOf(hasMark, editor.pageView());
    if (!format.utf8 && (hasMark || !holdsOnlyAscii(editor.pageView()))) {
        // Read as UTF-8 so far: an 8-bit page is shown again a character per byte, mark included.
        const QByteArray fileBytes = (hasMark ? mark.toByteArray() : QByteArray()) + editor.pageView().toByteArray();
        editor.setPageBytes(fileBytes, false);
    } else {
        editor.endPageLoad(format.utf8);
    }
    window.setFormat(format);
    window.setSavedCharset(declaredCharset(editor.pageView()));
    editor.setLineFeedOnly(format.lineBreak == LineBreak::Lf);
    return read;
}

QByteArray PageFileBytes(const DocumentWindow &window)
{
    const PageFormat &format = window.format();
    if (format.utf8 && !format.byteOrderMark) {
        // The control holds the file's very bytes: lent, not copied (50 MB would take a while).
        const QByteArrayView held = window.editor().pageView();
        return QByteArray::fromRawData(held.data(), held.size());
    }
    return encodePage(window.editor().pageBytes(), format);
}

PageToWrite PageBytesToWrite(const DocumentWindow &window)
{
    const QByteArray declared = declaredCharset(window.editor().pageView());
    if (const auto followed = formatFollowingDeclaration(window.format(), window.savedCharset(), declared))
        return {bytesForPage(window.editor().text(), *followed), *followed, true};
    return {PageFileBytes(window), window.format(), false};
}

void PageWritten(DocumentWindow &window, const PageToWrite &written)
{
    if (written.formatChanged) {
        EditControl &editor = window.editor();
        const int caret = editor.selStart();
        // The bytes are lent by nothing here: they were made for this write.
        showPage(window, written.bytes, written.format);
        editor.setSelection(caret, 0);
        return;
    }
    window.setSavedCharset(declaredCharset(window.editor().pageView()));
}
