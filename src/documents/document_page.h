#pragma once

#include "documents/page_format.h"
#include "system/file_result.h"

#include <QByteArray>
#include <QString>

class ContentHash;
class Page;

// Shows a page file's bytes in the page's window. The page takes its encoding and line breaks
// from them (a valid UTF-8 file is edited as UTF-8, anything else byte for byte) and the undo
// history starts afresh. Modified is left to the caller.
void loadPageBytes(Page &page, const QByteArray &fileBytes);

// Shows the bytes of a page whose format is known (a recovered page): an 8-bit page stays one
// even where its bytes would now read as UTF-8. Bytes that cannot be of that format are read
// as loadPageBytes reads a file.
void loadPageBytesAs(Page &page, const QByteArray &fileBytes, const PageFormat &format);

// Reads a page file straight into the page's window, as loadPageBytes would show its bytes,
// without holding the whole file beside the page. On failure the page is left empty. `hash`,
// when given, takes every byte read.
FileResult loadPageFile(Page &page, const QString &path, ContentHash *hash = nullptr);

// The page's bytes as its file holds them: unedited, exactly the bytes loaded. They may be the
// control's own buffer, lent: use them before the page changes (to write them).
QByteArray pageFileBytes(const Page &page);

// What saving the page writes: the page's bytes in its own format, or when the page's own
// charset declaration changed since it was read or last written, in the format it declares
// now (an 8-bit page writes a character it cannot hold as "&#N;"). Lent as pageFileBytes.
struct PageToWrite {
    QByteArray bytes;
    PageFormat format;
    bool formatChanged = false;
};
PageToWrite pageBytesToWrite(const Page &page);

// Once `written` is in the page's file: the page takes on its format (showing the bytes
// written, with the caret where it stood, when the format changed) and its declaration.
void pageWritten(Page &page, const PageToWrite &written);
