#pragma once

#include <QString>

class EditControl;
class Workspace;

// The edit control of the workspace's active page; none while no page is open.
EditControl *activePage(const Workspace &workspace);

// The folder of the active page's file; empty while no page is open or the active one is untitled.
QString activePageFolder(const Workspace &workspace);
