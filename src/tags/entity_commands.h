#pragma once

#include "tags/entity_conversion.h"

#include <QString>

class EditControl;
class Workspace;

// Converts the selection of `page`, or the whole page when nothing is selected, between
// characters and references (entity_conversion.h), for what the page's format holds, as one
// undo step; answers how many characters or references were converted.
qsizetype convertEntities(EditControl &page, EntityDirection direction);

// What the status bar says afterwards: "N conversioni".
QString conversionCountText(qsizetype count);

// "Converti in entità" and "Converti entità in caratteri" on the workspace's active page, looked
// up anew on every call; nothing while no page is open.
void convertActivePageEntities(Workspace &workspace, EntityDirection direction);
