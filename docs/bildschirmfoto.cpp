// Takes the README's picture of the window: a preset, "=>", "berechnen" and a short search from
// a fixed seed, grabbed offscreen. Run by the target `bildschirmfoto`.
#include "hauptfenster.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLocale>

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
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s file.png\n", argv[0]);
        return 2;
    }
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QApplication app(argc, argv);
    Hauptfenster fenster;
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
    return fenster.grab().save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
