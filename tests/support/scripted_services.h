#pragma once

#include "platform/common_dialog.h"
#include "platform/message_service.h"
#include "platform/shell_service.h"

#include <QList>
#include <QQueue>
#include <QString>

// Test doubles of the platform services: answers are queued in advance, calls are recorded.
// A call with no queued answer gets Cancel / No / 0.

class ScriptedDialogs final : public DialogBackend {
public:
    struct Answer {
        bool ok = false;
        QString fileName;
        quint32 color = 0;
    };
    enum class Kind { Open, Save, Color };
    struct Call {
        Kind kind;
        CommonDialogSettings settings;  // as the dialog was set up when shown
    };

    void queue(Answer answer) { m_answers.enqueue(answer); }
    const QList<Call> &calls() const { return m_calls; }

    bool showOpen(QWidget *, CommonDialogSettings &settings) override { return answer(Kind::Open, settings); }
    bool showSave(QWidget *, CommonDialogSettings &settings) override { return answer(Kind::Save, settings); }
    bool showColor(QWidget *, CommonDialogSettings &settings) override { return answer(Kind::Color, settings); }

private:
    bool answer(Kind kind, CommonDialogSettings &settings);

    QQueue<Answer> m_answers;
    QList<Call> m_calls;
};

class ScriptedMessages final : public MessageService {
public:
    struct Call {
        QString text;
        QString title;
        MessageButtons buttons;
        MessageIcon icon;
    };

    void queue(MessageAnswer answer) { m_answers.enqueue(answer); }
    const QList<Call> &calls() const { return m_calls; }

    MessageAnswer show(QWidget *, const QString &text, const QString &title, MessageButtons buttons,
                       MessageIcon icon) override;

private:
    QQueue<MessageAnswer> m_answers;
    QList<Call> m_calls;
};

class ScriptedShell final : public ShellService {
public:
    void queue(int result) { m_results.enqueue(result); }
    const QStringList &targets() const { return m_targets; }

    int execute(QWidget *, const QString &target) override
    {
        m_targets.append(target);
        return m_results.isEmpty() ? kOk : m_results.dequeue();
    }

private:
    QQueue<int> m_results;
    QStringList m_targets;
};
