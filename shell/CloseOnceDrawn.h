// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A close that waits for the compositor's answer to the window's last frame.
//
// Under Wayland, Qt 6.4 hides a window by destroying, on the GUI thread, the frame callback
// the window still waits for, while Qt's frame-event thread may at that moment be handling
// the compositor's answer to that callback and destroying it as well: libwayland then aborts
// ("wl_proxy_unref: Assertion 'proxy->refcount > 0'") or frees it twice. A window that has
// just drawn (a pressed button) and closes at once is the usual case. Qt hands a window the
// update it asked for only once its last frame is answered, so a close made from that
// update (the second one asked for, since the first may be queued for an earlier frame),
// with nothing drawn since the close was asked for, leaves no frame callback to race on.

class QWidget;

// Whether the program's windows need it: under Qt's Wayland platform.
bool ClosesOnlyOnceDrawn();

// From now on every close of the top-level Window (its own close(), a dialog's button or
// key, the title bar's button) waits until Qt has the answer to the window's last frame,
// then closes it as asked. What the window had left to draw is drawn when the close is
// asked for, and nothing after it (a frame sent later would again be in flight at the
// close); a close the window refuses lets it draw again. A window not shown closes at once,
// and should no answer
// come within a fifth of a second, it closes then. Window must have its native window.
// The close made then is the window's close event: a dialog rejects there, so a dialog
// whose result matters (accepted, rejected) is not one to use it on; a message box with
// one button and the main window are.
void CloseOnlyOnceDrawn(QWidget& Window);
