/*
 * Ties the element search to the active page: one function finds the element around the selection,
 * the other writes its new text back.
 */
#include "tags/element_at_caret.h"

#include "documents/active_page.h"
#include "editor/edit_control.h"
#include "tags/insertion.h"

std::optional<PageElement> elementAroundSelection(const Workspace &workspace, const QStringList &tags,
                                                  QString *refusal)
{
    if (refusal)
        refusal->clear();
    const EditControl *page = activePage(workspace);
    if (!page)
        return std::nullopt;
    const int start = page->selStart();
    const auto textOf = [page](int from, int to) { return page->textBetween(from, to); };
    return findElementInPage(textOf, page->textLength(), start, start + page->selLength(), tags, refusal);
}

void replaceElement(const Workspace &workspace, const PageElement &element, const QString &text)
{
    EditControl *page = activePage(workspace);
    if (!page || text == element.edited.source)
        return;
    // Selects by the position and length recorded at the search, so the page must not have changed
    // since then, or other text would be selected.
    page->setSelection(element.pageStart, static_cast<int>(element.edited.source.size()));
    InsertAtCaret(*page, text);
}
