#pragma once

#include <QPlainTextEdit>

class QMimeData;

// A multi-line text box whose paste (keys, context menu, middle button, drop) inserts only the
// plain text that is really on the clipboard, and nothing when there is none. Qt's own paste of
// a clipboard without formats ends the program on X11 when a QScintilla control is alive, so
// every multi-line box of the program's dialogs is one of these.
class PlainTextBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit PlainTextBox(QWidget *parent = nullptr);

    // Inserts the clipboard's plain text at the caret, replacing the selection.
    void pasteClipboardText();

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;
};
