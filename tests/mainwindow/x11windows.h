#pragma once
// Finds and closes top-level windows of other processes on the X display the
// tests run on (Xvfb). Xlib is loaded at run time, so the tests need no extra
// link library; without a display every function reports failure.
#include <QString>

namespace X11Windows {

// True when Xlib and the display are usable.
bool Available();
// The functions below look at windows with exactly the given title that belong
// to the given process (0: any process).

// True when such a window exists.
bool HasWindowNamed(const QString& title, qint64 pid = 0);
// Waits up to the given time for such a window.
[[nodiscard]] bool WaitForWindowNamed(const QString& title, qint64 pid, int timeoutMs);
// Asks every such window to close, as a window manager's close button would
// (WM_DELETE_WINDOW); true when one was found.
bool CloseWindowNamed(const QString& title, qint64 pid = 0);

} // namespace X11Windows
