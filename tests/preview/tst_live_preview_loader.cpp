#include "preview/live_preview_loader.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// The engine's module found but unloadable, as when the engine's libraries are not installed: the
// reason says which package to install, and the program goes on without the engine.
class TestLivePreviewLoader : public QObject {
    Q_OBJECT
private slots:
    void aModuleThatCannotLoadNamesThePackage()
    {
        QTemporaryDir folder;
        QFile module(folder.filePath(QStringLiteral("zelto_live_preview.so")));
        QVERIFY(module.open(QIODevice::WriteOnly));
        module.write("not a shared library");
        module.close();
        qputenv("ZELTO_PREVIEW_MODULE_FOLDER", folder.path().toLocal8Bit());
        const LivePreviewLoad load = loadLivePreviewEngine();
        QVERIFY(!load.engine);
        QVERIFY2(load.error.startsWith(QStringLiteral("Il motore del browser non si avvia: ")), qPrintable(load.error));
        QVERIFY2(load.error.endsWith(QStringLiteral("installare il pacchetto libqt6webenginewidgets6.")), qPrintable(load.error));
    }
};

QTEST_GUILESS_MAIN(TestLivePreviewLoader)
#include "tst_live_preview_loader.moc"
