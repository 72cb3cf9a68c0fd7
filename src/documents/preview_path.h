#pragma once

#include <QChar>
#include <QString>

// A page that was never saved under a name of its own: the first 12 characters of its caption
// are exactly "Senza titolo" (a page saved under its untitled name still counts).
bool isUntitledCaption(const QString &caption);

// The preview file of the page with this caption: its folder part followed by "$temp.htm".
// The folder part runs up to and including the last separator found after the first
// character; a caption with no separator after its first character keeps that first character
// ("a.html" gives "a$temp.htm").
QString previewFilePath(const QString &caption, QChar separator = QLatin1Char('/'));
