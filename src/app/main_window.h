#pragma once

#include "workspace/app_state.h"
#include "app/command_frame.h"
#include "app/command_widgets.h"
#include "recovery/page_recovery.h"
#include "system/platform_services.h"

#include <QMainWindow>

class CommonDialog;
class DocumentWindow;
class DocumentWindows;
class EditControl;
class HelpLine;
class KeyBindings;
class LivePreviewPanel;
class PageCheckPanel;
class PageSpelling;
class PageTabs;
class QMdiArea;
class QToolBar;
class StatusPanels;
class Workspace;

// mdiMain: the frame of the program with its menus, four toolbars, help line and status bar.
// It owns the program-wide state and runs every command of the command tables, lending each the
// workspace and the narrow frame of its own parts.
class MainWindow : public QMainWindow, private CommandFrame {
    Q_OBJECT
public:
    // NamedPages: the command line names the pages to open, so no blank page is opened at start.
    enum class StartPage { AsPreferred, NamedPages };
    // Unsaved pages are kept in the user's own recovery folder.
    explicit MainWindow(PlatformServices services, StartPage startPage = StartPage::AsPreferred,
                        QWidget *parent = nullptr);
    MainWindow(PlatformServices services, StartPage startPage, const RecoveryOptions &recovery,
               QWidget *parent = nullptr);
    ~MainWindow() override;

    AppState &state() { return m_state; }
    CommonDialog &commonDialog() { return *m_cmdImg; }
    DocumentWindows &documents() { return *m_documents; }
    CommandWidgets &commands() { return m_commands; }
    StatusPanels &statusPanels() { return *m_status; }
    Workspace &workspace() { return *m_workspace; }
    PageRecovery &recovery() { return *m_recovery; }

    // Enables everything that needs an open document, and shows or hides the wizard and format
    // toolbars with it.
    void EnableDocumentCommands(bool enabled);
    void SetHelpText(const QString &text);
    void ExitProgram() override;
    // Triggers the menu entry or toolbar button named `objectName` as if the user chose it; false
    // when there is none.
    bool run(const QString &objectName);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void InitGlobalTables();
    void initialize();
    // The windows reopened from the last quit, if any.
    QList<DocumentWindow *> load(StartPage startPage);
    void keepUnsavedPages(const RecoveryOptions &options);

    void buildMenus();
    void buildToolbars();
    void runCommand(const CommandHandler &handler, QAction &action);
    void showQuickTagPopup(EditControl &editor, const QPoint &globalPos);

    // The frame's parts its commands use.
    void showBar(Bar bar, bool shown) override;
    void showQuickGroupCaption(const QString &caption) override;
    void checkActivePage() override;
    void checkSite() override;
    void showLivePreview(bool shown) override;
    void tellNoFurtherMatch() override;
    void chooseKeys() override;
    void refreshWindowList();
    bool closeAllDocuments();
    // At quit, with "Riapri le pagine all'avvio" on: the saved pages open now, for the next start.
    void rememberOpenPages();

    AppState m_state;
    PlatformServices m_services;
    CommandWidgets m_commands{m_state};
    QMdiArea *m_area = nullptr;
    CommonDialog *m_cmdImg = nullptr;
    DocumentWindows *m_documents = nullptr;
    StatusPanels *m_status = nullptr;
    HelpLine *m_bar = nullptr;
    PageCheckPanel *m_pageCheck = nullptr;
    LivePreviewPanel *m_livePreview = nullptr;
    bool m_livePreviewShownOnce = false;
    Workspace *m_workspace = nullptr;
    QToolBar *m_fileToolbar = nullptr;
    QToolBar *m_wizardToolbar = nullptr;
    QToolBar *m_formatToolbar = nullptr;
    QToolBar *m_quickToolbar = nullptr;
    QMenu *m_windowMenu = nullptr;
    PageSpelling *m_spelling = nullptr;
    PageTabs *m_pageTabs = nullptr;
    bool m_pagesRemembered = false;  // by "&Esci", before its own close of the pages
    QList<QAction *> m_windowListActions;
    // Ends before the windows do, so its last writes see them.
    std::unique_ptr<PageRecovery> m_recovery;
    std::unique_ptr<KeyBindings> m_keys;
};
