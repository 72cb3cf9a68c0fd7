/*
 * Builds a modal QMessageBox for each call, blocks in exec() until it is closed and translates
 * Qt's button into the program's own answer.
 */
#include "platform/message_service.h"

#include "platform/app_identity.h"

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
    if (buttons == MessageButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        // Escape or closing the window thus counts as No, while Enter takes the default, Yes.
        box.setEscapeButton(QMessageBox::No);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    const int answer = box.exec();
    // With a single button there is nothing to choose, so however the box was closed the answer is
    // Ok.
    if (buttons == MessageButtons::Ok)
        return MessageAnswer::Ok;
    return answer == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
}
