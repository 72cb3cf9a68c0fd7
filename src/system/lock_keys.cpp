/*
 * Reads Caps Lock and Num Lock by two routes that end in the same mask test: a pointer query asks
 * the X server for the present state, and a key event brings it along in its native modifiers.
 * Nothing is kept between calls.
 */
#include "system/lock_keys.h"

#include <QGuiApplication>
#include <QKeyEvent>

#include <xcb/xcb.h>

#include <cstdlib>

namespace {

// The lock bits of the X11 key state that the xcb platform reports as native modifiers.
constexpr quint32 kX11LockMask = 0x02;
constexpr quint32 kX11NumLockMask = 0x10;

LockKeys lockKeysOf(quint32 x11State) { return {(x11State & kX11LockMask) != 0, (x11State & kX11NumLockMask) != 0}; }

} // namespace

bool lockKeysReadable() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

// The pointer query reports the modifier and lock state.
std::optional<LockKeys> currentLockKeys()
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // Without X11 there is no answer, which callers can tell apart from both locks being off.
    if (!x11 || !x11->connection())
        return std::nullopt;
    xcb_connection_t *connection = x11->connection();
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (!screen)
        return std::nullopt;
    xcb_query_pointer_reply_t *reply =
        xcb_query_pointer_reply(connection, xcb_query_pointer(connection, screen->root), nullptr);
    if (!reply)
        return std::nullopt;
    const quint32 state = reply->mask;
    // The caller owns an xcb reply, so the mask is copied out before it is freed.
    std::free(reply);
    return lockKeysOf(state);
}

LockKeys lockKeysAfter(const QKeyEvent &press)
{
    // Caps Lock pressed while off: bit 0x02 is clear, capsLock starts false and is flipped to
    // true.
    LockKeys keys = lockKeysOf(press.nativeModifiers());
    if (press.key() == Qt::Key_CapsLock)
        keys.capsLock = !keys.capsLock;
    if (press.key() == Qt::Key_NumLock)
        keys.numLock = !keys.numLock;
    return keys;
}
