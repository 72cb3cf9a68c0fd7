/*
 * Carries the view options between ViewOptions and text values in the section that also holds the
 * preferences. Loading asks the store for each key and gives a missing or unusable value its
 * default. Storing writes each option back under the same key, but pagesAsTabs and reopenPages
 * pass through storeOnceTurnedOn, which may write nothing. A new option needs a key, a line in
 * both functions and a fallback equal to its initialiser in the struct, or a first run would
 * differ from a default ViewOptions.
 */
#include "workspace/view_options.h"

#include "system/settings_store.h"
#include "workspace/preferences.h"

namespace {
// These names are the stored format: after a rename, the value saved under the old key is no
// longer found and the option reads as its default.
const QString kLineNumbersKey = QStringLiteral("NumeriDiRiga");
const QString kMatchingTagKey = QStringLiteral("EvidenziaCoppia");
const QString kLiveTagColoursKey = QStringLiteral("ColoraTagMentreScrivi");
const QString kCloseTagsKey = QStringLiteral("ChiudiTag");
const QString kAutoIndentKey = QStringLiteral("RientroAutomatico");
const QString kTagCompletionKey = QStringLiteral("CompletaTag");
const QString kSyntaxColoursKey = QStringLiteral("EvidenziaSintassi");
const QString kSpellingKey = QStringLiteral("ControlloOrtografico");
// "it" or "en"; anything else reads as Italian.
const QString kSpellingLanguageKey = QStringLiteral("LinguaOrtografia");
const QString kLivePreviewKey = QStringLiteral("AnteprimaDalVivo");
const QString kLivePreviewFollowsKey = QStringLiteral("AnteprimaSegue");
const QString kSiteFindPatternsKey = QStringLiteral("TrovaNeiFileTipi");
const QString kSiteFindMatchCaseKey = QStringLiteral("TrovaNeiFileMaiuscole");
const QString kShowSiteKey = QStringLiteral("MostraSito");
const QString kPagesAsTabsKey = QStringLiteral("PagineASchede");
const QString kReopenPagesKey = QStringLiteral("RiapriPagine");
const QString kChosenSiteKey = QStringLiteral("UltimoSito");
QString storedBoolean(bool value) { return value ? QStringLiteral("1") : QStringLiteral("0"); }

// Writes true at once, but false only over a key that already holds text. With no key, false
// leaves the store alone; after true has stored "1", false stores "0", since skipping it then
// would bring the option back on at the next load.
void storeOnceTurnedOn(SettingsStore &store, const QString &key, bool value)
{
    if (value || !store.read(kPreferencesSection, key).isEmpty())
        store.write(kPreferencesSection, key, storedBoolean(value));
}
}

ViewOptions loadViewOptions(const SettingsStore &store)
{
    ViewOptions options;
    options.lineNumbers = readStoredBoolean(store.read(kPreferencesSection, kLineNumbersKey), false);
    // Falls back to true, so a missing key leaves the matching tag on; livePreviewFollows below
    // does the same.
    options.matchingTag = readStoredBoolean(store.read(kPreferencesSection, kMatchingTagKey), true);
    options.liveTagColours = readStoredBoolean(store.read(kPreferencesSection, kLiveTagColoursKey), false);
    options.closeTags = readStoredBoolean(store.read(kPreferencesSection, kCloseTagsKey), false);
    options.autoIndent = readStoredBoolean(store.read(kPreferencesSection, kAutoIndentKey), false);
    options.tagCompletion = readStoredBoolean(store.read(kPreferencesSection, kTagCompletionKey), false);
    options.syntaxColours = readStoredBoolean(store.read(kPreferencesSection, kSyntaxColoursKey), false);
    options.spelling = readStoredBoolean(store.read(kPreferencesSection, kSpellingKey), false);
    // The comparison is exact and case-sensitive: "EN" reads as Italian.
    options.spellingLanguage = store.read(kPreferencesSection, kSpellingLanguageKey) == QLatin1String("en")
        ? SpellingLanguage::English : SpellingLanguage::Italian;
    options.livePreview = readStoredBoolean(store.read(kPreferencesSection, kLivePreviewKey), false);
    options.livePreviewFollows = readStoredBoolean(store.read(kPreferencesSection, kLivePreviewFollowsKey), true);
    const QString patterns = store.read(kPreferencesSection, kSiteFindPatternsKey);
    // Blank text keeps the struct's default patterns. The trimming serves only this test; other
    // text is taken with its spaces.
    if (!patterns.trimmed().isEmpty())
        options.siteFindPatterns = patterns;
    options.siteFindMatchCase = readStoredBoolean(store.read(kPreferencesSection, kSiteFindMatchCaseKey), false);
    options.showSite = readStoredBoolean(store.read(kPreferencesSection, kShowSiteKey), false);
    options.pagesAsTabs = readStoredBoolean(store.read(kPreferencesSection, kPagesAsTabsKey), false);
    options.reopenPages = readStoredBoolean(store.read(kPreferencesSection, kReopenPagesKey), false);
    // Needs no fallback, since an empty text already means that the site follows the active page.
    options.chosenSite = store.read(kPreferencesSection, kChosenSiteKey);
    return options;
}

void storeViewOptions(SettingsStore &store, const ViewOptions &options)
{
    store.write(kPreferencesSection, kLineNumbersKey, storedBoolean(options.lineNumbers));
    store.write(kPreferencesSection, kMatchingTagKey, storedBoolean(options.matchingTag));
    store.write(kPreferencesSection, kLiveTagColoursKey, storedBoolean(options.liveTagColours));
    store.write(kPreferencesSection, kCloseTagsKey, storedBoolean(options.closeTags));
    store.write(kPreferencesSection, kAutoIndentKey, storedBoolean(options.autoIndent));
    store.write(kPreferencesSection, kTagCompletionKey, storedBoolean(options.tagCompletion));
    store.write(kPreferencesSection, kSyntaxColoursKey, storedBoolean(options.syntaxColours));
    store.write(kPreferencesSection, kSpellingKey, storedBoolean(options.spelling));
    store.write(kPreferencesSection, kSpellingLanguageKey,
                options.spellingLanguage == SpellingLanguage::English ? QStringLiteral("en") : QStringLiteral("it"));
    store.write(kPreferencesSection, kLivePreviewKey, storedBoolean(options.livePreview));
    store.write(kPreferencesSection, kLivePreviewFollowsKey, storedBoolean(options.livePreviewFollows));
    // Stored as it stands; blank patterns come back as the default list at the next load.
    store.write(kPreferencesSection, kSiteFindPatternsKey, options.siteFindPatterns);
    store.write(kPreferencesSection, kSiteFindMatchCaseKey, storedBoolean(options.siteFindMatchCase));
    store.write(kPreferencesSection, kShowSiteKey, storedBoolean(options.showSite));
    storeOnceTurnedOn(store, kPagesAsTabsKey, options.pagesAsTabs);
    storeOnceTurnedOn(store, kReopenPagesKey, options.reopenPages);
    // Written even when empty, so that giving up a chosen folder replaces the one stored before.
    store.write(kPreferencesSection, kChosenSiteKey, options.chosenSite);
}
