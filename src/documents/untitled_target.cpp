/*
 * Decides whether an untitled page may be written under its caption in the current folder, asking
 * first when something there would be overwritten.
 */
#include "documents/untitled_target.h"

#include "documents/document_window.h"
#include "documents/page.h"
#include "documents/preview_path.h"
#include "system/app_identity.h"
#include "system/message_service.h"

#include <QDir>
#include <QFileInfo>

bool mayWriteUntitledTarget(MessageService &messages, QWidget *parent, DocumentWindow &window)
{
    Page &page = window.page();
    const QString caption = page.path();
    if (!isUntitledCaption(caption))
        return true;
    const QFileInfo target(caption);
    const QString path = target.absoluteFilePath();
    // The path is absolute, so the same caption after a change of current folder is a new target
    // and is checked again.
    if (page.untitledTarget() == path)
        return true;
    // exists() follows links and is false for a dangling one, hence the second test.
    if (target.exists() || target.isSymLink()) {
        const MessageAnswer answer = messages.show(
            parent, QStringLiteral("Il file ") + QDir::toNativeSeparators(path) + QStringLiteral(" esiste. Lo sovrascrivo?"),
            kApplicationTitle, MessageButtons::YesNo, MessageIcon::None);
        if (answer != MessageAnswer::Yes)
            return false;
    }
    page.setUntitledTarget(path);
    return true;
}
