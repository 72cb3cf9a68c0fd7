#include "platform/platform_services.h"

#include "platform/app_identity.h"

DesktopPlatform::DesktopPlatform() : m_settings(IniSettingsStore::forUser(kSettingsApplication)) {}
