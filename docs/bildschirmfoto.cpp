// Takes the README's pictures: the window after a preset, "=>", "berechnen" and a short search
// from a fixed seed, and the view window on the search's history, grabbed offscreen at 100 %.
// Run by the target `bildschirmfoto`.
#include "hauptfenster.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <QStandardPaths>

#include <cstdio>

namespace {
void klick(Hauptfenster &fenster, const char *name) {
    fenster.findChild<QAbstractButton *>(QLatin1String(name))->click();
}
void warte(int ms) {
    QElapsedTimer uhr;
    uhr.start();
    while (uhr.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, ms);
}
} // namespace

int main(int argc, char *argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s window.png view.png\n", argv[0]);
        return 2;
    }
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Nothing of the user's settings (zoom, the view's place) comes in or goes out.
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    Hauptfenster fenster;
    fenster.setzeZoom(100);
    fenster.setzeSaat(2026);
    fenster.show();
    klick(fenster, "cmd_Zolbrecht");
    klick(fenster, "cmd_Einlesen");
    klick(fenster, "cmd_berech");
    klick(fenster, "opt_bis_9");
    klick(fenster, "cmd_optwin");
    warte(300);
    klick(fenster, "cmd_Halt");
    while (fenster.sucht())
        warte(10);
    if (!fenster.grab().save(QString::fromLocal8Bit(argv[1]), "PNG"))
        return 1;
    fenster.ansichtAktion()->trigger();
    Ansichtsfenster *ansicht = fenster.ansichtsfenster();
    ansicht->resize(760, 560);
    ansicht->zeigeReiter(Ansichtsfenster::Verlauf);
    warte(100);
    return ansicht->grab().save(QString::fromLocal8Bit(argv[2]), "PNG") ? 0 : 1;
}
