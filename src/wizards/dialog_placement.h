#pragma once

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

// Centres a dialog on the screen: left = (screen width - dialog width) / 2, top likewise.
inline void CentreOnScreen(QWidget &dialog)
{
    QScreen *screen = dialog.screen() ? dialog.screen() : QGuiApplication::primaryScreen();
    const QRect area = screen->geometry();
    dialog.move(area.left() + (area.width() - dialog.width()) / 2,
                area.top() + (area.height() - dialog.height()) / 2);
}
