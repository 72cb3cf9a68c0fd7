/*
 * Shows a site folder as a filtered tree in a dock, from which files can be opened, dragged or
 * inserted into the active page. Entries flow from SiteTreeModel through SiteNameFilter to the
 * tree, so an index taken from the tree must be mapped to the source before m_model is asked about
 * it. The free functions at the end tie the panel to the workspace: followSitePanel creates it,
 * and the others find it again among the frame's children. They finish in showSiteInForce, which
 * skips a hidden panel.
 */
#include "app/site_panel.h"

#include "app/site_drops.h"
#include "app/site_tree_model.h"
#include "documents/document_window.h"
#include "documents/document_windows.h"
#include "documents/opening_saving.h"
#include "documents/site_folder.h"
#include "documents/site_paths.h"
#include "editor/edit_control.h"
#include "system/file_names.h"
#include "system/platform_services.h"
#include "widgets/dialog_kit.h"
#include "wizards/media/image_preview_window.h"
#include "workspace/app_state.h"
#include "workspace/workspace.h"

#include <QCloseEvent>
#include <QDir>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QSortFilterProxyModel>
#include <QKeyEvent>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

// The filter box's narrowing: files whose name holds the text typed, letter case ignored;
// folders always, so the files inside them can be reached.
class SiteNameFilter : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    void setTyped(const QString &typed)
    {
        // The panel passes trimmed text, so a space typed after "logo" ends here without filtering
        // twice.
        if (typed == m_typed)
            return;
        // Every file row goes first, then the matching ones come back: each step is one block of
        // rows a folder, where narrowing at once would move thousands of scattered runs of rows.
        m_filesHidden = true;
        invalidateFilter();
        // Must be off again before the second pass, or no file would come back.
        m_filesHidden = false;
        m_typed = typed;
        invalidateFilter();
    }

protected:
    // Read from the entries themselves: a folder of 100,000 files is narrowed at each key.
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override
    {
        // The cast relies on the source model being a SiteTreeModel, as the SitePanel constructor
        // sets it.
        const SiteTreeModel::Entry *entry = static_cast<const SiteTreeModel *>(sourceModel())->entryAt(sourceRow, sourceParent);
        // With "log" typed, Logo.gif stays and index.htm goes, while a folder img stays whatever
        // it holds. A row without an entry is let through.
        return !entry || entry->dir
            || (!m_filesHidden && (m_typed.isEmpty() || entry->name.contains(m_typed, Qt::CaseInsensitive)));
    }

private:
    QString m_typed;
    bool m_filesHidden = false;
};

SitePanel::SitePanel(Workspace &workspace, QMenu &menu, QWidget *parent)
    : QDockWidget(QStringLiteral("Sito"), parent), m_workspace(workspace), m_menu(menu)
{
    setObjectName(QStringLiteral("frmSito"));
    auto *body = new QWidget(this);
    m_where = named(new QLabel(body), QStringLiteral("lblCartellaSito"));
    m_where->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_where->setAccessibleName(QStringLiteral("Cartella del sito"));
    auto *menuButton = named(new QToolButton(body), QStringLiteral("cmdMenuSito"));
    menuButton->setText(QStringLiteral("Sito"));
    menuButton->setAccessibleName(QStringLiteral("Menu del sito"));
    menuButton->setToolTip(QStringLiteral("Apri sito..., Segui la pagina"));
    // The menu is borrowed: setMenu does not take ownership, and the context menu below uses it as
    // well, so it must outlive the panel's use of it.
    menuButton->setMenu(&m_menu);
    menuButton->setPopupMode(QToolButton::InstantPopup);
    menuButton->setFocusPolicy(Qt::StrongFocus);
    m_filter = named(new QLineEdit(body), QStringLiteral("txtFiltroSito"));
    m_filter->setPlaceholderText(QStringLiteral("Filtra per nome"));
    m_filter->setAccessibleName(QStringLiteral("Filtra i file per nome"));
    m_filter->setClearButtonEnabled(true);
    m_model = new SiteTreeModel(this);
    m_filtered = new SiteNameFilter(this);
    m_filtered->setSourceModel(m_model);
    m_tree = named(new QTreeView(body), QStringLiteral("treSito"));
    m_tree->setAccessibleName(QStringLiteral("File del sito"));
    m_tree->setModel(m_filtered);
    m_tree->header()->hide();
    // Lets the view measure one row instead of each, which counts in a folder with thousands of
    // files.
    m_tree->setUniformRowHeights(true);
    m_tree->setDragEnabled(true);
    m_tree->setDragDropMode(QAbstractItemView::DragOnly);
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    // The position arrives in the viewport's coordinates, so the viewport has to map it to the
    // screen.
    connect(m_tree, &QTreeView::customContextMenuRequested, this,
            [this](const QPoint &at) { m_menu.popup(m_tree->viewport()->mapToGlobal(at)); });
    connect(m_tree, &QTreeView::activated, this, &SitePanel::open);
    // What a drag onto a page does, from the keyboard (Ctrl+Enter, which the tree would take for
    // Enter): the file's tag at the active page's caret.
    m_tree->installEventFilter(this);
    connect(m_filter, &QLineEdit::textChanged, this, &SitePanel::narrow);
    auto *layout = new QVBoxLayout(body);
    layout->setContentsMargins(4, 2, 4, 4);
    auto *top = new QHBoxLayout;
    top->addWidget(m_filter, 1);
    top->addWidget(menuButton);
    layout->addLayout(top);
    layout->addWidget(m_where);
    layout->addWidget(m_tree, 1);
    setWidget(body);
    // Giving focus to the dock puts it in the tree.
    setFocusProxy(m_tree);
    // The menu button is created before the filter box, so the order of the Tab key is set here:
    // filter, button, tree.
    setTabOrder(m_filter, menuButton);
    setTabOrder(menuButton, m_tree);
}

void SitePanel::showFolder(const QString &folder)
{
    // An empty folder leaves the last one on show. The same folder is not loaded again, which
    // keeps the calls made at each caret move cheap.
    if (folder.isEmpty() || folder == m_folder)
        return;
    m_folder = folder;
    m_model->setSite(folder);
    const QString shown = QDir::toNativeSeparators(folder);
    m_tree->setToolTip(shown);
    m_where->setText(shown);
    m_where->setToolTip(shown);
}

void SitePanel::narrow(const QString &typed)
{
    // The narrowing takes every file row out a moment: the current one comes back if it matches.
    const QPersistentModelIndex current(m_filtered->mapToSource(m_tree->currentIndex()));
    // The current row was saved as a persistent source index because filtering removes rows from
    // the filter model but not from the source.
    m_filtered->setTyped(typed.trimmed());
    // mapFromSource gives an invalid index when the new text filters the row out; the current row
    // is then left to the view.
    if (const QModelIndex shown = m_filtered->mapFromSource(current); shown.isValid())
        m_tree->setCurrentIndex(shown);
}

void SitePanel::closeEvent(QCloseEvent *event)
{
    QDockWidget::closeEvent(event);
    // Hiding the panel with setVisible or hide sends no close event, so this signal does not fire
    // when setSitePanelShown hides it in response.
    emit closedByUser();
}

bool SitePanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_tree && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && key->modifiers() == Qt::ControlModifier) {
            insertIntoPage();
            return true;
        }
    }
    return QDockWidget::eventFilter(watched, event);
}

void SitePanel::insertIntoPage()
{
    const QModelIndex index = m_filtered->mapToSource(m_tree->currentIndex());
    DocumentWindow *window = m_workspace.documents().active();
    // Tested before the tag is made, since siteFileTagFor can put up a notice even if its result
    // is then not used.
    if (!index.isValid() || m_model->isDir(index) || !window)
        return;
    // The tag takes the place of any selected text. m_folder is the starting point of the address
    // if the page is untitled.
    window->editor().replaceSelection(siteFileTagFor(m_workspace, *window, m_model->filePath(index), m_folder));
}

void SitePanel::open(const QModelIndex &row)
{
    const QModelIndex index = m_filtered->mapToSource(row);
    if (!index.isValid() || m_model->isDir(index))
        return;
    const QString path = m_model->filePath(index);
    switch (siteFileKind(path)) {
    case SiteFileKind::Picture:
        showModelessWizard<ImagePreviewWindow>(m_workspace, QFileInfo(path).absolutePath());
        // The preview window is looked up among the frame's children to be told which picture to
        // show; the call above gave it only the folder.
        if (auto *preview = m_workspace.frame().findChild<ImagePreviewWindow *>(QString(), Qt::FindDirectChildrenOnly))
            preview->showPicture(path);
        break;
    case SiteFileKind::Other:
        break;
    // Takes each kind not named above, so a kind added to SiteFileKind opens as a document unless
    // it gets its own case.
    default:
        openNamedDocuments(m_workspace, {NamedFile{path, true}});
    }
}

namespace {

SitePanel *openPanel(Workspace &workspace)
{
    // Works because followSitePanel makes the frame the panel's parent; before that call the
    // result is null.
    return workspace.frame().findChild<SitePanel *>(QString(), Qt::FindDirectChildrenOnly);
}

void showSiteInForce(Workspace &workspace)
{
    // isHidden rather than isVisible: a panel already set to show counts even while the frame
    // itself is not yet on screen, as can happen at start.
    if (SitePanel *site = openPanel(workspace); site && !site->isHidden())
        site->showFolder(siteFolderInForce(workspace));
}

} // namespace

void setSitePanelShown(Workspace &workspace, bool shown)
{
    // The choice is recorded first, so it is kept even when there is no panel to show.
    workspace.state().viewOptions.showSite = shown;
    storeViewOptions(workspace.services().settings, workspace.state().viewOptions);
    SitePanel *site = openPanel(workspace);
    if (!site)
        return;
    // Must come before showSiteInForce, which would pass over a panel still hidden. When hiding,
    // that call then does nothing.
    site->setVisible(shown);
    showSiteInForce(workspace);
}

// Meant to be called once per workspace: each call makes another SiteDrops and another panel.
void followSitePanel(Workspace &workspace, QMenu &menu, const std::function<void()> &ticksChanged)
{
    // Not leaked: the SiteDrops constructor makes the workspace its parent, which deletes it.
    new SiteDrops(workspace);
    // Made hidden, and given a folder only when shown.
    auto *made = new SitePanel(workspace, menu, &workspace.frame());
    // Only a QMainWindow has dock areas; with another kind of frame the panel is simply its child.
    if (auto *window = qobject_cast<QMainWindow *>(&workspace.frame()))
        window->addDockWidget(Qt::LeftDockWidgetArea, made);
    made->hide();
    // ticksChanged is captured by copy, since the caller's function may be gone when the panel is
    // closed. With the workspace as context, the connection ends when it does.
    QObject::connect(made, &SitePanel::closedByUser, &workspace, [&workspace, ticksChanged] {
        setSitePanelShown(workspace, false);
        ticksChanged();
    });
    followActivePageSite(workspace);
    // Runs at each caret move. The page's site is followed first, so that the panel is then given
    // the folder in force after that step.
    QObject::connect(&workspace.documents(), &DocumentWindows::caretMoved, &workspace, [&workspace] {
        followActivePageSite(workspace);
        showSiteInForce(workspace);
    });
    // Left until last, so the panel and its connections are in place when the stored option shows
    // it.
    if (workspace.state().viewOptions.showSite)
        setSitePanelShown(workspace, true);
}

void chooseSiteFolder(Workspace &workspace)
{
    CommonDialogSettings asked;
    asked.title = QStringLiteral("Apri sito");
    // fileName works both ways: it goes in as the folder to start from and comes back as the one
    // chosen.
    asked.fileName = siteFolderInForce(workspace);
    // A cancelled dialog, or a result that is not an existing folder, changes nothing.
    if (!workspace.services().dialogs.showFolder(&workspace.frame(), asked) || !QFileInfo(asked.fileName).isDir())
        return;
    keepChosenSite(workspace, QDir::fromNativeSeparators(asked.fileName));
    showSiteInForce(workspace);
}

void setSiteFollowsPage(Workspace &workspace, bool follows)
{
    // An empty choice stands for following the page. Turning that off pins the folder in force at
    // this moment, so the panel stays where it is instead of jumping to an older choice.
    keepChosenSite(workspace, follows ? QString() : siteFolderInForce(workspace));
    showSiteInForce(workspace);
}
