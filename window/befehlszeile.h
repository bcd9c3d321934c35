#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <span>

// The command line: --help, --help-all and --version print and end, Qt's own options pass to Qt,
// anything else is refused. Read before any window exists, so it needs no display.
namespace befehlszeile {

// Qt's own options, as Qt documents them: the one list the program passes on and --help-all
// shows. A value follows as the next argument or after "=".
enum class Wert { Keiner, Folgt };
struct QtOption {
    const char *name; // without its dash
    Wert wert;
    const char *erklaerung;
};
std::span<const QtOption> qtOptionen();

struct Auftrag {
    std::optional<int> ende;   // the exit code, where the program ends here
    QString ausgabe;           // for standard output
    QString fehler;            // for standard error
    bool stilGewaehlt = false; // -style was given: Qt's choice, not the window's
};

// The arguments as main gets them, the program's name first.
Auftrag lesen(const QStringList &argumente, const QString &programmVersion);

} // namespace befehlszeile
