// Time of the binomial row's computation at the largest n, best of many runs.
#include "wahrscheinlichkeit.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

int main() {
    using Uhr = std::chrono::steady_clock;
    for (int k : {32767, 16383, 100}) {
        double beste = 1e9;
        float summe = 0;
        for (int lauf = 0; lauf < 20; ++lauf) {
            const auto t = Uhr::now();
            const auto e = vantrosk::Binom_Verteilung(0.5f, 32767, static_cast<std::int16_t>(k));
            beste = std::min(beste, std::chrono::duration<double>(Uhr::now() - t).count());
            summe += e.F;
        }
        std::printf("Binom_Verteilung p 0.5, n 32767, k %5d: %.3f ms   (F %.7g)\n", k, beste * 1e3,
                    summe / 20);
    }
}
