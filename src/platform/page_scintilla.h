#pragma once

#include <Qsci/qsciscintilla.h>

class EditControl;

// The Scintilla widget of one page and its input policy: it leaves the program's shortcuts and
// the right button to the program, keeps one plain selection (no rectangular or multiple
// selections, by key, mouse or paste), writes references for what an 8-bit page cannot hold,
// hands files dropped on it to the program, and reports caret moves and changes of the text to
// its edit control as they happen.
class PageScintilla : public QsciScintilla {
public:
    explicit PageScintilla(EditControl *owner);

protected:
    bool event(QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void inputMethodEvent(QInputMethodEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    bool viewportEvent(QEvent *e) override;
    // Files dragged from a file manager are not text for the page: they are handed to the
    // program to open. Every other drag is Scintilla's, so text dragged inside a page still moves.
    void dragEnterEvent(QDragEnterEvent *e) override;
    void dragMoveEvent(QDragMoveEvent *e) override;
    void dropEvent(QDropEvent *e) override;
    QByteArray fromMimeData(const QMimeData *source, bool &rectangular) const override;

private:
    bool needsReference(const QString &text) const;

    EditControl *m_owner;
};
