#pragma once

#include <QWidget>

#include <functional>

class EditControl;

// One page's window (frmScript): the edit control Testo at its top-left corner, the slot index in
// its tag, the file name as its caption.
class DocumentWindow : public QWidget {
    Q_OBJECT
public:
    DocumentWindow(int slot, QWidget *parent = nullptr);

    int slot() const { return m_slot; }
    EditControl &editor() const { return *m_editor; }
    QString caption() const { return windowTitle(); }
    void setCaption(const QString &caption);

    // Asked whenever the window is about to close; answering false keeps it open.
    void setQueryUnload(std::function<bool(DocumentWindow &)> queryUnload) { m_queryUnload = std::move(queryUnload); }

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void fitEditor();

    int m_slot;
    EditControl *m_editor;
    std::function<bool(DocumentWindow &)> m_queryUnload;
};
