#pragma once

class Workspace;

// Writes the active page, as it stands, to "$temp.htm" in its folder and opens that file with
// the associated program. An untitled page is refused. The page's file, caption and Modified
// stay as they are. The file goes when the page closes or the program quits, if it still holds
// what the preview wrote.
void PreviewDocument(Workspace &workspace);
