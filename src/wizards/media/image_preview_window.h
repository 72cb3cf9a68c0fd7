#pragma once

#include "wizards/media/drive_roots.h"
#include "wizards/wizard_dialog.h"

class QComboBox;
class QLabel;
class QListWidget;
class QTreeWidget;
class QTreeWidgetItem;

// Form1 "Anteprima immagine": a small browser of the disk beside the pages. The user walks the
// drives and folders, clicks a picture file to see it, and "&OK" inserts the file's name (not a
// tag) at the caret of the page active at that moment. It stays open while the user edits.
class ImagePreviewWindow : public WizardDialog {
    Q_OBJECT
public:
    // It opens in `startFolder` (the active page's folder), or in the home folder when that is
    // empty or cannot be listed.
    explicit ImagePreviewWindow(Workspace &workspace, const QString &startFolder = QString(), QWidget *parent = nullptr);

    // The folder whose files File1 lists.
    QString folder() const { return m_folder; }

    // Shows `folder` in Dir1 and its picture files in File1; when the folder cannot be read, says
    // so and leaves both lists as they were (false).
    bool changeFolder(const QString &folder);
    // Shows the picture file at `path`: its folder, and the file chosen in File1.
    void showPicture(const QString &path);

private:
    void changeDrive(int index);
    void fillFolderTree();
    void fillFileList();
    void showFile(const QString &name);
    void onOk() override;

    QVector<DriveRoot> m_roots;
    QString m_driveRoot;  // the top of the folder tree
    QString m_folder;
    QComboBox *m_drives = nullptr;
    QTreeWidget *m_folders = nullptr;
    QListWidget *m_files = nullptr;
    QLabel *m_picture = nullptr;
    QLabel *m_pictureName = nullptr;
    QLabel *m_picturePath = nullptr;
};
