/*
 * Gathers what a site check needs from the workspace and turns a finding back into a place in the
 * editor, through the display that site search matches use.
 */
#include "check/site_check_command.h"

#include "documents/page_file.h"
#include "documents/site_find.h"
#include "documents/site_folder.h"
#include "documents/site_search.h"
#include "workspace/workspace.h"

SiteCheckRequest siteCheckRequest(Workspace &workspace, bool markup)
{
    SiteCheckRequest request;
    request.folder = siteFolderInForce(workspace);
    request.markup = markup;
    request.sizeLimit = pageSizeLimit();
    request.openTexts = openPageTexts(workspace.documents());
    return request;
}

void showSiteFinding(Workspace &workspace, const QString &file, int line, int column)
{
    // The finding's column counts from 1, the match's from 0.
    showSiteMatch(workspace, SiteMatch{file, LineMatch{line, column - 1, 0, QString(), 0}});
}
