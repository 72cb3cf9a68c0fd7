#pragma once

#include <QString>

class QWidget;

// YesNoEscapeCancels shows Yes and No; Escape and the box's close button answer Cancel.
// ReloadOrKeep shows "Ricarica" (answering Yes) and "Mantieni le mie" (No, also Escape and the
// default, so that no key pressed by chance throws the page's changes away).
enum class MessageButtons { Ok, YesNo, YesNoEscapeCancels, ReloadOrKeep };
enum class MessageIcon { None, Information, Warning, Critical };
enum class MessageAnswer { Ok, Yes, No, Cancel };

// Message boxes. An empty title stands for the application title.
class MessageService {
public:
    virtual ~MessageService() = default;
    virtual MessageAnswer show(QWidget *parent, const QString &text, const QString &title = QString(),
                               MessageButtons buttons = MessageButtons::Ok,
                               MessageIcon icon = MessageIcon::None) = 0;
};

class QtMessageService final : public MessageService {
public:
    MessageAnswer show(QWidget *parent, const QString &text, const QString &title,
                       MessageButtons buttons, MessageIcon icon) override;
};
