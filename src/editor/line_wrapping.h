#pragma once

#include <QtGlobal>

// Whether a page is shown with its lines wrapped at the window's edge. A wrapping edit control
// measures every character of the page once more in the background after each load and each
// change of look (about a second per MB here), and Ctrl+End waits for all of it; past this size
// a page is shown unwrapped and scrolls sideways instead.
inline constexpr qsizetype kLargestWrappedPage = 2 * 1024 * 1024;

constexpr bool shouldWrapLines(qsizetype pageBytes) { return pageBytes <= kLargestWrappedPage; }
