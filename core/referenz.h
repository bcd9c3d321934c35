#pragma once

// The search written step by step as the product describes it, without any of the fast path's
// devices: a second opinion for the tests. It has its own generator, the same streams drawn
// one value at a time, and takes each die's six codes from a fraction the plain way, so from
// one seed it must reach the same sets as the search with every kernel.

#include "zustand.h"

#include <cstdint>

namespace referenz {

double Qual(const vantrosk::Wuerfelsatz &param, vantrosk::Zustand &z);

// Eight xoshiro256+ streams, value n from stream n mod 8, one at a time.
class Zufall {
public:
    explicit Zufall(std::uint64_t saat);
    // The top 52 bits of the next value.
    std::uint64_t bruch52();

private:
    std::uint64_t m_s[4][8];
    int m_strom = 0;
};

// A die's six mutation codes from the next fractions, drawn again on rejection.
void sechsCodes(Zufall &zufall, int codes[6]);

class Suche {
public:
    Suche(vantrosk::Zustand &z, std::uint64_t saat);
    enum class Ende { Grenze, Abbruch };
    // Passes until Abbruch is found set at a pass's top (or during the equal-sum retries), or
    // until `durchlaeufe` passes are complete, or before a candidate beyond `bisKandidat`; a
    // pass cut off in its retries goes on at the next call.
    Ende laufe(vantrosk::Zustand &z, bool summ, std::int64_t bisKandidat,
               std::int64_t durchlaeufe = INT64_MAX);

    double Qb = 0;
    std::int64_t V = 0;
    std::int64_t It = 1;
    std::int64_t kandidaten = 0;
    vantrosk::Wuerfelsatz Bester_Satz, Kandidat;

private:
    void mutieren(vantrosk::Zustand &z);
    Zufall m_zufall;
    bool m_offen = false; // a candidate waits for the equal-sum test
};

} // namespace referenz
