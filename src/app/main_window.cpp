#include "app/main_window.h"

#include "app/command_routes.h"
#include "app/help_line.h"
#include "app/recent_files_menu.h"
#include "app/status_panels.h"
#include "app/toolbar_focus.h"
#include "documents/document_window.h"
#include "documents/document_windows.h"
#include "documents/edit_commands.h"
#include "documents/file_drops.h"
#include "documents/opening_saving.h"
#include "check/page_check_panel.h"
#include "recovery/recovery_keeper.h"
#include "system/app_identity.h"
#include "system/common_dialog.h"
#include "editor/edit_control.h"
#include "widgets/palette_icon.h"
#include "documents/page_file_watch.h"
#include "widgets/screen_fit.h"
#include "tags/live_tag_colouring.h"
#include "tags/page_completions.h"
#include "tags/quick_tags.h"
#include "tags/tag_commands.h"
#include "workspace/workspace.h"

#include <QAction>
#include <QApplication>
#include <QActionGroup>
#include <QCloseEvent>
#include <QDialog>
#include <QIcon>
#include <QKeySequence>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QToolBar>

namespace {
const QString kNoFurtherMatch = QStringLiteral("Nessun'altra occorrenza");
const QString kLiveColoursTurnedOff =
    QStringLiteral("\"Colora i tag mentre scrivi\" disattivato: i tag restano senza colore");
}

MainWindow::MainWindow(PlatformServices services, StartPage startPage, QWidget *parent)
    : MainWindow(services, startPage, systemRecoveryOptions(), parent)
{
}

MainWindow::MainWindow(PlatformServices services, StartPage startPage, const RecoveryOptions &recovery,
                       QWidget *parent)
    : QMainWindow(parent), m_services(services), m_area(new QMdiArea(this)),
      m_cmdImg(new CommonDialog(services.dialogs, this)),
      m_documents(new DocumentWindows(m_state, *m_area, this)), m_status(new StatusPanels(this)),
      m_bar(new HelpLine(this)),
      m_workspace(new Workspace(*this, m_services, *m_cmdImg, *m_documents, m_state,
                                [this](const QString &text) { SetHelpText(text); }))
{
    m_workspace->setParent(this);
    setObjectName(QStringLiteral("mdiMain"));
    setWindowTitle(kApplicationTitle);
    QIcon icon(QStringLiteral(":/zelto.png"));
    icon.addFile(QStringLiteral(":/zelto-256.png"));
    setWindowIcon(icon);
    setContextMenuPolicy(Qt::NoContextMenu);  // the bars follow the Options menu only
    m_area->setObjectName(QStringLiteral("mdiArea"));
    m_area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(m_area);
    setStatusBar(m_status);
    m_pageCheck = new PageCheckPanel(*m_documents, this);
    addDockWidget(Qt::BottomDockWidgetArea, m_pageCheck);
    m_pageCheck->hide();
    resize(QSize(1024, 720).boundedTo(roomOnScreen(*this)));

    initialize();
    QList<QKeyCombination> keys;
    for (const QString &shortcut : programShortcuts())
        keys.append(QKeySequence::fromString(shortcut, QKeySequence::PortableText)[0]);
    m_documents->setProgramShortcuts(keys);
    buildMenus();
    buildToolbars();
    routeFrameCommands();

    connect(m_documents, &DocumentWindows::documentCommandsNeeded, this, &MainWindow::EnableDocumentCommands);
    connect(m_documents, &DocumentWindows::documentCommandsNeeded, m_status, [this](bool anyOpen) {
        if (!anyOpen)
            m_status->clearCaret();
    });
    connect(m_documents, &DocumentWindows::caretMoved, m_status, &StatusPanels::showCaret);
    // Once the caret moves, the end the last "Ripeti trova" reached is behind the user.
    connect(m_documents, &DocumentWindows::caretMoved, this, [this] {
        m_state.findAgainFromTop = false;
        if (m_status->notice() == kNoFurtherMatch)
            m_status->clearNotice();
    });
    const auto showModified = [this] {
        const DocumentWindow *window = m_documents->active();
        m_status->showModified(window && m_documents->isModified(*window));
    };
    connect(m_documents, &DocumentWindows::pageChanged, m_status, showModified);
    connect(m_documents, &DocumentWindows::pageUnmodified, m_status, showModified);
    connect(m_documents, &DocumentWindows::documentCommandsNeeded, m_status, showModified);
    connect(m_area, &QMdiArea::subWindowActivated, m_status, showModified);
    connect(m_documents, &DocumentWindows::overtypeChanged, m_status, &StatusPanels::setOvertype);
    connect(m_documents, &DocumentWindows::pageMade, this, [this](DocumentWindow &window) { colourTagsLive(window.editor()); });
    connect(m_documents, &DocumentWindows::rightButtonPressed, this,
            [this](DocumentWindow &, const QPoint &pos) { showQuickTagPopup(pos); });
    connect(m_workspace, &Workspace::fileOpened, this,
            [this](const QString &path) { AddRecentFile(m_services.settings, m_commands, path); });
    connect(m_workspace, &Workspace::noticeRequested, m_status, &StatusPanels::showNotice);
    connect(m_workspace, &Workspace::passingNoticeRequested, m_status, &StatusPanels::showPassingNotice);
    new FileDrops(*this, *m_documents, *m_workspace);
    new PageFileWatch(*m_workspace, this);
    new PageCompletions(*m_workspace, this);
    m_documents->setConfirmSaveOnClose(
        [this](DocumentWindow &window) { return ConfirmSaveOnClose(*m_workspace, window); });

    load(startPage);
    keepUnsavedPages(recovery);
}

void MainWindow::keepUnsavedPages(const RecoveryOptions &options)
{
    m_recovery = std::make_unique<PageRecovery>(*m_workspace, options);
    if (RecoveryKeeper *keeper = m_recovery->keeper()) {
        connect(keeper, &RecoveryKeeper::keepingFailed, m_status, [this](const QString &reason) {
            m_status->showNotice(QStringLiteral("Copia di recupero non riuscita: ") + reason);
        });
        connect(keeper, &RecoveryKeeper::keepingWorksAgain, m_status, &StatusPanels::clearNotice);
    }
    // Once the window shows, so the offer stands in front of it.
    QTimer::singleShot(0, m_recovery.get(), &PageRecovery::offerLeftOverPages);
}

MainWindow::~MainWindow()
{
    // A wizard left open beside the pages writes to the help line as it goes: it goes first,
    // while the help line is still there.
    qDeleteAll(findChildren<QDialog *>(Qt::FindDirectChildrenOnly));
    // The area goes before the parts of the window made after it: none of them follows it as it goes.
    m_documents->stopFollowingArea();
    disconnect(m_area, &QMdiArea::subWindowActivated, m_status, nullptr);
}

void MainWindow::InitGlobalTables()
{
    const QVector<QuickTagGroup> &groups = quickTagGroups();
    for (int i = 1; i <= 8; ++i)
        m_state.QuickMenuCaptions[i] = groups.at(i - 1).statusCaption;
}

void MainWindow::initialize()
{
    InitGlobalTables();
    m_state.CurrentQuickMenu = 1;
    InitPreferenceDefaults(m_services.settings);
}

void MainWindow::load(StartPage startPage)
{
    m_state.Preferences = LoadPreferences(m_services.settings);
    m_state.viewOptions = LoadViewOptions(m_services.settings);
    m_commands.action(QStringLiteral("mnuOpz(12)"))->setChecked(m_state.viewOptions.lineNumbers);
    m_commands.action(QStringLiteral("mnuOpz(13)"))->setChecked(m_state.viewOptions.liveTagColours);
    if (m_state.Preferences.PaginaAvvio && startPage == StartPage::AsPreferred) {
        m_documents->NewDocument();
        EnableDocumentCommands(true);
    } else {
        EnableDocumentCommands(false);
    }
    LoadRecentFiles(m_services.settings, m_commands);
}

void MainWindow::buildMenus()
{
    const QVector<MenuSpec> &menus = mainMenus();
    for (const MenuSpec &spec : menus) {
        if (spec.objectName == QLatin1String("mnuFun(6)"))
            buildQuickTagMenus();
        QMenu *menu = m_commands.buildMenu(spec, this);
        menuBar()->addMenu(menu);
    }
    m_windowMenu = m_commands.menu(QStringLiteral("mnuFun(7)"));
    m_windowMenu->addSeparator();
    connect(m_windowMenu, &QMenu::aboutToShow, this, &MainWindow::refreshWindowList);
}

void MainWindow::buildQuickTagMenus()
{
    const QVector<QuickTagGroup> &groups = quickTagGroups();
    MenuSpec chooser{QStringLiteral("mnuFun(5)"), QStringLiteral("&QuickTags"), true, {}};
    for (int i = 1; i <= groups.size(); ++i) {
        MenuEntrySpec entry;
        entry.objectName = QStringLiteral("mnuQ(%1)").arg(i);
        entry.caption = groups.at(i - 1).chooserCaption;
        entry.shortcut = groups.at(i - 1).shortcut;
        entry.call = {Command::ChooseQuickGroup, i};
        entry.checkable = true;
        entry.checked = i == 1;
        chooser.entries.append(entry);
    }
    menuBar()->addMenu(m_commands.buildMenu(chooser, this));

    // mnuQuicky never shows in the menu bar; its eight menus open as pop-ups over a page.
    auto *quicky = new QMenu(QStringLiteral("Quick"), this);
    quicky->setObjectName(QStringLiteral("mnuQuicky"));
    for (int i = 1; i <= groups.size(); ++i) {
        const QuickTagGroup &group = groups.at(i - 1);
        MenuSpec popup{QStringLiteral("mnuQuick(%1)").arg(i), group.popupCaption, false, {}};
        for (int k = 1; k <= group.entries.size(); ++k) {
            MenuEntrySpec entry;
            entry.objectName = QStringLiteral("%1(%2)").arg(group.entryArrayName).arg(k);
            entry.caption = group.entries.at(k - 1).caption;
            if (!group.entries.at(k - 1).isSeparator())
                entry.call = {Command::QuickTagEntry, i * 100 + k};
            popup.entries.append(entry);
        }
        quicky->addMenu(m_commands.buildMenu(popup, quicky));
    }
}

void MainWindow::buildToolbars()
{
    m_fileToolbar = m_commands.buildToolbar(fileToolbar(), this);
    m_wizardToolbar = m_commands.buildToolbar(wizardToolbar(), this);
    m_formatToolbar = m_commands.buildToolbar(formatToolbar(), this);
    addToolBar(Qt::TopToolBarArea, m_fileToolbar);
    addToolBarBreak(Qt::TopToolBarArea);
    addToolBar(Qt::TopToolBarArea, m_wizardToolbar);
    addToolBarBreak(Qt::TopToolBarArea);
    addToolBar(Qt::TopToolBarArea, m_formatToolbar);

    m_quickToolbar = new QToolBar(QStringLiteral("Quick Tags"), this);
    m_quickToolbar->setObjectName(QStringLiteral("Toolbar3"));
    m_quickToolbar->setAccessibleName(m_quickToolbar->windowTitle());
    m_quickToolbar->setMovable(false);
    m_quickToolbar->setFloatable(false);
    m_quickToolbar->setIconSize(QSize(16, 16));
    m_quickToolbar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_quickButtons = new QActionGroup(m_quickToolbar);
    m_quickButtons->setExclusive(true);
    static const char *const kQuickPictures[] = {"qt-body", "qt-head", "qt-forms", "qt-liste",
                                                 "qt-stili", "qt-paragrafi", "qt-frames", "qt-tabelle"};
    const QVector<QuickTagGroup> &groups = quickTagGroups();
    for (int i = 1; i <= groups.size(); ++i) {
        QAction *button = m_commands.makeAction(QStringLiteral("Toolbar3(%1)").arg(i), groups.at(i - 1).chooserCaption,
                                                {Command::ChooseQuickGroup, i}, m_quickToolbar);
        button->setIcon(paletteIcon(QStringLiteral(":/icons/%1.png").arg(QLatin1String(kQuickPictures[i - 1])), palette()));
        button->setCheckable(true);
        button->setChecked(i == 1);
        m_quickButtons->addAction(button);
        m_quickToolbar->addAction(button);
    }

    // The bottom area fills from the status bar upwards: Toolbar3 first, the help line above it.
    addToolBar(Qt::BottomToolBarArea, m_quickToolbar);
    addToolBarBreak(Qt::BottomToolBarArea);
    addToolBar(Qt::BottomToolBarArea, m_bar);
    m_quickToolbar->setVisible(false);
    m_bar->setVisible(false);
    new ToolbarFocus(*this, {m_fileToolbar, m_wizardToolbar, m_formatToolbar, m_quickToolbar}, [this]() -> QWidget * {
        DocumentWindow *page = m_documents->active();
        return page ? &page->editor() : nullptr;
    });
}

void MainWindow::routeFrameCommands()
{
    // After a command's dialog closes the main window takes the keyboard back, so that its
    // shortcuts work at once also where no window manager hands the activation back.
    m_router.afterEachCommand([this] {
        if (!QGuiApplication::focusWindow() && isVisible() && !QApplication::activeModalWidget())
            activateWindow();
    });
    m_router.handle(Command::NewDocument, [this] { m_documents->NewDocument(); });
    m_router.handle(Command::ExitProgram, [this] { ExitProgram(); });
    m_router.handle(Command::TileWindows, [this] { m_documents->tileOneAboveTheOther(); });
    m_router.handle(Command::CascadeWindows, [this] { m_documents->cascade(); });
    for (Command toggle : {Command::ToggleFileToolbar, Command::ToggleWizardToolbar, Command::ToggleFormatToolbar,
                           Command::ToggleQuickToolbar, Command::ToggleHelpLine})
        m_router.handle(toggle, [this, toggle] { toggleBar(toggle); });
    m_router.handle(Command::ToggleLineNumbers, [this] {
        m_state.viewOptions.lineNumbers = m_commands.action(QStringLiteral("mnuOpz(12)"))->isChecked();
        StoreViewOptions(m_services.settings, m_state.viewOptions);
        for (DocumentWindow *window : m_documents->openWindows())
            window->editor().setLineNumbers(m_state.viewOptions.lineNumbers);
    });
    m_router.handle(Command::ToggleLiveTagColours, [this] { followLiveTagColoursEntry(); });
    m_router.handle(Command::ChooseQuickGroup, [this](int group) { chooseQuickGroup(group); });
    m_router.handle(Command::CheckPage, [this] { m_pageCheck->checkActivePage(); });
    routeWorkspaceCommands(m_router, *m_workspace, m_commands);
    // Routed here, where the status bar is, to tell that the page's end was reached.
    m_router.handle(Command::FindAgain, [this] {
        if (!FindAgainInActivePage(*m_workspace))
            m_status->showNotice(kNoFurtherMatch);
    });
    // Uncoloured while tags are coloured as they are typed, a page would be coloured again only
    // where it changes: the option goes off, and the status bar says so.
    m_router.handle(Command::UncolorTags, [this] {
        if (!m_documents->activeEditor())
            return;
        if (m_state.viewOptions.liveTagColours) {
            m_commands.action(QStringLiteral("mnuOpz(13)"))->setChecked(false);
            followLiveTagColoursEntry();
            m_status->showNotice(kLiveColoursTurnedOff);
        }
        UncolorTagsOfActivePage(*m_workspace);
    });
}

void MainWindow::EnableDocumentCommands(bool enabled)
{
    for (QAction *action : m_commands.documentActions())
        action->setEnabled(enabled);
    m_wizardToolbar->setVisible(enabled);
    m_formatToolbar->setVisible(enabled);
}

void MainWindow::SetHelpText(const QString &text) { m_bar->SetHelpText(text); }

void MainWindow::followLiveTagColoursEntry()
{
    m_state.viewOptions.liveTagColours = m_commands.action(QStringLiteral("mnuOpz(13)"))->isChecked();
    StoreViewOptions(m_services.settings, m_state.viewOptions);
    for (DocumentWindow *window : m_documents->openWindows())
        colourTagsLive(window->editor());
}

void MainWindow::colourTagsLive(EditControl &editor)
{
    if (m_state.viewOptions.liveTagColours)
        StartLiveTagColours(editor, m_state.Preferences.ColTags, m_state.Preferences.ColText);
    else if (HasLiveTagColours(editor))
        StopLiveTagColours(editor);
}

void MainWindow::toggleBar(Command command)
{
    struct Toggle {
        Command command;
        const char *entry;
        QWidget *bar;
    };
    const Toggle toggles[] = {
        {Command::ToggleFileToolbar, "mnuOpz(4)", m_fileToolbar},
        {Command::ToggleWizardToolbar, "mnuOpz(5)", m_wizardToolbar},
        {Command::ToggleFormatToolbar, "mnuOpz(6)", m_formatToolbar},
        {Command::ToggleQuickToolbar, "mnuOpz(7)", m_quickToolbar},
        {Command::ToggleHelpLine, "mnuOpz(8)", m_bar},
    };
    for (const Toggle &t : toggles) {
        if (t.command != command)
            continue;
        // A checkable action has already flipped its tick when it runs the command.
        QAction *entry = m_commands.action(QString::fromLatin1(t.entry));
        t.bar->setVisible(entry->isChecked());
    }
}

void MainWindow::chooseQuickGroup(int group)
{
    if (group < 1 || group > 8)
        return;
    m_state.CurrentQuickMenu = static_cast<qint16>(group);
    m_commands.action(QStringLiteral("Toolbar3(%1)").arg(group))->setChecked(true);
    for (int i = 1; i <= 8; ++i)
        m_commands.action(QStringLiteral("mnuQ(%1)").arg(i))->setChecked(i == group);
    m_status->setPanelText(3, m_state.QuickMenuCaptions[group]);
}

void MainWindow::showQuickTagPopup(const QPoint &globalPos)
{
    if (QMenu *popup = m_commands.menu(QStringLiteral("mnuQuick(%1)").arg(m_state.CurrentQuickMenu)))
        popup->popup(globalPos);
}

void MainWindow::refreshWindowList()
{
    qDeleteAll(m_windowListActions);
    m_windowListActions.clear();
    const QList<QMdiSubWindow *> frames = m_area->subWindowList(QMdiArea::CreationOrder);
    for (int i = 0; i < frames.size(); ++i) {
        QMdiSubWindow *frame = frames.at(i);
        const QString caption = frame->windowTitle().replace(QLatin1Char('&'), QLatin1String("&&"));
        auto *entry = new QAction(QStringLiteral("&%1 %2").arg(i + 1).arg(caption), m_windowMenu);
        entry->setObjectName(QStringLiteral("windowList(%1)").arg(i + 1));
        entry->setCheckable(true);
        entry->setChecked(frame == m_area->currentSubWindow());
        connect(entry, &QAction::triggered, this, [this, frame] { m_area->setActiveSubWindow(frame); });
        m_windowMenu->addAction(entry);
        m_windowListActions.append(entry);
    }
}

bool MainWindow::closeAllDocuments()
{
    const int count = m_documents->table().DocumentCount;
    for (int i = 0; i < count; ++i) {
        if (!m_documents->closeActive())
            return false;
    }
    return true;
}

void MainWindow::ExitProgram()
{
    if (closeAllDocuments())
        close();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (!closeAllDocuments()) {
        event->ignore();
        return;
    }
    event->accept();
}
