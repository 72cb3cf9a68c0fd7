#pragma once

#include <QAbstractEventDispatcher>
#include <algorithm>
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

// The longest the event loop is held, in ms, from calling `act` (which holds it throughout) until
// it is idle again: how long a key or a click may wait for an answer meanwhile. A pass of the loop
// that handles several events counts as one hold, so this errs on the long side.
template <typename Act>
double longestHoldToIdle(Act act)
{
    QElapsedTimer clock;
    clock.start();
    act();
    double longest = double(clock.nsecsElapsed()) / 1e6;
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    int quietPasses = 0;
    while (quietPasses < 2) {
        clock.restart();
        QCoreApplication::sendPostedEvents();
        const bool busy = dispatcher->processEvents(QEventLoop::AllEvents);
        longest = std::max(longest, double(clock.nsecsElapsed()) / 1e6);
        quietPasses = busy ? 0 : quietPasses + 1;
    }
    return longest;
}
