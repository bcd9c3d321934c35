// Speed of the search's core: passes and candidates per second of every kernel the processor
// has, next to the step-by-step yardstick, from the standard dice with fixed seeds.
#include "kern/kern.h"
#include "messlatte.h"
#include "optimieren.h"
#include "vorgaben.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

using namespace vantrosk;
using Uhr = std::chrono::steady_clock;

namespace {

double sekunden(Uhr::time_point seit) {
    return std::chrono::duration<double>(Uhr::now() - seit).count();
}

Uhr::time_point in(double sek) {
    return Uhr::now() +
           std::chrono::duration_cast<Uhr::duration>(std::chrono::duration<double>(sek));
}

Zustand standard(int augenMax) {
    Zustand z;
    Paarvergleich(Augen_von(Vorgabe::normal), z);
    z.Augen_max = static_cast<std::uint8_t>(augenMax);
    return z;
}

struct Tempo {
    double laeufe = 0, kandidaten = 0; // per second
};

// The best of three runs of a second each: a shared machine only ever slows a run down.
Tempo tempoKern(int augenMax, bool summ) {
    Tempo t;
    for (int lauf = 0; lauf < 3; ++lauf) {
        Zustand z = standard(augenMax);
        Zufall zufall(12345);
        Optimieren o(z, zufall);
        const auto start = Uhr::now();
        o.advance(z, Optionen{z.Augen_max, summ}, Grenze{INT64_MAX, in(1.0)});
        const double s = sekunden(start);
        t.laeufe = std::max(t.laeufe, double(o.It() - 1) / s);
        t.kandidaten = std::max(t.kandidaten, double(o.kandidaten()) / s);
    }
    return t;
}

Tempo tempoMesslatte(int augenMax, bool summ) {
    Tempo t;
    for (int lauf = 0; lauf < 3; ++lauf) {
        Zustand z = standard(augenMax);
        messlatte::Zufall zufall(12345);
        messlatte::Suche r(z, zufall);
        const auto start = Uhr::now();
        do {
            for (int i = 0; i < 1000; ++i)
                r.durchlauf(z, summ);
        } while (sekunden(start) < 1.0);
        const double s = sekunden(start);
        t.laeufe = std::max(t.laeufe, double(r.It - 1) / s);
        t.kandidaten = std::max(t.kandidaten, double(r.kandidaten) / s);
    }
    return t;
}

} // namespace

int main() {
    const kern::Kern &standardKern = kern::aktiv();
    std::printf("kernels: passes/s with Summ off, candidates/s with Summ on, in millions; the\n"
                "ratio is to the step-by-step yardstick (three single-precision draws a "
                "mutation).\n* marks the kernel this build picks on this processor.\n\n");
    std::printf("%-22s", "");
    for (int augenMax : {6, 9})
        for (bool summ : {false, true})
            std::printf("  max %d, Summ %-3s    ", augenMax, summ ? "on" : "off");
    std::printf("\n");

    Tempo latte[2][2];
    std::printf("%-22s", "yardstick");
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) {
            latte[i][j] = tempoMesslatte(i ? 9 : 6, j);
            std::printf("  %7.2f            ",
                        j ? latte[i][j].kandidaten / 1e6 : latte[i][j].laeufe / 1e6);
        }
    std::printf("\n");
    for (const kern::Kern *k : kern::alle()) {
        const std::string name = std::string(k == &standardKern ? "* " : "  ") + k->name;
        std::printf("%-22s", name.c_str());
        if (!kern::waehle(*k)) {
            std::printf("  (this processor lacks it)\n");
            continue;
        }
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 2; ++j) {
                const Tempo t = tempoKern(i ? 9 : 6, j);
                const double wert = j ? t.kandidaten : t.laeufe;
                const double bezug = j ? latte[i][j].kandidaten : latte[i][j].laeufe;
                std::printf("  %7.2f  %5.1f x    ", wert / 1e6, wert / bezug);
            }
        std::printf("\n");
    }
    kern::waehle(standardKern);
}
