#pragma once

#include "kern/kern.h"
#include "zufall.h"
#include "zustand.h"

#include <array>
#include <chrono>
#include <cstdint>

namespace vantrosk {

// How long one call of advance may run: a number of candidates, and a point in time.
struct Grenze {
    std::int64_t kandidaten = INT64_MAX;
    std::chrono::steady_clock::time_point bis = std::chrono::steady_clock::time_point::max();
};

// What the window's controls set for the search; read at the start of every slice.
struct Optionen {
    std::uint8_t Augen_max = 6; // "max 6" / "max 9": the highest face a raise may produce
    bool summ = true;           // "Summ": only candidates whose three dice have equal sums
};

// The random search as an object that can stop and go on: the window runs it in slices from
// its event loop. Of Zustand it reads Augen, p_mittel (at the start) and Abbruch; its progress
// (best set and sums, counters) it keeps itself, for the window to read through the getters.
// The passes run in the kernel the processor suits best (kern/kern.h).
class Optimieren {
public:
    // The start: Abbruch and Zyklus_Zaehler cleared, Augen copied into the best set and the
    // candidate, the best quality taken from p_mittel, It := 1. Draws from the program's one
    // generator, which must outlive the search.
    Optimieren(Zustand &z, Zufall &zufall);

    enum class Stand { Laeuft, Beendet };
    // Runs passes until Abbruch is found set at the top of a pass (or while candidates are
    // retried for equal sums), or the limit is used.
    Stand advance(const Zustand &z, const Optionen &optionen, const Grenze &grenze);

    double Qb() const { return m_qb; }
    std::int64_t V() const { return m_v; }
    std::int64_t It() const { return m_lauf.it; }
    bool beendet() const { return m_beendet; }
    Wuerfelsatz Bester_Satz() const { return m_bester; }
    Wuerfelsatz Kandidat() const;
    // Whether the candidate's dice have equal sums, as the kernel in use decides it on the form
    // the set is held in.
    bool kandidatHatGleicheSummen() const;
    // The best set's face sums, as the sum boxes show them.
    std::array<std::int32_t, 3> Summen() const;
    // Cyclic sets rated since the start.
    std::int64_t Zyklen() const { return m_lauf.zyklen; }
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
    kern::Bytesatz m_satz8{};
    kern::Wortsatz m_satz16{};
    kern::Lauf m_lauf;
    int m_schrittMax = -1;
    double m_qb = 0;
    std::int64_t m_v = 0;
    bool m_beendet = false;
};

} // namespace vantrosk
