#pragma once

class SettingsStore;

// Options of this program's own in the Options menu, kept in the "Preferenze" section beside the
// five preferences under keys of their own; each is off until the user turns it on.
struct ViewOptions {
    bool lineNumbers = false;  // "Numeri di riga"
    bool liveTagColours = false;  // "Colora i tag mentre scrivi"
    bool syntaxColours = false;  // "Evidenzia la sintassi"
};

ViewOptions LoadViewOptions(const SettingsStore &store);
void StoreViewOptions(SettingsStore &store, const ViewOptions &options);
