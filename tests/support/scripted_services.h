#pragma once

#include "platform/common_dialog.h"
#include "platform/message_service.h"
#include "platform/shell_service.h"

#include <QList>
#include <QQueue>
#include <QString>

// Test doubles of the platform services: answers are queued before the action, and every call
// is recorded. A call with no answer left is answered as a cancelled dialog, an OK (or No)
// message and a successful shell call, and is recorded like any other.

struct ScriptedDialogAnswer {
    bool ok = false;
    QString fileName;
    quint32 color = 0;
};

class ScriptedDialogs final : public DialogBackend {
public:
    enum class Kind { Open, Save, Color };
    struct Call {
        Kind kind;
        CommonDialogSettings settings; // as the dialog was set up when it was shown
    };

    void queue(const ScriptedDialogAnswer &answer) { m_answers.enqueue(answer); }
    void queueFile(const QString &fileName) { queue({true, fileName, 0}); }
    void queueCancel() { queue({false, QString(), 0}); }
    const QList<Call> &calls() const { return m_calls; }
    int pending() const { return m_answers.size(); }
    void clear() { m_answers.clear(); m_calls.clear(); }

    bool showOpen(QWidget *parent, CommonDialogSettings &settings) override;
    bool showSave(QWidget *parent, CommonDialogSettings &settings) override;
    bool showColor(QWidget *parent, CommonDialogSettings &settings) override;

private:
    bool answer(Kind kind, CommonDialogSettings &settings);

    QQueue<ScriptedDialogAnswer> m_answers;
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
    int pending() const { return m_answers.size(); }
    void clear() { m_answers.clear(); m_calls.clear(); }

    MessageAnswer show(QWidget *parent, const QString &text, const QString &title, MessageButtons buttons,
                       MessageIcon icon) override;

private:
    QQueue<MessageAnswer> m_answers;
    QList<Call> m_calls;
};

class ScriptedShell final : public ShellService {
public:
    void queue(int result) { m_results.enqueue(result); }
    const QList<QString> &targets() const { return m_targets; }
    int pending() const { return m_results.size(); }
    void clear() { m_results.clear(); m_targets.clear(); }

    int execute(QWidget *window, const QString &target) override;

private:
    QQueue<int> m_results;
    QList<QString> m_targets;
};
