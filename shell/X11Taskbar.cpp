// SPDX-License-Identifier: GPL-3.0-or-later
#include <QGuiApplication>
#include <QWidget>

#include "Taskbar.h"

#ifdef SELVANE_HAVE_XCB
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Speaks to the X server over the connection Qt already holds, to mark a window before it is
// mapped and to ask whether a tray is running. Both public functions first get the connection here
// and then turn names into atoms with InternAtoms. Without xcb in the build, or on another
// platform, the one does nothing and the other answers false.
xcb_connection_t* X11Connection() {
    // The offscreen platform offers the X11 interface too, without a connection.
    if (QGuiApplication::platformName() != u"xcb") return nullptr;
    auto* X11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return X11 ? X11->connection() : nullptr;
}

// The atoms of Names, asked all at once: one round trip to the server, not one each.
template <std::size_t N>
std::array<xcb_atom_t, N> InternAtoms(xcb_connection_t* Connection, const char* const (&Names)[N]) {
    std::array<xcb_intern_atom_cookie_t, N> Cookies{};
    for (std::size_t K = 0; K < N; ++K)
        Cookies[K] = xcb_intern_atom(Connection, 0, std::strlen(Names[K]), Names[K]);
    std::array<xcb_atom_t, N> Atoms{};
    for (std::size_t K = 0; K < N; ++K) {
        // The reply is null when the request failed; the atom is then XCB_ATOM_NONE, and free
        // accepts the null.
        xcb_intern_atom_reply_t* Reply = xcb_intern_atom_reply(Connection, Cookies[K], nullptr);
        Atoms[K] = Reply ? Reply->atom : xcb_atom_t{XCB_ATOM_NONE};
        std::free(Reply);
    }
    return Atoms;
}

}  // namespace
#endif

void WriteSkipTaskbar([[maybe_unused]] QWidget* Window, [[maybe_unused]] bool Skip) {
#ifdef SELVANE_HAVE_XCB
    if (!Skip) return;
    xcb_connection_t* Connection = X11Connection();
    if (!Connection) return;
    const auto [State, SkipTaskbar, SkipPager] = InternAtoms(
        Connection, {"_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"});
    const xcb_atom_t States[] = {SkipTaskbar, SkipPager};
    // Replace mode overwrites the whole list of states with these two atoms, each a 32-bit item.
    xcb_change_property(Connection, XCB_PROP_MODE_REPLACE,
                        static_cast<xcb_window_t>(Window->winId()), State, XCB_ATOM_ATOM, 32, 2,
                        States);
    // xcb only queues the request; the flush sends it now, without waiting for an answer.
    xcb_flush(Connection);
#endif
}

// A running tray owns the selection named after its screen, so an owner means that a notification
// area exists. With DISPLAY ":0.1" the selection asked for is _NET_SYSTEM_TRAY_S1.
bool X11NotificationAreaPresent() {
#ifdef SELVANE_HAVE_XCB
    xcb_connection_t* Connection = X11Connection();
    if (!Connection) return false;
    // The screen the connection was opened for, as Qt takes it (DISPLAY's ".n").
    char* Host = nullptr;
    int Display = 0, Screen = 0;
    // A display name that cannot be parsed gives 0, and screen 0 is taken.
    if (!xcb_parse_display(nullptr, &Host, &Display, &Screen)) Screen = 0;
    std::free(Host);
    const std::string Selection = "_NET_SYSTEM_TRAY_S" + std::to_string(Screen);
    const char* const Names[] = {Selection.c_str()};
    const xcb_atom_t Atom = InternAtoms(Connection, Names)[0];
    if (Atom == XCB_ATOM_NONE) return false;
    xcb_get_selection_owner_reply_t* Reply = xcb_get_selection_owner_reply(
        Connection, xcb_get_selection_owner(Connection, Atom), nullptr);
    const bool Owned = Reply && Reply->owner != XCB_WINDOW_NONE;
    std::free(Reply);
    return Owned;
#else
    return false;
#endif
}
