#pragma once

#include "tags/completion_place.h"

#include <QString>
#include <QVector>

struct CompletionVocabulary;

// One entry of the completion list.
struct CompletionChoice {
    QString shown;    // what the list shows (a reference with its character)
    QString written;  // what takes the place of the prefix
    // How far before the end of what is written the caret stands: 1 between the quotes of NAME="".
    int caretBack = 0;
};

// What the list offers at `place`: the names starting with the prefix (letter case aside), in
// the page's letter case (`lower` when most of its tags are written so). An element is written
// as its name only, an attribute as NAME="" with the caret between the quotes, a value as
// itself, a reference as its name and ';' after the '&'. Attributes the tag has already are not
// offered again.
QVector<CompletionChoice> completionChoices(const CompletionPlace &place, const CompletionVocabulary &vocabulary,
                                            bool lower);
