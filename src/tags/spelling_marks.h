#pragma once

#include "tags/spelling_words.h"

#include <optional>

class EditControl;
class SpellingSession;

// "Controllo ortografico" in a page: its misspelled words squiggled, in the stretches the page
// shows and a screen's worth around them, spelled again as they come into view or change, once
// the page is idle. The session outlives the marks.
void startSpellingMarks(EditControl &editor, SpellingSession &session);
// Takes the squiggles away.
void stopSpellingMarks(EditControl &editor);
bool hasSpellingMarks(const EditControl &editor);
// Spells what is shown again, after the words the session knows changed.
void respellShownStretches(EditControl &editor);

// The misspelled word at a position of the page's bytes, with its place in them, or nothing.
std::optional<SpellingWord> misspelledWordAt(EditControl &editor, qsizetype pos);
