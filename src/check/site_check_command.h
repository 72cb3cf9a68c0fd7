#pragma once

#include "check/site_check.h"

class Workspace;

// What "Verifica sito" checks: the site of find in files (siteFolderInForce), the pages
// open in the editor read in their windows' text, files over the page size limit left out.
SiteCheckRequest siteCheckRequest(Workspace &workspace, bool markup);

// Opens a site finding's page (or brings its window forward) with the caret at its line and
// column (from 1).
void showSiteFinding(Workspace &workspace, const QString &file, int line, int column);
