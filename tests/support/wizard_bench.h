#pragma once

#include "documents/document_windows.h"
#include "system/common_dialog.h"
#include "system/platform_services.h"
#include "system/settings_store.h"
#include "scripted_services.h"
#include "workspace/app_state.h"
#include "workspace/workspace.h"

#include <QMdiArea>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>

// The workspace a wizard sees, for trying a wizard on its own: scripted dialogs, messages and
// shell, settings in a temporary folder, a document area with no page open, and a help line that
// records every text written to it.
struct WizardBench {
    QTemporaryDir dir;
    IniSettingsStore settings{dir.filePath(QStringLiteral("settings.ini"))};
    ScriptedMessages messages;
    ScriptedDialogs dialogs;
    ScriptedShell shell;
    PlatformServices services{settings, messages, dialogs, shell};
    QWidget frame;
    QMdiArea area{&frame};
    AppState state;
    CommonDialog cmdImg{dialogs, nullptr};
    DocumentWindows documents{state, area};
    QStringList helpTexts;
    Workspace workspace{frame, services, cmdImg, documents, state,
                        [this](const QString &text) { helpTexts.append(text); }};

    // The text the help line shows now; "<never written>" before the first.
    QString help() const { return helpTexts.isEmpty() ? QStringLiteral("<never written>") : helpTexts.constLast(); }
};
