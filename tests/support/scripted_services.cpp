#include "scripted_services.h"

#include <QFileInfo>

bool ScriptedDialogs::answer(Kind kind, CommonDialogSettings &settings)
{
    m_calls.append({kind, settings});
    const ScriptedDialogAnswer given = m_answers.isEmpty() ? ScriptedDialogAnswer{} : m_answers.dequeue();
    if (!given.ok)
        return false;
    if (kind == Kind::Color) {
        settings.color = given.color;
    } else {
        settings.fileName = given.fileName;
        settings.fileTitle = QFileInfo(given.fileName).fileName();
    }
    return true;
}

bool ScriptedDialogs::showOpen(QWidget *, CommonDialogSettings &settings) { return answer(Kind::Open, settings); }
bool ScriptedDialogs::showSave(QWidget *, CommonDialogSettings &settings) { return answer(Kind::Save, settings); }
bool ScriptedDialogs::showColor(QWidget *, CommonDialogSettings &settings) { return answer(Kind::Color, settings); }

MessageAnswer ScriptedMessages::show(QWidget *, const QString &text, const QString &title, MessageButtons buttons,
                                     MessageIcon icon)
{
    m_calls.append({text, title, buttons, icon});
    if (!m_answers.isEmpty())
        return m_answers.dequeue();
    return buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
}

int ScriptedShell::execute(QWidget *, const QString &target)
{
    m_targets.append(target);
    return m_results.isEmpty() ? kOk : m_results.dequeue();
}
