#pragma once

#include "tags/completion_list.h"
#include "tags/completion_place.h"

#include <QObject>
#include <QPointer>
#include <QVector>

#include <functional>

class CompletionPopup;
class EditControl;
class QKeyEvent;
struct CompletionVocabulary;

// Completion in one page ("Completa tag e attributi"). Ctrl+Space opens the list for the place at
// the caret; while `opensByItself` answers true, typing opens it too: '<' and one letter, a blank
// in a start tag, '="' of an attribute with fixed values, '&' and one letter. Typing on filters
// the list, and a key that leaves the name being written closes it. Taking an entry writes it in
// place of what was typed of the name, as one undo step. Only the text around the caret is read
// (CompletionLookBehind before it, to decide the place; some KB either side for the letter case).
class TagCompletion : public QObject {
    Q_OBJECT
public:
    // Made a child of the page's edit control, with which it goes; the vocabulary outlives it.
    TagCompletion(EditControl &editor, const CompletionVocabulary &vocabulary, std::function<bool()> opensByItself);
    ~TagCompletion() override;

    // Opens the list for the place at the caret; false when nothing is offered there.
    bool open();
    bool isShown() const;
    // The list while it exists (made when first shown).
    CompletionPopup *popup() const;

private:
    struct Shown {
        CompletionPlace place;
        int nameStart = 0;  // where what the choices replace begins
        QVector<CompletionChoice> choices;
    };
    CompletionPlace placeAtCaret() const;
    Shown shownAt(const CompletionPlace &place) const;
    bool show(const Shown &shown);
    void typed();
    void followPage();
    void handOn(QKeyEvent *key);
    void take(int row);
    void close();

    EditControl &m_editor;
    const CompletionVocabulary &m_vocabulary;
    std::function<bool()> m_opensByItself;
    QPointer<CompletionPopup> m_popup;
    Shown m_shown;
};

// Completion for the page of `editor`, as TagCompletion says; what it answers for that page.
TagCompletion *attachTagCompletion(EditControl &editor, const CompletionVocabulary &vocabulary,
                                   std::function<bool()> opensByItself);
