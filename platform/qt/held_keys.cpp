#include "platform/qt/held_keys.h"

#include <QGuiApplication>

#include <algorithm>
#include <cstdlib>

#if defined(MORVATO_HAVE_XCB)
#include <xcb/xcb.h>
#if defined(MORVATO_HAVE_XCB_XKB)
#define explicit xcb_explicit // xkb.h names a field after a C++ keyword
#include <xcb/xkb.h>
#undef explicit
#endif
#endif

namespace platform::qt {

#if defined(MORVATO_HAVE_XCB)

namespace {

constexpr xcb_keysym_t returnKey = 0xff0d, keypadEnter = 0xff8d;

std::vector<std::uint8_t> enterKeycodes(xcb_connection_t* c) {
    const xcb_setup_t* setup = xcb_get_setup(c);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    std::vector<std::uint8_t> codes;
    xcb_get_keyboard_mapping_reply_t* map = xcb_get_keyboard_mapping_reply(
        c, xcb_get_keyboard_mapping(c, setup->min_keycode, static_cast<std::uint8_t>(count)), nullptr);
    if (!map)
        return codes;
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map);
    for (int k = 0; k < count; ++k)
        for (int j = 0; j < map->keysyms_per_keycode; ++j)
            if (const xcb_keysym_t s = syms[k * map->keysyms_per_keycode + j];
                s == returnKey || s == keypadEnter) {
                codes.push_back(static_cast<std::uint8_t>(setup->min_keycode + k));
                break;
            }
    std::free(map);
    return codes;
}

// Without it a repeat still shows as a release and a press of the same moment, which the filter also knows.
void askForDetectableAutoRepeat([[maybe_unused]] xcb_connection_t* c) {
#if defined(MORVATO_HAVE_XCB_XKB)
    const std::uint32_t flag = XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT;
    std::free(xcb_xkb_per_client_flags_reply(
        c, xcb_xkb_per_client_flags(c, XCB_XKB_ID_USE_CORE_KBD, flag, flag, 0, 0, 0), nullptr));
#endif
}

} // namespace

bool HeldEnter::isEnter(std::uint8_t keycode) const {
    return std::find(enterKeys_.begin(), enterKeys_.end(), keycode) != enterKeys_.end();
}

// A key let go while another program had the focus leaves no release here; ask the server what is down.
void HeldEnter::forgetReleasesMissed() {
    if (!connection_ ||
        std::none_of(enterKeys_.begin(), enterKeys_.end(), [this](auto k) { return down_[k]; }))
        return;
    xcb_query_keymap_reply_t* keys =
        xcb_query_keymap_reply(connection_, xcb_query_keymap(connection_), nullptr);
    if (!keys)
        return;
    for (std::uint8_t k : enterKeys_)
        if (!(keys->keys[k / 8] & (1u << (k % 8))))
            down_[k] = false; // never set here: a press still queued would then count as a repeat
    std::free(keys);
}

bool HeldEnter::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    switch (event->response_type & 0x7f) {
    case XCB_KEY_PRESS: {
        const auto* key = static_cast<const xcb_key_press_event_t*>(message);
        if (!isEnter(key->detail))
            return false;
        // Down already, or released in the same moment: the server's repeat, not the user's press.
        const bool repeat =
            down_[key->detail] || (released_[key->detail] && key->time - releasedAt_[key->detail] <= 1);
        down_[key->detail] = true;
        return repeat;
    }
    case XCB_KEY_RELEASE: {
        const auto* key = static_cast<const xcb_key_release_event_t*>(message);
        if (isEnter(key->detail)) {
            down_[key->detail] = false;
            released_[key->detail] = true;
            releasedAt_[key->detail] = key->time;
        }
        return false;
    }
    case XCB_FOCUS_IN:
        forgetReleasesMissed();
        return false;
    }
    return false;
}

void dropHeldEnterRepeats(QGuiApplication& app) {
    auto* x11 = app.nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c)
        return;
    askForDetectableAutoRepeat(c);
    app.installNativeEventFilter(new HeldEnter(c, enterKeycodes(c), &app)); // owned by the application
}

#else

bool HeldEnter::isEnter(std::uint8_t) const { return false; }
void HeldEnter::forgetReleasesMissed() {}
bool HeldEnter::nativeEventFilter(const QByteArray&, void*, qintptr*) { return false; }
void dropHeldEnterRepeats(QGuiApplication&) {}

#endif

} // namespace platform::qt
