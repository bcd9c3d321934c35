/*
 * Converts between text and numbers under the default QLocale. Reading goes through alsDouble:
 * liesGanzzahl rounds its result half to even into the int16 range, and alsSingle narrows it to
 * float. keineGanzeZahl uses the same gerundet and imBereich, so its message matches the reason
 * liesGanzzahl refused a text. Writing formats integers plainly, and floats and doubles with 7 or
 * 15 significant digits.
 */
#include "zahltext.h"

#include <QCoreApplication>
#include <QLocale>

#include <cmath>

namespace zahltext {

namespace {

// NaN gives an empty string and the infinities their symbol; 'G' counts stellen as significant
// digits.
QString allgemein(double wert, int stellen) {
    if (std::isnan(wert))
        return {};
    if (std::isinf(wert))
        return wert > 0 ? QStringLiteral("∞") : QStringLiteral("-∞");
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(wert, 'G', stellen);
}

// nearbyint follows the rounding mode; the default one rounds half to even.
double gerundet(double wert) {
    // 2.5 becomes 2, and 3.5 becomes 4.
    return std::nearbyint(wert);
}

bool imBereich(double ganz) {
    return ganz >= -32768.0 && ganz <= 32767.0;
}

} // namespace

std::optional<double> alsDouble(const QString &text) {
    bool ok = false;
    const double wert = QLocale().toDouble(text, &ok);
    if (!ok || !std::isfinite(wert))
        return std::nullopt;
    return wert;
}

std::optional<Ganzzahl> liesGanzzahl(const QString &text) {
    const auto wert = alsDouble(text);
    if (!wert)
        return std::nullopt;
    // Rounded before the range check: 32767.4 is read as 32767, while 32767.6, which rounds to
    // 32768, is refused. The flag records that rounding changed the value.
    const double ganz = gerundet(*wert);
    if (!imBereich(ganz))
        return std::nullopt;
    return Ganzzahl{static_cast<std::int16_t>(ganz), ganz != *wert};
}

std::optional<std::int16_t> alsInt16(const QString &text) {
    const auto g = liesGanzzahl(text);
    return g ? std::optional(g->wert) : std::nullopt;
}

std::optional<float> alsSingle(const QString &text) {
    const auto wert = alsDouble(text);
    if (!wert)
        return std::nullopt;
    const auto einfach = static_cast<float>(*wert);
    // A double beyond float's range, such as 1e39, becomes infinite here and is refused.
    if (!std::isfinite(einfach))
        return std::nullopt;
    return einfach;
}

QString keineGanzeZahl(const QString &text) {
    if (text.trimmed().isEmpty())
        return QCoreApplication::translate(
            "Zahltext", "Das Feld ist leer: hier gehört eine ganze Zahl von -32768 bis 32767 hin.");
    // The quoted text is cut to 20 characters.
    const QString kurz = text.left(20);
    // A number between two whole ones of which rounding takes the one outside the range.
    if (const auto wert = alsDouble(text); wert && gerundet(*wert) != *wert &&
                                           imBereich(std::trunc(*wert)) &&
                                           !imBereich(gerundet(*wert)))
        return QCoreApplication::translate(
                   "Zahltext", "„%1“ wird zu %2 gerundet und liegt damit nicht mehr zwischen "
                               "-32768 und 32767.")
            .arg(kurz, ganz(std::int64_t(gerundet(*wert))));
    const QString nein =
        QCoreApplication::translate("Zahltext", "„%1“ ist keine ganze Zahl von -32768 bis 32767.")
            .arg(kurz);
    QLocale locale;
    const QString eigenes = locale.decimalPoint();
    const QString fremdes =
        eigenes == QLatin1String(",") ? QStringLiteral(".") : QStringLiteral(",");
    // The hint on the decimal sign is given only when the text holds the other sign and does not
    // parse at all.
    if (text.contains(fremdes) && !alsDouble(text))
        return nein + QLatin1Char(' ') +
               QCoreApplication::translate("Zahltext", "Das Dezimalzeichen ist hier „%1“.")
                   .arg(eigenes);
    return nein;
}

QString gerundetGelesen(const QString &text, std::int16_t wert) {
    return QCoreApplication::translate("Zahltext", "„%1“ wird als %2 gelesen.")
        .arg(text.left(20), ganz(wert));
}

QString ganz(std::int64_t wert) {
    return QString::number(wert);
}
QString einfach(float wert) {
    return allgemein(wert, 7);
}
QString doppelt(double wert) {
    return allgemein(wert, 15);
}

} // namespace zahltext
