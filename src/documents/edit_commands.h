#pragma once

class Workspace;

// The find commands of the Selection and Find menus; the clipboard and view-size commands act
// on the active page directly (find_clipboard.h).

// "&Trova...": asks for the text (offering the last one) and searches the active page from its
// start; the text is kept for "&Ripeti trova" even when no page is open.
void ShowFind(Workspace &workspace);
// "&Ripeti trova": the last text again, after the current selection.
void FindAgainInActivePage(Workspace &workspace);
