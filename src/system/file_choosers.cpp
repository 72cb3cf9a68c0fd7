/*
 * Sets up the shared dialog for one kind of file at a time; the Pick functions then show it and
 * copy the answer out. Since the settings outlive each use, every Prepare function writes both
 * title and filter, or the previous chooser's would show.
 */
#include "system/file_choosers.h"

#include "system/common_dialog.h"

namespace {

ChosenFile showOpenAndRead(CommonDialog &cmdImg)
{
    // After Cancel the settings can still hold an earlier path, so they are not read.
    if (!cmdImg.showOpen())
        return {};
    return {cmdImg.settings().fileName, cmdImg.settings().fileTitle};
}

} // namespace

void PrepareOpenHtmlDialog(CommonDialog &cmdImg)
{
    CommonDialogSettings &s = cmdImg.settings();
    s.title = QStringLiteral("Open HTML File");
    s.filter = QStringLiteral("HTML file (*.html;*.htm;*.shtml)|*.html;*.htm;*.shtml|All files (*.*)|*.*");
    s.fileName.clear();
}

void PrepareImageDialog(CommonDialog &cmdImg)
{
    CommonDialogSettings &s = cmdImg.settings();
    s.filter = QStringLiteral("Web Pictures (*.gif;*.jpg)|*.gif;*.jpg");
    s.title = QStringLiteral("Get Image");
    s.fileName.clear();
}

ChosenFile PickImageFile(CommonDialog &cmdImg)
{
    PrepareImageDialog(cmdImg);
    return showOpenAndRead(cmdImg);
}

void PrepareMovieDialog(CommonDialog &cmdImg)
{
    CommonDialogSettings &s = cmdImg.settings();
    s.filter = QStringLiteral("Files AVI (*.avi)|*.avi");
    s.title = QStringLiteral("Choose movie");
    s.fileName.clear();
}

// With QtDialogBackend, a full path left in fileName also opens the dialog in that file's folder.
void PrepareLinkDialog(CommonDialog &cmdImg)
{
    CommonDialogSettings &s = cmdImg.settings();
    s.title = QStringLiteral("Choose file to link");
    s.filter = QStringLiteral("Web Pages (*.htm;*.html;*.shtml)|*.htm;*.html;*.shtml|"
                              "Images (*.gif;*.jpg)|*.gif;*.jpg|All files (*.*)|*.*");
}

ChosenFile PickLinkFile(CommonDialog &cmdImg)
{
    PrepareLinkDialog(cmdImg);
    return showOpenAndRead(cmdImg);
}
