// Speed of the search's core: Qual evaluations, passes and candidates per second, next to the
// step-by-step reference, from the standard dice with fixed seeds.
#include "optimieren.h"
#include "qual.h"
#include "referenz.h"
#include "vorgaben.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace vantrosk;
using Uhr = std::chrono::steady_clock;

namespace {

double sekunden(Uhr::time_point seit) {
    return std::chrono::duration<double>(Uhr::now() - seit).count();
}

Zustand standard(int augenMax) {
    Zustand z;
    Paarvergleich(Augen_von(Vorgabe::normal), z);
    z.Augen_max = static_cast<std::uint8_t>(augenMax);
    return z;
}

void qualJeSekunde() {
    Zufall zufall(7);
    std::vector<Wuerfelsatz> saetze(4096);
    for (auto &s : saetze)
        for (auto &w : s.werte)
            for (auto &f : w)
                f = static_cast<std::int16_t>(Ziehung(9, zufall.naechster()));
    Zustand z;
    double summe = 0;
    const std::int64_t n = 20'000'000;
    auto t = Uhr::now();
    for (std::int64_t i = 0; i < n; ++i)
        summe += Qual(saetze[i & 4095], z);
    const double schnell = n / sekunden(t);
    const std::int64_t m = 2'000'000;
    t = Uhr::now();
    for (std::int64_t i = 0; i < m; ++i)
        summe += referenz::Qual(saetze[i & 4095], z);
    const double einfach = m / sekunden(t);
    std::printf("Qual: %.1f M/s   step-by-step: %.1f M/s   ratio %.1f   (checksum %.3f)\n",
                schnell / 1e6, einfach / 1e6, schnell / einfach, summe);
}

// The best of three runs of a second each: a shared machine only ever slows a run down.
void suche(int augenMax, bool summ) {
    const auto fuer = [](double sek) {
        return Uhr::now() +
               std::chrono::duration_cast<Uhr::duration>(std::chrono::duration<double>(sek));
    };
    double laeufe = 0, kand = 0;
    for (int lauf = 0; lauf < 3; ++lauf) {
        Zustand z = standard(augenMax);
        Zufall zufall(12345);
        Optimieren o(z, zufall);
        const auto t = Uhr::now();
        o.advance(z, Optionen{z.Augen_max, summ}, Grenze{INT64_MAX, fuer(1.0)});
        const double s = sekunden(t);
        laeufe = std::max(laeufe, double(o.It() - 1) / s);
        kand = std::max(kand, double(o.kandidaten()) / s);
    }
    if (std::getenv("NUR_KERN")) {
        std::printf("max %d, Summ %-3s  passes %7.2f M/s  candidates %7.2f M/s\n", augenMax,
                    summ ? "on" : "off", laeufe / 1e6, kand / 1e6);
        return;
    }

    Zustand zr = standard(augenMax);
    Zufall zufallR(12345);
    referenz::Suche r(zr, zufallR);
    const auto t = Uhr::now();
    do {
        for (int i = 0; i < 1000; ++i)
            r.durchlauf(zr, summ);
    } while (sekunden(t) < 1.0);
    const double s = sekunden(t);
    const double rLaeufe = double(r.It - 1) / s, rKand = double(r.kandidaten) / s;
    std::printf("max %d, Summ %-3s  passes %7.2f M/s  candidates %7.2f M/s   step-by-step %6.2f / "
                "%6.2f M/s   ratio %.1f\n",
                augenMax, summ ? "on" : "off", laeufe / 1e6, kand / 1e6, rLaeufe / 1e6, rKand / 1e6,
                laeufe / rLaeufe);
}

} // namespace

int main() {
    if (!std::getenv("NUR_KERN"))
        qualJeSekunde();
    for (int augenMax : {6, 9})
        for (bool summ : {false, true})
            suche(augenMax, summ);
}
