#pragma once

class QCoreApplication;

// Makes the toolkit's own dialogs and buttons speak Italian, as the program does, whatever the
// user's locale: the Qt translations of the system (Debian's qt6-translations-l10n) are loaded
// and the default locale becomes Italian. Answers false when the translations are not installed;
// the toolkit then speaks English.
bool installItalianToolkitTexts(QCoreApplication &app);
