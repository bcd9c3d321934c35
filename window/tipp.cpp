/*
 * Keeps each widget's tool tip as two dynamic properties, a text and a lead sentence of origin,
 * and rebuilds the shown tip from both whenever either changes. The text falls back to the tip the
 * control was built with until one is stored, and every line is wrapped at blanks.
 */
#include "tipp.h"

#include "passform.h"

#include <QLineEdit>
#include <QStringList>
#include <QVariant>

namespace tipp {

namespace {

const char *const kText = "vantrosk_tipptext";
const char *const kHerkunft = "vantrosk_herkunft";

// A label's or button's tip goes through the fitting, which adds a caption that does not fit.
void zeigen(QWidget *w) {
    const QString h = herkunft(w), t = text(w);
    const QString gezeigt =
        umbrochen(h.isEmpty() || t.isEmpty() ? h + t : h + QLatin1Char('\n') + t);
    if (!qobject_cast<QLineEdit *>(w))
        passform::setzeGrundtipp(w, gezeigt);
    else if (w->toolTip() != gezeigt)
        w->setToolTip(gezeigt);
}

} // namespace

QString umbrochen(const QString &text) {
    QStringList zeilen;
    for (const QString &absatz : text.split(QLatin1Char('\n'))) {
        QString zeile;
        for (const QString &wort : absatz.split(QLatin1Char(' '))) {
            // Example: a 70-character line and a 5-character word give 70 + 1 + 5 = 76 > 72, so
            // the line is closed first; an empty line takes even a longer word, which then stands
            // alone.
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

QString text(const QWidget *w) {
    const QVariant t = w->property(kText);
    return t.isValid() ? t.toString() : passform::gebautesTipp(w);
}

void setzeText(QWidget *w, const QString &text) {
    const QVariant alt = w->property(kText);
    if (alt.isValid() && alt.toString() == text)
        return;
    w->setProperty(kText, text);
    zeigen(w);
}

QString herkunft(const QWidget *w) {
    return w->property(kHerkunft).toString();
}

void setzeHerkunft(QWidget *w, const QString &herkunft) {
    if (herkunft == tipp::herkunft(w) && w->property(kText).isValid())
        return;
    w->setProperty(kHerkunft, herkunft);
    passform::setzeKursiv(w, !herkunft.isEmpty());
    // From here on text() reads this stored copy instead of asking the fitting again.
    if (!w->property(kText).isValid())
        w->setProperty(kText, passform::gebautesTipp(w));
    zeigen(w);
}

} // namespace tipp
