#pragma once

// Small helpers shared by the program's dialogs.

#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QString>
#include <QWidget>

// Gives a new widget its control name and hands it back, so a control is made and named at once.
template <typename Widget>
Widget *named(Widget *widget, const QString &objectName)
{
    widget->setObjectName(objectName);
    return widget;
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
inline void CentreOnScreen(QWidget &dialog)
{
    QScreen *screen = dialog.screen() ? dialog.screen() : QGuiApplication::primaryScreen();
    const QRect area = screen->geometry();
    dialog.move(area.left() + (area.width() - dialog.width()) / 2,
                area.top() + (area.height() - dialog.height()) / 2);
}
