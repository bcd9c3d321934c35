#pragma once

#include "zustand.h"

namespace vantrosk {

// W(a, b) for the six ordered pairs: face pairs in which die a shows the higher number.
struct Siegzahlen {
    int w12, w21, w23, w32, w31, w13;
    bool operator==(const Siegzahlen &) const = default;
};

Siegzahlen Siegzahlen_von(const Wuerfelsatz &satz);

// The cycle quality for given counts: the mean winning probability of a set whose dice beat
// each other in a circle (either way round), 0 for any other set. A pair with equal counts,
// tied on every face included, keeps the set from being cyclic; nothing is divided by zero.
double Qualitaet(const Siegzahlen &w, bool &zyklisch);

// Rates the set and, for a cyclic one, counts it in Zyklus_Zaehler.
double Qual(const Wuerfelsatz &param, Zustand &z);

} // namespace vantrosk
