/*
 * Shares one spelling session among the pages and starts or stops the marks in each editor by
 * whether that session is active. followOptions brings the session in line with the view options
 * and then goes over the open windows; pages made later come in through pageMade. Nothing here
 * watches the options, so followOptions must be called after they change.
 */
#include "tags/page_spelling.h"

#include "documents/document_window.h"
#include "documents/document_windows.h"
#include "tags/spelling_marks.h"
#include "tags/spelling_menu.h"
#include "workspace/app_state.h"
#include "workspace/workspace.h"

PageSpelling::PageSpelling(Workspace &workspace, QObject *parent, QString personalWordsPath, QString dictionaryFolder)
    : QObject(parent), m_workspace(workspace), m_session(std::move(personalWordsPath), std::move(dictionaryFolder))
{
    connect(&workspace.documents(), &DocumentWindows::pageMade, this,
            [this](DocumentWindow &window) { follow(window.editor()); });
}

void PageSpelling::followOptions()
{
    ViewOptions &options = m_workspace.state().viewOptions;
    if (!options.spelling) {
        m_session.stop();
        // Forgotten with the session: switching the check off and on in the same language must
        // differ from m_inUse, or the dictionary would not be loaded again.
        m_inUse.reset();
    } else if (m_inUse != options.spellingLanguage) {
        // Emptied before the attempt, so that after a failed one the same language is tried again.
        m_inUse.reset();
        if (m_session.use(options.spellingLanguage)) {
            m_inUse = options.spellingLanguage;
        } else {
            options.spelling = false;
            emit m_workspace.noticeRequested(missingDictionaryNotice(options.spellingLanguage));
        }
    }
    for (DocumentWindow *window : m_workspace.documents().openWindows())
        follow(window->editor());
    respellEveryPage();
}

void PageSpelling::follow(EditControl &editor)
{
    if (m_session.isActive())
        startSpellingMarks(editor, m_session);
    else
        stopSpellingMarks(editor);
}

void PageSpelling::respellEveryPage()
{
    for (DocumentWindow *window : m_workspace.documents().openWindows())
        respellShownStretches(window->editor());
}

bool PageSpelling::appendMenu(QMenu &popup, EditControl &editor, qsizetype pos)
{
    return appendSpellingMenu(popup, editor, pos, m_session, [this] { respellEveryPage(); },
                       [this](const QString &text) { emit m_workspace.noticeRequested(text); });
}
