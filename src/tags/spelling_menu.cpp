/*
 * Offers what can be done about the misspelled word at a position. The word is looked up through
 * the page's marks, its suggestions come from the session, and the actions run later on their own
 * copies of the word and its place. A suggestion edits the page, while the other two actions
 * change what the session knows and then tell the caller.
 */
#include "tags/spelling_menu.h"

#include "editor/edit_control.h"
#include "tags/spelling_marks.h"
#include "tags/spelling_session.h"

#include <QMenu>

bool appendSpellingMenu(QMenu &popup, EditControl &editor, qsizetype pos, SpellingSession &session,
                        const std::function<void()> &knownWordsChanged,
                        const std::function<void(const QString &)> &notice)
{
    const std::optional<SpellingWord> word = misspelledWordAt(editor, pos);
    if (!word)
        return false;
    popup.addSeparator();
    QMenu *spelling = popup.addMenu(QStringLiteral("Ortografia"));
    spelling->setObjectName(QStringLiteral("mnuOrtografia"));
    spelling->menuAction()->setObjectName(QStringLiteral("mnuOrtografia"));
    const QStringList suggestions = session.suggestions(word->shown);
    // Plain copies, because `word` is gone when an action runs; the offsets hold as long as the
    // page is not edited while the menu is open.
    const qsizetype start = word->start;
    const qsizetype end = word->end;
    EditControl *page = &editor;
    for (int i = 0; i < suggestions.size(); ++i) {
        QAction *suggestion = spelling->addAction(suggestions.at(i));
        suggestion->setObjectName(QStringLiteral("suggerimento%1").arg(i + 1));
        const QString text = suggestions.at(i);
        // With the page as context the connection goes when the page does, so `page` is not used
        // after it.
        QObject::connect(suggestion, &QAction::triggered, page, [page, start, end, text] {
            page->selectHeld(start, end);
            page->replaceSelection(text);
        });
    }
    if (suggestions.isEmpty())
        spelling->addAction(QStringLiteral("(nessun suggerimento)"))->setEnabled(false);
    spelling->addSeparator();
    const QString shown = word->shown;
    QAction *add = spelling->addAction(QStringLiteral("Aggiungi al dizionario"));
    add->setObjectName(QStringLiteral("aggiungiParola"));
    QObject::connect(add, &QAction::triggered, page, [&session, shown, knownWordsChanged, notice] {
        const FileResult written = session.addToDictionary(shown);
        if (!written.ok)
            notice(QStringLiteral("Elenco delle parole non salvato: ") + written.reason);
        // Called after a failed write too: the session takes the word as known either way, so the
        // squiggles have to follow.
        knownWordsChanged();
    });
    QAction *ignore = spelling->addAction(QStringLiteral("Ignora"));
    ignore->setObjectName(QStringLiteral("ignoraParola"));
    QObject::connect(ignore, &QAction::triggered, page, [&session, shown, knownWordsChanged] {
        session.ignore(shown);
        knownWordsChanged();
    });
    return true;
}
