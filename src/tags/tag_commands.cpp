/*
 * Turns quick-tag entries and format buttons into insertions for the active page, and switches
 * that page's tag colours on or off by one of two painters, chosen by whether it has syntax
 * colours.
 */
#include "tags/tag_commands.h"

#include "documents/active_page.h"
#include "system/choose_color.h"
#include "editor/edit_control.h"
#include "tags/colours.h"
#include "tags/format_effects.h"
#include "tags/insertion.h"
#include "tags/live_syntax_colouring.h"
#include "tags/quick_tags.h"
#include "tags/tag_colouring.h"
#include "workspace/app_state.h"
#include "workspace/workspace.h"

void runQuickTagEntry(Workspace &workspace, int group, int entry)
{
    const QVector<QuickTagGroup> &groups = quickTagGroups();
    // The group is tested before the entry because groups.at(group - 1) needs a valid index: with
    // 3 groups, group 3 reads index 2, while 0 and 4 return here.
    if (group < 1 || group > groups.size() || entry < 1 || entry > groups.at(group - 1).entries.size())
        return;
    applyToActivePage(workspace, groups.at(group - 1).entries.at(entry - 1).insertion);
}

void runFormatButton(Workspace &workspace, const QString &key)
{
    const FormatEffect effect = formatEffectForKey(key);
    switch (effect.kind) {
    case FormatEffectKind::Tags:
        applyToActivePage(workspace, effect.tags);
        break;
    case FormatEffectKind::ColourCode:
        // Without a chosen colour nothing is inserted.
        if (const std::optional<quint32> colour = ChooseColor(workspace.cmdImg(), QStringLiteral("Scegli colore")))
            applyToActivePage(workspace, Insertion::wrap(QLatin1Char('#') + ColorToHex(*colour), QString()));
        break;
    case FormatEffectKind::ImageWindow:
    case FormatEffectKind::None:
        break;
    }
}

void colorTagsOfActivePage(Workspace &workspace)
{
    EditControl *page = activePage(workspace);
    // Syntax-coloured pages take no preference colours here; only the plain path reads ColTags and
    // ColText.
    if (page && hasSyntaxColours(*page))
        paintSyntaxTags(*page, true);
    else if (page)
        ColorTags(*page, workspace.state().Preferences.ColTags, workspace.state().Preferences.ColText);
}

void uncolorTagsOfActivePage(Workspace &workspace)
{
    EditControl *page = activePage(workspace);
    // Same choice as in colorTagsOfActivePage, but the plain path repaints the whole text, so
    // ColText alone is enough.
    if (page && hasSyntaxColours(*page))
        paintSyntaxTags(*page, false);
    else if (page)
        UncolorTags(*page, workspace.state().Preferences.ColText);
}
