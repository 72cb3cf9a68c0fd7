#pragma once

#include "workspace/preferences.h"
#include "workspace/view_options.h"

#include <QString>

#include <array>
#include <optional>

// The program-wide state of one run, owned by the main window and lent to whoever needs it. The
// document table is the document windows' own (DocumentWindows::table()).
struct AppState {
    ::Preferences Preferences;
    ViewOptions viewOptions;
    qint16 CurrentQuickMenu = 0;
    std::array<QString, 9> QuickMenuCaptions;  // indexed 1 to 8
    std::optional<QString> SearchText;
    // "Ripeti trova" found nothing more: the next one searches from the top of the page.
    bool findAgainFromTop = false;
    // The site the active page has led into (site_folder.h); empty until a page with a folder.
    QString followedSite;
};
