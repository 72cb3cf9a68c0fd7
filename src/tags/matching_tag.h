#pragma once

class EditControl;

// "Evidenzia il tag corrispondente": while it is on for a page, the tag that holds the caret and
// its partner are marked with a box, a tag without a partner with a dotted box, and the page
// tells assistive technology in its description what the marks show. The marks follow the caret
// and the edits, once the page is idle again.
void startMatchingTagMarks(EditControl &editor);
// Takes the marks away.
void stopMatchingTagMarks(EditControl &editor);
bool hasMatchingTagMarks(const EditControl &editor);

// "Vai al tag corrispondente": the caret into the partner of the tag that holds it (just after
// its "<"), whether the marks are on or not. False, with nothing moved, when the caret is in no
// tag or its tag has no partner.
bool goToMatchingTag(EditControl &editor);
// "Seleziona l'elemento": selects the element of the tag that holds the caret with both its tags,
// or else the innermost such element around the selection, larger than it: pressed again, the
// element around that one. False, with nothing selected, when there is none.
bool selectElement(EditControl &editor);
