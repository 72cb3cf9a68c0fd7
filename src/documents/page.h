#pragma once

#include "documents/disk_state.h"
#include "documents/document_slots.h"
#include "documents/page_format.h"
#include "editor/edit_format.h"

#include <QByteArray>
#include <QPointer>
#include <QString>

#include <memory>

class DocumentWindow;
class EditControl;

// One page being edited, and the one owner of what is known of it: the file it is read from and
// written to, how its bytes are encoded and broken into lines, the charset it declared, its
// DocState and what was on disk. Its window (frmScript) is its view, captioned with the path;
// the window's edit control holds its text and asks the page for the format.
class Page final : public EditFormat {
public:
    // Makes the page's window for slot `slot`, empty, with no caption yet.
    explicit Page(int slot);
    // A window of its own that is in no frame goes with the page; a framed one, which its frame
    // disposes of, is left without a page.
    ~Page();
    Page(const Page &) = delete;
    Page &operator=(const Page &) = delete;

    // The page's window, until it is destroyed once closed.
    DocumentWindow *window() const;
    // The window's edit control; only while the window is there.
    EditControl &editor() const;

    // The file's name: its full path, or for a page never saved "Senza titolo [k].html"
    // (untitledCaption). The window shows it as its caption.
    const QString &path() const { return m_path; }
    void setPath(const QString &path);

    // How the page's bytes are encoded and broken into lines; a new page is UTF-8 with CR LF.
    // The edit control is told of every change.
    const PageFormat &format() const { return m_format; }
    void setFormat(const PageFormat &format);
    // The charset the page declared when it was read or last written (lower case, empty for
    // none): a save follows a declaration changed since (declared_format.h).
    const QByteArray &savedCharset() const { return m_savedCharset; }
    void setSavedCharset(const QByteArray &charset) { m_savedCharset = charset; }

    DocState &state() { return m_state; }
    const DocState &state() const { return m_state; }

    // What was on disk under the path when the page was read or last written: a save asks
    // before it overwrites anything else, and a change by another program is answered.
    DiskState &diskState() { return m_diskState; }
    const DiskState &diskState() const { return m_diskState; }
    void setDiskState(const DiskState &state) { m_diskState = state; m_diskSeen = state; }
    // What the page last saw under its path: a change already answered is not answered again.
    DiskState &diskSeen() { return m_diskSeen; }
    // The file an untitled page has written, or may write, under its untitled name.
    const QString &untitledTarget() const { return m_untitledTarget; }
    void setUntitledTarget(const QString &path) { m_untitledTarget = path; }

    bool isUtf8() const override { return m_format.utf8; }
    bool isLineFeedOnly() const override { return m_format.lineBreak == LineBreak::Lf; }

private:
    QPointer<DocumentWindow> m_view;
    QString m_path;
    PageFormat m_format;
    QByteArray m_savedCharset;
    DocState m_state;
    DiskState m_diskState;
    DiskState m_diskSeen;
    QString m_untitledTarget;
};

// What the slot functions (document_slots.h) read of a slot of the table of pages.
inline const DocState &docStateOf(const std::unique_ptr<Page> &page) { return page->state(); }
