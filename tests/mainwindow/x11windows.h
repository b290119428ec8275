#pragma once
// Finds and closes top-level windows of other processes on the X display the
// tests run on (Xvfb). Xlib is loaded at run time, so the tests need no extra
// link library; without a display every function reports failure.
#include <QString>

namespace X11Windows {

// True when Xlib and the display are usable.
bool Available();
// True when a window with exactly this title exists.
bool HasWindowNamed(const QString& title);
// Waits up to the given time for a window with exactly this title.
bool WaitForWindowNamed(const QString& title, int timeoutMs);
// Asks every window with exactly this title to close, as a window manager's
// close button would (WM_DELETE_WINDOW); true when one was found.
bool CloseWindowNamed(const QString& title);

} // namespace X11Windows
