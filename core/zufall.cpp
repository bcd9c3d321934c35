#include "zufall.h"

namespace vantrosk {

namespace {

std::uint64_t splitmix64(std::uint64_t &x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

using V8 = std::int32_t __attribute__((vector_size(32)));
using U8 = std::uint32_t __attribute__((vector_size(32)));
using Zustand = std::array<std::array<std::uint32_t, 3 * Zufall::kLanes>, 4>;

// Vectors pass by reference only: a 32-byte vector by value would depend on the target's ABI.
template <typename V> [[gnu::always_inline]] inline void lade(V &v, const std::uint32_t *p) {
    __builtin_memcpy(&v, p, sizeof v);
}
template <typename V> [[gnu::always_inline]] inline void lege(std::uint32_t *p, const V &v) {
    __builtin_memcpy(p, &v, sizeof v);
}

// xoshiro128+ on eight streams, in unsigned arithmetic that wraps; k takes the top 24 bits of
// each result.
[[gnu::always_inline]] inline void schritt(V8 &k, U8 &s0, U8 &s1, U8 &s2, U8 &s3) {
    k = (V8)((s0 + s3) >> 8);
    const U8 t = s1 << 9;
    s2 ^= s0;
    s3 ^= s1;
    s1 ^= s2;
    s0 ^= s3;
    s2 ^= t;
    s3 = (s3 << 11) | (s3 >> 21);
}

// One block of values and the mutation indices of their triples. Runs with AVX2 where the
// processor has it; the results are the same either way.
__attribute__((target_clones("avx2", "default"))) void
block(Zustand &zustand, std::array<std::array<std::uint32_t, Zufall::kTripel>, 3> &roh,
      std::uint32_t *index) {
    constexpr int L = Zufall::kLanes;
    U8 s[4][3];
    for (int w = 0; w < 4; ++w)
        for (int g = 0; g < 3; ++g)
            lade(s[w][g], zustand[w].data() + g * L);
    // Mutationsindex without multiplications: the step from thresholds on k, 6 k = 4 k + 2 k.
    constexpr std::int32_t t4 = (4 << 24) / 10 + 1, t7 = (7 << 24) / 10 + 1,
                           t9 = (9 << 24) / 10 + 1;
    for (int i = 0; i < Zufall::kTripel; i += L) {
        V8 kb, kr, kc;
        schritt(kb, s[0][0], s[1][0], s[2][0], s[3][0]);
        schritt(kr, s[0][1], s[1][1], s[2][1], s[3][1]);
        schritt(kc, s[0][2], s[1][2], s[2][2], s[3][2]);
        const V8 minusA = (kb >= t4) + (kb >= t7) + (kb >= t9);
        const V8 c8 = (((kc << 2) + (kc << 1)) >> 24) << 3;
        const V8 i48 = c8 + (kr >> 23) - (minusA + minusA);
        lege(index + i, i48);
        lege(roh[0].data() + i, kb);
        lege(roh[1].data() + i, kr);
        lege(roh[2].data() + i, kc);
    }
    for (int w = 0; w < 4; ++w)
        for (int g = 0; g < 3; ++g)
            lege(zustand[w].data() + g * L, s[w][g]);
}

} // namespace

Zufall::Zufall(std::uint64_t seed) {
    for (int lane = 0; lane < 3 * kLanes; ++lane) {
        const std::uint64_t a = splitmix64(seed), b = splitmix64(seed);
        m_s[0][lane] = static_cast<std::uint32_t>(a);
        m_s[1][lane] = static_cast<std::uint32_t>(a >> 32);
        m_s[2][lane] = static_cast<std::uint32_t>(b);
        m_s[3][lane] = static_cast<std::uint32_t>(b >> 32) | 1; // never all zero
    }
}

void Zufall::nachfuellen() {
    block(m_s, m_roh, m_index.data());
    m_pos = 0;
}

// Out of step with the blocks' triples (after single draws) or across a block's end.
const std::uint32_t *Zufall::mutationenEinzeln(int n) {
    for (int i = 0; i < n; ++i) {
        const std::uint32_t kb = roh(), kr = roh(), kc = roh();
        m_uebergang[i] = Mutationsindex(kb, kr, kc);
    }
    return m_uebergang.data();
}

} // namespace vantrosk
