#pragma once

class Workspace;

// Writes the active page, as it stands, to "$temp.htm" in its folder and opens that file with
// the associated program. An untitled page is refused. The page's file, caption and Modified
// stay as they are.
void PreviewDocument(Workspace &workspace);
