/*
 * Shows one modal box for each call and turns the button that closed it into a MessageAnswer. The
 * reload choice brings its own two buttons and returns early; the other sets use standard buttons
 * and share the mapping at the end. The box lives on the stack and owns its buttons, so their
 * pointers are compared before the method returns.
 */
#include "system/message_service.h"

#include "system/app_identity.h"

#include <QPushButton>
#include <QMessageBox>

MessageAnswer QtMessageService::show(QWidget *parent, const QString &text, const QString &title,
                                     MessageButtons buttons, MessageIcon icon)
{
    QMessageBox box(parent);
    box.setObjectName(QStringLiteral("messageBox"));
    box.setWindowTitle(title.isEmpty() ? kApplicationTitle : title);
    // Texts name files and carry what the user typed: never read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    switch (icon) {
    case MessageIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case MessageIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MessageIcon::Warning: box.setIcon(QMessageBox::Warning); break;
    case MessageIcon::Critical: box.setIcon(QMessageBox::Critical); break;
    }
    // Stays null unless Escape has an answer of its own; the mapping at the end relies on that.
    QAbstractButton *cancel = nullptr;
    if (buttons == MessageButtons::ReloadOrKeep) {
        QPushButton *reload = box.addButton(QStringLiteral("Ricarica"), QMessageBox::AcceptRole);
        QPushButton *keep = box.addButton(QStringLiteral("Mantieni le mie"), QMessageBox::RejectRole);
        box.setDefaultButton(keep);
        box.setEscapeButton(keep);
        box.exec();
        // Whatever is not the reload button, no button included, keeps the page's changes.
        return box.clickedButton() == reload ? MessageAnswer::Yes : MessageAnswer::No;
    }
    if (buttons == MessageButtons::Ok) {
        box.setStandardButtons(QMessageBox::Ok);
    } else {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        if (buttons == MessageButtons::YesNoEscapeCancels) {
            // Not shown: it only receives Escape and the close button.
            cancel = box.addButton(QMessageBox::Cancel);
            cancel->hide();
            box.setEscapeButton(cancel);
        } else {
            box.setEscapeButton(QMessageBox::No);
        }
    }
    box.exec();
    // With one button there is one answer, however the box was closed.
    if (buttons == MessageButtons::Ok)
        return MessageAnswer::Ok;
    QAbstractButton *clicked = box.clickedButton();
    if (clicked == box.button(QMessageBox::Yes))
        return MessageAnswer::Yes;
    // Without the hidden button all but Yes means No; with it, closing by neither visible button
    // falls through to Cancel.
    if (clicked == box.button(QMessageBox::No) || !cancel)
        return MessageAnswer::No;
    return MessageAnswer::Cancel;
}
