#pragma once

#include <QString>

class SettingsStore;

// The languages the spelling knows.
enum class SpellingLanguage { Italian, English };

// Options of this program's own in the Options menu, kept in the "Preferenze" section beside the
// five preferences under keys of their own; each is off until the user turns it on, except the
// matching tag, which changes no text.
struct ViewOptions {
    bool lineNumbers = false;  // "Numeri di riga"
    bool matchingTag = true;  // "Evidenzia il tag corrispondente"
    bool liveTagColours = false;  // "Colora i tag mentre scrivi"
    bool closeTags = false;  // "Chiudi i tag"
    bool autoIndent = false;  // "Rientro automatico"
    bool tagCompletion = false;  // "Completa tag e attributi": the list opens by itself
    bool syntaxColours = false;  // "Evidenzia la sintassi"
    bool spelling = false;  // "Controllo ortografico"
    SpellingLanguage spellingLanguage = SpellingLanguage::Italian;  // "Lingua del controllo"
    bool livePreview = false;  // "Anteprima dal vivo": the panel is open
    bool livePreviewFollows = true;  // the panel's "Segui il cursore"
    // "Trova nei file": which files, and whether case counts.
    QString siteFindPatterns = QStringLiteral("*.htm *.html *.shtml *.css *.js");
    bool siteFindMatchCase = false;
    bool showSite = false;  // "Mostra il sito"
    bool pagesAsTabs = false;  // "Pagine a schede"
    bool reopenPages = false;  // "Riapri le pagine all'avvio"
    // The folder "Apri sito..." chose, in force over the active page's; empty: the site follows
    // the active page.
    QString chosenSite;
};

ViewOptions loadViewOptions(const SettingsStore &store);
// The options added last are written only once the user has turned them on, so a settings file
// of a user who never did stays as it was.
void storeViewOptions(SettingsStore &store, const ViewOptions &options);
