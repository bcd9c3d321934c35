#pragma once

// One case of the search run by a kernel and by the step-by-step oracle, compared: what the
// check program (on every processor, also under emulation) and the kernel fuzzer share.

#include "kern.h"
#include "optimieren.h"
#include "referenz.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace kernvergleich {

struct Fall {
    vantrosk::Wuerfelsatz start;
    int augenMax = 6;
    bool summ = false;
    std::uint64_t saat = 1;
    std::int64_t kandidaten = 1000; // the bound: with Summ, some starts never reach equal sums
    std::vector<int> scheiben;      // slice sizes in candidates, repeated; empty: one slice
    // "max 6"/"max 9" and "Summ" as the user switches them, one entry a slice, repeated; empty:
    // augenMax and summ throughout.
    std::vector<vantrosk::Optionen> wechsel;
};

// The slices of a case: how many candidates each may make, and under which options.
struct Scheibe {
    std::int64_t kandidaten;
    vantrosk::Optionen optionen;
};
inline Scheibe scheibe(const Fall &f, std::size_t i, std::int64_t bisher) {
    std::int64_t n = f.kandidaten - bisher;
    if (!f.scheiben.empty())
        n = std::min<std::int64_t>(n, std::max(1, f.scheiben[i % f.scheiben.size()]));
    const vantrosk::Optionen o =
        f.wechsel.empty() ? vantrosk::Optionen{static_cast<std::uint8_t>(f.augenMax), f.summ}
                          : f.wechsel[i % f.wechsel.size()];
    return {n, o};
}

// The kernel by its name; nullptr when the processor lacks it. A name not built in ends the
// test.
inline const vantrosk::Kern *kern(std::string_view name) {
    const vantrosk::Kern *k = vantrosk::findeKern(name);
    if (!k) {
        std::fprintf(stderr, "no kernel %.*s\n", int(name.size()), name.data());
        std::abort();
    }
    return vantrosk::kernLaeuft(*k) ? k : nullptr;
}

// The oracle's end state after the case's candidates.
inline vantrosk::referenz::Schrittsuche orakel(const Fall &f) {
    vantrosk::referenz::Schrittsuche r(f.start, vantrosk::Paarvergleich(f.start).p_mittel, f.saat);
    if (f.wechsel.empty()) {
        r.laufe(f.augenMax, f.summ, f.kandidaten);
        return r;
    }
    // Options switched between slices take effect at the oracle's next call.
    for (std::size_t i = 0; r.kandidaten < f.kandidaten; ++i) {
        const Scheibe s = scheibe(f, i, r.kandidaten);
        r.laufe(s.optionen.Augen_max, s.optionen.summ, r.kandidaten + s.kandidaten);
    }
    return r;
}

// Empty when the kernel reaches the oracle's end state (or the processor lacks the kernel),
// else what differs.
inline std::string vergleiche(const Fall &f, const vantrosk::referenz::Schrittsuche &r,
                              const vantrosk::Kern &kern) {
    using namespace vantrosk;
    if (!kernLaeuft(kern))
        return {};
    Zufall zufall(f.saat);
    Optimieren s(f.start, Paarvergleich(f.start).p_mittel, zufall, kern);
    for (std::size_t i = 0; s.erzeugteKandidaten() < f.kandidaten; ++i) {
        const Scheibe scheibe = kernvergleich::scheibe(f, i, s.erzeugteKandidaten());
        s.weiter(scheibe.optionen, Grenze{scheibe.kandidaten, Grenze{}.bis});
    }
    std::string fehler;
    const auto pruefe = [&fehler](bool gleich, const char *was) {
        if (!gleich)
            fehler += std::string(fehler.empty() ? "" : ", ") + was;
    };
    pruefe(s.erzeugteKandidaten() == r.kandidaten, "candidates");
    pruefe(s.It() == r.It, "It");
    pruefe(s.V() == r.V, "V");
    pruefe(s.Qb() == r.Qb, "Qb");
    pruefe(s.Bester_Satz() == r.Bester_Satz, "best set");
    pruefe(s.Kandidat() == r.Kandidat, "candidate");
    pruefe(s.Zyklus_Zaehler() == r.Zyklus_Zaehler, "cycle count");
    pruefe(s.summen() == std::array{summe(r.Bester_Satz, 1), summe(r.Bester_Satz, 2),
                                    summe(r.Bester_Satz, 3)},
           "sums");
    return fehler;
}

} // namespace kernvergleich
