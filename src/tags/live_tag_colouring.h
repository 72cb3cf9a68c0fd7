#pragma once

#include <QtGlobal>

class EditControl;

// "Colora i tag mentre scrivi": from now on every change of the page (typed, pasted, inserted,
// undone, loaded) is coloured as the tag colouring would paint it at that moment, tags in
// `colTags` and the rest in `colText`: what changed, and what a "<" or ">" that came or went
// affects, nothing more. The page is coloured so once now. Starting again takes new colours.
void startLiveTagColours(EditControl &editor, quint32 colTags, quint32 colText);
// Changes are left as they are typed again; the colours already given stay.
void stopLiveTagColours(EditControl &editor);
bool hasLiveTagColours(const EditControl &editor);
