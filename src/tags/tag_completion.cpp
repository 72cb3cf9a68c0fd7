#include "tags/tag_completion.h"

#include "editor/edit_control.h"
#include "tags/completion_popup.h"
#include "tags/completion_vocabulary.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include <algorithm>
#include <utility>

namespace {

// How far either side of the caret the letter case of the page's tags is read.
constexpr int kCaseSample = 16 * 1024;

QStringList shownOf(const QVector<CompletionChoice> &choices)
{
    QStringList shown;
    shown.reserve(choices.size());
    for (const CompletionChoice &choice : choices)
        shown.append(choice.shown);
    return shown;
}

bool samePlace(const CompletionPlace &a, const CompletionPlace &b)
{
    return a.list == b.list && a.element == b.element && a.attribute == b.attribute;
}

} // namespace

TagCompletion::TagCompletion(EditControl &editor, const CompletionVocabulary &vocabulary,
                             std::function<bool()> opensByItself)
    : QObject(&editor), m_editor(editor), m_vocabulary(vocabulary), m_opensByItself(std::move(opensByItself))
{
    connect(&editor, &EditControl::completionKeyPressed, this, [this] { open(); });
    // Once the key that typed has been handled whole: the list is not shown from inside it.
    connect(&editor, &EditControl::textTyped, this, &TagCompletion::typed, Qt::QueuedConnection);
}

// The list is a window of its own, a child of the page: it goes first, told nothing.
TagCompletion::~TagCompletion()
{
    if (m_popup) {
        m_popup->disconnect(this);
        delete m_popup;
    }
}

bool TagCompletion::isShown() const { return m_popup && m_popup->isVisible(); }
CompletionPopup *TagCompletion::popup() const { return m_popup.data(); }

CompletionPlace TagCompletion::placeAtCaret() const
{
    if (m_editor.selLength() > 0)
        return {};
    const int caret = m_editor.selStart();
    return completionPlaceAt(m_editor.textBetween(std::max(0, caret - CompletionLookBehind), caret));
}

TagCompletion::Shown TagCompletion::shownAt(const CompletionPlace &place) const
{
    Shown shown;
    shown.place = place;
    if (shown.place.list == CompletionList::None)
        return shown;
    const int caret = m_editor.selStart();
    shown.nameStart = caret - int(shown.place.prefix.size());
    // The name being written is left out of the count.
    TagCase tagCase = countTagCase(m_editor.textBetween(std::max(0, shown.nameStart - kCaseSample), shown.nameStart));
    tagCase += countTagCase(m_editor.textBetween(caret, std::min(m_editor.textLength(), caret + kCaseSample)));
    shown.choices = completionChoices(shown.place, m_vocabulary, tagCase.prefersLower());
    return shown;
}

bool TagCompletion::open() { return show(shownAt(placeAtCaret())); }

bool TagCompletion::show(const Shown &shown)
{
    if (shown.choices.isEmpty())
        return false;
    m_shown = shown;
    if (!m_popup) {
        m_popup = new CompletionPopup(&m_editor);
        connect(m_popup, &CompletionPopup::taken, this, &TagCompletion::take);
        connect(m_popup, &CompletionPopup::pageKey, this, &TagCompletion::handOn);
        connect(m_popup, &CompletionPopup::closed, this, [this] { m_editor.setFocus(); });
    }
    m_popup->showEntries(shownOf(m_shown.choices), m_editor.caretPopupPoint());
    return true;
}

void TagCompletion::typed()
{
    if (isShown() || !m_opensByItself || !m_opensByItself())
        return;
    const int caret = m_editor.selStart();
    if (m_editor.selLength() > 0 || !mayJustOpenCompletion(m_editor.textBetween(std::max(0, caret - 2), caret)))
        return;
    if (const CompletionPlace place = placeAtCaret(); place.justOpened)
        show(shownAt(place));
}

// The key goes to the page as if the list were not there. After a key that types or deletes
// the list follows what is written; any other key (a caret move, a command) closes it first.
void TagCompletion::handOn(QKeyEvent *key)
{
    const bool commandModifiers = key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const bool edits = !commandModifiers
        && (key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete
            || (!key->text().isEmpty() && key->text().at(0).isPrint()));
    if (!edits)
        close();
    QWidget *page = m_editor.focusProxy() ? m_editor.focusProxy() : &m_editor;
    QCoreApplication::sendEvent(page, key);
    if (edits && isShown())
        followPage();
}

void TagCompletion::followPage()
{
    const Shown shown = shownAt(placeAtCaret());
    if (!samePlace(shown.place, m_shown.place) || shown.nameStart != m_shown.nameStart || shown.choices.isEmpty()) {
        close();
        return;
    }
    m_shown = shown;
    m_popup->setEntries(shownOf(m_shown.choices));
}

void TagCompletion::take(int row)
{
    if (row < 0 || row >= m_shown.choices.size())
        return;
    const CompletionChoice choice = m_shown.choices.at(row);
    const int caret = m_editor.selStart();
    close();
    m_editor.setSelection(m_shown.nameStart, caret - m_shown.nameStart);
    m_editor.replaceSelection(choice.written);
    if (choice.caretBack > 0)
        m_editor.setSelection(m_editor.selStart() - choice.caretBack, 0);
    // NAME="" of an attribute with fixed values goes on to its values, as typing '="' would.
    if (m_opensByItself && m_opensByItself()) {
        if (const CompletionPlace next = placeAtCaret(); next.justOpened && next.list == CompletionList::Values)
            show(shownAt(next));
    }
}

void TagCompletion::close()
{
    if (isShown())
        m_popup->hide();
}

TagCompletion *attachTagCompletion(EditControl &editor, const CompletionVocabulary &vocabulary,
                                   std::function<bool()> opensByItself)
{
    return new TagCompletion(editor, vocabulary, std::move(opensByItself));
}
