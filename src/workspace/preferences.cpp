/*
 * Moves five settings between the store, which keeps them as text, and the Preferences struct.
 * InitPreferenceDefaults() fills a store not yet set up from kKeys, LoadPreferences() reads the
 * values and storePreferences() writes them back. A missing or unusable value gives way on reading
 * to its first-run value, so kKeys serves later starts as well as the first.
 */
#include "workspace/preferences.h"

#include "system/settings_store.h"

namespace {

struct PreferenceKey {
    const char *key;
    const char *firstRunValue;
};

constexpr PreferenceKey kKeys[] = {
    {"PaginaAvvio", "False"}, {"AutoSave", "False"}, {"ColText", "0"},
    {"ColSfondo", "16777215"}, {"ColTags", "255"},
};

QString firstRunValue(const char *key)
{
    for (const PreferenceKey &entry : kKeys) {
        if (qstrcmp(entry.key, key) == 0)
            return QString::fromLatin1(entry.firstRunValue);
    }
    return QString();
}

// The first-run text goes through the same reader as the stored one; the inner false is reached
// only for a key that kKeys lacks.
bool readBooleanKey(const SettingsStore &store, const char *key)
{
    return readStoredBoolean(store.read(kPreferencesSection, QString::fromLatin1(key)),
                             readStoredBoolean(firstRunValue(key), false));
}

quint32 readColourKey(const SettingsStore &store, const char *key)
{
    return readStoredColour(store.read(kPreferencesSection, QString::fromLatin1(key)),
                            readStoredColour(firstRunValue(key), 0));
}

} // namespace

bool readStoredBoolean(const QString &stored, bool fallback)
{
    const QString text = stored.trimmed();
    if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    // Numbers count too, since storePreferences() writes 1 and 0 while the first run writes the
    // words. Empty text is no number and gives the fallback.
    bool isNumber = false;
    const double number = text.toDouble(&isNumber);
    return isNumber ? number != 0.0 : fallback;
}

quint32 readStoredColour(const QString &stored, quint32 fallback)
{
    bool isNumber = false;
    // Read as a signed 64-bit number so that values out of range are seen and refused, not
    // wrapped: 16777215 is 0xFFFFFF and passes, 16777216 and -1 give the fallback.
    const qlonglong number = stored.trimmed().toLongLong(&isNumber);
    if (!isNumber || number < 0 || number > 0xFFFFFF)
        return fallback;
    return static_cast<quint32>(number);
}

void InitPreferenceDefaults(SettingsStore &store)
{
    // PaginaAvvio alone tells whether the store is set up; when it is empty all five keys are
    // written, whatever the others hold.
    if (!store.read(kPreferencesSection, QStringLiteral("PaginaAvvio")).isEmpty())
        return;
    for (const PreferenceKey &entry : kKeys)
        store.write(kPreferencesSection, QString::fromLatin1(entry.key), QString::fromLatin1(entry.firstRunValue));
}

Preferences LoadPreferences(const SettingsStore &store)
{
    Preferences p;
    p.PaginaAvvio = readBooleanKey(store, "PaginaAvvio");
    p.AutoSave = readBooleanKey(store, "AutoSave");
    p.ColText = readColourKey(store, "ColText");
    p.ColSfondo = readColourKey(store, "ColSfondo");
    p.ColTags = readColourKey(store, "ColTags");
    return p;
}

void storePreferences(SettingsStore &store, const Preferences &p)
{
    auto flag = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
    store.write(kPreferencesSection, QStringLiteral("PaginaAvvio"), flag(p.PaginaAvvio));
    store.write(kPreferencesSection, QStringLiteral("AutoSave"), flag(p.AutoSave));
    store.write(kPreferencesSection, QStringLiteral("ColText"), QString::number(p.ColText));
    store.write(kPreferencesSection, QStringLiteral("ColSfondo"), QString::number(p.ColSfondo));
    store.write(kPreferencesSection, QStringLiteral("ColTags"), QString::number(p.ColTags));
}
