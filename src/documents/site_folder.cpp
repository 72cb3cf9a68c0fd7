/*
 * Decides which folder counts as the site: the chosen one, else the one followed from the active
 * page, else the current directory. followActivePageSite() stores what pageSite() works out from
 * the value stored before, so the result depends on the order in which pages became active.
 */
#include "documents/site_folder.h"

#include "documents/active_page.h"
#include "documents/site_paths.h"
#include "system/platform_services.h"
#include "workspace/app_state.h"
#include "workspace/workspace.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The site the active page leads into, from the one followed so far; empty while no page has had
// a folder.
QString pageSite(const Workspace &workspace)
{
    const QString followed = workspace.state().followedSite;
    const QString folder = activePageFolder(workspace);
    if (folder.isEmpty())
        return followed;
    // With "/s" followed, a page in "/s/img" keeps "/s", while one in "/t" moves the site to "/t".
    return !followed.isEmpty() && isInsideFolder(folder, followed) ? followed : folder;
}

} // namespace

QString chosenSiteFolder(const AppState &state)
{
    const QString chosen = state.viewOptions.chosenSite;
    // A chosen folder that is missing is passed over but not forgotten, so it counts again once it
    // is back.
    return !chosen.isEmpty() && QFileInfo(chosen).isDir() ? QDir::cleanPath(chosen) : QString();
}

QString siteFolderInForce(const Workspace &workspace)
{
    if (const QString chosen = chosenSiteFolder(workspace.state()); !chosen.isEmpty())
        return chosen;
    const QString site = pageSite(workspace);
    return site.isEmpty() ? QDir::currentPath() : site;
}

void keepChosenSite(Workspace &workspace, const QString &folder)
{
    ViewOptions &options = workspace.state().viewOptions;
    options.chosenSite = folder.isEmpty() ? QString() : QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    storeViewOptions(workspace.services().settings, options);
}

void followActivePageSite(Workspace &workspace)
{
    workspace.state().followedSite = pageSite(workspace);
}
