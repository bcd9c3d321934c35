#include "zahltext.h"

#include <QLocale>

#include <cfenv>
#include <cmath>

namespace zahltext {

namespace {

std::optional<double> alsDouble(const QString &text) {
    bool ok = false;
    const double wert = QLocale().toDouble(text, &ok);
    if (!ok || !std::isfinite(wert))
        return std::nullopt;
    return wert;
}

QString allgemein(double wert, int stellen) {
    if (std::isnan(wert))
        return {};
    if (std::isinf(wert))
        return wert > 0 ? QStringLiteral("∞") : QStringLiteral("-∞");
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(wert, 'G', stellen);
}

} // namespace

std::optional<std::int16_t> alsInt16(const QString &text) {
    const auto wert = alsDouble(text);
    if (!wert)
        return std::nullopt;
    // nearbyint follows the rounding mode; the default one rounds half to even.
    const double gerundet = std::nearbyint(*wert);
    if (gerundet < -32768.0 || gerundet > 32767.0)
        return std::nullopt;
    return static_cast<std::int16_t>(gerundet);
}

std::optional<float> alsSingle(const QString &text) {
    const auto wert = alsDouble(text);
    if (!wert)
        return std::nullopt;
    const auto einfach = static_cast<float>(*wert);
    if (!std::isfinite(einfach))
        return std::nullopt;
    return einfach;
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
