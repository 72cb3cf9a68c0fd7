#include "documents/document_page.h"

#include "documents/declared_charset.h"
#include "documents/declared_format.h"
#include "documents/disk_state.h"
#include "documents/page.h"
#include "documents/page_file.h"
#include "documents/page_format.h"
#include "editor/edit_control.h"

namespace {

// `controlBytes`: the page's bytes after any byte-order mark, read as `format` says.
void showPage(Page &page, const QByteArray &controlBytes, const PageFormat &format)
{
    page.setFormat(format);
    page.editor().setPageBytes(controlBytes);
    page.setSavedCharset(declaredCharset(controlBytes));
}

} // namespace

void loadPageBytes(Page &page, const QByteArray &fileBytes)
{
    const DecodedPage decoded = decodePage(fileBytes);
    showPage(page, decoded.text, decoded.format);
}

void loadPageBytesAs(Page &page, const QByteArray &fileBytes, const PageFormat &format)
{
    const QByteArrayView byteOrderMark = utf8ByteOrderMarkBytes();
    QByteArray text = fileBytes;
    if (format.utf8 && format.byteOrderMark) {
        if (!text.startsWith(byteOrderMark))
            return loadPageBytes(page, fileBytes);
        text.remove(0, byteOrderMark.size());
    }
    if (format.utf8 && !text.isValidUtf8())
        return loadPageBytes(page, fileBytes);
    showPage(page, text, format);
}

FileResult loadPageFile(Page &page, const QString &path, ContentHash *hash)
{
    EditControl &editor = page.editor();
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
        page.setFormat(PageFormat{});
        editor.setPageBytes(QByteArray());
        return read;
    }

    // The parts went in as UTF-8, whatever the page's format was before.
    const PageFormat format = pageFormatOf(hasMark, editor.pageView());
    page.setFormat(format);
    if (!format.utf8 && (hasMark || !holdsOnlyAscii(editor.pageView()))) {
        // An 8-bit page is shown again a character per byte, mark included.
        const QByteArray fileBytes = (hasMark ? mark.toByteArray() : QByteArray()) + editor.pageView().toByteArray();
        editor.setPageBytes(fileBytes);
    } else {
        editor.endPageLoad();
    }
    page.setSavedCharset(declaredCharset(editor.pageView()));
    return read;
}

QByteArray pageFileBytes(const Page &page)
{
    const PageFormat &format = page.format();
    if (format.utf8 && !format.byteOrderMark) {
        // The control holds the file's very bytes: lent, not copied (50 MB would take a while).
        const QByteArrayView held = page.editor().pageView();
        return QByteArray::fromRawData(held.data(), held.size());
    }
    return encodePage(page.editor().pageBytes(), format);
}

PageToWrite pageBytesToWrite(const Page &page)
{
    const QByteArray declared = declaredCharset(page.editor().pageView());
    if (const auto followed = formatFollowingDeclaration(page.format(), page.savedCharset(), declared))
        return {bytesForPage(page.editor().text(), *followed), *followed, true};
    return {pageFileBytes(page), page.format(), false};
}

void pageWritten(Page &page, const PageToWrite &written)
{
    if (written.formatChanged) {
        EditControl &editor = page.editor();
        const int caret = editor.selStart();
        // The bytes are lent by nothing here: they were made for this write.
        showPage(page, written.bytes, written.format);
        editor.setSelection(caret, 0);
        return;
    }
    page.setSavedCharset(declaredCharset(page.editor().pageView()));
}
