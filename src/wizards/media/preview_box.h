#pragma once

#include <QLabel>

struct PicturePreview;

// A picture box that stretches its picture to its own size, shows the hand pointer and reports a
// double-click, or Space or Enter while it has the focus: the preview of the image and video
// wizards (imgBox).
class PreviewBox : public QLabel {
    Q_OBJECT
public:
    PreviewBox(const QString &objectName, QSize size, QWidget *parent);

    void showPicture(const PicturePreview &picture);
    void clearPicture();
    bool hasPicture() const;

signals:
    void doubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
};
