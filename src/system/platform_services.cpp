/*
 * Opens the user's settings store and makes a failed write show up as a warning box.
 */
#include "system/platform_services.h"

#include "system/app_identity.h"

#include <QDir>

DesktopPlatform::DesktopPlatform() : m_settings(IniSettingsStore::forUser(kSettingsApplication))
{
    // The notice keeps `this` and uses both members when it runs later, so this object must stay
    // where it was built.
    m_settings->setWriteFailureNotice([this](const QString &reason) {
        m_messages.show(nullptr,
                        QStringLiteral("Le preferenze e l'elenco dei file recenti non saranno conservati dopo questa "
                                       "sessione: non è possibile scrivere il file delle impostazioni \"%1\".\n%2")
                            .arg(QDir::toNativeSeparators(m_settings->filePath()), reason),
                        kApplicationTitle, MessageButtons::Ok, MessageIcon::Warning);
    });
}
