/*
 * Runs Qt's own file, folder and colour dialogs from one settings record and writes the choice
 * back into it. CommonDialog holds that record and hands it, with the owner window, to the
 * backend; open and save share runFileDialog, while folder and colour build their own dialog. Each
 * dialog lives on the stack for one modal call. Results are written only after OK, so Cancel
 * leaves the settings as they were.
 */
#include "system/common_dialog.h"

#include "system/file_filter.h"
#include "system/italian_file_details.h"

#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace {

bool runFileDialog(QWidget *parent, CommonDialogSettings &settings, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(parent, settings.title);
    dialog.setObjectName(mode == QFileDialog::AcceptOpen ? QStringLiteral("openDialog")
                                                         : QStringLiteral("saveDialog"));
    // The Qt dialog on every desktop, so that it behaves the same everywhere.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // A proxy takes effect only in the Qt widget dialog, so the option above has to be set first.
    // The dialog is the proxy's parent and deletes it.
    dialog.setProxyModel(new ItalianFileDetails(&dialog));
    dialog.setAcceptMode(mode);
    // The program asks about overwriting itself.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    const QStringList filters = nameFiltersFromBarFilter(settings.filter);
    if (!filters.isEmpty())
        dialog.setNameFilters(filters);
    if (!settings.fileName.isEmpty()) {
        const QFileInfo current(settings.fileName);
        // A bare name says nothing about a folder: "foto.gif" is only preselected, while
        // "/home/a/foto.gif" also opens the dialog in /home/a.
        if (current.isAbsolute())
            dialog.setDirectory(current.absolutePath());
        dialog.selectFile(current.fileName());
    }
    // Acceptance without a selection counts as Cancel, which also keeps constFirst() off an empty
    // list.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    // The path in the platform's own form: "\\" between folders on Windows.
    settings.fileName = QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
    settings.fileTitle = QFileInfo(settings.fileName).fileName();
    return true;
}

} // namespace

bool QtDialogBackend::showOpen(QWidget *parent, CommonDialogSettings &settings)
{
    return runFileDialog(parent, settings, QFileDialog::AcceptOpen);
}

bool QtDialogBackend::showSave(QWidget *parent, CommonDialogSettings &settings)
{
    return runFileDialog(parent, settings, QFileDialog::AcceptSave);
}

bool QtDialogBackend::showFolder(QWidget *parent, CommonDialogSettings &settings)
{
    QFileDialog dialog(parent, settings.title);
    dialog.setObjectName(QStringLiteral("folderDialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setProxyModel(new ItalianFileDetails(&dialog));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    if (!settings.fileName.isEmpty())
        dialog.setDirectory(settings.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    settings.fileName = QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
    // The last part of the path: "/home/a/img" gives "img", but the root "/" gives an empty title.
    settings.fileTitle = QFileInfo(settings.fileName).fileName();
    return true;
}

bool QtDialogBackend::showColor(QWidget *parent, CommonDialogSettings &settings)
{
    QColorDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("colorDialog"));
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    dialog.setWindowTitle(settings.title);
    // Red is the low byte: 0x00FF8000 opens on red 0x00, green 0x80, blue 0xFF.
    if (settings.startColor)
        dialog.setCurrentColor(QColor(int(*settings.startColor & 0xFF), int((*settings.startColor >> 8) & 0xFF),
                                      int((*settings.startColor >> 16) & 0xFF)));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const QColor chosen = dialog.selectedColor();
    // Packs in the same order as the unpacking above: red 0x12, green 0x34, blue 0x56 give
    // 0x00563412. Alpha is dropped.
    settings.color = static_cast<quint32>(chosen.red()) | static_cast<quint32>(chosen.green()) << 8
                     | static_cast<quint32>(chosen.blue()) << 16;
    return true;
}

// The backend is kept by reference, so it must outlive this object.
CommonDialog::CommonDialog(DialogBackend &backend, QWidget *owner)
    : QObject(owner), m_backend(backend), m_owner(owner)
{
    setObjectName(QStringLiteral("cmdImg"));
}
