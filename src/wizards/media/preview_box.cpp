#include "wizards/media/preview_box.h"

#include "wizards/media/picture_preview.h"

#include <QMouseEvent>
#include <QPixmap>

PreviewBox::PreviewBox(const QString &objectName, QSize size, QWidget *parent) : QLabel(parent)
{
    setObjectName(objectName);
    setFixedSize(size);
    setScaledContents(true);
    setFrameShape(QFrame::Box);  // an empty box still shows where to double-click
    const QPixmap hand(QStringLiteral(":/icons/hand-pointer.png"));
    setCursor(hand.isNull() ? QCursor(Qt::PointingHandCursor) : QCursor(hand, 12, 2));
}

void PreviewBox::showPicture(const PicturePreview &picture) { setPixmap(QPixmap::fromImage(picture.preview)); }

void PreviewBox::clearPicture() { setPixmap(QPixmap()); }

bool PreviewBox::hasPicture() const { return !pixmap().isNull(); }

void PreviewBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
    QLabel::mouseDoubleClickEvent(event);
}
