#pragma once

#include "tags/element_at_caret.h"
#include "wizards/element_reading.h"
#include "wizards/wizard_dialog.h"

#include <optional>

// Runs a wizard that can also edit the element under the caret. When the selection lies inside
// one of Wizard::editedTags(), the wizard first reads it with fillFrom(), which answers why it
// cannot (an empty text when it can); OK then replaces the element with the wizard's text. An
// element it cannot read, or a page nested too deeply to be read there, is told on the status
// bar for a while, and the wizard opens as for a new element.
template <typename Wizard>
void runReEditingWizard(Workspace &workspace)
{
    QString unread;
    std::optional<PageElement> element = elementAroundSelection(workspace, Wizard::editedTags(), &unread);
    if (!unread.isEmpty())
        emit workspace.noticeRequested(notEditableNotice(unread));
    Insertion result;
    {
        Wizard dialog(workspace, &workspace.frame());
        if (element) {
            if (const QString refusal = dialog.fillFrom(element->edited); !refusal.isEmpty()) {
                emit workspace.passingNoticeRequested(notEditableNotice(refusal));
                element.reset();
            }
        }
        if (dialog.exec() != QDialog::Accepted)
            return;
        result = dialog.result();
    }
    if (result.isNothing())
        return;
    if (element)
        replaceElement(workspace, *element, result.text);
    else
        applyToActivePage(workspace, result);
}
