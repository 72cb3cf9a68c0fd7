#include "app/command_tables.h"

#include "app/wizard_launches.h"
#include "tags/quick_tags.h"

namespace {

MenuEntrySpec entry(const QString &array, int index, const QString &caption, CommandCall call,
                    const QString &shortcut = QString())
{
    MenuEntrySpec e;
    e.objectName = QStringLiteral("%1(%2)").arg(array).arg(index);
    e.caption = caption;
    e.shortcut = shortcut;
    e.call = call;
    return e;
}

MenuEntrySpec separator(const QString &array, int index)
{
    return entry(array, index, QStringLiteral("-"), {});
}

MenuEntrySpec needingDocument(MenuEntrySpec e)
{
    e.needsDocument = true;
    return e;
}

MenuEntrySpec toggle(const QString &array, int index, const QString &caption, Command command, bool ticked)
{
    MenuEntrySpec e = entry(array, index, caption, {command});
    e.checkable = true;
    e.checked = ticked;
    return e;
}

MenuEntrySpec hidden(MenuEntrySpec e)
{
    e.visible = false;
    return e;
}

// The Tools menu: one entry per row of the wizard launch table, then the page check.
QVector<MenuEntrySpec> toolsEntries()
{
    QVector<MenuEntrySpec> entries;
    const QVector<WizardLaunch> &launches = wizardLaunches();
    for (int row = 0; row < launches.size(); ++row) {
        const WizardLaunch &launch = launches.at(row);
        entries.append(entry(QStringLiteral("mnuAuto"), row + 1, launch.menuCaption, {Command::RunWizard, row},
                             launch.shortcut));
    }
    // The program's own check of the page, after the wizards.
    entries.append(separator(QStringLiteral("mnuVerifica"), 0));
    entries.append(entry(QStringLiteral("mnuVerifica"), 1, QStringLiteral("Verifica pagina"), {Command::CheckPage},
                         QStringLiteral("F12")));
    return entries;
}

QVector<MenuEntrySpec> fileEntries()
{
    const QString a = QStringLiteral("mnuFile");
    QVector<MenuEntrySpec> entries = {
        entry(a, 1, QStringLiteral("&Nuovo"), {Command::NewDocument}, QStringLiteral("Ctrl+N")),
        entry(a, 2, QStringLiteral("&Apri"), {Command::OpenDocument}, QStringLiteral("Ctrl+A")),
        needingDocument(entry(a, 3, QStringLiteral("&Salva"), {Command::SaveDocument})),
        needingDocument(entry(a, 4, QStringLiteral("&Salva come..."), {Command::SaveDocumentAs})),
        separator(a, 5),
        needingDocument(entry(a, 6, QStringLiteral("Salva tutto"), {Command::SaveAllDocuments})),
        separator(a, 7),
        entry(a, 8, QStringLiteral("&Esci"), {Command::ExitProgram}, QStringLiteral("Ctrl+Q")),
        separator(a, 9),
        hidden(separator(QStringLiteral("mnuRecentFile"), 0)),
    };
    for (int i = 1; i <= 4; ++i) {
        entries.append(hidden(entry(QStringLiteral("mnuRecentFile"), i, QStringLiteral("RecentFile%1").arg(i),
                                    {Command::OpenRecentFile, i})));
    }
    return entries;
}

QVector<MenuSpec> buildMainMenus()
{
    const QString sel = QStringLiteral("mnuModifica");
    const QString find = QStringLiteral("mnuTrova");
    const QString opt = QStringLiteral("mnuOpz");
    const QString win = QStringLiteral("mnuFinestre");
    return {
        {QStringLiteral("mnuFun(1)"), QStringLiteral("&File"), false, fileEntries()},
        {QStringLiteral("mnuFun(2)"), QStringLiteral("&Selezione"), true,
         {entry(sel, 1, QStringLiteral("&Taglia"), {Command::Cut}),
          entry(sel, 2, QStringLiteral("&Copia"), {Command::CopySelection}),
          entry(sel, 3, QStringLiteral("&Incolla"), {Command::PasteText}),
          separator(sel, 4),
          entry(sel, 5, QStringLiteral("Seleziona &tutto"), {Command::SelectAllText})}},
        {QStringLiteral("mnuFun(3)"), QStringLiteral("&Trova"), true,
         {entry(find, 1, QStringLiteral("&Trova stringa"), {Command::ShowFind}),
          entry(find, 2, QStringLiteral("&Ripeti trova"), {Command::FindAgain}),
          // Entries of this program's own, after the find commands.
          separator(find, 3),
          entry(find, 4, QStringLiteral("Vai alla riga..."), {Command::GoToLine}, QStringLiteral("Ctrl+G")),
          entry(find, 5, QStringLiteral("&Sostituisci..."), {Command::ShowReplace})}},
        {QStringLiteral("mnuFun(4)"), QStringLiteral("St&rumenti"), true, toolsEntries()},
        // mnuFun(5) "&QuickTags" is made from the quick-tag groups.
        {QStringLiteral("mnuFun(6)"), QStringLiteral("&Opzioni"), true,
         {entry(opt, 1, QStringLiteral("Colora Tags"), {Command::ColorTags}, QStringLiteral("Ctrl+F1")),
          entry(opt, 2, QStringLiteral("Togli colore ai tags"), {Command::UncolorTags}, QStringLiteral("Ctrl+F2")),
          separator(opt, 3),
          toggle(opt, 4, QStringLiteral("Mostra il menu file"), Command::ToggleFileToolbar, true),
          toggle(opt, 5, QStringLiteral("Mostra il menu strumenti"), Command::ToggleWizardToolbar, true),
          toggle(opt, 6, QStringLiteral("Mostra il menu"), Command::ToggleFormatToolbar, true),
          toggle(opt, 7, QStringLiteral("Mostra il menu Quick Tags"), Command::ToggleQuickToolbar, false),
          toggle(opt, 8, QStringLiteral("Mostra aiuto contestuale"), Command::ToggleHelpLine, false),
          separator(opt, 9),
          entry(opt, 10, QStringLiteral("Preferenze"), {Command::ShowPreferences}),
          // Options of this program's own; their ticks come from the settings at start.
          separator(opt, 11),
          toggle(opt, 12, QStringLiteral("Numeri di riga"), Command::ToggleLineNumbers, false),
          toggle(opt, 13, QStringLiteral("Colora i tag mentre scrivi"), Command::ToggleLiveTagColours, false)}},
        {QStringLiteral("mnuFun(7)"), QStringLiteral("&Finestre"), true,
         {entry(win, 1, QStringLiteral("Disponi a pila"), {Command::TileWindows}),
          entry(win, 2, QStringLiteral("Disponi a cascata"), {Command::CascadeWindows})}},
    };
}

ToolButtonSpec button(const char *key, const char *toolTip, const char *icon, CommandCall call,
                      bool needsDocument = false)
{
    return {QString::fromUtf8(key), QString::fromUtf8(toolTip),
            QStringLiteral(":/icons/%1.png").arg(QLatin1String(icon)), call, needsDocument};
}

ToolButtonSpec toolSeparator() { return {QStringLiteral("-"), {}, {}, {}, false}; }

} // namespace

const QVector<MenuSpec> &mainMenus()
{
    static const QVector<MenuSpec> menus = buildMainMenus();
    return menus;
}

const ToolbarSpec &fileToolbar()
{
    static const ToolbarSpec bar{
        QStringLiteral("Toolbar1"),
        QStringLiteral("File"),
        {button("Nuovo", "Nuova pagina", "nuovo", {Command::NewDocument}),
         button("Apri", "Apri file", "apri", {Command::OpenDocument}),
         button("Salva", "Salva pagina", "salva", {Command::SaveDocument}, true),
         button("Salva tutto", "Salva tutto", "salva-tutto", {Command::SaveAllDocuments}, true),
         button("Salva con nome", "Salva come...", "salva-con-nome", {Command::SaveDocumentAs}, true),
         toolSeparator(),
         button("Taglia", "Taglia", "taglia", {Command::Cut}, true),
         button("Copia", "Copia", "copia", {Command::CopySelection}, true),
         button("Incolla", "Incolla", "incolla", {Command::PasteText}, true),
         toolSeparator(),
         button("Trova", "Trova", "trova", {Command::ShowFind}, true),
         toolSeparator(),
         button("Aumenta", "Aumenta corpo del testo", "aumenta", {Command::EnlargeText}, true),
         button("Diminuisci", "diminuisci corpo del testo", "diminuisci", {Command::ShrinkText}, true),
         toolSeparator(),
         button("Info", "Info", "info", {Command::ShowAbout})}};
    return bar;
}

const ToolbarSpec &wizardToolbar()
{
    static const ToolbarSpec bar = [] {
        ToolbarSpec spec{QStringLiteral("tlbforms"), QStringLiteral("Procedure guidate"), {}};
        const QVector<WizardLaunch> &launches = wizardLaunches();
        for (int row = 0; row < launches.size(); ++row) {
            const WizardLaunch &launch = launches.at(row);
            if (launch.separatorBefore)
                spec.buttons.append(toolSeparator());
            spec.buttons.append({launch.key, launch.toolTip, QStringLiteral(":/icons/%1.png").arg(launch.key),
                                 {Command::RunWizard, row}, false});
        }
        spec.buttons.append(toolSeparator());
        spec.buttons.append(button("anteprima", "Anteprima", "anteprima", {Command::PreviewDocument}));
        return spec;
    }();
    return bar;
}

const ToolbarSpec &formatToolbar()
{
    static const ToolbarSpec bar = [] {
        ToolbarSpec spec{
            QStringLiteral("Toolbar2"),
            QStringLiteral("Formato"),
            {button("bold", "Bold", "bold", {}), button("italic", "Italic", "italic", {}),
             button("under", "Underlined", "under", {}), toolSeparator(),
             button("center", "Centra testo selezionato", "center", {}),
             button("par", "Nuovo paragrafo", "par", {}), button("break", "Break", "break", {}),
             button("hr", "Linea orizzontale", "hr", {}), toolSeparator(),
             button("h1", "Header 1", "h1", {}), button("h2", "Header 2", "h2", {}),
             button("h3", "Header 3", "h3", {}), button("h4", "Header 4", "h4", {}),
             button("h5", "Header 5", "h5", {}), toolSeparator(),
             button("colore", "Inserisci codice di colore", "colore", {}),
             button("immagine", "Inserisci nome file immagine", "immagine", {})}};
        // One handler dispatches every button on its key.
        for (int i = 0; i < spec.buttons.size(); ++i)
            spec.buttons[i].call = {Command::FormatButton, i};
        return spec;
    }();
    return bar;
}

QStringList programShortcuts()
{
    QStringList shortcuts;
    for (const MenuSpec &menu : mainMenus()) {
        for (const MenuEntrySpec &entry : menu.entries) {
            if (!entry.shortcut.isEmpty())
                shortcuts.append(entry.shortcut);
        }
    }
    for (const QuickTagGroup &group : quickTagGroups())
        shortcuts.append(group.shortcut);
    return shortcuts;
}
