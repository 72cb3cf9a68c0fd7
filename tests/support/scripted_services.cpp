/*
 * Plays back queued answers in place of real dialogs, message boxes and shell launches. The four
 * dialog kinds all go through answer() and draw on one queue, so a test has to queue answers in
 * the order the dialogs will appear, whatever their kind.
 */
#include "scripted_services.h"

#include <QFileInfo>
#include <QTest>

bool ScriptedDialogs::answer(Kind kind, CommonDialogSettings &settings)
{
    m_calls.append({kind, settings});
    if (m_answers.isEmpty()) {
        // qFail marks the test as failed but does not leave this function, so the code under test
        // still needs a result: it gets the one a cancelled dialog gives.
        QTest::qFail("a common dialog was shown with no answer queued", __FILE__, __LINE__);
        return false;
    }
    const Answer next = m_answers.dequeue();
    if (!next.ok)
        return false;
    if (kind == Kind::Color) {
        settings.color = next.color;
    } else {
        settings.fileName = next.fileName;
        settings.fileTitle = QFileInfo(next.fileName).fileName();
    }
    return true;
}

bool ScriptedDialogs::showOpen(QWidget *, CommonDialogSettings &settings) { return answer(Kind::Open, settings); }
bool ScriptedDialogs::showSave(QWidget *, CommonDialogSettings &settings) { return answer(Kind::Save, settings); }
bool ScriptedDialogs::showColor(QWidget *, CommonDialogSettings &settings) { return answer(Kind::Color, settings); }
bool ScriptedDialogs::showFolder(QWidget *, CommonDialogSettings &settings) { return answer(Kind::Folder, settings); }

MessageAnswer ScriptedMessages::show(QWidget *, const QString &text, const QString &title, MessageButtons buttons,
                                     MessageIcon icon)
{
    m_calls.append({text, title, buttons, icon});
    // A box with only OK offers no choice: it needs no queued answer.
    if (buttons == MessageButtons::Ok) {
        // An Ok queued for this box is used up, so it cannot reach a later Yes/No box; a Yes or No
        // at the head stays.
        if (!m_answers.isEmpty() && m_answers.head() == MessageAnswer::Ok)
            m_answers.dequeue();
        return MessageAnswer::Ok;
    }
    if (m_answers.isEmpty()) {
        QTest::qFail("a Yes/No message box was shown with no answer queued", __FILE__, __LINE__);
        return MessageAnswer::No;
    }
    return m_answers.dequeue();
}

int ScriptedShell::execute(QWidget *, const QString &target)
{
    m_targets.append(target);
    return m_results.isEmpty() ? kOk : m_results.dequeue();
}
