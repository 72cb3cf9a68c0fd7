#pragma once

#include <QString>

class SettingsStore;

// The five preferences kept between runs. Colours are 0x00BBGGRR.
struct Preferences {
    bool PaginaAvvio = false;
    bool AutoSave = false;
    quint32 ColText = 0;
    quint32 ColSfondo = 0;
    quint32 ColTags = 0;
};

inline const QString kPreferencesSection = QStringLiteral("Preferenze");

// Stores the first-run defaults unless "PaginaAvvio" already holds something.
void InitPreferenceDefaults(SettingsStore &store);
// Reads the five keys. A value changed outside the program into something that is not a valid
// boolean or colour reads as its first-run default.
Preferences LoadPreferences(const SettingsStore &store);
// Stores the five values as the preferences dialog does: "1"/"0" and decimal colours.
void storePreferences(SettingsStore &store, const Preferences &preferences);

// "True" and any non-zero number are true, "False" and "0" false; anything else is `fallback`.
bool readStoredBoolean(const QString &stored, bool fallback);
// A decimal colour from 0 to 16777215; anything else is `fallback`.
quint32 readStoredColour(const QString &stored, quint32 fallback);
