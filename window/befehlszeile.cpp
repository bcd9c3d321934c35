#include "befehlszeile.h"

#include <QCommandLineParser>

namespace befehlszeile {

namespace {

// clang-format off
const QtOption kQtOptionen[] = {
    {"platform",           Wert::Folgt,     "platformName[:options]: the platform plugin"},
    {"platformpluginpath", Wert::Folgt,     "path: where platform plugins are found"},
    {"platformtheme",      Wert::Folgt,     "platformTheme: the platform theme"},
    {"plugin",             Wert::Folgt,     "plugin: an additional plugin to load"},
    {"qmljsdebugger",      Wert::Folgt,     "port:1234[,block]: the QML/JS debugger"},
    {"qwindowgeometry",    Wert::Folgt,     "geometry: the first window's geometry"},
    {"qwindowicon",        Wert::Folgt,     "icon: the default window icon"},
    {"qwindowtitle",       Wert::Folgt,     "title: the first window's title"},
    {"reverse",            Wert::Keiner,    "lays the window out right to left"},
    {"session",            Wert::Folgt,     "session: restores the session"},
    {"display",            Wert::Folgt,     "hostname:screen_number: the X11 display"},
    {"geometry",           Wert::Folgt,     "geometry: the main window's geometry on X11"},
    {"style",              Wert::Folgt,     "style: the widget style (else Fusion, which the window was drawn for)"},
    {"stylesheet",         Wert::Folgt,     "stylesheet: a style sheet file"},
    {"widgetcount",        Wert::Keiner,    "prints how many widgets were left at the end"},
    {"testability",        Wert::Keiner,    "loads the testability plugin"},
    {"nograb",             Wert::Keiner,    "never grabs mouse or keyboard (X11)"},
    {"dograb",             Wert::Keiner,    "grabs even under a debugger (X11)"},
    {"sync",               Wert::Keiner,    "runs X11 synchronously"},
    {"name",               Wert::Folgt,     "name: the X11 resource name"},
    {"title",              Wert::Folgt,     "title: the first window's title on X11"},
    {"visual",             Wert::Folgt,     "id: the X11 visual"},
};
// clang-format on

const QtOption *qtOption(QStringView name) {
    for (const QtOption &o : kQtOptionen)
        if (name == QLatin1String(o.name))
            return &o;
    return nullptr;
}

// Qt's option at argumente[i], in either dash form, "-style=fusion" or "-style fusion": how
// many arguments it takes, 0 when it is not Qt's.
qsizetype qtArgumente(const QStringList &argumente, qsizetype i, bool &stil) {
    const QString &a = argumente[i];
    if (!a.startsWith(QLatin1Char('-')))
        return 0;
    QStringView name = QStringView(a).mid(a.startsWith(QLatin1String("--")) ? 2 : 1);
    const qsizetype gleich = name.indexOf(QLatin1Char('='));
    const bool angehaengt = gleich >= 0;
    if (angehaengt)
        name = name.left(gleich);
    const QtOption *o = qtOption(name);
    if (!o || (angehaengt && o->wert == Wert::Keiner))
        return 0;
    stil = stil || name == QLatin1String("style");
    return !angehaengt && o->wert == Wert::Folgt && i + 1 < argumente.size() ? 2 : 1;
}

QString qtHilfe() {
    QString text = QStringLiteral("\nQt's options:\n");
    for (const QtOption &o : kQtOptionen) {
        text += QStringLiteral("  -%1 %2\n")
                    .arg(QLatin1String(o.name), -19)
                    .arg(QLatin1String(o.erklaerung));
    }
    return text;
}

} // namespace

std::span<const QtOption> qtOptionen() {
    return kQtOptionen;
}

Ergebnis lesen(const QStringList &argumente, const QString &programmVersion) {
    Ergebnis e;
    QStringList eigene{argumente.value(0)};
    for (qsizetype i = 1; i < argumente.size(); ++i) {
        const qsizetype n = qtArgumente(argumente, i, e.stilGewaehlt);
        if (n == 0)
            eigene << argumente[i];
        i += n > 1 ? n - 1 : 0;
    }
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Explore sets of three dice that beat each other in a circle.\n"
                       "Qt's own options (-platform, -style, ...) are passed to Qt; "
                       "--help-all lists them."));
    const QCommandLineOption hilfe = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    if (!parser.parse(eigene) || !parser.positionalArguments().isEmpty()) {
        const QString fehler = parser.positionalArguments().isEmpty()
                                   ? parser.errorText()
                                   : QStringLiteral("Unknown argument '%1'.")
                                         .arg(parser.positionalArguments().constFirst());
        e.fehler = QStringLiteral("vantrosk: %1\nTry 'vantrosk --help'.\n").arg(fehler);
        e.ende = 1;
    } else if (parser.isSet(QStringLiteral("help-all"))) {
        e.ausgabe = parser.helpText() + qtHilfe();
        e.ende = 0;
    } else if (parser.isSet(hilfe)) {
        e.ausgabe = parser.helpText();
        e.ende = 0;
    } else if (parser.isSet(version)) {
        e.ausgabe = QStringLiteral("vantrosk %1\n").arg(programmVersion);
        e.ende = 0;
    }
    return e;
}

} // namespace befehlszeile
