#pragma once

#include <optional>

class QKeyEvent;

// Caps Lock and Num Lock as far as the platform reports them: on X11 only.
struct LockKeys {
    bool capsLock = false;
    bool numLock = false;
};

// Whether the lock keys can be read here: the program runs on X11.
bool lockKeysReadable();
// The lock keys as they are now, asked of the X server; none off X11.
std::optional<LockKeys> currentLockKeys();
// The lock keys once `press` is handled: the state it reports is from before the press, and a
// lock key's own press is about to flip it.
LockKeys lockKeysAfter(const QKeyEvent &press);
