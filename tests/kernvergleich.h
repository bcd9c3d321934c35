#pragma once

// One case of the search run by a kernel and by the step-by-step oracle, compared: what the
// check program (on every processor, also under emulation) and the kernel fuzzer share.

#include "kern/kern.h"
#include "optimieren.h"
#include "referenz.h"

#include <cstdio>
#include <string>
#include <vector>

namespace kernvergleich {

struct Fall {
    vantrosk::Wuerfelsatz start;
    int augenMax = 6;
    bool summ = false;
    std::uint64_t saat = 1;
    std::int64_t kandidaten = 1000; // the bound: with Summ, some starts never reach equal sums
    std::vector<int> scheiben;      // slice sizes in candidates, repeated; empty: one slice
};

// Empty when the kernel reaches the oracle's end state, else what differs.
inline std::string vergleiche(const Fall &f, const vantrosk::kern::Kern &kern) {
    using namespace vantrosk;
    const auto start = [&f] {
        Zustand z;
        Paarvergleich(f.start, z);
        z.Augen_max = static_cast<std::uint8_t>(f.augenMax);
        return z;
    };
    Zustand zr = start();
    referenz::Suche r(zr, f.saat);
    r.laufe(zr, f.summ, f.kandidaten);

    if (!kern::waehle(kern))
        return {};
    Zustand z = start();
    Zufall zufall(f.saat);
    Optimieren o(z, zufall);
    std::size_t i = 0;
    while (o.kandidaten() < f.kandidaten) {
        std::int64_t n = f.kandidaten - o.kandidaten();
        if (!f.scheiben.empty())
            n = std::min<std::int64_t>(n, std::max(1, f.scheiben[i++ % f.scheiben.size()]));
        o.advance(z, Optionen{z.Augen_max, f.summ}, Grenze{n, Grenze{}.bis});
    }
    std::string fehler;
    const auto pruefe = [&fehler](bool gleich, const char *was) {
        if (!gleich)
            fehler += std::string(fehler.empty() ? "" : ", ") + was;
    };
    pruefe(o.kandidaten() == r.kandidaten, "candidates");
    pruefe(o.It() == r.It, "It");
    pruefe(o.V() == r.V, "V");
    pruefe(o.Qb() == r.Qb, "Qb");
    pruefe(o.Bester_Satz() == r.Bester_Satz, "best set");
    pruefe(o.Kandidat() == r.Kandidat, "candidate");
    pruefe(o.Zyklen() == zr.Zyklus_Zaehler, "cycle count");
    return fehler;
}

} // namespace kernvergleich
