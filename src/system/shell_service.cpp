#include "system/shell_service.h"

#include "system/app_identity.h"
#include "system/web_browser.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace {

// The name a user install gave this program's desktop entry before it took kDesktopId.
const QString kEarlierDesktopId = QStringLiteral("zelto.desktop");

bool startsThisProgram(const QString &program)
{
    const QString found = program.contains(QLatin1Char('/')) ? program : QStandardPaths::findExecutable(program);
    return !found.isEmpty()
        && QFileInfo(found).canonicalFilePath() == QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath();
}

} // namespace

int DesktopShellService::execute(QWidget *, const QString &target)
{
    const QUrl asAddress(target, QUrl::StrictMode);
    const bool isAddress = asAddress.isValid() && asAddress.scheme().size() > 1;
    QString path = target;
    QString url = target;
    if (!isAddress) {
        const QFileInfo file(target);
        if (!file.exists())
            return kFileNotFound;
        path = file.absoluteFilePath();
        url = QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
    }
    // This program's own entry declares text/html: it must never be taken for a browser.
    const std::optional<DesktopEntry> browser = webBrowser(XdgFolders::fromEnvironment(), {kDesktopId, kEarlierDesktopId});
    if (!browser)
        return kNoAssociation;
    const std::optional<QStringList> command = commandOpening(*browser, path, url);
    if (!command || startsThisProgram(command->first()))
        return kNoAssociation;
    // Started straight, never through a shell: the target is one argument whatever it holds.
    return QProcess::startDetached(command->first(), command->mid(1)) ? kOk : kNotStarted;
}
