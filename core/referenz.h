#pragma once

// The search written step by step as the product describes it, without any of the fast path's
// devices: a second opinion for the tests. It has its own generator, the same streams drawn
// one value at a time, and takes each die's six codes from a fraction the plain way, so from
// one seed it must reach the same sets as the search with every kernel.

#include "vergleich.h"

#include <array>
#include <cstdint>

namespace vantrosk::referenz {

// A set's rating: the mean of the three pairs' winning probabilities for a cyclic set, else 0.
struct Bewertung {
    double qualitaet;
    bool zyklisch;
};
Bewertung Qual(const vantrosk::Wuerfelsatz &param);

// Eight xoshiro256+ streams, value n from stream n mod 8, one at a time.
class Stroeme {
public:
    explicit Stroeme(std::uint64_t saat);
    // The top 52 bits of the next value.
    std::uint64_t bruch52();

private:
    std::uint64_t m_s[4][8];
    int m_strom = 0;
};

// A die's six mutation codes from the next fractions, drawn again on rejection.
void sechsCodes(Stroeme &zufall, int codes[6]);

class Schrittsuche {
public:
    Schrittsuche(const vantrosk::Wuerfelsatz &start, float pMittel, std::uint64_t saat);
    enum class Ende { Grenze, Abbruch };
    // Passes until the stop request is found at a pass's top (or during the equal-sum
    // retries), or until `durchlaeufe` passes are complete, or before a candidate beyond
    // `bisKandidat`; a pass cut off in its retries goes on at the next call. augenMax and summ
    // are the options "max 6"/"max 9" and "Summ" for this call.
    Ende laufe(int augenMax, bool summ, std::int64_t bisKandidat,
               std::int64_t durchlaeufe = INT64_MAX);
    void anhalten() { m_abbruch = true; }

    double Qb = 0;
    std::int64_t V = 0;
    std::int64_t It = 1;
    std::int64_t kandidaten = 0;
    std::int64_t Zyklus_Zaehler = 0;
    vantrosk::Wuerfelsatz Bester_Satz, Kandidat;
    std::array<std::int32_t, 3> Summen{}; // the candidate's, then the best set's after a gain

private:
    void mutieren(int augenMax);
    Stroeme m_zufall;
    bool m_offen = false; // a candidate waits for the equal-sum test
    bool m_abbruch = false;
};

} // namespace vantrosk::referenz
