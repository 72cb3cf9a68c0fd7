#include "scripted_services.h"

#include <QFileInfo>

bool ScriptedDialogs::answer(Kind kind, CommonDialogSettings &settings)
{
    m_calls.append({kind, settings});
    if (m_answers.isEmpty())
        return false;
    const Answer a = m_answers.dequeue();
    if (!a.ok)
        return false;
    if (kind == Kind::Color) {
        settings.color = a.color;
    } else {
        settings.fileName = a.fileName;
        settings.fileTitle = QFileInfo(a.fileName).fileName();
    }
    return true;
}

MessageAnswer ScriptedMessages::show(QWidget *, const QString &text, const QString &title,
                                     MessageButtons buttons, MessageIcon icon)
{
    m_calls.append({text, title, buttons, icon});
    if (!m_answers.isEmpty())
        return m_answers.dequeue();
    return buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
}
