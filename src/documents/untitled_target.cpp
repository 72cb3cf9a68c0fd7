#include "documents/untitled_target.h"

#include "documents/document_window.h"
#include "documents/preview_path.h"
#include "system/app_identity.h"
#include "system/message_service.h"

#include <QDir>
#include <QFileInfo>
#include <QVariant>

namespace {

// The file this window has written, or may write, under its untitled name.
const char *const kOwnUntitledFile = "ownUntitledFile";

} // namespace

bool MayWriteUntitledTarget(MessageService &messages, QWidget *parent, DocumentWindow &window)
{
    const QString caption = window.caption();
    if (!isUntitledCaption(caption))
        return true;
    const QFileInfo target(caption);
    const QString path = target.absoluteFilePath();
    if (window.property(kOwnUntitledFile).toString() == path)
        return true;
    if (target.exists() || target.isSymLink()) {
        const MessageAnswer answer = messages.show(
            parent, QStringLiteral("Il file ") + QDir::toNativeSeparators(path) + QStringLiteral(" esiste. Lo sovrascrivo?"),
            kApplicationTitle, MessageButtons::YesNo, MessageIcon::None);
        if (answer != MessageAnswer::Yes)
            return false;
    }
    window.setProperty(kOwnUntitledFile, path);
    return true;
}
