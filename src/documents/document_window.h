#pragma once

#include "documents/disk_state.h"
#include "documents/page_format.h"
#include "system/written_file.h"

#include <QWidget>

#include <functional>

class EditControl;

// One page's window (frmScript): the edit control Testo at its top-left corner, the slot index in
// its tag, the file name as its caption.
class DocumentWindow : public QWidget {
    Q_OBJECT
public:
    explicit DocumentWindow(int slot, QWidget *parent = nullptr);

    int slot() const { return m_slot; }
    EditControl &editor() const { return *m_editor; }
    QString caption() const { return windowTitle(); }
    void setCaption(const QString &caption);
    // How the page's bytes are encoded and broken into lines; a new page is UTF-8 with CR LF.
    const PageFormat &format() const { return m_format; }
    void setFormat(const PageFormat &format) { m_format = format; }
    // The charset the page declared when it was read or last written (lower case, empty for
    // none): a save follows a declaration changed since (declared_format.h).
    const QByteArray &savedCharset() const { return m_savedCharset; }
    void setSavedCharset(const QByteArray &charset) { m_savedCharset = charset; }
    // What was on disk under the caption when the page was read or last written: a save asks
    // before it overwrites anything else, and a change by another program is answered.
    DiskState &diskState() { return m_diskState; }
    const DiskState &diskState() const { return m_diskState; }
    void setDiskState(const DiskState &state) { m_diskState = state; m_diskSeen = state; }
    // What the page last saw under its caption: a change already answered is not answered again.
    DiskState &diskSeen() { return m_diskSeen; }

    // The preview file the page last wrote; it goes with the page if nobody changed it since.
    WrittenFileKeeper &previewFile() { return m_previewFile; }

    // Asked whenever the window is about to close; answering false keeps it open.
    void setQueryUnload(std::function<bool(DocumentWindow &)> queryUnload) { m_queryUnload = std::move(queryUnload); }

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void fitEditor();

    int m_slot;
    EditControl *m_editor = nullptr;
    PageFormat m_format;
    QByteArray m_savedCharset;
    DiskState m_diskState;
    DiskState m_diskSeen;
    WrittenFileKeeper m_previewFile;
    std::function<bool(DocumentWindow &)> m_queryUnload;
};
