// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one guard at the toolkit's edge. Every callback Qt runs for the window (a connected
// signal, a control's event, a timer's tick, the close event) goes through Guarded: an
// exception its handler lets out, of any type, ends here and is written to the log, so that
// none unwinds through Qt's event dispatch (which is not made for it) and the program goes
// on with the next event.

#include <exception>
#include <utility>

namespace GuardedDetail {
// Writes the log line of a stopped callback; Reason is null for an exception that is no
// std::exception.
void ReportStopped(const char* Reason) noexcept;
}  // namespace GuardedDetail

template <class TCallback>
void Guarded(TCallback&& Callback) noexcept {
    try {
        std::forward<TCallback>(Callback)();
    } catch (const std::exception& Error) {
        GuardedDetail::ReportStopped(Error.what());
    } catch (...) {
        GuardedDetail::ReportStopped(nullptr);
    }
}
