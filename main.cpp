#include "hauptfenster.h"

#include "emblem.h"
#include "sprache.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <optional>

namespace {

// Qt's own options, in either dash form, "-style=fusion" or "-style fusion"; they reach Qt.
bool qtOption(const QString &argument, bool &mitWert) {
    static const QStringList mitWerten = {
        QStringLiteral("platform"),      QStringLiteral("platformpluginpath"),
        QStringLiteral("platformtheme"), QStringLiteral("plugin"),
        QStringLiteral("qmljsdebugger"), QStringLiteral("qwindowgeometry"),
        QStringLiteral("qwindowicon"),   QStringLiteral("qwindowtitle"),
        QStringLiteral("session"),       QStringLiteral("display"),
        QStringLiteral("geometry"),      QStringLiteral("style"),
        QStringLiteral("stylesheet"),    QStringLiteral("name"),
        QStringLiteral("title"),         QStringLiteral("visual")};
    static const QStringList ohneWerte = {QStringLiteral("reverse"), QStringLiteral("widgetcount"),
                                          QStringLiteral("nograb"), QStringLiteral("dograb"),
                                          QStringLiteral("sync")};
    if (!argument.startsWith(QLatin1Char('-')))
        return false;
    QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
    const qsizetype gleich = name.indexOf(QLatin1Char('='));
    const bool angehaengt = gleich >= 0;
    name.truncate(angehaengt ? gleich : name.size());
    mitWert = !angehaengt && mitWerten.contains(name);
    return mitWerten.contains(name) || (!angehaengt && ohneWerte.contains(name));
}

// --help and --version print and end; Qt's options pass; anything else ends with code 1. Runs
// before the window's application exists, so it needs no display.
std::optional<int> befehlszeile(const QStringList &argumente) {
    QStringList eigene{argumente.value(0)};
    for (qsizetype i = 1; i < argumente.size(); ++i) {
        bool mitWert = false;
        if (qtOption(argumente[i], mitWert))
            i += mitWert ? 1 : 0;
        else
            eigene << argumente[i];
    }
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Explore sets of three dice that beat each other in a circle.\n"
                       "Qt's own options (-platform, -style, ...) are passed to Qt."));
    const QCommandLineOption hilfe = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    if (!parser.parse(eigene) || !parser.positionalArguments().isEmpty()) {
        const QString fehler = parser.positionalArguments().isEmpty()
                                   ? parser.errorText()
                                   : QStringLiteral("Unknown argument '%1'.")
                                         .arg(parser.positionalArguments().constFirst());
        std::fprintf(stderr, "vantrosk: %s\nTry 'vantrosk --help'.\n", qPrintable(fehler));
        return 1;
    }
    if (parser.isSet(hilfe)) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        return 0;
    }
    if (parser.isSet(version)) {
        std::printf("vantrosk %s\n", VANTROSK_VERSION);
        return 0;
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char *argv[]) {
    QCoreApplication::setApplicationName(QStringLiteral("Vantrosk"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VANTROSK_VERSION));
    {
        QCoreApplication befehl(argc, argv);
        if (const auto ende = befehlszeile(QCoreApplication::arguments()))
            return *ende;
    }
    QApplication app(argc, argv);
    sprache::setzen(sprache::gewuenscht());
    QGuiApplication::setDesktopFileName(QStringLiteral(VANTROSK_ID));
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(Emblem_Symbol())));
    Hauptfenster fenster;
    fenster.show();
    return QApplication::exec();
}
