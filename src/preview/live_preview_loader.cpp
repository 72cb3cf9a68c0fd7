#include "preview/live_preview_loader.h"

#include "preview/live_preview_engine.h"

#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>

#include <unistd.h>

namespace {

const QString kModuleName = QStringLiteral("zelto_live_preview");

// Where the module is: installed beside the program's library folder, or in the build folder;
// ZELTO_PREVIEW_MODULE_FOLDER, when set, is the only folder looked in (a packager's own place).
QStringList moduleFolders()
{
    if (!qEnvironmentVariableIsEmpty("ZELTO_PREVIEW_MODULE_FOLDER"))
        return {qEnvironmentVariable("ZELTO_PREVIEW_MODULE_FOLDER")};
    const QString program = QCoreApplication::applicationDirPath();
    return {QDir(program).filePath(QStringLiteral("../lib/zelto")), program, QStringLiteral(ZELTO_BUILD_FOLDER)};
}

LivePreviewLoad load()
{
    LivePreviewLoad result;
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX")) {
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        result.withoutSandbox = true;
    }
    // The preview draws in software: a page needs no GPU, and a missing or refused one (a virtual
    // machine, a remote display) would leave the panel blank. The user's own flags win.
    if (!qEnvironmentVariableIsSet("QTWEBENGINE_CHROMIUM_FLAGS"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
    for (const QString &folder : moduleFolders()) {
        const QString path = QDir(folder).filePath(kModuleName + QStringLiteral(".so"));
        if (!QFile::exists(path))
            continue;
        // Owned by the loader's instance root, which lives until the program ends.
        auto *loader = new QPluginLoader(path, QCoreApplication::instance());
        if (auto *engine = qobject_cast<LivePreviewEngine *>(loader->instance())) {
            result.engine = engine;
            return result;
        }
        // Mostly the engine's own libraries missing.
        result.error = QStringLiteral("Il motore del browser non si avvia: %1\nPer l'anteprima dal vivo installare il "
                                      "pacchetto libqt6webenginewidgets6.")
                           .arg(loader->errorString());
        return result;
    }
    result.error = QStringLiteral("Il motore del browser non è installato: manca il modulo %1.").arg(kModuleName);
    return result;
}

} // namespace

LivePreviewLoad loadLivePreviewEngine()
{
    static const LivePreviewLoad once = load();
    return once;
}
