/*
 * Carries out an insertion on a page, as a plain replacement or as a wrap of the selection. Both
 * bring the generated text to the page's line breaks first and then change the page with a single
 * replaceSelection, which keeps it one undo step.
 */
#include "tags/insertion.h"

#include "documents/active_page.h"
#include "editor/edit_control.h"
#include "tags/format_effects.h"
#include "workspace/workspace.h"

namespace {

QString forPage(const EditControl &page, const QString &generated)
{
    if (!page.isLineFeedOnly())
        return generated;
    QString text = generated;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

} // namespace

void InsertAtCaret(EditControl &page, const QString &text)
{
    page.replaceSelection(forPage(page, text));
}

void WrapSelection(EditControl &page, const QString &opening, const QString &closing)
{
    // Position, length and text are taken before the replacement, which changes the selection they
    // describe.
    const int start = page.selStart();
    const int length = page.selLength();
    const QString selected = page.selectedText();
    // Only the generated texts are converted for an LF page: the user's selection stays as typed.
    const QString before = forPage(page, opening);
    page.replaceSelection(before + selected + forPage(page, closing));
    // Measured on the text really put in: on an LF page `opening` is one character longer for each
    // CR LF, and the selection would land too far along.
    page.setSelection(start + page.storedLength(before), length);
}

void WrapHeading(EditControl &page, int level)
{
    applyInsertion(page, headingTags(level));
}

void applyInsertion(EditControl &page, const Insertion &insertion)
{
    switch (insertion.kind) {
    case Insertion::Kind::Nothing:
        break;
    case Insertion::Kind::Insert:
        InsertAtCaret(page, insertion.text);
        break;
    case Insertion::Kind::Wrap:
        WrapSelection(page, insertion.text, insertion.closing);
        break;
    }
}

void applyToActivePage(const Workspace &workspace, const Insertion &insertion)
{
    if (EditControl *page = activePage(workspace))
        applyInsertion(*page, insertion);
}
