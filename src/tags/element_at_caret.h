#pragma once

#include "tags/element_finder.h"

#include <QStringList>

#include <optional>

class Workspace;

// The element named in `tags` around the selection of the active page; nothing without a page
// or such an element. `refusal`, when given, says why the page could not be read there (it nests
// too deeply), or is emptied.
std::optional<PageElement> elementAroundSelection(const Workspace &workspace, const QStringList &tags,
                                                  QString *refusal = nullptr);
// Puts `text` in the place of `element` on the active page, as one undo step; a text equal to
// the element's leaves the page, its modified mark and its undo list alone.
void replaceElement(const Workspace &workspace, const PageElement &element, const QString &text);
