// SPDX-License-Identifier: GPL-3.0-or-later
#include "X11Taskbar.h"

#include <QGuiApplication>
#include <QWidget>

#ifdef SELVANE_HAVE_XCB
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace {

xcb_atom_t InternAtom(xcb_connection_t* Connection, const char* Name) {
    xcb_intern_atom_reply_t* Reply = xcb_intern_atom_reply(
        Connection, xcb_intern_atom(Connection, 0, std::strlen(Name), Name), nullptr);
    const xcb_atom_t Atom = Reply ? Reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(Reply);
    return Atom;
}

}  // namespace
#endif

void WriteSkipTaskbar([[maybe_unused]] QWidget* Window) {
#ifdef SELVANE_HAVE_XCB
    // The offscreen platform offers the X11 interface too, without a connection.
    if (QGuiApplication::platformName() != u"xcb") return;
    auto* X11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* Connection = X11 ? X11->connection() : nullptr;
    if (!Connection) return;
    const xcb_atom_t States[] = {InternAtom(Connection, "_NET_WM_STATE_SKIP_TASKBAR"),
                                 InternAtom(Connection, "_NET_WM_STATE_SKIP_PAGER")};
    xcb_change_property(Connection, XCB_PROP_MODE_REPLACE,
                        static_cast<xcb_window_t>(Window->winId()),
                        InternAtom(Connection, "_NET_WM_STATE"), XCB_ATOM_ATOM, 32, 2, States);
    xcb_flush(Connection);
#endif
}
