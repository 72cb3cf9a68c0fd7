#include "scripted_services.h"

#include <QFileInfo>
#include <QTest>

bool ScriptedDialogs::answer(Kind kind, CommonDialogSettings &settings)
{
    m_calls.append({kind, settings});
    if (m_answers.isEmpty()) {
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

MessageAnswer ScriptedMessages::show(QWidget *, const QString &text, const QString &title, MessageButtons buttons,
                                     MessageIcon icon)
{
    m_calls.append({text, title, buttons, icon});
    if (m_answers.isEmpty()) {
        QTest::qFail("a message box was shown with no answer queued", __FILE__, __LINE__);
        return MessageAnswer::Ok;
    }
    return m_answers.dequeue();
}

int ScriptedShell::execute(QWidget *, const QString &target)
{
    m_targets.append(target);
    if (m_results.isEmpty()) {
        QTest::qFail("the shell was asked with no result queued", __FILE__, __LINE__);
        return kOk;
    }
    return m_results.dequeue();
}
