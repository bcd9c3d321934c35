#pragma once

#include "satzvektor.h"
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

// The random search as an object that can stop and go on: the window runs it in slices from
// its event loop. advance() reads Augen_max and Abbruch from Zustand and writes Summen and
// Zyklus_Zaehler there, as the search's passes do; everything else the search keeps itself.
class Optimieren {
public:
    // The start: Abbruch and Zyklus_Zaehler cleared, Augen copied into the best set and the
    // candidate, the best quality taken from p_mittel, It := 1. Draws from the program's one
    // generator, which must outlive the search.
    Optimieren(Zustand &z, Zufall &zufall);

    enum class Stand { Laeuft, Beendet };
    // Runs passes until Abbruch is found set at the top of a pass (or while candidates are
    // retried for equal sums), or the limit is used. summ: the "Summ" box is checked.
    Stand advance(Zustand &z, bool summ, const Grenze &grenze);

    double Qb() const { return m_qb; }
    std::int64_t V() const { return m_v; }
    std::int64_t It() const { return m_it; }
    bool beendet() const { return m_beendet; }
    Wuerfelsatz Bester_Satz() const { return alsSatz(m_bester); }
    Wuerfelsatz Kandidat() const { return alsSatz(m_kandidat); }
    // Candidates generated so far, retries for equal sums included.
    std::int64_t kandidaten() const { return m_kandidaten; }

    // Counters may start anywhere, so that their behaviour past any limit can be tested.
    void setzeZaehler(std::int64_t it, std::int64_t v);

private:
    static Wuerfelsatz alsSatz(const satzvektor::Satz &s) { return satzvektor::speichern(s); }

    void schritteBerechnen(int augenMax);
    void erzeugen();

    Zufall &m_zufall;
    satzvektor::Satz m_bester{};
    satzvektor::Satz m_kandidat{};
    // What a mutation does depends only on the best set and Augen_max: for each die and each
    // face, step and direction, the lane it writes (a mask, empty when its test fails) and the
    // value it writes there. A mutation is then two vector operations and no branch.
    struct Schritt {
        __m128i maske, wert;
    };
    std::array<std::array<Schritt, 6 * 8>, 3> m_schritt{};
    int m_schrittMax = -1;
    double m_qb = 0;
    std::int64_t m_v = 0;
    std::int64_t m_it = 1;
    std::int64_t m_kandidaten = 0;
    bool m_pruefen = false; // a candidate is made and waits for the equal-sum test
    bool m_beendet = false;
};

} // namespace vantrosk
