#pragma once

#include <QList>
#include <QString>

class SettingsStore;

// A saved page open at the last orderly quit: its file, where its caret stood and the first line
// it showed.
struct RememberedPage {
    QString path;
    int caret = 0;      // character offset
    int firstLine = 0;  // from 0
    friend bool operator==(const RememberedPage &, const RememberedPage &) = default;
};

// The pages to open again, in the order their windows were opened, with the active one's index
// in that list (-1: none was active). Kept in section "PagineAperte" of the settings file.
struct RememberedPages {
    QList<RememberedPage> pages;
    int active = -1;
    friend bool operator==(const RememberedPages &, const RememberedPages &) = default;
};

// The most pages remembered: a settings file edited by hand cannot make a start open thousands.
inline constexpr int kMostRememberedPages = 100;

// What the section holds; entries without a path, beyond the count or beyond
// kMostRememberedPages are left out, and numbers that are not numbers read as 0.
RememberedPages loadRememberedPages(const SettingsStore &store);
// Replaces what the section holds (keys beyond the new count are left as they are, unread).
void storeRememberedPages(SettingsStore &store, const RememberedPages &remembered);
