/*
 * Hands a target to the shell and turns three of its result codes into a message box over the
 * given window.
 */
#include "documents/open_with_association.h"

#include "system/app_identity.h"
#include "system/message_service.h"
#include "system/shell_service.h"

void OpenWithAssociation(ShellService &shell, MessageService &messages, QWidget *window, const QString &target)
{
    // Any result other than the three tested below shows nothing, and none is passed back, so a
    // caller cannot tell from here whether the program started.
    const int result = shell.execute(window, target);
    if (result == ShellService::kNoAssociation)
        messages.show(window, QStringLiteral("Errore: non trovata nessuna associazione valida"), kApplicationTitle,
                      MessageButtons::Ok, MessageIcon::None);
    else if (result == ShellService::kFileNotFound)
        messages.show(window, QStringLiteral("Errore: non trovato il file da aprire"), kApplicationTitle,
                      MessageButtons::Ok, MessageIcon::None);
    else if (result == ShellService::kNotStarted)
        messages.show(window, QStringLiteral("Errore: non è stato possibile avviare il browser"), kApplicationTitle,
                      MessageButtons::Ok, MessageIcon::None);
}
