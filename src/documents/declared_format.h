#pragma once

#include "documents/page_format.h"

#include <QByteArrayView>

#include <optional>

// The format a page is written in once its own declaration has changed from `before` (what it
// declared when it was read or last written) to `now`, as the opening rule reads a declaration:
// a Windows 8-bit charset makes a UTF-8 page an 8-bit one, "utf-8" makes an 8-bit page UTF-8.
// Nothing when the page keeps its format: the declaration did not change, it names neither,
// the page already is what it names, or a byte-order mark makes it UTF-8 whatever it says.
// Line breaks stay as they are.
std::optional<PageFormat> formatFollowingDeclaration(const PageFormat &format, QByteArrayView before,
                                                     QByteArrayView now);
