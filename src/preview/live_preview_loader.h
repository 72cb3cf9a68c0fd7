#pragma once

#include <QString>

class LivePreviewEngine;

// The browser engine of the live preview, loaded from its module on first use.
struct LivePreviewLoad {
    LivePreviewEngine *engine = nullptr;  // nothing when the module cannot be loaded
    QString error;                        // why, in Italian
    bool withoutSandbox = false;          // the engine runs without its sandbox (as root)
};

// Loads the module once; later calls answer what the first found. As root the engine's sandbox
// cannot start, so it is turned off before the engine starts.
LivePreviewLoad loadLivePreviewEngine();
