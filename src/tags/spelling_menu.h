#pragma once

#include <functional>

class EditControl;
class QMenu;
class QString;
class SpellingSession;

// Adds to `popup`, when a misspelled word stands at `pos` (a position of the page's bytes), a
// separator and the submenu "Ortografia": up to eight suggestions, each replacing the word as one
// undo step, "Aggiungi al dizionario" and "Ignora". `knownWordsChanged` is called after either
// of the last two, `notice` with the reason when the word list could not be written. False, with
// the pop-up left alone, when no misspelled word is there.
bool appendSpellingMenu(QMenu &popup, EditControl &editor, qsizetype pos, SpellingSession &session,
                        const std::function<void()> &knownWordsChanged,
                        const std::function<void(const QString &)> &notice);
