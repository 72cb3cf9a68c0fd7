#pragma once

class EditControl;
struct Preferences;

// Gives a page the colours of the preferences: typing and background colour, and the tag colour
// made ahead, so colouring the tags later costs no new layout of the page.
void applyPageColours(EditControl &editor, const Preferences &preferences);
