#include "tags/tag_commands.h"

#include "app/command_tables.h"
#include "app/main_window.h"
#include "documents/document_window.h"
#include "documents/document_windows.h"
#include "tags/choose_color.h"
#include "tags/colours.h"
#include "tags/format_effects.h"
#include "tags/insertion.h"
#include "tags/quick_tags.h"
#include "tags/tag_colouring.h"

namespace {

// The page every tag goes to: looked up anew on each call, since a dialog may have run before.
EditControl *activePage(MainWindow &mainWindow) { return mainWindow.documents().activeEditor(); }

void runQuickTagEntry(MainWindow &mainWindow, int argument)
{
    const int group = argument / 100;
    const int entry = argument % 100;
    const QVector<QuickTagGroup> &groups = quickTagGroups();
    if (group < 1 || group > groups.size() || entry < 1 || entry > groups.at(group - 1).entries.size())
        return;
    const QuickTagEntry &row = groups.at(group - 1).entries.at(entry - 1);
    EditControl *page = activePage(mainWindow);
    if (!page)
        return;
    switch (row.kind) {
    case QuickTagKind::Wrap:
        WrapSelection(*page, row.opening, row.closing);
        break;
    case QuickTagKind::Insert:
        InsertAtCaret(*page, row.opening);
        break;
    case QuickTagKind::Separator:
        break;
    }
}

void runFormatButton(MainWindow &mainWindow, int index)
{
    const QVector<ToolButtonSpec> &buttons = formatToolbar().buttons;
    if (index < 0 || index >= buttons.size())
        return;
    const FormatEffect effect = formatEffectForKey(buttons.at(index).key);
    switch (effect.kind) {
    case FormatEffectKind::Wrap:
        if (EditControl *page = activePage(mainWindow))
            WrapSelection(*page, effect.opening, effect.closing);
        break;
    case FormatEffectKind::Insert:
        if (EditControl *page = activePage(mainWindow))
            InsertAtCaret(*page, effect.opening);
        break;
    case FormatEffectKind::ColourCode: {
        const std::optional<quint32> colour = ChooseColor(mainWindow.commonDialog(), QStringLiteral("Scegli colore"));
        if (!colour)
            return;
        if (EditControl *page = activePage(mainWindow))
            WrapSelection(*page, QLatin1Char('#') + ColorToHex(*colour), QString());
        break;
    }
    case FormatEffectKind::ImageWindow:  // the image preview window opens here once it exists
    case FormatEffectKind::None:
        break;
    }
}

} // namespace

void routeTagCommands(MainWindow &mainWindow)
{
    CommandRouter &router = mainWindow.router();
    router.handle(Command::QuickTagEntry, [&mainWindow](int argument) { runQuickTagEntry(mainWindow, argument); });
    router.handle(Command::FormatButton, [&mainWindow](int argument) { runFormatButton(mainWindow, argument); });
    router.handle(Command::ColorTags, [&mainWindow] {
        if (EditControl *page = activePage(mainWindow))
            ColorTags(*page, mainWindow.state().Preferences.ColTags, mainWindow.state().Preferences.ColText);
    });
    router.handle(Command::UncolorTags, [&mainWindow] {
        if (EditControl *page = activePage(mainWindow))
            UncolorTags(*page, mainWindow.state().Preferences.ColText);
    });
}
