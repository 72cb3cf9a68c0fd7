/*
 * Lets the user walk drives and folders, see a picture file and put its bare name into the page.
 * Changes of folder after construction go through changeFolder, which checks the folder, stores it
 * in m_folder and refills the tree and the file list from there. Choosing a file runs showFile,
 * which puts the name into a label, and onOk takes its text from that label, not from the list.
 */
#include "wizards/media/image_preview_window.h"

#include "widgets/dialog_kit.h"
#include "system/platform_services.h"
#include "widgets/screen_fit.h"
#include "wizards/media/folder_path.h"
#include "wizards/media/media_dialog_kit.h"
#include "wizards/media/picture_preview.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>

namespace {

// Tree items keep their full path under this role, since below the top item the visible text is
// only the folder's own name.
constexpr int PathRole = Qt::UserRole;

bool canList(const QString &folder)
{
    const QFileInfo info(folder);
    // On Unix a directory needs read permission to list its names and execute permission to reach
    // the entries, so both are tested.
    return info.isDir() && info.isReadable() && info.isExecutable();
}

} // namespace

ImagePreviewWindow::ImagePreviewWindow(Workspace &workspace, const QString &startFolder, QWidget *parent)
    : WizardDialog(workspace, QStringLiteral("Form1"), QStringLiteral("Anteprima immagine"), parent),
      m_roots(driveRoots())
{
    m_drives = spoken(named(new QComboBox(this), QStringLiteral("Drive1")), QStringLiteral("Unità"));
    for (const DriveRoot &root : m_roots)
        m_drives->addItem(style()->standardIcon(QStyle::SP_DriveHDIcon), root.caption, root.path);

    m_folders = spoken(named(new QTreeWidget(this), QStringLiteral("Dir1")), QStringLiteral("Directory"));
    m_folders->setHeaderHidden(true);
    m_folders->setRootIsDecorated(false);
    m_folders->setIndentation(12);
    m_folders->setMinimumSize(200, 220);

    m_files = spoken(named(new QListWidget(this), QStringLiteral("File1")), QStringLiteral("File"));
    m_files->setMinimumSize(160, 220);

    m_picture = named(new QLabel(this), QStringLiteral("Open"));
    m_picture->setFixedSize(200, 200);
    m_picture->setScaledContents(true);
    m_picture->setFrameShape(QFrame::Box);

    m_pictureName = named(new QLabel(this), QStringLiteral("Label2"));
    m_pictureName->setAlignment(Qt::AlignCenter);
    m_pictureName->setFrameShape(QFrame::Box);
    m_pictureName->setAutoFillBackground(true);
    setColourRole(m_pictureName, QPalette::Window, 0x00C0FFFF);
    setColourRole(m_pictureName, QPalette::WindowText, 0x000000);
    m_pictureName->setFixedWidth(200);
    m_picturePath = named(new QLabel(this), QStringLiteral("Label1"));
    m_picturePath->hide();

    auto *ok = named(new QPushButton(QStringLiteral("&OK"), this), QStringLiteral("Command2"));
    auto *cancel = named(new QPushButton(QStringLiteral("&Annulla"), this), QStringLiteral("Command1"));
    // Enter in the folder tree walks into a folder; it must not press OK as well.
    for (QPushButton *button : {ok, cancel})
        button->setAutoDefault(false);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto *grid = new QGridLayout(this);
    grid->addWidget(m_drives, 0, 0);
    grid->addWidget(m_folders, 1, 0, 2, 1);
    grid->addWidget(m_files, 0, 1, 3, 1);
    grid->addWidget(m_picture, 0, 2, 2, 1, Qt::AlignTop);
    grid->addWidget(m_pictureName, 2, 2, Qt::AlignTop);
    grid->addLayout(buttons, 3, 0, 1, 3);

    connect(ok, &QPushButton::clicked, this, [this] { onOk(); });
    connect(cancel, &QPushButton::clicked, this, &QWidget::close);
    // activated comes only from the user's choice, so the setCurrentIndex further down does not
    // run changeDrive during construction.
    connect(m_drives, &QComboBox::activated, this, &ImagePreviewWindow::changeDrive);
    // The path is taken out of the item before changeFolder runs, because refilling the tree
    // deletes that item.
    connect(m_folders, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem *item) { changeFolder(item->data(0, PathRole).toString()); });
    // The signal also comes when a selection is removed, so an empty selection is possible and
    // leaves the picture shown as it is.
    connect(m_files, &QListWidget::itemSelectionChanged, this, [this] {
        const QList<QListWidgetItem *> chosen = m_files->selectedItems();
        if (!chosen.isEmpty())
            showFile(chosen.first()->text());
    });
    setHelp({{QStringLiteral("File1"), QStringLiteral("Clicca sul file per vederne l'anteprima a destra")},
             {QStringLiteral("Dir1"), QStringLiteral("Seleziona la directory che contiene l'immagine da visualizzare")},
             {QStringLiteral("Open"), QStringLiteral("Anteprima dell'immagine")},
             {QStringLiteral("Command2"), QStringLiteral("Inserisci il nome del file in pagina")}});

    const QString start = QDir::cleanPath(!startFolder.isEmpty() && canList(startFolder) ? startFolder : QDir::homePath());
    const int drive = driveOfFolder(m_roots, start);
    m_drives->setCurrentIndex(drive);
    // A negative index means no listed drive was matched; the combo then shows no choice and the
    // tree starts at the system's root path.
    m_driveRoot = drive >= 0 ? m_roots[drive].path : QDir::rootPath();
    // m_driveRoot and m_folder must both be set before the two fills, which read them and take no
    // arguments.
    m_folder = start;
    fillFolderTree();
    fillFileList();

    fixSizeWithinScreen(*this);
    placeNearFrameCorner(*this, workspace.frame(), FrameCorner::TopRight);
}

// The drive is tested before m_driveRoot changes, so after a failure the tree's top still belongs
// to the folder shown.
void ImagePreviewWindow::changeDrive(int index)
{
    const QString root = m_drives->itemData(index).toString();
    if (!canList(root)) {
        // The drive list keeps showing the chosen drive; the folder and file lists stay.
        workspace().services().messages.show(this, QStringLiteral("Impossibile leggere dalla periferica specificata"),
                                             QStringLiteral("Attenzione!"), MessageButtons::Ok,
                                             MessageIcon::Critical);
        return;
    }
    // The new root comes first, because changeFolder rebuilds the tree and climbs only as far as
    // m_driveRoot.
    m_driveRoot = root;
    changeFolder(root);
}

bool ImagePreviewWindow::changeFolder(const QString &folder)
{
    // Cleaning drops a trailing slash and resolves dots, so /home/foto/../siti/ becomes
    // /home/siti. fillFolderTree compares paths as plain text and relies on this form.
    const QString clean = QDir::cleanPath(folder);
    if (!canList(clean)) {
        workspace().services().messages.show(this, QStringLiteral("Impossibile leggere dalla periferica specificata"),
                                             QStringLiteral("Attenzione!"), MessageButtons::Ok,
                                             MessageIcon::Critical);
        return false;
    }
    m_folder = clean;
    fillFolderTree();
    fillFileList();
    return true;
}

void ImagePreviewWindow::fillFolderTree()
{
    m_folders->clear();
    // The open folders from the top of the tree down to the current one, then its sub-folders.
    QStringList chain{m_folder};
    // With m_driveRoot / and m_folder /home/siti the chain becomes /, /home, /home/siti. The
    // isRoot test ends the climb for a folder outside m_driveRoot, as showPicture may ask for;
    // without it the loop would stay at the root for good.
    for (QString up = m_folder; up != m_driveRoot && !QDir(up).isRoot();) {
        up = QFileInfo(up).absolutePath();
        chain.prepend(up);
    }
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
    QTreeWidgetItem *parent = nullptr;
    for (const QString &path : chain) {
        // The top item shows its whole path, as a root such as / has no file name to show.
        const QString name = parent ? QFileInfo(path).fileName() : path;
        auto *item = parent ? new QTreeWidgetItem(parent, {name}) : new QTreeWidgetItem(m_folders, {name});
        item->setIcon(0, open);
        item->setData(0, PathRole, path);
        item->setExpanded(true);
        // Each folder becomes the parent of the next, so after the loop parent is the item of
        // m_folder. The chain holds at least that folder, so parent is not null below.
        parent = item;
    }
    const QStringList children =
        QDir(m_folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString &child : children) {
        auto *item = new QTreeWidgetItem(parent, {child});
        item->setIcon(0, closed);
        item->setData(0, PathRole, joinFolderAndName(m_folder, child));
    }
    // This makes the open folder current without sending itemActivated, so changeFolder is not
    // entered again.
    m_folders->setCurrentItem(parent);
}

void ImagePreviewWindow::fillFileList()
{
    m_files->clear();
    m_files->addItems(QDir(m_folder).entryList(previewFilePatterns(), QDir::Files, QDir::Name | QDir::IgnoreCase));
}

void ImagePreviewWindow::showFile(const QString &name)
{
    const QString fullPath = joinFolderAndName(m_folder, name);
    // Both labels are set before the picture is loaded, so OK has the new name even when loading
    // fails.
    m_picturePath->setText(fullPath);
    m_pictureName->setText(name);
    const std::optional<PicturePreview> picture = loadPicturePreview(fullPath);
    if (!picture) {
        // Not left showing the previous file's picture; the name can still be inserted.
        m_picture->setPixmap(QPixmap());
        showInvalidPictureMessage(workspace(), this);
        return;
    }
    m_picture->setPixmap(QPixmap::fromImage(picture->preview));
}

void ImagePreviewWindow::showPicture(const QString &path)
{
    const QFileInfo file(path);
    // The folder is opened first because the search below sees only the files now in the list. On
    // failure the message has already been shown.
    if (!changeFolder(file.absolutePath()))
        return;
    // MatchFixedString ignores case, so Foto.JPG also finds foto.jpg. A file the list does not
    // hold leaves nothing chosen.
    const QList<QListWidgetItem *> named = m_files->findItems(file.fileName(), Qt::MatchFixedString);
    // Selecting the item raises itemSelectionChanged, and that connection calls showFile; calling
    // it here as well would load the picture twice.
    if (!named.isEmpty())
        m_files->setCurrentItem(named.first());
}

void ImagePreviewWindow::onOk()
{
    handToWorkspace(Insertion::insert(m_pictureName->text()));
    close();
}
