#pragma once

#include "system/written_file.h"

#include <QWidget>

#include <functional>

class EditControl;
class Page;

// One page's window (frmScript), its view: the edit control Testo at its top-left corner, the
// slot index in its tag, the page's path as its caption. What is known of the page is the
// page's own (page.h).
class DocumentWindow : public QWidget {
    Q_OBJECT
public:
    // Made by `page`, which tells it its caption.
    DocumentWindow(Page &page, int slot, QWidget *parent = nullptr);

    Page &page() const { return *m_page; }
    int slot() const { return m_slot; }
    EditControl &editor() const { return *m_editor; }
    // The page's path, as the window shows it.
    QString caption() const { return windowTitle(); }
    void showCaption(const QString &caption);
    // The page is gone before its window (a closed window not yet destroyed, or the program
    // ending): the window and its edit control no longer reach it, and closing asks nothing.
    void forgetPage();

    // The preview file the page last wrote; it goes with the page if nobody changed it since.
    WrittenFileKeeper &previewFile() { return m_previewFile; }

    // Asked whenever the window is about to close; answering false keeps it open.
    void setQueryUnload(std::function<bool(DocumentWindow &)> queryUnload) { m_queryUnload = std::move(queryUnload); }

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void fitEditor();

    Page *m_page;
    int m_slot;
    EditControl *m_editor = nullptr;
    // The preview file this window's page wrote, removed when the window closes.
    WrittenFileKeeper m_previewFile;
    std::function<bool(DocumentWindow &)> m_queryUnload;
};
