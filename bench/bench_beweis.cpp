// Time of the proof of the optimum on one core, best of several runs, for faces up to 6 and up
// to 9 with and without equal sums; beside it the yardstick's rate from the same run, so that
// the figures carry over to another machine.
#include "beweis.h"
#include "messlatte.h"
#include "vorgaben.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

using namespace vantrosk;
using Uhr = std::chrono::steady_clock;

namespace {

double sekunden(Uhr::time_point seit) {
    return std::chrono::duration<double>(Uhr::now() - seit).count();
}

// The yardstick's passes a second, max 6, Summ off, for about a second.
double messlattenTempo() {
    const Wuerfelsatz &start = augenVon(Vorgabe::normal);
    messlatte::Erstzufall zufall(12345);
    messlatte::Erstsuche r(start, Paarvergleich(start).p_mittel, zufall);
    const auto anfang = Uhr::now();
    do {
        for (int i = 0; i < 1000; ++i)
            r.durchlauf(6, false);
    } while (sekunden(anfang) < 1.0);
    return double(r.It - 1) / sekunden(anfang);
}

} // namespace

int main() {
    std::printf("yardstick: %.2f M passes/s (max 6, Summ off)\n", messlattenTempo() / 1e6);
    for (const auto &[augenMax, summ] : {std::pair{6, false}, {6, true}, {9, false}, {9, true}}) {
        double beste = 1e9;
        Optimum o;
        for (int lauf = 0; lauf < 5; ++lauf) {
            const auto anfang = Uhr::now();
            o = beweise(augenMax, summ);
            beste = std::min(beste, sekunden(anfang));
        }
        std::printf("faces 1..%d, %-10s %8.1f ms   best %lld/%lld, %lld sets up to order\n",
                    augenMax, summ ? "equal sums" : "any sums", beste * 1e3,
                    static_cast<long long>(o.qualitaet.zaehler),
                    static_cast<long long>(o.qualitaet.nenner),
                    static_cast<long long>(o.jeOrdnung));
    }
}
