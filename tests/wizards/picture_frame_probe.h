#pragma once

#include "modal.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

// Reading and driving the picture frame (URL, file name, preview box imgBox) of the image and
// video wizards.

inline QString lineText(QWidget &dialog, const char *name) { return control<QLineEdit>(dialog, name)->text(); }

// QTest's double-click leaves the button held down for the pointer events of later tests; the
// closing release lets it go.
inline void doubleClickPreview(QWidget &dialog)
{
    QLabel *box = control<QLabel>(dialog, "imgBox");
    QTest::mouseDClick(box, Qt::LeftButton);
    QTest::mouseRelease(box, Qt::LeftButton);
}

inline bool previewShowsAPicture(QWidget &dialog) { return !control<QLabel>(dialog, "imgBox")->pixmap().isNull(); }
