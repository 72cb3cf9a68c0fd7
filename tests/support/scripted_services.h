#pragma once

#include "system/common_dialog.h"
#include "system/message_service.h"
#include "system/shell_service.h"

#include <QList>
#include <QQueue>
#include <QString>
#include <QStringList>

// Test doubles of the platform services: answers are queued before the code under test runs,
// and every call is recorded. A dialog or a Yes/No box with nothing queued fails the running
// test; an OK box needs no answer, and the shell answers ShellService::kOk unless told otherwise.

class ScriptedDialogs final : public DialogBackend {
public:
    struct Answer {
        bool ok = false;
        QString fileName;
        quint32 color = 0;
    };
    enum class Kind { Open, Save, Color, Folder };
    struct Call {
        Kind kind;
        CommonDialogSettings settings;  // as the caller set them up before showing
    };

    void enqueue(const Answer &answer) { m_answers.enqueue(answer); }
    void enqueueCancel() { enqueue({false, {}, 0}); }
    void enqueueColor(quint32 color) { enqueue({true, {}, color}); }
    void enqueueFile(const QString &fileName) { enqueue({true, fileName, 0}); }
    int pending() const { return int(m_answers.size()); }
    const QList<Call> &calls() const { return m_calls; }
    void clear() { m_answers.clear(); m_calls.clear(); }

    bool showOpen(QWidget *parent, CommonDialogSettings &settings) override;
    bool showSave(QWidget *parent, CommonDialogSettings &settings) override;
    bool showColor(QWidget *parent, CommonDialogSettings &settings) override;
    bool showFolder(QWidget *parent, CommonDialogSettings &settings) override;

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

    void enqueue(MessageAnswer answer) { m_answers.enqueue(answer); }
    int pending() const { return int(m_answers.size()); }
    const QList<Call> &calls() const { return m_calls; }
    void clear() { m_answers.clear(); m_calls.clear(); }

    MessageAnswer show(QWidget *parent, const QString &text, const QString &title, MessageButtons buttons,
                       MessageIcon icon) override;

private:
    QQueue<MessageAnswer> m_answers;
    QList<Call> m_calls;
};

class ScriptedShell final : public ShellService {
public:
    void enqueue(int result) { m_results.enqueue(result); }
    int pending() const { return int(m_results.size()); }
    const QStringList &targets() const { return m_targets; }
    void clear() { m_results.clear(); m_targets.clear(); }

    int execute(QWidget *window, const QString &target) override;

private:
    QQueue<int> m_results;
    QStringList m_targets;
};
