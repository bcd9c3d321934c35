#pragma once

#include <QString>

#include <cstdint>
#include <optional>

// Text <-> number, by the rules of the user's locale (QLocale's default). Every handler reads
// and writes its boxes through these, and the clipboard's sets are read the same way.
namespace zahltext {

// A finite number as written, in double precision.
std::optional<double> alsDouble(const QString &text);

// A whole number as the window reads one, from a box or the clipboard: a number by the
// locale's rules rounded half to even into the 16-bit range; gerundet where the text was not
// whole.
struct Ganzzahl {
    std::int16_t wert;
    bool gerundet;
};
std::optional<Ganzzahl> liesGanzzahl(const QString &text);
std::optional<std::int16_t> alsInt16(const QString &text);
// A finite single-precision value.
std::optional<float> alsSingle(const QString &text);

// Why a text is no whole number the window can read, in the window's language; and what a
// text that was not whole was read as.
QString keineGanzeZahl(const QString &text);
QString gerundetGelesen(const QString &text, std::int16_t wert);

// Plain decimal, never with thousands separators.
QString ganz(std::int64_t wert);
// General form, at most 7 (single) or 15 (double) significant digits, no trailing zeros.
QString einfach(float wert);
QString doppelt(double wert);

} // namespace zahltext
