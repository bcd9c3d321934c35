// Every kernel this processor has against the step-by-step oracle: fixed starts and a few
// hundred seeded random ones, whole and sliced. Plain C++, so that it also runs where only the
// core is built (another architecture, under emulation). Exit code 1 on any difference.
#include "kernvergleich.h"
#include "vorgaben.h"

#include <cstdio>
#include <random>
#include <string_view>

using namespace vantrosk;

int main(int argc, char *argv[]) {
    // "--aktiv": which kernel this processor and VANTROSK_KERN give the program.
    if (argc == 2 && std::string_view(argv[1]) == "--aktiv") {
        std::printf("aktiv: %s\n", kernName(startKern()));
        return 0;
    }
    std::vector<kernvergleich::Fall> faelle;
    for (Vorgabe v : {Vorgabe::normal, Vorgabe::Zolbrecht, Vorgabe::top})
        for (int augenMax : {6, 9})
            for (bool summ : {false, true})
                faelle.push_back({augenVon(v), augenMax, summ, 2024, 200000, {}, {}});
    // Random starts over bytes and over the whole 16-bit range, sliced at random.
    std::mt19937_64 zufall(7);
    for (int i = 0; i < 300; ++i) {
        kernvergleich::Fall f;
        const bool weit = i % 3 == 0;
        for (auto &w : f.start.werte)
            for (auto &s : w)
                s = weit ? std::int16_t(zufall()) : std::int16_t(int(zufall() % 12) - 1);
        f.augenMax = zufall() % 2 ? 9 : 6;
        f.summ = zufall() % 2;
        f.saat = zufall();
        f.kandidaten = 2000;
        for (int n = int(zufall() % 4); n > 0; --n)
            f.scheiben.push_back(int(zufall() % 300) + 1);
        // Every fourth case switches "max 6"/"max 9" and "Summ" from slice to slice.
        if (i % 4 == 1) {
            f.scheiben.push_back(int(zufall() % 100) + 1);
            for (int n = 0; n < 3; ++n)
                f.wechsel.push_back({std::uint8_t(zufall() % 2 ? 9 : 6), zufall() % 2 == 1});
        }
        faelle.push_back(f);
    }

    std::vector<referenz::Schrittsuche> orakel;
    for (const auto &f : faelle)
        orakel.push_back(kernvergleich::orakel(f));
    int fehler = 0, geprueft = 0;
    for (const Kern *k : kerne()) {
        if (!kernLaeuft(*k)) {
            std::printf("%-11s this processor lacks it: skipped\n", kernName(*k));
            continue;
        }
        for (std::size_t i = 0; i < faelle.size(); ++i) {
            const std::string f = kernvergleich::vergleiche(faelle[i], orakel[i], *k);
            ++geprueft;
            if (!f.empty()) {
                std::printf("%-11s case %zu differs from the oracle: %s\n", kernName(*k), i,
                            f.c_str());
                ++fehler;
            }
        }
        std::printf("%-11s %zu cases checked\n", kernName(*k), faelle.size());
    }
    std::printf("%d of %d runs differ from the oracle\n", fehler, geprueft);
    return fehler == 0 && geprueft > 0 ? 0 : 1;
}
