#pragma once

#include <QString>

// The title of the main window and of every message box without a title of its own.
inline const QString kApplicationTitle = QStringLiteral("Pelmu's Zelto");
// The application name under which the per-user settings are kept.
inline const QString kSettingsApplication = QStringLiteral("Zelto 1.0b3");
// The version that --version names.
inline const QString kProgramVersion = QStringLiteral("1.0b3");
