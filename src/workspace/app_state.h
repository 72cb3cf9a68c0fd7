#pragma once

#include "workspace/preferences.h"
#include "documents/document_slots.h"

#include <QPointer>
#include <QString>
#include <QVector>

#include <array>
#include <optional>

class DocumentWindow;

// The program-wide state of one run, owned by the main window and lent to whoever needs it.
struct AppState {
    // Slot k holds the window with index k and its state; slot 0 is never used.
    QVector<QPointer<DocumentWindow>> Documents;
    QVector<DocState> DocStates;
    qint16 DocumentCount = 0;
    ::Preferences Preferences;
    qint16 CurrentQuickMenu = 0;
    std::array<QString, 9> QuickMenuCaptions;  // indexed 1 to 8
    std::optional<QString> SearchText;
    QString PendingFormCloseTag;
};
