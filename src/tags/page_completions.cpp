/*
 * Attaches tag completion to the editor of each page made after construction; pages already open
 * are not visited.
 */
#include "tags/page_completions.h"

#include "documents/document_window.h"
#include "documents/document_windows.h"
#include "tags/tag_completion.h"
#include "workspace/app_state.h"
#include "workspace/workspace.h"

PageCompletions::PageCompletions(Workspace &workspace, QObject *parent)
    : QObject(parent), m_vocabulary(loadCompletionVocabulary())
{
    // Held by reference in the option's function, so the state must outlive the editors that call
    // it.
    AppState &state = workspace.state();
    connect(&workspace.documents(), &DocumentWindows::pageMade, this, [this, &state](DocumentWindow &window) {
        attachTagCompletion(window.editor(), m_vocabulary, [&state] { return state.viewOptions.tagCompletion; });
    });
}
