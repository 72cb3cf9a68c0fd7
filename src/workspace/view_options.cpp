#include "workspace/view_options.h"

#include "platform/settings_store.h"
#include "workspace/preferences.h"

namespace {
const QString kLineNumbersKey = QStringLiteral("NumeriDiRiga");
}

ViewOptions LoadViewOptions(const SettingsStore &store)
{
    ViewOptions options;
    options.lineNumbers = readStoredBoolean(store.read(kPreferencesSection, kLineNumbersKey), false);
    return options;
}

void StoreViewOptions(SettingsStore &store, const ViewOptions &options)
{
    store.write(kPreferencesSection, kLineNumbersKey, options.lineNumbers ? QStringLiteral("1") : QStringLiteral("0"));
}
