// Speed of the search's core: passes and candidates per second of every kernel the processor
// has, next to the step-by-step yardstick, from the standard dice with fixed seeds.
#include "kern.h"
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

// A deadline sek seconds from now, converted to the clock's own duration as Grenze expects.
Uhr::time_point in(double sek) {
    return Uhr::now() +
           std::chrono::duration_cast<Uhr::duration>(std::chrono::duration<double>(sek));
}

const Wuerfelsatz &standard() {
    return augenVon(Vorgabe::normal);
}
// The start set's mean pair probability, passed as the starting quality to the kernels and to the
// yardstick alike.
float pStandard() {
    return Paarvergleich(standard()).p_mittel;
}

// Both fields are zero at first, so besser applied to a first run returns that run's figures.
struct Tempo {
    double laeufe = 0, kandidaten = 0; // per second
};

// One run of the kernel for about a second.
Tempo tempoKern(const Kern &kern, int augenMax, bool summ) {
    Zufall zufall(12345);
    Optimieren o(standard(), pStandard(), zufall, kern);
    const auto start = Uhr::now();
    // The pass limit is INT64_MAX, so only the one-second deadline ends the run.
    o.weiter(Optionen{std::uint8_t(augenMax), summ}, Grenze{INT64_MAX, in(1.0)});
    const double s = sekunden(start);
    // It starts at 1, so It - 1 is the number of passes; candidates include those rejected for
    // unequal sums.
    return {double(o.It() - 1) / s, double(o.erzeugteKandidaten()) / s};
}

// The clock is checked only after every 1000 passes, so a run can exceed a second; the rate
// divides by the time actually measured.
Tempo tempoMesslatte(int augenMax, bool summ) {
    messlatte::Erstzufall zufall(12345);
    messlatte::Erstsuche r(standard(), pStandard(), zufall);
    const auto start = Uhr::now();
    do {
        for (int i = 0; i < 1000; ++i)
            r.durchlauf(augenMax, summ);
    } while (sekunden(start) < 1.0);
    const double s = sekunden(start);
    return {double(r.It - 1) / s, double(r.kandidaten) / s};
}

// Takes the maximum of each field separately, so the two figures may come from different rounds.
Tempo besser(Tempo a, Tempo b) {
    return {std::max(a.laeufe, b.laeufe), std::max(a.kandidaten, b.kandidaten)};
}

} // namespace

int main() {
    // The kernel the program picks; it is compared by address below to place the star.
    const Kern &standardKern = startKern();
    std::printf("kernels: passes/s with Summ off, candidates/s with Summ on, in millions; the\n"
                "ratio is to the step-by-step yardstick (three single-precision draws a "
                "mutation).\n* marks the kernel this build picks on this processor.\n\n");
    std::printf("%-22s", "");
    for (int augenMax : {6, 9})
        for (bool summ : {false, true})
            std::printf("  max %d, Summ %-3s    ", augenMax, summ ? "on" : "off");
    std::printf("\n");

    // Three rounds, each running the yardstick and every kernel in turn, the best of each
    // kept: a shared machine only ever slows a run down, and turns spread it evenly.
    const auto alle = kerne();
    // Index i selects max 6 or 9 and j selects Summ off or on; tempo holds up to eight kernels,
    // and entries for kernels that cannot run stay zero.
    Tempo latte[2][2], tempo[8][2][2];
    for (int runde = 0; runde < 3; ++runde)
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 2; ++j) {
                latte[i][j] = besser(latte[i][j], tempoMesslatte(i ? 9 : 6, j));
                // Kernels the processor lacks are skipped here and reported as such when printing.
                for (std::size_t n = 0; n < alle.size(); ++n)
                    if (kernLaeuft(*alle[n]))
                        tempo[n][i][j] = besser(tempo[n][i][j], tempoKern(*alle[n], i ? 9 : 6, j));
            }
    std::printf("%-22s", "yardstick");
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
            std::printf("  %7.2f            ",
                        (j ? latte[i][j].kandidaten : latte[i][j].laeufe) / 1e6);
    std::printf("\n");
    for (std::size_t n = 0; n < alle.size(); ++n) {
        const Kern *k = alle[n];
        const std::string name = std::string(k == &standardKern ? "* " : "  ") + kernName(*k);
        std::printf("%-22s", name.c_str());
        if (!kernLaeuft(*k)) {
            std::printf("  (this processor lacks it)\n");
            continue;
        }
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 2; ++j) {
                const double wert = j ? tempo[n][i][j].kandidaten : tempo[n][i][j].laeufe;
                const double bezug = j ? latte[i][j].kandidaten : latte[i][j].laeufe;
                // The second figure is this kernel's rate divided by the yardstick's rate in the
                // same column.
                std::printf("  %7.2f  %5.1f x    ", wert / 1e6, wert / bezug);
            }
        std::printf("\n");
    }
}
