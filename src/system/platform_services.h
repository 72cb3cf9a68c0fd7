#pragma once

#include "system/common_dialog.h"
#include "system/message_service.h"
#include "system/settings_store.h"
#include "system/shell_service.h"

#include <memory>

// The platform services the program uses, built once by main() (or by a test) and handed down.
struct PlatformServices {
    SettingsStore &settings;
    MessageService &messages;
    DialogBackend &dialogs;
    ShellService &shell;
};

// The real services of a desktop session.
class DesktopPlatform {
public:
    DesktopPlatform();
    PlatformServices services() { return {*m_settings, m_messages, m_dialogs, m_shell}; }

private:
    std::unique_ptr<IniSettingsStore> m_settings;
    QtMessageService m_messages;
    QtDialogBackend m_dialogs;
    DesktopShellService m_shell;
};
