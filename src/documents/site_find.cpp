/*
 * Takes a search in files from the question to the page shown. showSiteFind() settles the folder,
 * asks in a dialog, keeps the answers and starts the search in the results panel, whose chosen
 * matches come back to showSiteMatch(). siteSearchRequest() puts the open pages' texts into the
 * request beside the folder and patterns, so that unsaved changes can be searched too. The kept
 * choices live in the workspace's state, where the next dialog finds them, and go to the settings
 * as well.
 */
#include "documents/site_find.h"

#include "documents/document_window.h"
#include "documents/document_windows.h"
#include "documents/edit_commands.h"
#include "documents/open_pages.h"
#include "documents/opening_saving.h"
#include "documents/page.h"
#include "documents/page_file.h"
#include "documents/preview_path.h"
#include "documents/site_find_dialog.h"
#include "documents/site_folder.h"
#include "documents/site_results_panel.h"
#include "editor/edit_control.h"
#include "system/file_names.h"
#include "system/settings_store.h"
#include "system/platform_services.h"
#include "workspace/app_state.h"
#include "workspace/workspace.h"

#include <QDir>
#include <QFileInfo>
#include <QMainWindow>

namespace {

// The panel lives beside the pages from its first search on.
SiteResultsPanel &resultsPanel(Workspace &workspace)
{
    QWidget &frame = workspace.frame();
    // The frame itself remembers the panel: the first call adds it as a direct child and later
    // calls find it there, so the signal below is connected only once.
    if (auto *panel = frame.findChild<SiteResultsPanel *>(QString(), Qt::FindDirectChildrenOnly))
        return *panel;
    auto *panel = new SiteResultsPanel(&frame);
    if (auto *window = qobject_cast<QMainWindow *>(&frame))
        window->addDockWidget(Qt::BottomDockWidgetArea, panel);
    // The workspace is the connection's context, so the connection ends with it and the captured
    // reference is not used afterwards.
    QObject::connect(panel, &SiteResultsPanel::matchChosen, &workspace,
                     [&workspace](const SiteMatch &match) { showSiteMatch(workspace, match); });
    return *panel;
}

} // namespace

QHash<QString, QString> openPageTexts(const DocumentWindows &documents)
{
    QHash<QString, QString> texts;
    for (DocumentWindow *window : documents.openWindows()) {
        const QString caption = window->page().path();
        if (isUntitledCaption(caption))
            continue;
        // The canonical path resolves links and "..", so a file reached in two ways has one key;
        // planSiteReplace() looks pages up in the same form. It is empty when the file no longer
        // exists, and such a page is left out.
        const QString real = QFileInfo(caption).canonicalFilePath();
        if (!real.isEmpty())
            texts.insert(real, QString::fromUtf8(window->editor().pageView()));
    }
    return texts;
}

QString siteFindStartText(Workspace &workspace)
{
    // A selection across lines is passed over in favour of the last text sought.
    if (const EditControl *page = workspace.documents().activeEditor();
        page && page->selLength() > 0 && !page->selectedText().contains(u'\n'))
        return page->selectedText();
    return workspace.state().SearchText.value_or(QString());
}

SiteSearchRequest siteSearchRequest(Workspace &workspace, const QString &folder, const QString &text, bool matchCase,
                                    const QString &patterns)
{
    SiteSearchRequest request;
    request.folder = folder;
    request.text = text;
    request.sensitivity = matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    request.patterns = splitFilePatterns(patterns);
    request.sizeLimit = pageSizeLimit();
    request.openTexts = openPageTexts(workspace.documents());
    return request;
}

void keepSiteFindChoices(Workspace &workspace, const QString &patterns, bool matchCase)
{
    // A reference into the state: the changes count for this session at once, and the store call
    // keeps them beyond it.
    ViewOptions &options = workspace.state().viewOptions;
    options.siteFindPatterns = patterns;
    options.siteFindMatchCase = matchCase;
    storeViewOptions(workspace.services().settings, options);
}

void showSiteFind(Workspace &workspace)
{
    // Settled once, so the folder shown in the dialog is also the one searched.
    const QString folder = siteFolderInForce(workspace);
    const ViewOptions &options = workspace.state().viewOptions;
    SiteFindDialog dialog(folder, siteFindStartText(workspace), options.siteFindPatterns, options.siteFindMatchCase,
                          &workspace.frame());
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Reached only after acceptance; a cancelled dialog changes neither the choices nor the last
    // text.
    keepSiteFindChoices(workspace, dialog.patterns(), dialog.matchCase());
    keepSearchText(workspace.state(), dialog.text());
    resultsPanel(workspace).search(
        siteSearchRequest(workspace, folder, dialog.text(), dialog.matchCase(), dialog.patterns()));
}

void showSiteMatch(Workspace &workspace, const SiteMatch &match)
{
    DocumentWindows &documents = workspace.documents();
    DocumentWindow *window = windowOfFile(documents, match.path);
    if (!window) {
        openNamedDocuments(workspace, {NamedFile{QFileInfo(match.path).absoluteFilePath(), true}});
        // Looked up again, because opening may have failed and only a window found now proves that
        // it worked.
        window = windowOfFile(documents, match.path);
    }
    if (!window)
        return;  // it could not be opened, and a message said why
    documents.bringForward(*window);
    EditControl &editor = window->editor();
    // The match's column counts from 0 and the caret's from 1, so column 4 is passed as 5. The
    // caret then gives the offset at which the selection starts.
    editor.moveCaretTo(match.match.line, match.match.column + 1);
    editor.setSelection(editor.selStart(), match.match.length);
    editor.setFocus();
}
