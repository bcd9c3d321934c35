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
inline double Qualitaet(const Siegzahlen &w, bool &zyklisch) {
    // Each ratio is stored in single precision; the mean is taken in double on those values.
    const auto r = [](int x, int y) { return static_cast<float>(x) / static_cast<float>(x + y); };
    if (w.w12 > w.w21 && w.w23 > w.w32 && w.w31 > w.w13) {
        zyklisch = true;
        return (double(r(w.w12, w.w21)) + double(r(w.w23, w.w32)) + double(r(w.w31, w.w13))) / 3;
    }
    if (w.w12 < w.w21 && w.w23 < w.w32 && w.w31 < w.w13) {
        zyklisch = true;
        return (double(r(w.w21, w.w12)) + double(r(w.w32, w.w23)) + double(r(w.w13, w.w31))) / 3;
    }
    zyklisch = false;
    return 0;
}

// Rates the set and, for a cyclic one, counts it in Zyklus_Zaehler.
double Qual(const Wuerfelsatz &param, Zustand &z);

} // namespace vantrosk
