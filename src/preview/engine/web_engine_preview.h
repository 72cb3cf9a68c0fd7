#pragma once

#include "preview/live_preview_engine.h"

#include <QObject>

// The module's entry: the browser views of Qt WebEngine.
class WebEnginePreview final : public QObject, public LivePreviewEngine {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ZeltoLivePreviewEngine_iid)
    Q_INTERFACES(LivePreviewEngine)
public:
    std::unique_ptr<LivePreviewView> createView(QWidget *parent, QString &error) override;

private:
    static void shareGlContext();
};
