/*
 * Holds the compiled kernels, best last, and picks the one the program runs: the last whose
 * vorhanden passes, unless VANTROSK_KERN names one that is present. aktiv makes that choice on
 * first use, and waehle may replace it later with any kernel that is present.
 */
#include "kern.h"

#include <cstdio>
#include <cstdlib>

namespace vantrosk::kern {

extern const Kern kPortabel;
#if defined(__x86_64__)
extern const Kern kAvx2, kAvx512bw, kAvx512vbmi;
#endif

namespace {

// One splitmix64 step: advances x and returns a mixed value, so successive calls yield the
// streams' seed words in order.
std::uint64_t splitmix64(std::uint64_t &x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Best last.
const Kern *const kAlle[] = {
    &kPortabel,
#if defined(__x86_64__)
    &kAvx2,
    &kAvx512bw,
    &kAvx512vbmi,
#endif
};

// Because kAlle lists the best kernel last, the last one present wins; kPortabel always reports
// itself present, so some kernel is always returned.
const Kern *bester() {
    const Kern *b = &kPortabel;
    for (const Kern *k : kAlle)
        if (k->vorhanden())
            b = k;
    return b;
}

const Kern *anfangsKern() {
    const Kern *b = bester();
    const char *wunsch = std::getenv("VANTROSK_KERN");
    // An unset or empty variable gives the best kernel; an unknown name or one this processor
    // lacks also gives it, after a message on stderr.
    if (!wunsch || !*wunsch)
        return b;
    const Kern *k = finde(wunsch);
    if (!k)
        std::fprintf(stderr, "VANTROSK_KERN=%s: no such kernel; using %s\n", wunsch, b->name);
    else if (!k->vorhanden())
        std::fprintf(stderr, "VANTROSK_KERN=%s: this processor lacks it; using %s\n", wunsch,
                     b->name);
    else
        return k;
    return b;
}

const Kern *gewaehlt = nullptr;

} // namespace

void saeen(Zufallsblock &z, std::uint64_t saat) {
    for (int strom = 0; strom < kStroeme; ++strom) {
        for (int w = 0; w < 4; ++w)
            z.s[w][strom] = splitmix64(saat);
        // An all-zero state would never leave zero, so such a stream gets a 1 instead.
        if ((z.s[0][strom] | z.s[1][strom] | z.s[2][strom] | z.s[3][strom]) == 0)
            z.s[0][strom] = 1; // never all zero
    }
    z.pos = z.anzahl = kVorne + kBlock;
}

std::span<const Kern *const> alle() {
    return kAlle;
}

const Kern &aktiv() {
    if (!gewaehlt)
        gewaehlt = anfangsKern();
    return *gewaehlt;
}

const Kern *finde(std::string_view name) {
    for (const Kern *k : kAlle)
        if (name == k->name)
            return k;
    return nullptr;
}

bool waehle(const Kern &kern) {
    if (!kern.vorhanden())
        return false;
    gewaehlt = &kern;
    return true;
}

std::int32_t schwelle(double q) {
    // Non-positive q and NaN give 0; otherwise the estimate is walked down, then up until
    // qualitaet(s + 1) exceeds q.
    if (!(q > 0))
        return 0;
    std::int64_t s = std::int64_t(q * 3 * 16777216.0);
    while (s > 0 && qualitaet(std::int32_t(s)) > q)
        --s;
    while (qualitaet(std::int32_t(s + 1)) <= q)
        ++s;
    return std::int32_t(s);
}

} // namespace vantrosk::kern
