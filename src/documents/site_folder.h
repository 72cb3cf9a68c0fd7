#pragma once

#include <QString>

class Workspace;

// The site folder in force, the one fact the site panel, find and replace in files and the site
// check all work on: the folder chosen with "Apri sito..." while it is still a folder; otherwise
// the active page's folder; the current folder while the active page is untitled or none is open.
QString siteFolderInForce(const Workspace &workspace);

// The folder "Apri sito..." chose and it still exists; empty while the site follows the page.
QString chosenSiteFolder(const Workspace &workspace);

// Keeps `folder` as the chosen site (UltimoSito) for this and the next sessions; an empty one
// lets the site follow the active page again.
void keepChosenSite(Workspace &workspace, const QString &folder);
