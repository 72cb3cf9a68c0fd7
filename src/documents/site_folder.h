#pragma once

#include <QString>

struct AppState;
class Workspace;

// The site folder in force, the one fact the site panel, find and replace in files and the site
// check all work on:
// - the folder chosen with "Apri sito..." (kept as UltimoSito), while it is still a folder;
// - otherwise the site the active page has led into: the folder of the first page opened there,
//   kept while the active page lies in it or its subfolders, so the site does not shrink to a
//   subfolder when one of its pages there becomes active;
// - the current folder while no page has had a folder.
QString siteFolderInForce(const Workspace &workspace);

// The folder "Apri sito..." chose and it still exists; empty while the site follows the page.
QString chosenSiteFolder(const AppState &state);

// Keeps `folder` as the chosen site (UltimoSito) for this and the next sessions; an empty one
// lets the site follow the active page again.
void keepChosenSite(Workspace &workspace, const QString &folder);

// Notes the site the active page leads into; called whenever the active page or its file may
// have changed.
void followActivePageSite(Workspace &workspace);
