/*
 * Sets a window manager hint with raw xcb requests on the connection Qt already holds, so the
 * property reaches the server in order with Qt's own requests for the same window.
 */
#include "platform/qt/taskbar.h"

#include <QGuiApplication>
#include <QWidget>

#if defined(MORVATO_HAVE_XCB)
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#endif

namespace platform {

void keepOutOfTaskbar([[maybe_unused]] QWidget* window) {
#if defined(MORVATO_HAVE_XCB)
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c)
        return;
    // Waits for the server's answer to each name. With only_if_exists 0 an unknown atom is
    // created, so XCB_ATOM_NONE here means the request failed; the reply is the caller's to free.
    const auto intern = [c](const char* name) {
        xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(
            c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
        const xcb_atom_t a = r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
        std::free(r);
        return a;
    };
    const xcb_atom_t state = intern("_NET_WM_STATE"), skip = intern("_NET_WM_STATE_SKIP_TASKBAR");
    if (state == XCB_ATOM_NONE || skip == XCB_ATOM_NONE)
        return;
    // On a window not yet mapped the property is the request; Qt keeps what it finds there when it maps.
    xcb_change_property(c, XCB_PROP_MODE_APPEND, static_cast<xcb_window_t>(window->winId()), state,
                        XCB_ATOM_ATOM, 32, 1, &skip);
    // The request sits in xcb's output buffer until flushed; this sends it before Window::show()
    // goes on to map the window.
    xcb_flush(c);
#endif
}

} // namespace platform
