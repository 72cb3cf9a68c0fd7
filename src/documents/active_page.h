#pragma once

class EditControl;
class Workspace;

// The edit control of the workspace's active page; none while no page is open.
EditControl *activePage(const Workspace &workspace);
