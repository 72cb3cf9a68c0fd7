#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// Which list completion offers at the caret.
enum class CompletionList { None, Elements, Attributes, Values, References };

struct CompletionPlace {
    CompletionList list = CompletionList::None;
    QString element;       // the tag being written, upper case (Attributes, Values)
    QString attribute;     // the attribute whose value is being written, upper case (Values)
    QStringList written;   // the attributes the tag has already, upper case (Attributes)
    // What is written of the name before the caret: a choice takes its place.
    QString prefix;
    // Whether what was typed last is what opens the list by itself: '<' and one letter of a
    // start tag, a blank inside a start tag, '="' (or "='") of an attribute, '&' and one letter.
    bool justOpened = false;
};

// How much text before the caret decides the place: a tag begun earlier than this is not seen.
inline constexpr int CompletionLookBehind = 4096;

// The place at the end of `before`, the text before the caret (at most CompletionLookBehind
// characters of it are read). Nothing is offered inside a comment, or in the content of SCRIPT
// or STYLE, that begins within that text.
CompletionPlace completionPlaceAt(QStringView before);

// Whether the last two characters before the caret can be what opens the list by itself (see
// CompletionPlace::justOpened): when not, the place need not be read at all.
bool mayJustOpenCompletion(QStringView lastTwo);

// How many tag names of `text` are written in upper case and how many in lower case (names of
// mixed case count for neither).
struct TagCase {
    int upper = 0;
    int lower = 0;
    TagCase &operator+=(const TagCase &other)
    {
        upper += other.upper;
        lower += other.lower;
        return *this;
    }
    // Names are offered in lower case only where the page writes most of its tags so; upper
    // case, as the wizards write, otherwise.
    bool prefersLower() const { return lower > upper; }
};
TagCase countTagCase(QStringView text);
