#pragma once

// The search written step by step as the product describes it, without any of the fast path's
// devices: a yardstick for the benchmarks and a second opinion for the tests. It draws from the
// same generator in the same order, so from one seed both must reach the same sets.

#include "zufall.h"
#include "zustand.h"

namespace referenz {

double Qual(const vantrosk::Wuerfelsatz &param, vantrosk::Zustand &z);

class Suche {
public:
    Suche(vantrosk::Zustand &z, vantrosk::Zufall &zufall);
    // One pass from its top; false when it found Abbruch set there.
    bool durchlauf(vantrosk::Zustand &z, bool summ);

    double Qb = 0;
    std::int64_t V = 0;
    std::int64_t It = 1;
    std::int64_t kandidaten = 0;
    vantrosk::Wuerfelsatz Bester_Satz, Kandidat;

private:
    void mutieren(vantrosk::Zustand &z);
    vantrosk::Zufall &m_zufall;
};

} // namespace referenz
