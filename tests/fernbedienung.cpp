// Drives the real program's window on an X display from outside, as a user would: finds the
// window named "Vantrosk", clicks at a point of it, types, or asks it to close the way a window
// manager does (WM_DELETE_WINDOW). Used by the test that closes the running program.
//
//   fernbedienung finden            waits until the window is there
//   fernbedienung klick X Y         clicks at logical pixel (X, Y) of the window
//   fernbedienung tippe TEXT        types TEXT (digits and letters) into the focused control
//   fernbedienung schliessen        asks the window to close
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

Window suche(Display *dpy, Window w) {
    char *name = nullptr;
    if (XFetchName(dpy, w, &name) && name) {
        const bool gefunden = std::strcmp(name, "Vantrosk") == 0;
        XFree(name);
        XWindowAttributes a;
        if (gefunden && XGetWindowAttributes(dpy, w, &a) && a.map_state == IsViewable)
            return w;
    }
    Window wurzel, eltern, *kinder = nullptr;
    unsigned n = 0;
    Window treffer = 0;
    if (XQueryTree(dpy, w, &wurzel, &eltern, &kinder, &n)) {
        for (unsigned i = 0; i < n && !treffer; ++i)
            treffer = suche(dpy, kinder[i]);
        if (kinder)
            XFree(kinder);
    }
    return treffer;
}

Window fenster(Display *dpy) {
    for (int i = 0; i < 200; ++i) {
        if (Window w = suche(dpy, DefaultRootWindow(dpy)))
            return w;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    std::fprintf(stderr, "no window named Vantrosk\n");
    std::exit(1);
}

void klick(Display *dpy, Window w, int x, int y) {
    int rx = 0, ry = 0;
    Window kind;
    XTranslateCoordinates(dpy, w, DefaultRootWindow(dpy), x, y, &rx, &ry, &kind);
    XTestFakeMotionEvent(dpy, -1, rx, ry, CurrentTime);
    XTestFakeButtonEvent(dpy, 1, True, CurrentTime);
    XTestFakeButtonEvent(dpy, 1, False, CurrentTime);
    XFlush(dpy);
}

void tippe(Display *dpy, const char *text) {
    for (const char *c = text; *c; ++c) {
        const char zeichen[2] = {*c, 0};
        const KeyCode code = XKeysymToKeycode(dpy, XStringToKeysym(zeichen));
        XTestFakeKeyEvent(dpy, code, True, CurrentTime);
        XTestFakeKeyEvent(dpy, code, False, CurrentTime);
    }
    XFlush(dpy);
}

void schliessen(Display *dpy, Window w) {
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = XInternAtom(dpy, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(XInternAtom(dpy, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(dpy, w, False, NoEventMask, &e);
    XFlush(dpy);
}

} // namespace

int main(int argc, char *argv[]) {
    if (argc < 2)
        return 2;
    Display *dpy = XOpenDisplay(nullptr);
    if (!dpy) {
        std::fprintf(stderr, "no X display\n");
        return 1;
    }
    const std::string befehl = argv[1];
    const Window w = fenster(dpy);
    if (befehl == "klick" && argc == 4)
        klick(dpy, w, std::atoi(argv[2]), std::atoi(argv[3]));
    else if (befehl == "tippe" && argc == 3)
        tippe(dpy, argv[2]);
    else if (befehl == "schliessen")
        schliessen(dpy, w);
    else if (befehl != "finden")
        return 2;
    XCloseDisplay(dpy);
    return 0;
}
