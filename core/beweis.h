#pragma once

// The proof of the optimum: every set of three dice with faces in 1..Augen_max (with equal
// sums where "Summ" asks for them) searched, the highest quality any of them reaches found
// exactly, and every set that reaches it. The random search can only find good sets; this
// says whether a better one exists.

#include "bruch.h"
#include "vergleich.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

namespace vantrosk {

struct Optimum {
    // The highest quality, as the search rates a set: the mean of a cyclic set's three winners'
    // probabilities, ties left out. 0 where no set of the range is cyclic.
    Bruch qualitaet{0, 1};
    // The sets that reach it: as ordered triples (die 1, 2, 3 as placed), up to rotating the
    // three dice (a cycle and its mirror are two), and up to any order (they are one).
    std::int64_t geordnet = 0, jeDrehung = 0, jeOrdnung = 0;
    // Each set up to rotation once, its dice's faces ascending: a cycle 1 → 2 → 3 → 1 with
    // die 1 the first of its dice in the order of the enumeration, then its mirror.
    std::vector<Wuerfelsatz> saetze;
};

// The proof as an object that can stop and go on, so that a window can run it in slices.
class Beweis {
public:
    Beweis(int augenMax, bool summ);
    ~Beweis();

    // Works until the proof is complete (true) or the time is up (false).
    bool weiter(std::chrono::steady_clock::time_point bis);
    bool fertig() const;
    // The share of the work done, 0..1.
    double fortschritt() const;
    // Complete once fertig().
    const Optimum &optimum() const;

private:
    struct Zustand;
    std::unique_ptr<Zustand> m_z;
};

// The whole proof at once.
Optimum beweise(int augenMax, bool summ);

} // namespace vantrosk
