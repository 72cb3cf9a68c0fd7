#pragma once

#include <QHash>
#include <QString>

class DocumentWindows;
struct SiteMatch;
struct SiteSearchRequest;
class Workspace;

// What find and replace in files offer to look for: the selection on one line, or the last text.
QString siteFindStartText(Workspace &workspace);
// A search of `folder` for `text`, the open pages read in their windows.
SiteSearchRequest siteSearchRequest(Workspace &workspace, const QString &folder, const QString &text, bool matchCase,
                                    const QString &patterns);
// The files and case chosen, kept for the next find or replace in files.
void keepSiteFindChoices(Workspace &workspace, const QString &patterns, bool matchCase);
// The text of the pages open in the editor, by their files' canonical paths.
QHash<QString, QString> openPageTexts(const DocumentWindows &documents);

// "Trova nei file...": asks for the text and the files, then searches the site folder in force
// (site_folder.h) in the "Risultati" panel, the open pages in their windows' text.
void showSiteFind(Workspace &workspace);

// Opens the match's page (or brings its window forward) with the match selected.
void showSiteMatch(Workspace &workspace, const SiteMatch &match);
