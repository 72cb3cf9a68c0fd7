#pragma once

#include "documents/site_replace.h"

class DocumentWindows;
class EditControl;
class Workspace;

// "Sostituisci nei file...": asks for the text, its replacement and the files, shows every
// change of the site and, once "Sostituisci" is pressed, makes the ticked ones.
void showSiteReplace(Workspace &workspace);

// Makes the ticked changes: an open page in its window, one undo step per page; a closed file
// through the safe writer. A page edited or a file changed since the search is left as it is and
// named. Answers the status bar's text.
QString applySiteReplace(DocumentWindows &documents, QList<FileReplacePlan> &plans, const QList<QList<bool>> &ticks,
                         const QString &replacement);

// Replaces the ticked changes of `plan` in the page its window shows, as one undo step.
void replaceInOpenPage(EditControl &page, const FileReplacePlan &plan, const QList<bool> &ticked,
                       const QString &replacement);
