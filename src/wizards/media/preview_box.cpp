/*
 * A label that behaves like a button for picking a picture: mouse and keyboard both end in the
 * doubleClicked signal, and the edge thickness follows the focus. The label's pixmap is the only
 * record of whether a picture is shown.
 */
#include "wizards/media/preview_box.h"

#include "wizards/media/picture_preview.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>

PreviewBox::PreviewBox(const QString &objectName, QSize size, QWidget *parent) : QLabel(parent)
{
    setObjectName(objectName);
    setFixedSize(size);
    setScaledContents(true);
    setFrameShape(QFrame::Box);  // an empty box still shows where to double-click
    const QPixmap hand(QStringLiteral(":/icons/hand-pointer.png"));
    // The stock hand replaces an icon that fails to load; 12, 2 is the hot spot inside the icon.
    setCursor(hand.isNull() ? QCursor(Qt::PointingHandCursor) : QCursor(hand, 12, 2));
    // A plain label takes no focus, and without it the key handler would not be reached.
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QStringLiteral("Anteprima"));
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

void PreviewBox::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    // The keypad's Enter arrives with KeypadModifier set, so a test for no modifiers alone would
    // miss it.
    if (event->modifiers() == Qt::NoModifier || (key == Qt::Key_Enter && event->modifiers() == Qt::KeypadModifier)) {
        if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
            emit doubleClicked();
            return;  // Enter picks a picture; it does not press OK
        }
    }
    QLabel::keyPressEvent(event);
}

void PreviewBox::focusInEvent(QFocusEvent *event)
{
    setLineWidth(2);  // a thicker edge while the box has the focus
    QLabel::focusInEvent(event);
}

void PreviewBox::focusOutEvent(QFocusEvent *event)
{
    setLineWidth(1);
    QLabel::focusOutEvent(event);
}
