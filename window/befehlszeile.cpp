/*
 * Splits the arguments into Qt's own options, recognised by the table below and dropped, and the
 * rest, which QCommandLineParser reads with only its help and version options, so anything else is
 * refused. lesen walks the arguments once: qtArgumente looks each name up with qtOption and says
 * how many arguments to skip, and the remainder go to the parser behind a fixed program name. The
 * result is an Auftrag. Where the program should end now, it holds an exit code with text for
 * standard output or standard error. Otherwise it has no exit code and only the flag saying
 * whether -style was seen. The same table feeds qtHilfe for --help-all and qtOptionen for callers.
 */
#include "befehlszeile.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace befehlszeile {

namespace {

// clang-format off
const QtOption kQtOptionen[] = {
    {"platform",           Wert::Folgt,     QT_TRANSLATE_NOOP("Befehlszeile", "Plattform[:Optionen]: das Plattform-Plugin")},
    {"platformpluginpath", Wert::Folgt,     QT_TRANSLATE_NOOP("Befehlszeile", "Pfad: wo die Plattform-Plugins liegen")},
    {"platformtheme",      Wert::Folgt,     QT_TRANSLATE_NOOP("Befehlszeile", "Thema: das Plattform-Thema")},
    {"plugin",             Wert::Folgt,     QT_TRANSLATE_NOOP("Befehlszeile", "Plugin: ein weiteres Plugin, das geladen wird")},
    {"qmljsdebugger",      Wert::Folgt,     QT_TRANSLATE_NOOP("Befehlszeile", "port:1234[,block]: der QML/JS-Debugger")},
    {"qwindowgeometry",    Wert::Folgt,     QT_TRANSLATE_NOOP("Befehlszeile", "BxH+X+Y: Lage und Größe des ersten Fensters")},
    {"qwindowicon",        Wert::Folgt,     QT_TRANSLATE_NOOP("Befehlszeile", "Symbol: das Symbol der Fenster")},
    {"qwindowtitle",       Wert::Folgt,     QT_TRANSLATE_NOOP("Befehlszeile", "Titel: der Titel des ersten Fensters")},
    {"reverse",            Wert::Keiner,    QT_TRANSLATE_NOOP("Befehlszeile", "ordnet das Fenster von rechts nach links an")},
    {"session",            Wert::Folgt,     QT_TRANSLATE_NOOP("Befehlszeile", "Sitzung: stellt die Sitzung wieder her")},
    {"display",            Wert::Folgt,     QT_TRANSLATE_NOOP("Befehlszeile", "Rechner:Bildschirm: die X11-Anzeige")},
    {"geometry",           Wert::Folgt,     QT_TRANSLATE_NOOP("Befehlszeile", "BxH+X+Y: Lage und Größe des Hauptfensters unter X11")},
    {"style",              Wert::Folgt,     QT_TRANSLATE_NOOP("Befehlszeile", "Stil: der Stil der Bedienelemente (sonst Fusion, für den das Fenster gezeichnet ist)")},
    {"stylesheet",         Wert::Folgt,     QT_TRANSLATE_NOOP("Befehlszeile", "Datei: eine Stylesheet-Datei")},
    {"widgetcount",        Wert::Keiner,    QT_TRANSLATE_NOOP("Befehlszeile", "nennt am Ende, wie viele Widgets übrig blieben")},
    {"testability",        Wert::Keiner,    QT_TRANSLATE_NOOP("Befehlszeile", "lädt das Testability-Plugin")},
    {"nograb",             Wert::Keiner,    QT_TRANSLATE_NOOP("Befehlszeile", "greift nie Maus oder Tastatur (X11)")},
    {"dograb",             Wert::Keiner,    QT_TRANSLATE_NOOP("Befehlszeile", "greift auch unter einem Debugger (X11)")},
    {"sync",               Wert::Keiner,    QT_TRANSLATE_NOOP("Befehlszeile", "spricht mit X11 synchron")},
    {"name",               Wert::Folgt,     QT_TRANSLATE_NOOP("Befehlszeile", "Name: der X11-Ressourcenname")},
    {"title",              Wert::Folgt,     QT_TRANSLATE_NOOP("Befehlszeile", "Titel: der Titel des ersten Fensters unter X11")},
    {"visual",             Wert::Folgt,     QT_TRANSLATE_NOOP("Befehlszeile", "Id: das X11-Visual")},
};
// clang-format on

const QtOption *qtOption(QStringView name) {
    // Exact, case-sensitive match against the table's dashless names. The pointer points into the
    // static table, so it stays valid for the program's life; any other name gives nullptr.
    for (const QtOption &o : kQtOptionen)
        if (name == QLatin1String(o.name))
            return &o;
    return nullptr;
}

// Qt's option at argumente[i], in either dash form, "-style=fusion" or "-style fusion": how
// many arguments it takes, 0 when it is not Qt's, -1 when its value is missing.
qsizetype qtArgumente(const QStringList &argumente, qsizetype i, bool &stil) {
    const QString &a = argumente[i];
    // An argument without a leading dash, such as a positional one, is never Qt's.
    if (!a.startsWith(QLatin1Char('-')))
        return 0;
    // One or two dashes are both accepted, so "--style" and "-style" name the same option; a lone
    // "-" leaves an empty name that matches nothing.
    QStringView name = QStringView(a).mid(a.startsWith(QLatin1String("--")) ? 2 : 1);
    const qsizetype gleich = name.indexOf(QLatin1Char('='));
    const bool angehaengt = gleich >= 0;
    // With "=" the name ends there and the value sits inside this argument: "-style=fusion" gives
    // the name "style".
    if (angehaengt)
        name = name.left(gleich);
    const QtOption *o = qtOption(name);
    // An unknown name, or a value attached to an option that takes none ("-reverse=x"), counts as
    // not Qt's, so the parser in lesen gets it and refuses it.
    if (!o || (angehaengt && o->wert == Wert::Keiner))
        return 0;
    // A value-taking option given as the last argument has nothing to take, so it is reported as
    // -1 and lesen stops with an error.
    if (!angehaengt && o->wert == Wert::Folgt && i + 1 >= argumente.size())
        return -1;
    // The flag is sticky over the loop: once -style was seen, later arguments cannot clear it.
    // "-stylesheet" does not set it.
    stil = stil || name == QLatin1String("style");
    // Worked counts: "-style fusion" gives 2, while "-style=fusion" and "-reverse" give 1.
    return !angehaengt && o->wert == Wert::Folgt ? 2 : 1;
}

QString eigeneHilfe() {
    return QCoreApplication::translate(
        "Befehlszeile",
        "Aufruf: vantrosk [Optionen]\n"
        "Sätze von drei Würfeln, die einander im Kreis schlagen: vergleichen, Treffer "
        "berechnen, bessere suchen.\n"
        "Qts eigene Optionen (-platform, -style, …) gehen an Qt; --help-all nennt sie.\n"
        "\n"
        "Optionen:\n"
        "  -h, --help     zeigt diese Hilfe\n"
        "  --help-all     zeigt diese Hilfe mit Qts eigenen Optionen\n"
        "  -v, --version  zeigt die Version\n");
}

QString qtHilfe() {
    QString text = QLatin1Char('\n') +
                   QCoreApplication::translate("Befehlszeile", "Qts eigene Optionen:") +
                   QLatin1Char('\n');
    // Each name is padded to 19 characters, left-aligned, so the explanations line up in one
    // column. They were only marked with QT_TRANSLATE_NOOP in the table and are translated here in
    // the same context.
    for (const QtOption &o : kQtOptionen)
        text += QStringLiteral("  -%1 %2\n")
                    .arg(QLatin1String(o.name), -19)
                    .arg(QCoreApplication::translate("Befehlszeile", o.erklaerung));
    return text;
}

} // namespace

// The whole table, in its order, for code outside this file.
std::span<const QtOption> qtOptionen() {
    return kQtOptionen;
}

Auftrag lesen(const QStringList &argumente, const QString &programmVersion) {
    Auftrag e;
    // Sets the message and exit code 1 on e and returns a copy, so a refusal also carries whatever
    // stilGewaehlt the loop had set by then.
    const auto abbrechen = [&e](const QString &fehler) {
        e.fehler = QStringLiteral("vantrosk: %1\n%2\n")
                       .arg(fehler, QCoreApplication::translate("Befehlszeile",
                                                                "Mehr mit „vantrosk --help“."));
        e.ende = 1;
        return e;
    };
    // The parser takes its first entry as the program's name, so a fixed name stands there in
    // place of the real path.
    QStringList eigene{QStringLiteral("vantrosk")};
    // Starts at 1 to skip the program's name.
    for (qsizetype i = 1; i < argumente.size(); ++i) {
        const qsizetype n = qtArgumente(argumente, i, e.stilGewaehlt);
        if (n < 0)
            return abbrechen(
                QCoreApplication::translate("Befehlszeile", "Die Option „%1“ braucht einen Wert.")
                    .arg(argumente[i]));
        if (n == 0)
            eigene << argumente[i];
        // For a separate value n is 2: i moves one more here and the loop's ++i passes the value,
        // so "fusion" in "-style fusion" is never read as a positional argument.
        i += n > 1 ? n - 1 : 0;
    }
    // The parser's own texts name the program by its path and speak Qt's language: the help and
    // the refusals are the program's.
    QCommandLineParser parser;
    const QCommandLineOption hilfe = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    if (!parser.parse(eigene)) {
        // With no unknown name it is some other parse error, and the parser's own text describes
        // it.
        if (parser.unknownOptionNames().isEmpty())
            return abbrechen(parser.errorText());
        // Named as typed, dashes and value included: the parser's name drops them, and splits
        // "-styles" into letters.
        const QStringList unsere{QStringLiteral("-h"),     QStringLiteral("-?"),
                                 QStringLiteral("--help"), QStringLiteral("--help-all"),
                                 QStringLiteral("-v"),     QStringLiteral("--version")};
        QString getippt;
        // The first dashed argument that is not one of the parser's own spellings is the one
        // named; the parser's first unknown name is used only where none is found.
        for (const QString &a : eigene.mid(1))
            if (a.startsWith(QLatin1Char('-')) && !unsere.contains(a)) {
                getippt = a;
                break;
            }
        return abbrechen(
            QCoreApplication::translate("Befehlszeile", "Unbekannte Option „%1“.")
                .arg(getippt.isEmpty() ? parser.unknownOptionNames().constFirst() : getippt));
    }
    // Qt's options and their values are already removed, so any positional argument left is the
    // user's and is refused.
    if (!parser.positionalArguments().isEmpty())
        return abbrechen(QCoreApplication::translate("Befehlszeile", "Unbekanntes Argument „%1“.")
                             .arg(parser.positionalArguments().constFirst()));
    // --help-all is tested first, so when it is given together with -h the longer text is printed.
    if (parser.isSet(QStringLiteral("help-all"))) {
        e.ausgabe = eigeneHilfe() + qtHilfe();
        e.ende = 0;
    } else if (parser.isSet(hilfe)) {
        e.ausgabe = eigeneHilfe();
        e.ende = 0;
    } else if (parser.isSet(version)) {
        e.ausgabe = QStringLiteral("vantrosk %1\n").arg(programmVersion);
        e.ende = 0;
    }
    // With none of the three set, ende stays empty and the program goes on.
    return e;
}

} // namespace befehlszeile
