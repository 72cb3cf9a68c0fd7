#pragma once

#include "tags/element_finder.h"

#include <QStringList>

#include <optional>

class Workspace;

// The element named in `tags` around the selection of the active page; nothing without a page
// or such an element.
std::optional<PageElement> ElementAroundSelection(const Workspace &workspace, const QStringList &tags);
// Puts `text` in the place of `element` on the active page, as one undo step; a text equal to
// the element's leaves the page, its modified mark and its undo list alone.
void ReplaceElement(const Workspace &workspace, const PageElement &element, const QString &text);
