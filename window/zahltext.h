#pragma once

#include <QString>

#include <cstdint>
#include <optional>

// Text <-> number, by the rules of the user's locale (QLocale's default). Every handler reads
// and writes its boxes through these.
namespace zahltext {

// A whole number in the 16-bit range after rounding half to even; anything else is no number.
std::optional<std::int16_t> alsInt16(const QString &text);
// A finite single-precision value.
std::optional<float> alsSingle(const QString &text);

// Plain decimal, never with thousands separators.
QString ganz(std::int64_t wert);
// General form, at most 7 (single) or 15 (double) significant digits, no trailing zeros.
QString einfach(float wert);
QString doppelt(double wert);

} // namespace zahltext
