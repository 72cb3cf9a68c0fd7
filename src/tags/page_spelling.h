#pragma once

#include "tags/spelling_session.h"

#include <QObject>

class EditControl;
class QMenu;
class Workspace;

// "Controllo ortografico" in every page the workspace's windows make, in the language of
// "Lingua del controllo", with the user's word list in the program's data folder.
class PageSpelling : public QObject {
    Q_OBJECT
public:
    PageSpelling(Workspace &workspace, QObject *parent, QString personalWordsPath = personalWordsFile(),
                 QString dictionaryFolder = kDictionaryFolder);

    // Follows the option and the language in every open page. With the option on and the
    // language's dictionary missing, the status bar says so and the option is turned off.
    void followOptions();
    // The submenu "Ortografia" after the quick-tag pop-up, when a misspelled word is at `pos`;
    // false when none is.
    bool appendMenu(QMenu &popup, EditControl &editor, qsizetype pos);

private:
    void follow(EditControl &editor);
    void respellEveryPage();

    Workspace &m_workspace;
    SpellingSession m_session;
    // The language whose dictionary the session holds, while it holds one.
    std::optional<SpellingLanguage> m_inUse;
};
