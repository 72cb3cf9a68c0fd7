#include "workspace/view_options.h"

#include "system/settings_store.h"
#include "workspace/preferences.h"

namespace {
const QString kLineNumbersKey = QStringLiteral("NumeriDiRiga");
const QString kLiveTagColoursKey = QStringLiteral("ColoraTagMentreScrivi");
const QString kSyntaxColoursKey = QStringLiteral("EvidenziaSintassi");
QString storedBoolean(bool value) { return value ? QStringLiteral("1") : QStringLiteral("0"); }
}

ViewOptions LoadViewOptions(const SettingsStore &store)
{
    ViewOptions options;
    options.lineNumbers = readStoredBoolean(store.read(kPreferencesSection, kLineNumbersKey), false);
    options.liveTagColours = readStoredBoolean(store.read(kPreferencesSection, kLiveTagColoursKey), false);
    options.syntaxColours = readStoredBoolean(store.read(kPreferencesSection, kSyntaxColoursKey), false);
    return options;
}

void StoreViewOptions(SettingsStore &store, const ViewOptions &options)
{
    store.write(kPreferencesSection, kLineNumbersKey, storedBoolean(options.lineNumbers));
    store.write(kPreferencesSection, kLiveTagColoursKey, storedBoolean(options.liveTagColours));
    store.write(kPreferencesSection, kSyntaxColoursKey, storedBoolean(options.syntaxColours));
}
