#pragma once

#include <QLabel>

struct PicturePreview;

// A picture box that stretches its picture to its own size, shows the hand pointer and reports a
// double-click: the preview of the image and video wizards (imgBox).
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
};
