#pragma once

// Small helpers shared by the program's dialogs.

#include <QColor>
#include <QComboBox>
#include <QFont>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QScreen>
#include <QString>
#include <QWidget>

#include <type_traits>

// Gives a new widget its control name and hands it back, so a control is made and named at once.
template <typename Widget>
Widget *named(Widget *widget, const QString &objectName)
{
    widget->setObjectName(objectName);
    return widget;
}

// Ties a caption to the field beside it: assistive technology reads the caption as the field's
// name. Hands the caption back.
template <typename Label>
Label *captioning(Label *caption, QWidget *field)
{
    caption->setBuddy(field);
    return caption;
}

// The name assistive technology reads for a control that has no caption of its own beside it,
// or one that several controls share.
template <typename Widget>
Widget *spoken(Widget *widget, const QString &name)
{
    widget->setAccessibleName(name);
    if constexpr (std::is_base_of_v<QComboBox, Widget>) {
        // On X11 a list box is read by its value, its name set aside: the caption tied to it
        // names it. One that shows no caption is given an unseen one.
        auto *caption = new QLabel(name, widget->parentWidget());
        caption->hide();
        caption->setBuddy(widget);
    }
    return widget;
}

// The keys that open or press a control that is not a button, as Space and Enter press one: Space,
// Return or Enter, with no modifier but the keypad's.
inline bool isActivationKey(const QKeyEvent &event)
{
    const int key = event.key();
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    return modifiers == Qt::NoModifier && (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter);
}

// Shows a control's caption in bold, as the program's default buttons are.
inline void makeBold(QWidget *widget)
{
    QFont font = widget->font();
    font.setBold(true);
    widget->setFont(font);
}

// Keeps a control inside a bold frame in the normal weight: a font that names its weight
// explicitly is not replaced by the frame's.
inline void notBold(QWidget *widget)
{
    QFont font = widget->font();
    font.setBold(false);
    widget->setFont(font);
}

// A 0x00BBGGRR colour as Qt's.
inline QColor qColorOf(quint32 colour)
{
    return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

// Paints one role of a widget's palette, e.g. the background of a colour swatch.
inline void setColourRole(QWidget *widget, QPalette::ColorRole role, quint32 colour)
{
    QPalette palette = widget->palette();
    palette.setColor(role, qColorOf(colour));
    widget->setPalette(palette);
}

// Centres a dialog on the screen: left = (screen width - dialog width) / 2, top likewise.
inline void centreOnScreen(QWidget &dialog)
{
    QScreen *screen = dialog.screen() ? dialog.screen() : QGuiApplication::primaryScreen();
    const QRect area = screen->geometry();
    dialog.move(area.left() + (area.width() - dialog.width()) / 2,
                area.top() + (area.height() - dialog.height()) / 2);
}
