#pragma once

#include "kern.h"
#include "vergleich.h"
#include "zufall.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

namespace vantrosk {

// How long one call of weiter may run: a number of candidates, and a point in time.
struct Grenze {
    std::int64_t kandidaten = INT64_MAX;
    std::chrono::steady_clock::time_point bis = std::chrono::steady_clock::time_point::max();
};

// What "max 6"/"max 9" and "Summ" set for the search; whoever runs it passes them to every
// call of weiter, so that a switch takes effect with the next call.
struct Optionen {
    std::uint8_t Augen_max = 6; // "max 6" / "max 9": the highest face a raise may produce
    bool summ = true;           // "Summ": only candidates whose three dice have equal sums
};

// An improvement the search made: the pass it came in, when, its quality and its set.
struct Verbesserung {
    std::int64_t It;
    std::chrono::steady_clock::time_point wann;
    double Qb;
    Wuerfelsatz satz;
};

// The random search as an object that can stop and go on: the window runs it in slices from
// its event loop. It starts from a set and its p_mittel and keeps its progress (best set,
// candidate, counters) itself. Its passes run in the kernel it is given, by default the one the
// program chose at start-up.
class Optimieren {
public:
    // Best set and candidate := start, Qb := pMittel, It := 1. Draws from the program's one
    // generator, which must outlive the search.
    Optimieren(const Wuerfelsatz &start, float pMittel, Zufall &zufall,
               const Kern &kern = startKern());
    ~Optimieren();
    Optimieren(Optimieren &&) noexcept;

    enum class Stand { Laeuft, Beendet };
    // Runs passes until the stop request is found at the top of a pass (or while candidates
    // are retried for equal sums), or the limit is used.
    Stand weiter(const Optionen &optionen, const Grenze &grenze);
    // The stop request ("Halt"): the next call of weiter ends the search.
    void anhalten() { m_abbruch = true; }

    double Qb() const { return m_qb; }
    std::int64_t V() const { return m_v; }
    std::int64_t It() const;
    const Wuerfelsatz &Bester_Satz() const { return m_bester; }
    Wuerfelsatz Kandidat() const;
    // Cyclic sets rated since the start.
    std::int64_t Zyklus_Zaehler() const;
    bool beendet() const { return m_beendet; }
    // The best set's face sums, as the sum boxes show them.
    std::array<std::int32_t, 3> summen() const;
    // Candidates generated so far, retries for equal sums included.
    std::int64_t erzeugteKandidaten() const;
    const Kern &kern() const { return *m_kern; }
    // Every improvement since the start, in order.
    const std::vector<Verbesserung> &verbesserungen() const { return m_verbesserungen; }

private:
    friend struct Pruefzugang;
    // The set in the form the kernel works on, its mutation tables and its counters.
    struct Zustand;

    // What each code does to the best set under Augen_max: for each die and code, the face it
    // writes and the value (none when its test fails), as an AND and an OR.
    void tabellenBauen(int augenMax);

    Zufall &m_zufall;
    const Kern *m_kern;
    std::unique_ptr<Zustand> m_z;
    Wuerfelsatz m_bester;
    double m_qb = 0;
    std::int64_t m_v = 0;
    bool m_abbruch = false;
    bool m_beendet = false;
    std::vector<Verbesserung> m_verbesserungen;
};

} // namespace vantrosk
