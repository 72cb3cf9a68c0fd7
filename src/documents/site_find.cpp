#include "documents/site_find.h"

#include "documents/active_page.h"
#include "documents/document_window.h"
#include "documents/document_windows.h"
#include "documents/open_pages.h"
#include "documents/opening_saving.h"
#include "documents/page.h"
#include "documents/page_file.h"
#include "documents/preview_path.h"
#include "documents/site_find_dialog.h"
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
    if (auto *panel = frame.findChild<SiteResultsPanel *>(QString(), Qt::FindDirectChildrenOnly))
        return *panel;
    auto *panel = new SiteResultsPanel(&frame);
    if (auto *window = qobject_cast<QMainWindow *>(&frame))
        window->addDockWidget(Qt::BottomDockWidgetArea, panel);
    QObject::connect(panel, &SiteResultsPanel::matchChosen, &workspace,
                     [&workspace](const SiteMatch &match) { showSiteMatch(workspace, match); });
    return *panel;
}

QHash<QString, QString> openPageTexts(const DocumentWindows &documents)
{
    QHash<QString, QString> texts;
    for (DocumentWindow *window : documents.openWindows()) {
        const QString caption = window->page().path();
        if (isUntitledCaption(caption))
            continue;
        const QString real = QFileInfo(caption).canonicalFilePath();
        if (!real.isEmpty())
            texts.insert(real, QString::fromUtf8(window->editor().pageView()));
    }
    return texts;
}

} // namespace

void showSiteFind(Workspace &workspace)
{
    QString folder = activePageFolder(workspace);
    if (folder.isEmpty())
        folder = QDir::currentPath();
    ViewOptions &options = workspace.state().viewOptions;
    QString text = workspace.state().SearchText.value_or(QString());
    if (const EditControl *page = workspace.documents().activeEditor();
        page && page->selLength() > 0 && !page->selectedText().contains(u'\n'))
        text = page->selectedText();
    SiteFindDialog dialog(folder, text, options.siteFindPatterns, options.siteFindMatchCase, &workspace.frame());
    if (dialog.exec() != QDialog::Accepted)
        return;
    options.siteFindPatterns = dialog.patterns();
    options.siteFindMatchCase = dialog.matchCase();
    storeViewOptions(workspace.services().settings, options);

    SiteSearchRequest request;
    request.folder = folder;
    request.text = dialog.text();
    request.sensitivity = dialog.matchCase() ? Qt::CaseSensitive : Qt::CaseInsensitive;
    request.patterns = splitFilePatterns(dialog.patterns());
    request.sizeLimit = pageSizeLimit();
    request.openTexts = openPageTexts(workspace.documents());
    resultsPanel(workspace).search(std::move(request));
}

void showSiteMatch(Workspace &workspace, const SiteMatch &match)
{
    DocumentWindows &documents = workspace.documents();
    DocumentWindow *window = windowOfFile(documents, match.path);
    if (!window) {
        openNamedDocuments(workspace, {NamedFile{QFileInfo(match.path).absoluteFilePath(), true}});
        window = windowOfFile(documents, match.path);
    }
    if (!window)
        return;  // it could not be opened, and a message said why
    documents.bringForward(*window);
    EditControl &editor = window->editor();
    editor.moveCaretTo(match.match.line, match.match.column + 1);
    editor.setSelection(editor.selStart(), match.match.length);
    editor.setFocus();
}
