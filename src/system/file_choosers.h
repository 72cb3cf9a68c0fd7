#pragma once

#include <QString>

class CommonDialog;

// A file picked through the shared common dialog; both fields empty when nothing was chosen.
struct ChosenFile {
    QString FullPath;
    QString NameOnly;
};

// The wizards' choosers all set up the one shared dialog (the main window's cmdImg) and show its
// "open" form. Each writes only its own settings; the rest stays as the last user left it.
// A cancel is never an error here: it shows as an empty full path and an empty name.

// HTML pages: title "Open HTML File", the HTML and all-files filters, empty file name. Used by
// "&Apri" and by the frames and SSI wizards.
void PrepareOpenHtmlDialog(CommonDialog &cmdImg);

// Pictures: filter of GIF and JPEG files only, title "Get Image", empty file name.
void PrepareImageDialog(CommonDialog &cmdImg);
ChosenFile PickImageFile(CommonDialog &cmdImg);

// Movies: AVI filter, title "Choose movie", empty file name.
void PrepareMovieDialog(CommonDialog &cmdImg);

// A file to link: title and three filters; the file name is left as the dialog last held it, so
// the previous choice is offered again.
void PrepareLinkDialog(CommonDialog &cmdImg);
ChosenFile PickLinkFile(CommonDialog &cmdImg);
