#pragma once

#include "system/build_identity.h"

#include <QString>

// The title of the main window and of every message box without a title of its own.
inline const QString kApplicationTitle = QStringLiteral("Pelmu's Zelto");
// The application name under which the per-user settings are kept.
inline const QString kSettingsApplication = QStringLiteral("Zelto 1.0b3");
// The version that --version names; the settings keep their own name above whatever it becomes.
inline const QString kProgramVersion = QStringLiteral(ZELTO_VERSION);
// The program's id, the name of its desktop entry (and so of its windows, to the desktop).
inline const QString kApplicationId = QStringLiteral(ZELTO_APP_ID);
inline const QString kDesktopId = QStringLiteral(ZELTO_APP_ID ".desktop");
