/*
 * Opens a target as an address if it parses as one, otherwise as an existing local file.
 */
#include "platform/shell_service.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

int DesktopShellService::execute(QWidget *, const QString &target)
{
    const QUrl asAddress(target, QUrl::StrictMode);
    // A one-letter scheme does not count, so "C:/a.txt" is looked up as a file.
    const bool isAddress = asAddress.isValid() && asAddress.scheme().size() > 1;
    QUrl url;
    if (isAddress) {
        url = asAddress;
    } else {
        const QFileInfo file(target);
        if (!file.exists())
            return kFileNotFound;
        url = QUrl::fromLocalFile(file.absoluteFilePath());
    }
    return QDesktopServices::openUrl(url) ? kOk : kNoAssociation;
}
