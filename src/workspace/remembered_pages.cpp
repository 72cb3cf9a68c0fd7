/*
 * Keeps the list of open pages in one section of the settings store: a count, the active page's
 * number and three numbered keys for each page. Pages are numbered from 1 in the store and from 0
 * in memory, so both directions shift by one. Every stored number is read through storedCount.
 */
#include "workspace/remembered_pages.h"

#include "system/settings_store.h"

#include <algorithm>
#include <climits>

namespace {
const QString kSection = QStringLiteral("PagineAperte");
const QString kCountKey = QStringLiteral("Numero");
const QString kActiveKey = QStringLiteral("Attiva");

QString pathKey(int i) { return QStringLiteral("Pagina%1").arg(i); }
QString caretKey(int i) { return QStringLiteral("Cursore%1").arg(i); }
QString firstLineKey(int i) { return QStringLiteral("PrimaRiga%1").arg(i); }

// A stored number from 0 to `most`; anything else reads as 0.
int storedCount(const QString &text, int most)
{
    // An empty or non-numeric text fails the conversion and gives 0. With `most` 100, "250" gives
    // 100 and "-5" gives 0.
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? std::clamp(value, 0, most) : 0;
}
}

RememberedPages loadRememberedPages(const SettingsStore &store)
{
    RememberedPages remembered;
    const int count = storedCount(store.read(kSection, kCountKey), kMostRememberedPages);
    // Stored from 1; 0, or anything that names no page, when none was active.
    const int active = storedCount(store.read(kSection, kActiveKey), INT_MAX) - 1;
    for (int i = 1; i <= count; ++i) {
        const QString path = store.read(kSection, pathKey(i));
        if (path.isEmpty())
            continue;
        // Compares stored positions, because skipped entries shift the list: with "Pagina1" empty
        // and "Attiva" 2, the second entry matches and becomes index 0.
        if (i - 1 == active)
            remembered.active = int(remembered.pages.size());
        remembered.pages.append({path, storedCount(store.read(kSection, caretKey(i)), INT_MAX),
                                 storedCount(store.read(kSection, firstLineKey(i)), INT_MAX)});
    }
    return remembered;
}

void storeRememberedPages(SettingsStore &store, const RememberedPages &remembered)
{
    const int count = int(std::min<qsizetype>(remembered.pages.size(), kMostRememberedPages));
    store.write(kSection, kCountKey, QString::number(count));
    // An active page cut off by the limit is stored as 0, like none.
    store.write(kSection, kActiveKey, QString::number(remembered.active < count ? remembered.active + 1 : 0));
    for (int i = 1; i <= count; ++i) {
        const RememberedPage &page = remembered.pages.at(i - 1);
        store.write(kSection, pathKey(i), page.path);
        store.write(kSection, caretKey(i), QString::number(page.caret));
        store.write(kSection, firstLineKey(i), QString::number(page.firstLine));
    }
}
