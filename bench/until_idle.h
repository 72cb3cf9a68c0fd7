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

struct Holds {
    double longestMs = 0;   // the longest single hold of the event loop, `act` included
    double shownMs = -1;    // from calling `act` until `shown` first held; -1 if it never did
    double toIdleMs = 0;    // from calling `act` until the loop was idle with `done` holding
};

// Calls `act` (which holds the loop throughout), then runs the event loop, each pass timed, until
// `done` holds and two passes in a row find nothing to do: how long a key or a click may wait for
// an answer meanwhile, and when what `shown` looks for came. A pass of the loop that handles
// several events counts as one hold, so this errs on the long side. Passes that find nothing cost
// no wait: the loop spins while a worker works.
template <typename Act, typename Done, typename Shown>
Holds holdsUntilIdle(Act act, Done done, Shown shown)
{
    Holds holds;
    QElapsedTimer whole;
    whole.start();
    act();
    holds.longestMs = double(whole.nsecsElapsed()) / 1e6;
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    int quietPasses = 0;
    while (quietPasses < 2 || !done()) {
        QElapsedTimer pass;
        pass.start();
        QCoreApplication::sendPostedEvents();
        const bool busy = dispatcher->processEvents(QEventLoop::AllEvents);
        holds.longestMs = std::max(holds.longestMs, double(pass.nsecsElapsed()) / 1e6);
        quietPasses = busy ? 0 : quietPasses + 1;
        if (holds.shownMs < 0 && shown())
            holds.shownMs = double(whole.nsecsElapsed()) / 1e6;
        if (whole.elapsed() > 300000)
            qFatal("the work never ended");
    }
    holds.toIdleMs = double(whole.nsecsElapsed()) / 1e6;
    return holds;
}

// The longest the event loop is held, in ms, from calling `act` until it is idle again.
template <typename Act>
double longestHoldToIdle(Act act)
{
    return holdsUntilIdle(act, [] { return true; }, [] { return false; }).longestMs;
}
