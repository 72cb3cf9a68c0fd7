#pragma once

#include "platform/common_dialog.h"
#include "platform/message_service.h"
#include "platform/settings_store.h"
#include "platform/shell_service.h"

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
