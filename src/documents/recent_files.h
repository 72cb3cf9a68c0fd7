#pragma once

#include <QString>
#include <QStringList>

// The recent-files list is kept as "RecentFile1".."RecentFile4" in section "Files Recenti";
// RecentFile1 is the newest.
inline constexpr int RecentFileCount = 4;

// AddRecentFile's rule. `captions`: the captions of mnuRecentFile(1)..(4) as the menu holds
// them, hidden entries included (their placeholder captions "RecentFile1".. never equal a full
// path). `stored`: the values of RecentFile1..4, "" when absent (a shorter list counts as "").
// A path equal (letter case included) to one of the captions leaves the list unchanged and
// `stored` is returned as given. Otherwise each non-empty RecentFile i (i = 3, 2, 1) moves to
// i + 1, dropping the old fourth, and `path` becomes RecentFile1; the result has 4 items, ""
// where no value was stored. The keys to write are exactly those with a non-empty value.
QStringList recentListAfterOpening(const QStringList &captions, const QStringList &stored, const QString &path);
