#pragma once

struct SiteMatch;
class Workspace;

// "Trova nei file...": asks for the text and the files, then searches the site (the folder of
// the active page; the current folder for an untitled one) in the "Risultati" panel, the open
// pages in their windows' text.
void showSiteFind(Workspace &workspace);

// Opens the match's page (or brings its window forward) with the match selected.
void showSiteMatch(Workspace &workspace, const SiteMatch &match);
