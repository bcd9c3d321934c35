// libFuzzer target for the search kernels, no window: bytes become a start set (bytes or the
// whole 16-bit range), max 6 or 9, Summ on or off (or both switched between slices), a seed and
// a slice pattern; every kernel this processor has runs a bounded number of candidates and must
// reach the oracle's end state.
#include "kernvergleich.h"

#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *daten, std::size_t groesse) {
    std::size_t pos = 0;
    const auto byte = [&]() -> std::uint8_t { return pos < groesse ? daten[pos++] : 0; };
    kernvergleich::Fall f;
    const std::uint8_t schalter = byte();
    f.summ = schalter & 1;
    f.augenMax = schalter & 2 ? 9 : 6;
    const bool weit = schalter & 4;
    // The options switched between slices: bits 4..7 give four slices' max 6/9, Summ turns.
    if (schalter & 8)
        for (int j = 0; j < 4; ++j)
            f.wechsel.push_back({std::uint8_t(schalter >> (4 + j) & 1 ? 9 : 6),
                                 (((schalter >> (4 + j)) ^ j) & 1) == 1});
    for (int i = 0; i < 8; ++i)
        f.saat = f.saat << 8 | byte();
    for (auto &w : f.start.werte)
        for (auto &s : w)
            s = weit ? std::int16_t(std::uint16_t(byte() | byte() << 8))
                     : std::int16_t(std::int8_t(byte()));
    f.kandidaten = 300;
    while (pos < groesse && f.scheiben.size() < 16)
        f.scheiben.push_back(byte() + 1);
    const vantrosk::referenz::Schrittsuche orakel = kernvergleich::orakel(f);
    for (const vantrosk::Kern *k : vantrosk::kerne()) {
        const std::string fehler = kernvergleich::vergleiche(f, orakel, *k);
        if (!fehler.empty()) {
            std::fprintf(stderr, "%s differs from the oracle: %s\n", vantrosk::kernName(*k),
                         fehler.c_str());
            std::abort();
        }
    }
    return 0;
}
