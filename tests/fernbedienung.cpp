// Drives the real program's window on an X display from outside, as a user would: finds the
// window named "Vantrosk", clicks a control, types, watches a control's pixels, or asks the
// window to close the way a window manager does (WM_DELETE_WINDOW). Controls are found by name
// in the window's own control table. Used by the test that closes the running program.
//
//   fernbedienung finden            waits until the window is there
//   fernbedienung klick NAME        clicks the middle of the control
//   fernbedienung tippe TEXT        types TEXT (digits and letters) into the focused control
//   fernbedienung blinkt NAME       succeeds when the control's pixels change back and forth
//   fernbedienung klasse            prints the class of the window's WM_CLASS
//   fernbedienung schliessen        asks the window to close
#include "steuerelemente.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <thread>
#include <vector>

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

struct Rechteck {
    int x, y, breite, hoehe;
};

// The control's place in the window's pixels: the table is in twips.
Rechteck ort(const char *name) {
    for (const auto &z : steuerelemente::tabelle())
        if (steuerelemente::objektname(z) == QLatin1String(name)) {
            const int t = steuerelemente::kTwipsProPixel;
            return {z.ort.x / t, z.ort.y / t, z.ort.breite / t, z.ort.hoehe / t};
        }
    std::fprintf(stderr, "no control %s\n", name);
    std::exit(2);
}

// The control's pixels, read from the X server, as one string to compare.
std::string bild(Display *dpy, Window w, const Rechteck &r) {
    XImage *image =
        XGetImage(dpy, w, r.x, r.y, unsigned(r.breite), unsigned(r.hoehe), AllPlanes, ZPixmap);
    if (!image) {
        std::fprintf(stderr, "XGetImage failed\n");
        std::exit(1);
    }
    std::string punkte;
    for (int y = 0; y < r.hoehe; ++y)
        for (int x = 0; x < r.breite; ++x)
            punkte += std::to_string(XGetPixel(image, x, y)) + ',';
    XDestroyImage(image);
    return punkte;
}

// Over some 0.6 s, the control shows at least two pictures and changes at least three times.
bool blinkt(Display *dpy, Window w, const Rechteck &r) {
    std::set<std::string> bilder;
    std::string vorher;
    int wechsel = 0;
    for (int i = 0; i < 30; ++i) {
        std::string jetzt = bild(dpy, w, r);
        if (!vorher.empty() && jetzt != vorher)
            ++wechsel;
        bilder.insert(jetzt);
        vorher = std::move(jetzt);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    std::printf("%zu pictures, %d changes\n", bilder.size(), wechsel);
    return bilder.size() >= 2 && wechsel >= 3;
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
    int ergebnis = 0;
    if (befehl == "klick" && argc == 3) {
        const Rechteck r = ort(argv[2]);
        klick(dpy, w, r.x + r.breite / 2, r.y + r.hoehe / 2);
    } else if (befehl == "klasse") {
        XClassHint hinweis{};
        if (!XGetClassHint(dpy, w, &hinweis))
            return 1;
        std::printf("%s\n", hinweis.res_class);
        XFree(hinweis.res_name);
        XFree(hinweis.res_class);
    } else if (befehl == "blinkt" && argc == 3)
        ergebnis = blinkt(dpy, w, ort(argv[2])) ? 0 : 1;
    else if (befehl == "tippe" && argc == 3)
        tippe(dpy, argv[2]);
    else if (befehl == "schliessen")
        schliessen(dpy, w);
    else if (befehl != "finden")
        return 2;
    XCloseDisplay(dpy);
    return ergebnis;
}
