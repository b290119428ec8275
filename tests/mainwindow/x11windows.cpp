/*
 * Finds top-level or nested X11 windows by title, waits for them and asks them to close, through
 * Xlib functions looked up at run time. The public calls that search by title go through
 * ForEachNamed, which opens its own display connection, walks the window tree from the root,
 * filters by title and process, and closes the connection again. The loaded function table is the
 * one thing shared between calls. When the library or the display can't be opened, a search finds
 * nothing and the public functions return false.
 */
#include "x11windows.h"

#include <QElapsedTimer>
#include <QLibrary>
#include <QThread>

#include <functional>

// Last include: Xlib's macros (True, None, Status, ...) would break headers read after it.
#include <X11/Xlib.h>

namespace X11Windows {

namespace {

// decltype takes each signature from the header without calling the function, while the address
// comes from the loaded library. The pointers may be used only when ok is true, which needs every
// one of them resolved.
struct Xlib
{
    decltype(&::XOpenDisplay) openDisplay = nullptr;
    decltype(&::XCloseDisplay) closeDisplay = nullptr;
    decltype(&::XDefaultRootWindow) defaultRootWindow = nullptr;
    decltype(&::XQueryTree) queryTree = nullptr;
    decltype(&::XFetchName) fetchName = nullptr;
    decltype(&::XFree) free = nullptr;
    decltype(&::XInternAtom) internAtom = nullptr;
    decltype(&::XSendEvent) sendEvent = nullptr;
    decltype(&::XFlush) flush = nullptr;
    decltype(&::XGetWindowProperty) getWindowProperty = nullptr;
    bool ok = false;

    Xlib()
    {
        // Destroying the local QLibrary does not unload the library, so the resolved pointers stay
        // valid after the constructor returns.
        QLibrary library(QStringLiteral("X11"), 6);
        if (!library.load())
            return;
        openDisplay = reinterpret_cast<decltype(openDisplay)>(library.resolve("XOpenDisplay"));
        closeDisplay = reinterpret_cast<decltype(closeDisplay)>(library.resolve("XCloseDisplay"));
        defaultRootWindow = reinterpret_cast<decltype(defaultRootWindow)>(library.resolve("XDefaultRootWindow"));
        queryTree = reinterpret_cast<decltype(queryTree)>(library.resolve("XQueryTree"));
        fetchName = reinterpret_cast<decltype(fetchName)>(library.resolve("XFetchName"));
        free = reinterpret_cast<decltype(free)>(library.resolve("XFree"));
        internAtom = reinterpret_cast<decltype(internAtom)>(library.resolve("XInternAtom"));
        sendEvent = reinterpret_cast<decltype(sendEvent)>(library.resolve("XSendEvent"));
        flush = reinterpret_cast<decltype(flush)>(library.resolve("XFlush"));
        getWindowProperty = reinterpret_cast<decltype(getWindowProperty)>(library.resolve("XGetWindowProperty"));
        ok = openDisplay && closeDisplay && defaultRootWindow && queryTree && fetchName && free && internAtom &&
             sendEvent && flush && getWindowProperty;
    }
};

// The function-local static loads the library on first use and keeps the result, so a failed load
// is not tried again.
const Xlib& Lib()
{
    static Xlib lib;
    return lib;
}

// Visits every window below the root, depth first.
void Walk(Display* display, Window window, const std::function<void(Window)>& visit)
{
    // The starting window is visited too, before its children are queried.
    visit(window);
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!Lib().queryTree(display, window, &root, &parent, &children, &count))
        return;
    for (unsigned int i = 0; i < count; ++i)
        Walk(display, children[i], visit);
    // The child list is allocated by Xlib and belongs to the caller; it is null for a window
    // without children.
    if (children)
        Lib().free(children);
}

// The process that owns a window (_NET_WM_PID), 0 when unknown.
qint64 WindowPid(Display* display, Window window)
{
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    // True means look up only: if the atom doesn't exist yet, no window can carry the property.
    const Atom property = Lib().internAtom(display, "_NET_WM_PID", True);
    if (property == 0)
        return 0;
    qint64 pid = 0;
    if (Lib().getWindowProperty(display, window, property, 0, 1, False, AnyPropertyType, &type, &format, &count,
                                &after, &data) == Success &&
        data) {
        // Xlib hands out format 32 items as C longs, even where a long has 64 bits, hence the read
        // through unsigned long.
        if (format == 32 && count == 1)
            pid = static_cast<qint64>(*reinterpret_cast<unsigned long*>(data));
        Lib().free(data);
    }
    return pid;
}

// Runs the visitor on every window whose name is the title (and, unless pid is
// 0, that belongs to that process); returns the count.
int ForEachNamed(const QString& title, qint64 pid, const std::function<void(Display*, Window)>& visit)
{
    if (!Lib().ok)
        return 0;
    Display* display = Lib().openDisplay(nullptr);
    if (!display)
        return 0;
    int found = 0;
    Walk(display, Lib().defaultRootWindow(display), [&](Window window) {
        char* name = nullptr;
        if (Lib().fetchName(display, window, &name) && name) {
            // The process is looked up only after the title matches. An unknown owner yields 0, so
            // it never matches a nonzero pid.
            if (QString::fromLocal8Bit(name) == title && (pid == 0 || WindowPid(display, window) == pid)) {
                ++found;
                if (visit)
                    visit(display, window);
            }
            Lib().free(name);
        }
    });
    Lib().flush(display);
    Lib().closeDisplay(display);
    return found;
}

} // namespace

bool Available()
{
    if (!Lib().ok || qEnvironmentVariableIsEmpty("DISPLAY"))
        return false;
    // A set DISPLAY doesn't prove that a server answers, so a connection is tried.
    Display* display = Lib().openDisplay(nullptr);
    if (!display)
        return false;
    Lib().closeDisplay(display);
    return true;
}

bool HasWindowNamed(const QString& title, qint64 pid)
{
    return ForEachNamed(title, pid, nullptr) > 0;
}

// Looks about every 50 ms, blocking the thread without running Qt events. With a timeout of 0 it
// returns false without looking.
bool WaitForWindowNamed(const QString& title, qint64 pid, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < timeoutMs) {
        if (HasWindowNamed(title, pid))
            return true;
        QThread::msleep(50);
    }
    return false;
}

// Asks every matching window to close; true means a match was found, not that it has closed.
bool CloseWindowNamed(const QString& title, qint64 pid)
{
    return ForEachNamed(title, pid, [](Display* display, Window window) {
               XEvent event = {};
               event.xclient.type = ClientMessage;
               event.xclient.window = window;
               event.xclient.message_type = Lib().internAtom(display, "WM_PROTOCOLS", False);
               event.xclient.format = 32;
               event.xclient.data.l[0] = static_cast<long>(Lib().internAtom(display, "WM_DELETE_WINDOW", False));
               event.xclient.data.l[1] = CurrentTime;
               // With an empty event mask the server delivers the event to the client that created
               // the window.
               Lib().sendEvent(display, window, False, NoEventMask, &event);
           }) > 0;
}

} // namespace X11Windows

// This file can share a translation unit with later sources (unity builds); Xlib's
// macros collide with Qt names, so they end here.
#undef None
#undef Bool
#undef Status
#undef True
#undef False
#undef Always
#undef Success
#undef CursorShape
#undef Unsorted
#undef GrayScale
#undef Above
#undef Below
#undef Complex
#undef DestroyAll
#undef FontChange
#undef KeyPress
#undef KeyRelease
#undef ButtonPress
#undef ButtonRelease
#undef MotionNotify
#undef EnterNotify
#undef LeaveNotify
#undef FocusIn
#undef FocusOut
#undef Expose
#undef ClientMessage
#undef CurrentTime
#undef NoEventMask
#undef AnyPropertyType
