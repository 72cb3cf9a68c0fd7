#pragma once

class QString;
class Workspace;

// The commands of the tags layer. Each acts on the workspace's active page, looked up anew on
// every call (a dialog may have run before), and does nothing while no page is open.

// Entry `entry` of quick-tag group `group` (both from 1).
void runQuickTagEntry(Workspace &workspace, int group, int entry);
// The format toolbar button with this key; the image window's key does nothing here (the window
// belongs to the wizards, and its row in the command tables shows it).
void runFormatButton(Workspace &workspace, const QString &key);
void colorTagsOfActivePage(Workspace &workspace);
void uncolorTagsOfActivePage(Workspace &workspace);
