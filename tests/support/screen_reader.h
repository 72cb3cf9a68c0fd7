#pragma once

// A test's stand-in for a screen reader: the platform's accessibility layer turned on, as when a
// reader connects, and its events kept for the test instead of sent to a bus. A test that uses
// it links Qt6::GuiPrivate.

#include <QAccessible>
#include <QList>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

class ScreenReader {
public:
    // Turns the layer on for the rest of the test program, its events kept for toldOf; false
    // where the platform has none.
    static bool listen() { return listen([](QAccessibleEvent *event) { told().append({event->type(), event->object()}); }); }
    // The same, the events handed to a test's own handler instead.
    static bool listen(QAccessible::UpdateHandler handler)
    {
        QPlatformAccessibility *platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
        if (!platform)
            return false;
        QAccessible::installUpdateHandler(handler);
        platform->setActive(true);
        return QAccessible::isActive();
    }
    static void forget() { told().clear(); }
    // What the reader was told of `object` since it last forgot, in order.
    static QList<QAccessible::Event> toldOf(const QObject *object)
    {
        QList<QAccessible::Event> events;
        for (const auto &[type, about] : told())
            if (about == object)
                events.append(type);
        return events;
    }

private:
    static QList<std::pair<QAccessible::Event, const QObject *>> &told()
    {
        static QList<std::pair<QAccessible::Event, const QObject *>> events;
        return events;
    }
};
