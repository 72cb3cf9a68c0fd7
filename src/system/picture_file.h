#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <optional>

// The largest picture file read: a file chosen by the user is read like a page (only a regular
// file, never waiting on a pipe) before any decoder sees it.
inline constexpr qint64 kPictureSizeLimit = qint64(256) << 20;

// A picture file read for a preview box: its true size in pixels and a preview no larger than
// kPreviewBound (the box stretches it anyway).
struct PicturePreview {
    QSize pixelSize;
    QImage preview;
};

// The most a preview decodes: a picture larger than this is read scaled down where its format
// allows, and refused where it does not, so a huge or hostile file cannot exhaust memory or
// hold the program for long.
inline constexpr QSize kPreviewBound(1024, 1024);
inline constexpr int kPreviewDecodeLimitMB = 96;

// Reads the picture at `path` through Qt's image readers; nothing when the file is missing, is
// not a picture, is broken or truncated, or is too large to preview.
std::optional<PicturePreview> loadPicturePreview(const QString &path);
