/*
 * Creates the user's settings store and routes its write failure to a warning box.
 */
#include "platform/platform_services.h"

#include "platform/app_identity.h"

#include <QDir>

DesktopPlatform::DesktopPlatform() : m_settings(IniSettingsStore::forUser(kSettingsApplication))
{
    // The callback keeps `this`, so the object must stay at its address. All members, m_messages
    // included, exist by now.
    m_settings->setWriteFailureNotice([this](const QString &reason) {
        m_messages.show(nullptr,
                        QStringLiteral("Preferences and the list of recent files will not be kept after this run: "
                                       "the settings file \"%1\" cannot be written.\n%2")
                            .arg(QDir::toNativeSeparators(m_settings->filePath()), reason),
                        kApplicationTitle, MessageButtons::Ok, MessageIcon::Warning);
    });
}
