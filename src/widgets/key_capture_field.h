#pragma once

#include <QKeyCombination>
#include <QLineEdit>

// A field that takes the key pressed in it, rather than typing it: a combination with Ctrl, Alt
// or Meta, or a function key (with any modifiers). Tab, Shift+Tab, Escape and Enter alone keep
// their work in the dialog, and a key the field does not take changes nothing.
class KeyCaptureField : public QLineEdit {
    Q_OBJECT
public:
    explicit KeyCaptureField(QWidget *parent = nullptr);

    // Whether the field takes `key` as a key.
    static bool takes(QKeyCombination key);

signals:
    void keyPressed(QKeyCombination key);

protected:
    bool event(QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
};
