#include "tipp.h"

#include <QStringList>

namespace tipp {

QString umbrochen(const QString &text) {
    QStringList zeilen;
    for (const QString &absatz : text.split(QLatin1Char('\n'))) {
        QString zeile;
        for (const QString &wort : absatz.split(QLatin1Char(' '))) {
            if (!zeile.isEmpty() && zeile.size() + 1 + wort.size() > kZeichen) {
                zeilen << zeile;
                zeile.clear();
            }
            zeile += zeile.isEmpty() ? wort : QLatin1Char(' ') + wort;
        }
        zeilen << zeile;
    }
    return zeilen.join(QLatin1Char('\n'));
}

} // namespace tipp
