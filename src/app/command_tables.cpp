/*
 * Describes the menus and toolbars as tables of rows, each pairing its texts with a handler that
 * receives its context when it runs. Small helpers adapt operations to that form and build rows,
 * the builders combine them, and the accessors at the end build each table on first use. Rows keep
 * no state: ticks and usability are functions of the program's state, so a menu entry and a button
 * that share one agree. Buttons refer to menu entries by object name, so a row's number is part of
 * its identity.
 */
#include "app/command_tables.h"

#include "app/app_dialog_commands.h"
#include "app/command_frame.h"
#include "app/recent_files_menu.h"
#include "app/site_panel.h"
#include "app/view_options_applied.h"
#include "app/wizard_launches.h"
#include "documents/active_page.h"
#include "documents/document_windows.h"
#include "documents/edit_commands.h"
#include "documents/find_clipboard.h"
#include "documents/opening_saving.h"
#include "documents/preview.h"
#include "documents/site_find.h"
#include "documents/site_folder.h"
#include "documents/site_replace_command.h"
#include "tags/entity_commands.h"
#include "tags/format_effects.h"
#include "tags/matching_tag.h"
#include "tags/quick_tags.h"
#include "tags/tag_commands.h"
#include "wizards/media/image_preview_window.h"
#include "workspace/app_state.h"
#include "workspace/workspace.h"

#include <QAction>

namespace {

using Bar = CommandFrame::Bar;

// Quotes the caption of mnuOpz(13), so the two texts must change together.
const QString kLiveColoursTurnedOff =
    QStringLiteral("\"Colora i tag mentre scrivi\" disattivato: i tag restano senza colore");

// Handlers that more than one row runs, or that adapt an operation to a row.

template <void (*operation)(Workspace &)>
void onWorkspace(const CommandContext &c)
{
    // The operation is a template argument, so each use gives a plain function with nothing to
    // capture. Having no active page is left for the operation to deal with.
    operation(c.workspace);
}

// An operation on the active page, which does nothing while there is none.
template <void (*operation)(EditControl &)>
void onActivePage(const CommandContext &c)
{
    // The page is looked up at each run, since the tables are built once and outlast the pages.
    if (EditControl *page = activePage(c.workspace))
        operation(*page);
}

// Shared by the File menu and the file toolbar, so both create a page the same way.
void newPage(const CommandContext &c) { c.workspace.documents().NewDocument(); }

// The matching tag's commands say on the status bar when there is nowhere to go.
void goToMatchingTagAtCaret(const CommandContext &c)
{
    // Having no page is silent; the notice is for a page where the jump fails. The test before &&
    // also keeps a null page from being dereferenced.
    if (EditControl *page = activePage(c.workspace); page && !goToMatchingTag(*page))
        emit c.workspace.noticeRequested(QStringLiteral("Nessun tag corrispondente"));
}

void selectElementAtCaret(const CommandContext &c)
{
    // The call in the condition does the selecting, and its false result is what brings the
    // notice.
    if (EditControl *page = activePage(c.workspace); page && !selectElement(*page))
        emit c.workspace.noticeRequested(QStringLiteral("Nessun elemento intorno alla selezione"));
}
// The step is fixed here because onActivePage takes operations whose only argument is the page.
void enlarge(EditControl &page) { ChangeViewFontSize(page, +2); }
void shrink(EditControl &page) { ChangeViewFontSize(page, -2); }

void saveActivePageAs(const CommandContext &c)
{
    // Saving under a new name works on the document window, not on its edit control, so the window
    // is asked for here.
    if (DocumentWindow *window = c.workspace.documents().active())
        SaveDocumentAs(c.workspace, *window);
}

void findAgain(const CommandContext &c)
{
    // Told through the frame and not through noticeRequested, because this notice has to go when
    // the caret moves.
    if (!findAgainInActivePage(c.workspace))
        c.frame.tellNoFurtherMatch();
}

// Uncoloured while tags are coloured as they are typed, a page would be coloured again only
// where it changes: the option goes off, and the status bar says so.
void uncolourTags(const CommandContext &c)
{
    // Leaves before the option is touched: with no page to uncolour, live colouring stays as it
    // was.
    if (!c.workspace.documents().activeEditor())
        return;
    // The option goes off before the colours are removed, so that the page is no longer being
    // coloured when they go. With the option already off, the colours go without a notice.
    if (c.workspace.state().viewOptions.liveTagColours) {
        setLiveTagColours(c.workspace, false);
        emit c.workspace.noticeRequested(kLiveColoursTurnedOff);
    }
    uncolorTagsOfActivePage(c.workspace);
}

CommandHandler wizardHandler(void (*run)(Workspace &))
{
    // Does at run time what onWorkspace does at compile time: the function comes from a row of the
    // launch table, so it cannot be a template argument.
    return [run](const CommandContext &c) { run(c.workspace); };
}

CommandHandler chooseQuickGroup(int group)
{
    return [group](const CommandContext &c) {
        AppState &state = c.workspace.state();
        // The tick of the menu entry and that of the toolbar button both read this value, so
        // setting it here moves the two together.
        state.CurrentQuickMenu = static_cast<qint16>(group);
        // Indexed by the group number itself, which counts from 1: with 8 groups the captions must
        // reach index 8, and index 0 is never read here.
        c.frame.showQuickGroupCaption(state.QuickMenuCaptions.at(group));
    };
}

CommandTick quickGroupChosen(int group)
{
    // Compares with one captured number, so at most one group is ticked at a time, whichever of
    // the menu or the toolbar chose it.
    return [group](const AppState &state) { return state.CurrentQuickMenu == group; };
}

CommandHandler formatButton(const QString &key)
{
    // The image window belongs to the wizards; every other button is the tags layer's.
    if (formatEffectForKey(key).kind == FormatEffectKind::ImageWindow) {
        // The key is examined once, while the table is built, so this handler has nothing to
        // capture. The folder is asked for at each press and follows the active page.
        return [](const CommandContext &c) {
            showModelessWizard<ImagePreviewWindow>(c.workspace, activePageFolder(c.workspace));
        };
    }
    // The key is captured by copy, since the caller's string may be a temporary.
    return [key](const CommandContext &c) { runFormatButton(c.workspace, key); };
}

// Rows of a menu.

MenuEntrySpec entry(const QString &array, int index, const QString &caption, CommandHandler run,
                    const QString &shortcut = QString())
{
    // Sets what every row has and leaves the rest at its defaults: visible, not checkable and with
    // no condition for being enabled. The helpers below add to such a row.
    MenuEntrySpec e;
    // The array and the number make the name, so "mnuFile" and 3 give "mnuFile(3)". Toolbar rows
    // refer to entries by this name, so renumbering one means changing it there too.
    e.objectName = QStringLiteral("%1(%2)").arg(array).arg(index);
    e.caption = caption;
    e.shortcut = shortcut;
    e.run = std::move(run);
    return e;
}

// A separator uses up a number like any other row, so 5, 7 and 9 in the File menu are separators.
// Its handler is empty.
MenuEntrySpec separator(const QString &array, int index) { return entry(array, index, QStringLiteral("-"), {}); }

// The key the row has in "Tasti comuni", where it is not its own.
MenuEntrySpec commonKey(MenuEntrySpec e, const QString &shortcut)
{
    // Works on its own copy and returns it, so these helpers can be nested around entry(). Leaving
    // the field unset keeps the row's own key, whereas an empty string would mean no key.
    e.commonShortcut = shortcut;
    return e;
}

MenuEntrySpec needingDocument(MenuEntrySpec e)
{
    // For menus that are usable without a page, such as File, where the rows that need one are
    // marked one by one.
    e.needsDocument = true;
    return e;
}

// An entry with a tick of its own, which the user flips.
MenuEntrySpec toggle(const QString &array, int index, const QString &caption, CommandHandler run, bool ticked)
{
    // The tick given is just the starting one. No state function is set, so from then on the tick
    // is whatever the user last made it.
    MenuEntrySpec e = entry(array, index, caption, std::move(run));
    e.checkable = true;
    e.checked = ticked;
    return e;
}

// An entry whose tick shows the program's state.
MenuEntrySpec option(const QString &array, int index, const QString &caption, CommandHandler run,
                     CommandTick ticked)
{
    // The false is only a placeholder until the state is read. Since the tick is read again after
    // every command, the handler has to change the state that `ticked` looks at, or the tick goes
    // back to where it was.
    MenuEntrySpec e = toggle(array, index, caption, std::move(run), false);
    e.ticked = std::move(ticked);
    return e;
}

// Tiling and cascading windows mean nothing while the pages show as tabs.
MenuEntrySpec whileWindowed(MenuEntrySpec e)
{
    // With pagesAsTabs on this gives false and the entry is disabled; once the option is off it
    // can be used again.
    e.usable = [](const AppState &state) { return !state.viewOptions.pagesAsTabs; };
    return e;
}

// "Mostra ...": the bar is shown exactly while the entry is ticked.
MenuEntrySpec barToggle(const QString &array, int index, const QString &caption, Bar bar, bool ticked)
{
    // The action has already flipped its tick when the handler runs, so isChecked() is the wanted
    // visibility and must not be inverted. Nothing reads the bar back, so `ticked` has to agree
    // with how the bar is first shown.
    return toggle(array, index, caption, [bar](const CommandContext &c) { c.frame.showBar(bar, c.action.isChecked()); },
                  ticked);
}

QVector<MenuEntrySpec> fileEntries()
{
    const QString a = QStringLiteral("mnuFile");
    // Apri has Ctrl+A as its own key and moves to Ctrl+O in "Tasti comuni", where Ctrl+A goes to
    // "Seleziona tutto" in the selection menu. The two rows must change together, or one key would
    // stand for two commands. Salva and "Salva come..." have a key only in the common set.
    QVector<MenuEntrySpec> entries = {
        entry(a, 1, QStringLiteral("&Nuovo"), newPage, QStringLiteral("Ctrl+N")),
        commonKey(entry(a, 2, QStringLiteral("&Apri"), onWorkspace<OpenDocument>, QStringLiteral("Ctrl+A")),
                  QStringLiteral("Ctrl+O")),
        needingDocument(commonKey(entry(a, 3, QStringLiteral("&Salva"), onWorkspace<SaveDocument>),
                                  QStringLiteral("Ctrl+S"))),
        needingDocument(commonKey(entry(a, 4, QStringLiteral("&Salva come..."), saveActivePageAs),
                                  QStringLiteral("Ctrl+Shift+S"))),
        separator(a, 5),
        needingDocument(entry(a, 6, QStringLiteral("Salva tutto"), onWorkspace<SaveAllDocuments>)),
        separator(a, 7),
        entry(a, 8, QStringLiteral("&Esci"), [](const CommandContext &c) { c.frame.ExitProgram(); },
              QStringLiteral("Ctrl+Q")),
        separator(a, 9),
    };
    // The rows that follow go on from 10 however many entries this adds, so their object names do
    // not depend on it.
    entries.append(recentFileEntries());
    // Closing the active page, of this program's own: no key of its own but in "Tasti comuni".
    entries.append(separator(a, 10));
    entries.append(needingDocument(commonKey(
        entry(a, 11, QStringLiteral("Chiudi"), [](const CommandContext &c) { c.workspace.documents().closeActive(); }),
        QStringLiteral("Ctrl+W"))));
    return entries;
}

// The Tools menu: one entry per row of the wizard launch table, then the page check.
QVector<MenuEntrySpec> toolsEntries()
{
    // Each group after the wizards has its own name array, so a wizard added to the launch table
    // does not rename the entries behind it.
    QVector<MenuEntrySpec> entries;
    const QVector<WizardLaunch> &launches = wizardLaunches();
    for (int row = 0; row < launches.size(); ++row) {
        const WizardLaunch &launch = launches.at(row);
        // Rows count from 0 and object names from 1, so row 0 is "mnuAuto(1)". The wizard toolbar
        // works out the same name from the same row, so both must keep the + 1.
        MenuEntrySpec e = entry(QStringLiteral("mnuAuto"), row + 1, launch.menuCaption, wizardHandler(launch.run),
                                launch.shortcut);
        // An empty key in the launch table means that the wizard's own key serves in both sets.
        // Storing it as it is would leave the wizard with no key in "Tasti comuni".
        if (!launch.commonShortcut.isEmpty())
            e.commonShortcut = launch.commonShortcut;
        entries.append(e);
    }
    // The program's own check of the page, after the wizards.
    entries.append(separator(QStringLiteral("mnuVerifica"), 0));
    entries.append(entry(QStringLiteral("mnuVerifica"), 1, QStringLiteral("Verifica pagina"),
                         [](const CommandContext &c) { c.frame.checkActivePage(); }, QStringLiteral("F12")));
    entries.append(entry(QStringLiteral("mnuVerifica"), 2, QStringLiteral("Verifica sito"),
                         [](const CommandContext &c) { c.frame.checkSite(); }, QStringLiteral("Shift+F12")));
    // Characters and references, in the selection or the whole page.
    const QString entities = QStringLiteral("mnuEntita");
    // The separator takes number 0, which leaves 1 and 2 to the two conversions.
    entries.append(separator(entities, 0));
    entries.append(entry(entities, 1, QStringLiteral("Converti in entità"), [](const CommandContext &c) {
        convertActivePageEntities(c.workspace, EntityDirection::ToReferences);
    }));
    entries.append(entry(entities, 2, QStringLiteral("Converti entità in caratteri"), [](const CommandContext &c) {
        convertActivePageEntities(c.workspace, EntityDirection::ToCharacters);
    }));
    // The live preview panel, last.
    entries.append(separator(QStringLiteral("mnuAnteprima"), 0));
    MenuEntrySpec preview = option(QStringLiteral("mnuAnteprima"), 1, QStringLiteral("Anteprima dal vivo"),
                                   [](const CommandContext &c) { c.frame.showLivePreview(c.action.isChecked()); },
                                   [](const AppState &state) { return state.viewOptions.livePreview; });
    // Set afterwards because option() takes no shortcut.
    preview.shortcut = QStringLiteral("Ctrl+E");
    entries.append(preview);
    return entries;
}

// In "Tasti comuni" a quick-tag group keeps its letter with Alt+Shift, leaving Ctrl to the
// commands other editors give it.
QString quickGroupCommonKey(const QString &shortcut)
{
    // Section -1 is the part after the last plus sign, so "Ctrl+B" would become "Alt+Shift+B". The
    // shortcut must end in a key, as an empty one would leave only the modifiers.
    return QStringLiteral("Alt+Shift+") + shortcut.section(QLatin1Char('+'), -1);
}

// The QuickTags menu: one entry per quick-tag group, the current one ticked.
QVector<MenuEntrySpec> quickGroupEntries()
{
    QVector<MenuEntrySpec> entries;
    const QVector<QuickTagGroup> &groups = quickTagGroups();
    // Groups count from 1 in object names, handlers and state, while the list counts from 0; hence
    // the i - 1 below.
    for (int i = 1; i <= groups.size(); ++i) {
        const QuickTagGroup &group = groups.at(i - 1);
        MenuEntrySpec e = option(QStringLiteral("mnuQ"), i, group.chooserCaption, chooseQuickGroup(i),
                                 quickGroupChosen(i));
        e.shortcut = group.shortcut;
        e.commonShortcut = quickGroupCommonKey(group.shortcut);
        entries.append(e);
    }
    return entries;
}

// "Lingua del controllo": the language of the spelling, one of them ticked.
MenuSpec spellingLanguages()
{
    const QString languages = QStringLiteral("mnuLingua");
    // Takes the array name by reference, which holds because it is called only inside this
    // function. The handlers it makes outlive it and copy their language.
    const auto language = [&languages](int index, const QString &caption, SpellingLanguage chosen) {
        // The handler sets its language without looking at the tick. Choosing the ticked language
        // again flips its tick, but the state still names that language, so the tick comes back
        // when it is read after the command.
        return option(languages, index, caption,
                      [chosen](const CommandContext &c) { setSpellingLanguage(c.workspace, chosen); },
                      [chosen](const AppState &state) { return state.viewOptions.spellingLanguage == chosen; });
    };
    // Needs no document mark of its own, because the menu it sits in has one.
    return {languages, QStringLiteral("Lingua del controllo"), false,
            {language(1, QStringLiteral("Italiano"), SpellingLanguage::Italian),
             language(2, QStringLiteral("English"), SpellingLanguage::English)},
            {}};
}

// The helps that change what typing writes, each off until ticked, and the ones beside them.
MenuSpec writingHelps()
{
    const QString helps = QStringLiteral("mnuAiuti");
    // Each row writes an option through its setter and reads it back from the state, so handler
    // and tick must name the same option. A row that wrote one and read another would show a tick
    // that never follows it.
    return {helps, QStringLiteral("Aiuti alla scrittura"), true,
            {option(helps, 1, QStringLiteral("Chiudi i tag"),
                    [](const CommandContext &c) { setCloseTags(c.workspace, c.action.isChecked()); },
                    [](const AppState &state) { return state.viewOptions.closeTags; }),
             option(helps, 2, QStringLiteral("Completa tag e attributi"),
                    [](const CommandContext &c) { setTagCompletion(c.workspace, c.action.isChecked()); },
                    [](const AppState &state) { return state.viewOptions.tagCompletion; }),
             option(helps, 3, QStringLiteral("Evidenzia il tag corrispondente"),
                    [](const CommandContext &c) { setMatchingTag(c.workspace, c.action.isChecked()); },
                    [](const AppState &state) { return state.viewOptions.matchingTag; }),
             option(helps, 4, QStringLiteral("Rientro automatico"),
                    [](const CommandContext &c) { setAutoIndent(c.workspace, c.action.isChecked()); },
                    [](const AppState &state) { return state.viewOptions.autoIndent; }),
             option(helps, 5, QStringLiteral("Evidenzia la sintassi"),
                    [](const CommandContext &c) { setSyntaxColours(c.workspace, c.action.isChecked()); },
                    [](const AppState &state) { return state.viewOptions.syntaxColours; }),
             option(helps, 6, QStringLiteral("Controllo ortografico"),
                    [](const CommandContext &c) { setSpelling(c.workspace, c.action.isChecked()); },
                    [](const AppState &state) { return state.viewOptions.spelling; }),
             option(helps, 7, QStringLiteral("Riapri le pagine all'avvio"),
                    [](const CommandContext &c) { setReopenPages(c.workspace, c.action.isChecked()); },
                    [](const AppState &state) { return state.viewOptions.reopenPages; })},
            {spellingLanguages()}};
}

QVector<MenuSpec> buildMainMenus()
{
    const QString sel = QStringLiteral("mnuModifica");
    const QString find = QStringLiteral("mnuTrova");
    const QString opt = QStringLiteral("mnuOpz");
    const QString win = QStringLiteral("mnuFinestre");
    // Built apart from the list below because one of its fields is set afterwards by name.
    MenuSpec windows{QStringLiteral("mnuFun(7)"), QStringLiteral("&Finestre"), true,
                     {whileWindowed(entry(win, 1, QStringLiteral("Disponi a pila"),
                            [](const CommandContext &c) { c.workspace.documents().tileOneAboveTheOther(); })),
                      whileWindowed(entry(win, 2, QStringLiteral("Disponi a cascata"),
                            [](const CommandContext &c) { c.workspace.documents().cascade(); })),
                      // The site panel beside the pages, of this program's own.
                      separator(win, 3),
                      option(win, 4, QStringLiteral("Mostra il sito"),
                             [](const CommandContext &c) { setSitePanelShown(c.workspace, c.action.isChecked()); },
                             [](const AppState &state) { return state.viewOptions.showSite; }),
                      // Going through the pages in order, and the pages as tabs, of this program's own.
                      separator(win, 5),
                      entry(win, 6, QStringLiteral("Pagina successiva"),
                            [](const CommandContext &c) { c.workspace.documents().activateNeighbour(+1); },
                            QStringLiteral("Ctrl+Tab")),
                      entry(win, 7, QStringLiteral("Pagina precedente"),
                            [](const CommandContext &c) { c.workspace.documents().activateNeighbour(-1); },
                            QStringLiteral("Ctrl+Shift+Tab")),
                      separator(win, 8),
                      option(win, 9, QStringLiteral("Pagine a schede"),
                             [](const CommandContext &c) { setPagesAsTabs(c.workspace, c.action.isChecked()); },
                             [](const AppState &state) { return state.viewOptions.pagesAsTabs; })},
                     {}};
    // This field comes after the closing entries, so setting it by name spares this menu an empty
    // list of those.
    windows.listsOpenWindows = true;
    // The values are positional: object name, caption, whether a document is needed, entries,
    // submenus, closing entries. Only the options menu fills the last, so that "Tasti..." comes
    // after its submenu. In that menu the ticks of the bars start from the literals given here,
    // while those of line numbers and live colours come from the state.
    return {
        {QStringLiteral("mnuFun(1)"), QStringLiteral("&File"), false, fileEntries(), {}},
        {QStringLiteral("mnuFun(2)"), QStringLiteral("&Selezione"), true,
         {entry(sel, 1, QStringLiteral("&Taglia"), onActivePage<cutSelection>),
          entry(sel, 2, QStringLiteral("&Copia"), onActivePage<CopySelection>),
          entry(sel, 3, QStringLiteral("&Incolla"), onActivePage<PasteText>),
          separator(sel, 4),
          commonKey(entry(sel, 5, QStringLiteral("Seleziona &tutto"), onActivePage<SelectAllText>),
                    QStringLiteral("Ctrl+A")),
          // The matching tag's commands, of this program's own.
          separator(sel, 6),
          entry(sel, 7, QStringLiteral("Vai al tag corrispondente"), goToMatchingTagAtCaret, QStringLiteral("Ctrl+M")),
          entry(sel, 8, QStringLiteral("Seleziona l'elemento"), selectElementAtCaret, QStringLiteral("Ctrl+Shift+M"))},
         {}},
        {QStringLiteral("mnuFun(3)"), QStringLiteral("&Trova"), true,
         {commonKey(entry(find, 1, QStringLiteral("&Trova stringa"), onWorkspace<showFind>), QStringLiteral("Ctrl+F")),
          commonKey(entry(find, 2, QStringLiteral("&Ripeti trova"), findAgain), QStringLiteral("F3")),
          // Entries of this program's own, after the find commands.
          separator(find, 3),
          entry(find, 4, QStringLiteral("Vai alla riga..."), onWorkspace<showGoToLine>, QStringLiteral("Ctrl+G")),
          commonKey(entry(find, 5, QStringLiteral("&Sostituisci..."), onWorkspace<showReplace>),
                    QStringLiteral("Ctrl+H")),
          // Find in the files of the site, after the commands on one page.
          separator(find, 6),
          entry(find, 7, QStringLiteral("Trova nei file..."), onWorkspace<showSiteFind>, QStringLiteral("Ctrl+Shift+F")),
          entry(find, 8, QStringLiteral("Sostituisci nei file..."), onWorkspace<showSiteReplace>)},
         {}},
        {QStringLiteral("mnuFun(4)"), QStringLiteral("St&rumenti"), true, toolsEntries(), {}},
        {QStringLiteral("mnuFun(5)"), QStringLiteral("&QuickTags"), true, quickGroupEntries(), {}},
        {QStringLiteral("mnuFun(6)"), QStringLiteral("&Opzioni"), true,
         {entry(opt, 1, QStringLiteral("Colora Tags"), onWorkspace<colorTagsOfActivePage>, QStringLiteral("Ctrl+F1")),
          entry(opt, 2, QStringLiteral("Togli colore ai tags"), uncolourTags, QStringLiteral("Ctrl+F2")),
          separator(opt, 3),
          barToggle(opt, 4, QStringLiteral("Mostra il menu file"), Bar::Files, true),
          barToggle(opt, 5, QStringLiteral("Mostra il menu strumenti"), Bar::Wizards, true),
          barToggle(opt, 6, QStringLiteral("Mostra il menu"), Bar::Format, true),
          barToggle(opt, 7, QStringLiteral("Mostra il menu Quick Tags"), Bar::QuickTags, false),
          barToggle(opt, 8, QStringLiteral("Mostra aiuto contestuale"), Bar::HelpLine, false),
          separator(opt, 9),
          entry(opt, 10, QStringLiteral("Preferenze"), onWorkspace<showPreferences>),
          // Options of this program's own; their ticks come from the settings at start.
          separator(opt, 11),
          option(opt, 12, QStringLiteral("Numeri di riga"),
                 [](const CommandContext &c) { setLineNumbers(c.workspace, c.action.isChecked()); },
                 [](const AppState &state) { return state.viewOptions.lineNumbers; }),
          option(opt, 13, QStringLiteral("Colora i tag mentre scrivi"),
                 [](const CommandContext &c) { setLiveTagColours(c.workspace, c.action.isChecked()); },
                 [](const AppState &state) { return state.viewOptions.liveTagColours; })},
         {writingHelps()},
         // The keys of the commands, after everything else.
         {separator(opt, 14), entry(opt, 15, QStringLiteral("Tasti..."), [](const CommandContext &c) {
              c.frame.chooseKeys();
          })}},
        windows,
    };
}

MenuSpec buildQuickTagPopups()
{
    // A holder without entries of its own: it carries one pop-up for each quick-tag group, in the
    // order of the groups.
    MenuSpec quicky{QStringLiteral("mnuQuicky"), QStringLiteral("Quick"), false, {}, {}};
    const QVector<QuickTagGroup> &groups = quickTagGroups();
    for (int i = 1; i <= groups.size(); ++i) {
        const QuickTagGroup &group = groups.at(i - 1);
        MenuSpec popup{quickTagPopupName(i), group.popupCaption, false, {}, {}};
        for (int k = 1; k <= group.entries.size(); ++k) {
            const QuickTagEntry &tag = group.entries.at(k - 1);
            // Stays empty for a separator, which then does nothing. Separators still count in k,
            // so the number given to runQuickTagEntry is the entry's place in the group's list,
            // from 1. Both numbers are captured by copy, as the loops move on.
            CommandHandler run;
            if (!tag.isSeparator())
                run = [i, k](const CommandContext &c) { runQuickTagEntry(c.workspace, i, k); };
            popup.entries.append(entry(group.entryArrayName, k, tag.caption, run));
        }
        quicky.submenus.append(popup);
    }
    return quicky;
}

// Rows of a toolbar.

ToolButtonSpec button(const char *key, const char *toolTip, const char *icon, CommandHandler run,
                      bool needsDocument = false)
{
    // The icon's name becomes a resource path: "nuovo" gives ":/icons/nuovo.png". The object name
    // stays empty, so it is formed from the bar's name and the key, and a key must not be repeated
    // within a bar.
    return {QString::fromUtf8(key), QString::fromUtf8(toolTip),
            QStringLiteral(":/icons/%1.png").arg(QLatin1String(icon)), std::move(run), needsDocument, {}, {}};
}

// A button that runs the menu entry `command` does: its tool tip names that entry's key.
ToolButtonSpec runningEntry(ToolButtonSpec b, const char *command)
{
    // Only the name is stored, and the button keeps its own handler. That handler has to do what
    // the named entry does, or the tool tip would show the key of another command.
    b.command = QString::fromLatin1(command);
    return b;
}

ToolButtonSpec toolSeparator() { return {QStringLiteral("-"), {}, {}, {}, false, {}, {}}; }

ToolButtonSpec formatRow(const char *key, const char *toolTip)
{
    // The key serves three times: as the button's key, as its picture's name and to find its
    // effect. "h1" thus shows ":/icons/h1.png", and a new key needs both a picture and an effect.
    return button(key, toolTip, key, formatButton(QString::fromUtf8(key)));
}

} // namespace

const QVector<MenuSpec> &mainMenus()
{
    // Built at the first call and kept until the program ends, so references to it stay good.
    // Building it this late also avoids depending on the order in which global objects of
    // different source files are set up.
    static const QVector<MenuSpec> menus = buildMainMenus();
    return menus;
}

const MenuSpec &quickTagPopups()
{
    static const MenuSpec quicky = buildQuickTagPopups();
    return quicky;
}

const MenuSpec &sitePanelMenu()
{
    const QString site = QStringLiteral("mnuSito");
    // The tick of "Segui la pagina" is worked out from the chosen folder and has no flag of its
    // own: while no folder is chosen it is ticked, and choosing one takes the tick away.
    static const MenuSpec menu{
        site, QStringLiteral("Sito"), false,
        {entry(site, 1, QStringLiteral("Apri sito..."), onWorkspace<chooseSiteFolder>),
         option(site, 2, QStringLiteral("Segui la pagina"),
                [](const CommandContext &c) { setSiteFollowsPage(c.workspace, c.action.isChecked()); },
                [](const AppState &state) { return chosenSiteFolder(state).isEmpty(); })},
        {}};
    return menu;
}

// Group 3 gives "mnuQuick(3)". The builder above names its pop-ups with this too, so a pop-up can
// be found by its group number.
QString quickTagPopupName(int group) { return QStringLiteral("mnuQuick(%1)").arg(group); }

const ToolbarSpec &fileToolbar()
{
    // The numbers in the entry names are those of the menu, not places in the bar: "Salva tutto"
    // stands before "Salva con nome" here, yet names mnuFile(6) and the other mnuFile(4). The
    // buttons for text size and "Info" name no entry, so their tool tips have no key to show.
    static const ToolbarSpec bar{
        QStringLiteral("Toolbar1"),
        QStringLiteral("File"),
        {runningEntry(button("Nuovo", "Nuova pagina", "nuovo", newPage), "mnuFile(1)"),
         runningEntry(button("Apri", "Apri file", "apri", onWorkspace<OpenDocument>), "mnuFile(2)"),
         runningEntry(button("Salva", "Salva pagina", "salva", onWorkspace<SaveDocument>, true), "mnuFile(3)"),
         runningEntry(button("Salva tutto", "Salva tutto", "salva-tutto", onWorkspace<SaveAllDocuments>, true), "mnuFile(6)"),
         runningEntry(button("Salva con nome", "Salva come...", "salva-con-nome", saveActivePageAs, true), "mnuFile(4)"),
         toolSeparator(),
         runningEntry(button("Taglia", "Taglia", "taglia", onActivePage<cutSelection>, true), "mnuModifica(1)"),
         runningEntry(button("Copia", "Copia", "copia", onActivePage<CopySelection>, true), "mnuModifica(2)"),
         runningEntry(button("Incolla", "Incolla", "incolla", onActivePage<PasteText>, true), "mnuModifica(3)"),
         toolSeparator(),
         runningEntry(button("Trova", "Trova", "trova", onWorkspace<showFind>, true), "mnuTrova(1)"),
         toolSeparator(),
         button("Aumenta", "Aumenta corpo del testo", "aumenta", onActivePage<enlarge>, true),
         button("Diminuisci", "diminuisci corpo del testo", "diminuisci", onActivePage<shrink>, true),
         toolSeparator(),
         button("Info", "Info", "info", onWorkspace<showAbout>)}};
    return bar;
}

const ToolbarSpec &wizardToolbar()
{
    // The lambda is called on the spot, so the loop can fill the table while the static is set up,
    // once.
    static const ToolbarSpec bar = [] {
        ToolbarSpec spec{QStringLiteral("tlbforms"), QStringLiteral("Procedure guidate"), {}};
        const QVector<WizardLaunch> &launches = wizardLaunches();
        for (int row = 0; row < launches.size(); ++row) {
            const WizardLaunch &launch = launches.at(row);
            // Separators belong to the bar alone and do not move the entry numbers. If row 4 is
            // the first with a separator before it, its button is the sixth item of the bar but
            // still runs "mnuAuto(5)".
            if (launch.separatorBefore)
                spec.buttons.append(toolSeparator());
            spec.buttons.append({launch.key, launch.toolTip, QStringLiteral(":/icons/%1.png").arg(launch.key),
                                 wizardHandler(launch.run), false, {}, {},
                                 QStringLiteral("mnuAuto(%1)").arg(row + 1)});
        }
        // The preview is no wizard, so it is added by hand after the last of them, behind a
        // separator.
        spec.buttons.append(toolSeparator());
        spec.buttons.append(button("anteprima", "Anteprima", "anteprima", onWorkspace<PreviewDocument>));
        return spec;
    }();
    return bar;
}

const ToolbarSpec &formatToolbar()
{
    // The argument of Command::FormatButton is a position in this list, separators included, so
    // "h1" is 9. A button put in anywhere but at the end shifts the numbers of those after it.
    static const ToolbarSpec bar{
        QStringLiteral("Toolbar2"),
        QStringLiteral("Formato"),
        {formatRow("bold", "Bold"), formatRow("italic", "Italic"), formatRow("under", "Underlined"), toolSeparator(),
         formatRow("center", "Centra testo selezionato"), formatRow("par", "Nuovo paragrafo"),
         formatRow("break", "Break"), formatRow("hr", "Linea orizzontale"), toolSeparator(),
         formatRow("h1", "Header 1"), formatRow("h2", "Header 2"), formatRow("h3", "Header 3"),
         formatRow("h4", "Header 4"), formatRow("h5", "Header 5"), toolSeparator(),
         formatRow("colore", "Inserisci codice di colore"), formatRow("immagine", "Inserisci nome file immagine")}};
    return bar;
}

const ToolbarSpec &quickToolbar()
{
    static const ToolbarSpec bar = [] {
        // Indexed by group number less one, so the order must be that of the groups. There are
        // eight names, and a ninth group would read past the end of the array unless a picture is
        // added for it.
        static const char *const kPictures[] = {"qt-body", "qt-head", "qt-forms", "qt-liste",
                                                "qt-stili", "qt-paragrafi", "qt-frames", "qt-tabelle"};
        // The last two values write the captions beside the pictures and let one button be ticked
        // at a time.
        ToolbarSpec spec{QStringLiteral("Toolbar3"), QStringLiteral("Quick Tags"), {}, QSize(16, 16), true, true};
        const QVector<QuickTagGroup> &groups = quickTagGroups();
        for (int i = 1; i <= groups.size(); ++i) {
            const QString &caption = groups.at(i - 1).chooserCaption;
            // The caption serves as both key and tool tip. Handler and tick are made by the same
            // helpers as for the entry "mnuQ(i)", so choosing a group in the menu also ticks its
            // button here, and the other way round.
            spec.buttons.append({caption, caption, QStringLiteral(":/icons/%1.png").arg(QLatin1String(kPictures[i - 1])),
                                 chooseQuickGroup(i), false, QStringLiteral("Toolbar3(%1)").arg(i),
                                 quickGroupChosen(i), QStringLiteral("mnuQ(%1)").arg(i)});
        }
        return spec;
    }();
    return bar;
}
