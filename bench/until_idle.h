#pragma once

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>

// Runs the event loop until it has nothing left to do: posted events (layout, paint) and every
// timer that is due at once (the edit control's background work runs on zero-interval timers).
// Two quiet passes in a row end it, so work queued by the last event still counts.
inline void runUntilIdle()
{
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    int quietPasses = 0;
    while (quietPasses < 2) {
        QCoreApplication::sendPostedEvents();
        quietPasses = dispatcher->processEvents(QEventLoop::AllEvents) ? 0 : quietPasses + 1;
    }
}

// Milliseconds from calling `act` until the event loop is idle again.
template <typename Act>
double millisecondsToIdle(Act act)
{
    QElapsedTimer clock;
    clock.start();
    act();
    runUntilIdle();
    return double(clock.nsecsElapsed()) / 1e6;
}
