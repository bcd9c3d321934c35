#pragma once

#include "simd/kern.h"
#include "simd/zufall.h"
#include "vergleich.h"

#include <array>
#include <chrono>
#include <cstdint>

namespace vantrosk {

// How long one call of weiter may run: a number of candidates, and a point in time.
struct Grenze {
    std::int64_t kandidaten = INT64_MAX;
    std::chrono::steady_clock::time_point bis = std::chrono::steady_clock::time_point::max();
};

// What the window's controls set for the search; the window reads them at the start of every
// slice.
struct Optionen {
    std::uint8_t Augen_max = 6; // "max 6" / "max 9": the highest face a raise may produce
    bool summ = true;           // "Summ": only candidates whose three dice have equal sums
};

// The random search as an object that can stop and go on: the window runs it in slices from
// its event loop. It starts from a set and its p_mittel and keeps its progress (best set,
// candidate, counters) itself. The passes run in the kernel the processor suits best
// (simd/kern.h).
class Optimieren {
public:
    // Best set and candidate := start, Qb := pMittel, It := 1. Draws from the program's one
    // generator, which must outlive the search.
    Optimieren(const Wuerfelsatz &start, float pMittel, Zufall &zufall);

    enum class Stand { Laeuft, Beendet };
    // Runs passes until the stop request is found at the top of a pass (or while candidates
    // are retried for equal sums), or the limit is used.
    Stand weiter(const Optionen &optionen, const Grenze &grenze);
    // The stop request ("Halt"): the next call of weiter ends the search.
    void anhalten() { m_abbruch = true; }

    double Qb() const { return m_qb; }
    std::int64_t V() const { return m_v; }
    std::int64_t It() const { return m_lauf.it; }
    const Wuerfelsatz &Bester_Satz() const { return m_bester; }
    Wuerfelsatz Kandidat() const;
    // Cyclic sets rated since the start.
    std::int64_t Zyklus_Zaehler() const { return m_lauf.zyklen; }
    bool beendet() const { return m_beendet; }
    // Whether the candidate's dice have equal sums, as the kernel in use decides it on the form
    // the set is held in.
    bool kandidatHatGleicheSummen() const;
    // The best set's face sums, as the sum boxes show them.
    std::array<std::int32_t, 3> summen() const;
    // Candidates generated so far, retries for equal sums included.
    std::int64_t kandidaten() const { return m_lauf.kandidaten; }

    // Counters may start anywhere, so that their behaviour past any limit can be tested.
    void setzeZaehler(std::int64_t it, std::int64_t v, std::int64_t zyklen);

private:
    // What each code does to the best set under Augen_max: for each die and code, the face it
    // writes and the value (none when its test fails), as an AND and an OR.
    void tabellenBauen(int augenMax);

    Zufall &m_zufall;
    Wuerfelsatz m_bester;
    // Faces held as bytes while every face of the start fits one: a mutation moves a face at
    // most 3 and never above Augen_max (at most 9) nor below 2, so none leaves that range.
    bool m_bytes = true;
    simd::Bytesatz m_satz8{};
    simd::Wortsatz m_satz16{};
    simd::Lauf m_lauf;
    int m_tabellenAugenMax = -1; // the Augen_max the tables were built for
    double m_qb = 0;
    std::int64_t m_v = 0;
    bool m_abbruch = false;
    bool m_beendet = false;
};

} // namespace vantrosk
