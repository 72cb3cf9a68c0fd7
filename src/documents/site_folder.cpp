#include "documents/site_folder.h"

#include "documents/active_page.h"
#include "system/platform_services.h"
#include "workspace/app_state.h"
#include "workspace/workspace.h"

#include <QDir>
#include <QFileInfo>

QString chosenSiteFolder(const Workspace &workspace)
{
    const QString chosen = workspace.state().viewOptions.chosenSite;
    return !chosen.isEmpty() && QFileInfo(chosen).isDir() ? QDir::cleanPath(chosen) : QString();
}

QString siteFolderInForce(const Workspace &workspace)
{
    if (const QString chosen = chosenSiteFolder(workspace); !chosen.isEmpty())
        return chosen;
    const QString folder = activePageFolder(workspace);
    return folder.isEmpty() ? QDir::currentPath() : folder;
}

void keepChosenSite(Workspace &workspace, const QString &folder)
{
    ViewOptions &options = workspace.state().viewOptions;
    options.chosenSite = folder.isEmpty() ? QString() : QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    storeViewOptions(workspace.services().settings, options);
}
