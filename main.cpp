/*
 * Reads the command line first in a console-only application, printing its output and refusals and
 * leaving with its exit code when it asks to. Otherwise opens the main window in a full
 * application, fixing the style only when the command line chose none.
 */
#include "befehlszeile.h"
#include "hauptfenster.h"
#include "sprache.h"

#include <QApplication>
#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[]) {
    QCoreApplication::setApplicationName(QStringLiteral("Vantrosk"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VANTROSK_VERSION));
    bool stilGewaehlt = false;
    {
        // Scoped to this block so it is destroyed before QApplication is built, as Qt allows only
        // one application object at a time.
        QCoreApplication befehl(argc, argv);
        // --help and the refusals speak the window's language.
        sprache::setzen(sprache::gewuenscht());
        const befehlszeile::Auftrag e =
            befehlszeile::lesen(QCoreApplication::arguments(), QStringLiteral(VANTROSK_VERSION));
        std::fputs(qPrintable(e.ausgabe), stdout);
        std::fputs(qPrintable(e.fehler), stderr);
        if (e.ende)
            return *e.ende;
        stilGewaehlt = e.stilGewaehlt;
    }
    QApplication app(argc, argv);
    if (!stilGewaehlt)
        Hauptfenster::stilFestlegen();
    sprache::setzen(sprache::gewuenscht());
    QGuiApplication::setDesktopFileName(QStringLiteral(VANTROSK_ID));
    Hauptfenster fenster;
    fenster.show();
    return QApplication::exec();
}
