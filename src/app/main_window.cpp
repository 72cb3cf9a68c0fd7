/*
 * Puts the main window together and carries control between its parts. The constructor makes the
 * page area, the workspace, the panels, the menus and the bars, connects the documents' signals to
 * the status bar, and only then loads the preferences and opens the first pages. From then on a
 * command goes from its action through runCommand to its handler, which receives the workspace,
 * the window and the action; the ticks are brought up to date after it. On closing, the open pages
 * are remembered before they are closed, and a page that refuses to close keeps the window open.
 */
#include "app/main_window.h"

#include "app/command_tables.h"
#include "app/help_line.h"
#include "app/key_bindings.h"
#include "app/recent_files_menu.h"
#include "app/site_panel.h"
#include "app/status_panels.h"
#include "app/toolbar_focus.h"
#include "app/view_options_applied.h"
#include "documents/document_window.h"
#include "documents/document_windows.h"
#include "documents/file_drops.h"
#include "documents/opening_saving.h"
#include "documents/page_reopening.h"
#include "documents/page_tabs.h"
#include "check/page_check_panel.h"
#include "check/site_check_command.h"
#include "preview/live_preview_panel.h"
#include "recovery/recovery_keeper.h"
#include "system/app_identity.h"
#include "system/common_dialog.h"
#include "editor/edit_control.h"
#include "documents/page_file_watch.h"
#include "widgets/screen_fit.h"
#include "tags/page_completions.h"
#include "tags/page_spelling.h"
#include "tags/spelling_marks.h"
#include "tags/quick_tags.h"
#include "workspace/remembered_pages.h"
#include "workspace/workspace.h"

#include <QAction>
#include <QApplication>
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
}

MainWindow::MainWindow(PlatformServices services, StartPage startPage, QWidget *parent)
    : MainWindow(services, startPage, systemRecoveryOptions(), parent)
{
}

// The order of the steps counts: the keys need the actions that the menus and bars make, and load
// needs the signals connected, because it may already make pages, open files and enable commands.
MainWindow::MainWindow(PlatformServices services, StartPage startPage, const RecoveryOptions &recovery,
                       QWidget *parent)
    : QMainWindow(parent), m_services(services), m_area(new QMdiArea(this)),
      m_cmdImg(new CommonDialog(services.dialogs, this)),
      m_documents(new DocumentWindows(m_state, *m_area, this)), m_status(new StatusPanels(this)),
      m_bar(new HelpLine(this)),
      m_workspace(new Workspace(*this, m_services, *m_cmdImg, *m_documents, m_state,
                                [this](const QString &text) { SetHelpText(text); }))
{
    // Workspace takes the window as a reference, not as its parent; this makes it a child, which
    // Qt deletes with the window.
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
    connect(m_pageCheck, &PageCheckPanel::siteCheckWanted, this, &MainWindow::checkSite);
    connect(m_pageCheck, &PageCheckPanel::siteFindingChosen, this, [this](const QString &file, int line, int column) {
        showSiteFinding(*m_workspace, file, line, column);
    });
    m_livePreview = new LivePreviewPanel(*m_workspace, this);
    addDockWidget(Qt::RightDockWidgetArea, m_livePreview);
    m_livePreview->hide();
    // The panel can be closed from its own frame, without a command. The option is then stored
    // here and the ticks are refreshed by hand, as runCommand does for commands.
    connect(m_livePreview, &LivePreviewPanel::closedByUser, this, [this] {
        showLivePreview(false);
        m_commands.followTicks();
    });
    resize(QSize(1024, 720).boundedTo(roomOnScreen(*this)));

    initialize();
    buildMenus();
    buildToolbars();
    m_keys = std::make_unique<KeyBindings>(m_services.settings, m_commands, *m_documents);
    // Comes after the menus and toolbars, since apply finds each action by name and passes over
    // the ones that do not exist yet.
    m_keys->load();
    m_commands.runWith([this](const CommandHandler &handler, QAction &action) { runCommand(handler, action); });

    connect(m_documents, &DocumentWindows::documentCommandsNeeded, this, &MainWindow::EnableDocumentCommands);
    connect(m_documents, &DocumentWindows::documentCommandsNeeded, m_status, [this](bool anyOpen) {
        if (!anyOpen)
            m_status->clearCaret();
    });
    connect(m_documents, &DocumentWindows::caretMoved, m_status, &StatusPanels::showCaret);
    // Once the caret moves, the end the last "Ripeti trova" reached is behind the user.
    connect(m_documents, &DocumentWindows::caretMoved, this, [this] {
        m_state.findAgainFromTop = false;
        // Only the notice about the search is taken away; another one, such as a failed recovery
        // copy, stays when the caret moves.
        if (m_status->notice() == kNoFurtherMatch)
            m_status->clearNotice();
    });
    // Reads the active page instead of the one that sent the signal, so a change in a page behind
    // does not show as the active page's. Without an active page the panel shows unmodified. It is
    // connected to four signals because both the active page and its state can change.
    const auto showModified = [this] {
        const DocumentWindow *window = m_documents->active();
        m_status->showModified(window && m_documents->isModified(*window));
    };
    connect(m_documents, &DocumentWindows::pageChanged, m_status, showModified);
    connect(m_documents, &DocumentWindows::pageUnmodified, m_status, showModified);
    connect(m_documents, &DocumentWindows::documentCommandsNeeded, m_status, showModified);
    connect(m_area, &QMdiArea::subWindowActivated, m_status, showModified);
    connect(m_documents, &DocumentWindows::overtypeChanged, m_status, &StatusPanels::setOvertype);
    // These helpers attach to each page as it is made, so they must be connected before load makes
    // the first one.
    connect(m_documents, &DocumentWindows::pageMade, this, [this](DocumentWindow &window) { followLiveTagColours(*m_workspace, window.editor()); });
    connect(m_documents, &DocumentWindows::pageMade, this, [this](DocumentWindow &window) { followMatchingTag(*m_workspace, window.editor()); });
    connect(m_documents, &DocumentWindows::pageMade, this, [this](DocumentWindow &window) { followWritingHelps(*m_workspace, window.editor()); });
    connect(m_documents, &DocumentWindows::rightButtonPressed, this,
            [this](DocumentWindow &window, const QPoint &pos) { showQuickTagPopup(window.editor(), pos); });
    connect(m_workspace, &Workspace::fileOpened, this,
            [this](const QString &path) { AddRecentFile(m_services.settings, m_commands, path); });
    connect(m_workspace, &Workspace::noticeRequested, m_status, &StatusPanels::showNotice);
    connect(m_workspace, &Workspace::passingNoticeRequested, m_status, &StatusPanels::showPassingNotice);
    new FileDrops(*this, *m_documents, *m_workspace);
    new PageFileWatch(*m_workspace, this);
    new PageCompletions(*m_workspace, this);
    m_spelling = new PageSpelling(*m_workspace, this);
    m_pageTabs = new PageTabs(*m_area, *m_documents, this);
    m_documents->setConfirmSaveOnClose(
        [this](DocumentWindow &window) { return ConfirmSaveOnClose(*m_workspace, window); });

    // The pages opened again are kept, because the recovery is told about them once it exists.
    const QList<DocumentWindow *> reopened = load(startPage);
    m_spelling->followOptions();
    followSitePanel(*m_workspace, *m_commands.buildMenu(sitePanelMenu(), this), [this] { m_commands.followTicks(); });
    m_commands.followTicks();
    keepUnsavedPages(recovery);
    // m_recovery is made by keepUnsavedPages, so these two calls cannot change places.
    m_recovery->letTakeOver(reopened);
}

void MainWindow::keepUnsavedPages(const RecoveryOptions &options)
{
    m_recovery = std::make_unique<PageRecovery>(*m_workspace, options);
    // There may be no keeper; the notices are then not connected, while the offer of left-over
    // pages is still made.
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
    // Drops the showModified connection, which would ask for the active page and write to the
    // status bar while the area is being taken down.
    disconnect(m_area, &QMdiArea::subWindowActivated, m_status, nullptr);
}

void MainWindow::InitGlobalTables()
{
    // The captions are numbered from 1 and the groups from 0: QuickMenuCaptions[1] comes from
    // groups.at(0) and [8] from groups.at(7), so there must be at least eight groups.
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

// Reads the preferences and options first, since they decide everything after. Pages opened again
// come before the start page: a new document is made only when none was reopened, PaginaAvvio is
// set and the caller asked for AsPreferred. Returns the reopened pages, an empty list when there
// are none.
QList<DocumentWindow *> MainWindow::load(StartPage startPage)
{
    m_state.Preferences = LoadPreferences(m_services.settings);
    m_state.viewOptions = loadViewOptions(m_services.settings);
    m_commands.followTicks();
    m_pageTabs->setTabbed(m_state.viewOptions.pagesAsTabs);
    QList<DocumentWindow *> reopened;
    if (m_state.viewOptions.reopenPages) {
        // A page opened again is weighed against the recent list shown, which must be there first.
        LoadRecentFiles(m_services.settings, m_commands);
        reopened = reopenPages(*m_workspace, loadRememberedPages(m_services.settings));
    }
    if (!reopened.isEmpty()) {
        EnableDocumentCommands(true);
    } else if (m_state.Preferences.PaginaAvvio && startPage == StartPage::AsPreferred) {
        m_documents->NewDocument();
        EnableDocumentCommands(true);
    } else {
        EnableDocumentCommands(false);
    }
    // Runs in every case; without reopenPages the recent list has not been loaded up to here.
    LoadRecentFiles(m_services.settings, m_commands);
    if (m_state.viewOptions.livePreview)
        showLivePreview(true);
    return reopened;
}

void MainWindow::buildMenus()
{
    for (const MenuSpec &spec : mainMenus()) {
        QMenu *menu = m_commands.buildMenu(spec, this);
        menuBar()->addMenu(menu);
        if (spec.listsOpenWindows) {
            m_windowMenu = menu;
            // Separates the menu's fixed entries from the list of windows, which refreshWindowList
            // appends each time the menu is about to show.
            m_windowMenu->addSeparator();
            connect(m_windowMenu, &QMenu::aboutToShow, this, &MainWindow::refreshWindowList);
        }
    }
    QMenu *popups = m_commands.buildPopups(quickTagPopups(), this);
    // A quick tag given a key has it over the pages, as the menu bar's entries do.
    for (const QAction *popup : popups->actions()) {
        // An action's shortcut works only through a widget the action has been added to. The
        // pop-ups are not in the menu bar, so their entries are added to the window itself.
        if (popup->menu())
            addActions(popup->menu()->actions());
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
    m_quickToolbar = m_commands.buildToolbar(quickToolbar(), this);

    // The bottom area fills from the status bar upwards: Toolbar3 first, the help line above it.
    addToolBar(Qt::BottomToolBarArea, m_quickToolbar);
    addToolBarBreak(Qt::BottomToolBarArea);
    addToolBar(Qt::BottomToolBarArea, m_bar);
    // The quick bar and the help line start hidden, unlike the file bar; the other two follow
    // EnableDocumentCommands.
    m_quickToolbar->setVisible(false);
    m_bar->setVisible(false);
    // Gives the place the focus can return to: the active page's editor, or null when no page is
    // open.
    auto *focus = new ToolbarFocus(*this, {m_fileToolbar, m_wizardToolbar, m_formatToolbar, m_quickToolbar}, [this]() -> QWidget * {
        DocumentWindow *page = m_documents->active();
        return page ? &page->editor() : nullptr;
    });
    focus->addPanel(*m_livePreview, m_livePreview->focusStop());
}

void MainWindow::runCommand(const CommandHandler &handler, QAction &action)
{
    handler({*m_workspace, *this, action});
    // A handler may have changed options or state that the ticks show, so they are refreshed after
    // every command.
    m_commands.followTicks();
    // After a command's dialog closes the main window takes the keyboard back, so that its
    // shortcuts work at once also where no window manager hands the activation back.
    if (!QGuiApplication::focusWindow() && isVisible() && !QApplication::activeModalWidget())
        activateWindow();
}

// Starts a command by name along the same path as a click in the menu. True tells only that the
// command exists, since triggering a disabled action does nothing.
bool MainWindow::run(const QString &objectName)
{
    QAction *action = m_commands.action(objectName);
    if (!action)
        return false;
    action->trigger();
    return true;
}

// Beside the actions, this shows or hides the two bars that are of use only with a page open,
// whatever showBar last did with them.
void MainWindow::EnableDocumentCommands(bool enabled)
{
    m_commands.enableDocumentActions(enabled);
    m_wizardToolbar->setVisible(enabled);
    m_formatToolbar->setVisible(enabled);
}

void MainWindow::SetHelpText(const QString &text) { m_bar->SetHelpText(text); }

void MainWindow::showBar(Bar bar, bool shown)
{
    // The order must be that of the Bar values, since the value is used as the index; a new Bar
    // needs its widget at the same place here.
    QWidget *const bars[] = {m_fileToolbar, m_wizardToolbar, m_formatToolbar, m_quickToolbar, m_bar};
    bars[static_cast<int>(bar)]->setVisible(shown);
}

void MainWindow::showQuickGroupCaption(const QString &caption) { m_status->setPanelText(3, caption); }

void MainWindow::checkActivePage() { m_pageCheck->checkActivePage(); }

void MainWindow::checkSite() { m_pageCheck->checkSite(siteCheckRequest(*m_workspace, m_pageCheck->markupWanted())); }

void MainWindow::showLivePreview(bool shown)
{
    // The option is stored at each call, so the next start finds the panel as it was left.
    m_state.viewOptions.livePreview = shown;
    storeViewOptions(m_services.settings, m_state.viewOptions);
    // Worked out before the flag is updated, or it would never be true. In a window 1024 wide the
    // first showing gives the panel 1024 * 2 / 5 = 409 pixels; later showings keep the width the
    // user left. A first showing while floating also uses up the flag.
    const bool first = shown && !m_livePreviewShownOnce;
    m_livePreviewShownOnce = m_livePreviewShownOnce || shown;
    m_livePreview->setVisible(shown);
    // At its first showing the panel takes two fifths of the window, as a page beside it needs.
    if (first && !m_livePreview->isFloating())
        resizeDocks({m_livePreview}, {width() * 2 / 5}, Qt::Horizontal);
}

void MainWindow::tellNoFurtherMatch() { m_status->showNotice(kNoFurtherMatch); }

void MainWindow::chooseKeys() { m_keys->choose(m_services.messages, this); }

void MainWindow::showQuickTagPopup(EditControl &editor, const QPoint &globalPos)
{
    QMenu *popup = m_commands.menu(quickTagPopupName(m_state.CurrentQuickMenu));
    if (!popup)
        return;
    // A misspelled word under the pointer (or, from the keyboard, at the caret) adds its
    // submenu to a copy of the pop-up, which holds the same entries.
    if (hasSpellingMarks(editor)) {
        // A pop-up asked for from the keyboard stands at the caret's own point, and the word is
        // then the one at the caret; any other point is turned into the text position under it.
        const qsizetype at = globalPos == editor.caretPopupPoint() ? editor.heldCaret() : editor.heldPositionAt(globalPos);
        auto *withSpelling = new QMenu(popup->title(), this);
        // The copy is made anew for each showing and deletes itself when closed. The actions in it
        // still belong to the original pop-up and outlive it.
        withSpelling->setAttribute(Qt::WA_DeleteOnClose);
        withSpelling->setAccessibleName(popup->title());
        withSpelling->addActions(popup->actions());
        if (m_spelling->appendMenu(*withSpelling, editor, at)) {
            withSpelling->popup(globalPos);
            return;
        }
        // There was nothing to add, so the copy was never shown and would not be deleted by
        // closing; the original pop-up is used instead.
        delete withSpelling;
    }
    popup->popup(globalPos);
}

void MainWindow::refreshWindowList()
{
    // Deleting an action also removes it from the menu, so the entries of the last showing go and
    // the fixed ones stay.
    qDeleteAll(m_windowListActions);
    m_windowListActions.clear();
    const QList<QMdiSubWindow *> frames = m_area->subWindowList(QMdiArea::CreationOrder);
    for (int i = 0; i < frames.size(); ++i) {
        QMdiSubWindow *frame = frames.at(i);
        // A single "&" would be read as an accelerator mark: the title "A & B" must be written "A
        // && B" to show as it is.
        const QString caption = frame->windowTitle().replace(QLatin1Char('&'), QLatin1String("&&"));
        // The first window becomes "&1 " and its title, with 1 as accelerator. The caption is put
        // in last, so a "%1" within a title is not replaced.
        auto *entry = new QAction(QStringLiteral("&%1 %2").arg(i + 1).arg(caption), m_windowMenu);
        entry->setObjectName(QStringLiteral("windowList(%1)").arg(i + 1));
        entry->setCheckable(true);
        entry->setChecked(frame == m_area->currentSubWindow());
        connect(entry, &QAction::triggered, this, [this, frame] { m_area->setActiveSubWindow(frame); });
        m_windowMenu->addAction(entry);
        m_windowListActions.append(entry);
    }
}

// Closes the pages one by one and stops at the first that does not close. The ones before it stay
// closed: if the second of three refuses, two are left. With no page open the result is true.
bool MainWindow::closeAllDocuments()
{
    // Taken once before the loop, because the table's count changes as pages close.
    const int count = m_documents->table().DocumentCount;
    for (int i = 0; i < count; ++i) {
        if (!m_documents->closeActive())
            return false;
    }
    return true;
}

void MainWindow::rememberOpenPages()
{
    // With the option off nothing is written, and the list stored earlier stays as it is.
    if (m_state.viewOptions.reopenPages)
        storeRememberedPages(m_services.settings, pagesToRemember(*m_documents));
}

void MainWindow::ExitProgram()
{
    // The list has to be taken while the pages are still open.
    rememberOpenPages();
    // close() leads to closeEvent, which would otherwise store the list again, by then empty, over
    // the one just kept.
    m_pagesRemembered = true;
    if (closeAllDocuments())
        close();
    // Cleared also when a page refused to close, so that the next attempt remembers the pages open
    // at that time.
    m_pagesRemembered = false;
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Closing from the window's frame arrives here without ExitProgram, so the pages are
    // remembered now, before any of them closes.
    if (!m_pagesRemembered)
        rememberOpenPages();
    // After ExitProgram no page is left, so this succeeds at once; otherwise the pages are closed
    // here, and one that refuses cancels the closing of the window.
    if (!closeAllDocuments()) {
        event->ignore();
        return;
    }
    event->accept();
}
