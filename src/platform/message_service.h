/*
 * Declares the message box interface and its Qt implementation, with enums that keep QMessageBox
 * out of callers' code.
 */
#pragma once

#include <QString>

class QWidget;

enum class MessageButtons { Ok, YesNo };
enum class MessageIcon { None, Information, Warning, Critical };
enum class MessageAnswer { Ok, Yes, No };

// Message boxes. An empty title stands for the application title.
class MessageService {
public:
    virtual ~MessageService() = default;
    // The default arguments belong to this declaration only: a call through QtMessageService
    // itself must pass all five.
    virtual MessageAnswer show(QWidget *parent, const QString &text, const QString &title = QString(),
                               MessageButtons buttons = MessageButtons::Ok,
                               MessageIcon icon = MessageIcon::None) = 0;
};

class QtMessageService final : public MessageService {
public:
    MessageAnswer show(QWidget *parent, const QString &text, const QString &title,
                       MessageButtons buttons, MessageIcon icon) override;
};
