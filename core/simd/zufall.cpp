/*
 * Seeds the generator: saeen fills the four state words of each stream in turn from one splitmix64
 * sequence started at the seed, then marks the block as used up so that the first draw refills it.
 * Zufall keeps this state on the heap.
 */
#include "zufall.h"

namespace vantrosk::simd {

namespace {
std::uint64_t splitmix64(std::uint64_t &x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
} // namespace

void saeen(Zufallsblock &z, std::uint64_t saat) {
    for (int strom = 0; strom < kStroeme; ++strom) {
        for (int w = 0; w < 4; ++w)
            z.s[w][strom] = splitmix64(saat);
        // An all-zero xoshiro state would only ever produce zeros.
        if ((z.s[0][strom] | z.s[1][strom] | z.s[2][strom] | z.s[3][strom]) == 0)
            z.s[0][strom] = 1; // never all zero
    }
    z.pos = z.anzahl = kVorne + kBlock;
}

} // namespace vantrosk::simd

namespace vantrosk {

Zufall::Zufall(std::uint64_t saat) : m_z(std::make_unique<Zustand>()) {
    simd::saeen(m_z->block, saat);
}
Zufall::~Zufall() = default;
Zufall::Zufall(Zufall &&) noexcept = default;
Zufall &Zufall::operator=(Zufall &&) noexcept = default;

} // namespace vantrosk
