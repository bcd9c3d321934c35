/*
 * Implements the benchmark's yardstick: a vectorised xoshiro128+ generator that fills blocks of
 * draws, and the step-by-step search that uses them three to a mutation. Erstzufall seeds its 24
 * streams with splitmix64, and roh() refills through block() once a block is spent.
 * Erstsuche::durchlauf calls mutieren, repeating it under Summ until the three dice's sums agree,
 * then rates the candidate with referenz::Qual and keeps it only if it is better. The search holds
 * the generator by reference, so the generator must outlive it.
 */
#include "messlatte.h"

#include "referenz.h"

namespace vantrosk::messlatte {

using vantrosk::Wuerfelsatz;

namespace {

// Advances x by a fixed step and mixes the result; here it serves only to turn one 64-bit seed
// into many lane states.
std::uint64_t splitmix64(std::uint64_t &x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

using V8 = std::int32_t __attribute__((vector_size(32)));
using U8 = std::uint32_t __attribute__((vector_size(32)));
using Strom = std::array<std::array<std::uint32_t, 3 * Erstzufall::kLanes>, 4>;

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
    // The output is taken from the state before the state moves on; shifting right by 8 leaves 24
    // bits, so k * 2^-24 in naechster is exact and below 1.
    k = (V8)((s0 + s3) >> 8);
    const U8 t = s1 << 9;
    s2 ^= s0;
    s3 ^= s1;
    s1 ^= s2;
    s0 ^= s3;
    s2 ^= t;
    // A rotate left by 11 on each 32-bit lane.
    s3 = (s3 << 11) | (s3 >> 21);
}

// One block of values. Runs with AVX2 where the
// processor has it; the results are the same either way.
#if defined(__x86_64__) && !defined(__clang__)
__attribute__((target_clones("avx2", "default")))
#endif
void
block(Strom &zustand, std::array<std::array<std::uint32_t, Erstzufall::kTripel>, 3> &roh) {
    constexpr int L = Erstzufall::kLanes;
    // s[w][g] is state word w of the eight streams in group g; the block works on these copies and
    // stores them back at the end.
    U8 s[4][3];
    for (int w = 0; w < 4; ++w)
        for (int g = 0; g < 3; ++g)
            lade(s[w][g], zustand[w].data() + g * L);
    // kTripel is 8 * 54 = 432, so 54 steps, each producing one vector per group: 3 * 432 = 1296
    // values, which is kBlock.
    for (int i = 0; i < Erstzufall::kTripel; i += L) {
        V8 kb, kr, kc;
        schritt(kb, s[0][0], s[1][0], s[2][0], s[3][0]);
        schritt(kr, s[0][1], s[1][1], s[2][1], s[3][1]);
        schritt(kc, s[0][2], s[1][2], s[2][2], s[3][2]);
        // Group g's values go to roh[g]; roh() reads value p as m_roh[p % 3][p / 3], so
        // consecutive draws cycle through the three groups.
        lege(roh[0].data() + i, kb);
        lege(roh[1].data() + i, kr);
        lege(roh[2].data() + i, kc);
    }
    // Writes the state back, so the next block continues the same streams instead of repeating
    // them.
    for (int w = 0; w < 4; ++w)
        for (int g = 0; g < 3; ++g)
            lege(zustand[w].data() + g * L, s[w][g]);
}

} // namespace

Erstzufall::Erstzufall(std::uint64_t seed) {
    // Each of the 24 lanes takes two splitmix64 outputs, split into its four 32-bit state words.
    for (int lane = 0; lane < 3 * kLanes; ++lane) {
        const std::uint64_t a = splitmix64(seed), b = splitmix64(seed);
        m_s[0][lane] = static_cast<std::uint32_t>(a);
        m_s[1][lane] = static_cast<std::uint32_t>(a >> 32);
        m_s[2][lane] = static_cast<std::uint32_t>(b);
        m_s[3][lane] = static_cast<std::uint32_t>(b >> 32) | 1; // never all zero
    }
}

// Regenerates all kBlock values at once and restarts reading at 0; roh() calls it only when m_pos
// has reached kBlock, which is also the starting value, so the first draw fills the first block.
void Erstzufall::nachfuellen() {
    block(m_s, m_roh);
    m_pos = 0;
}

Erstsuche::Erstsuche(const Wuerfelsatz &start, float pMittel, Erstzufall &zufall)
    : m_zufall(zufall) {
    // Both the best set and the candidate start as copies of start, for faces 1..6 of dice 1..3.
    for (int f = 1; f <= 6; ++f)
        for (int d = 1; d <= 3; ++d)
            Bester_Satz(d, f) = Kandidat(d, f) = start(d, f);
    // Qb starts at the start set's mean pair probability, so a candidate is kept only if it rates
    // strictly above that.
    V = 0;
    Qb = pMittel;
    It = 1;
}

// Each die gets six tries, and each try draws three values in a fixed order: step, direction,
// face.
void Erstsuche::mutieren(int augenMax) {
    for (int d = 1; d <= 3; ++d) {
        Summen[d - 1] = 0;
        for (int m = 0; m < 6; ++m) {
            // b in 1..10 maps to a step: 1-4 give 0, 5-7 give 1, 8-9 give 2, 10 gives 3; for
            // example, b = 6 moves a face by 1.
            const int b = Ziehung(10, m_zufall.naechster());
            const int a = b <= 4 ? 0 : b <= 7 ? 1 : b <= 9 ? 2 : 3;
            const int richtung = Ziehung(2, m_zufall.naechster());
            const int c = Ziehung(6, m_zufall.naechster());
            // Every change starts from Bester_Satz, so of two tries on one face only the last
            // counts, and faces no try reaches keep Kandidat's earlier value; a rise is made only
            // if the result stays at most augenMax, and a fall only if it stays above 1.
            if (richtung == 1 && Bester_Satz(d, c) < augenMax - a + 1)
                Kandidat(d, c) = static_cast<std::int16_t>(Bester_Satz(d, c) + a);
            else if (richtung == 2 && Bester_Satz(d, c) > a + 1)
                Kandidat(d, c) = static_cast<std::int16_t>(Bester_Satz(d, c) - a);
        }
        // Stored so that durchlauf can check for equal sums without summing again.
        Summen[d - 1] = vantrosk::summe(Kandidat, d);
    }
    // Counts every candidate made, including those that Summ rejects and mutates again.
    ++kandidaten;
}

void Erstsuche::durchlauf(int augenMax, bool summ) {
    ++It;
    mutieren(augenMax);
    // Without Summ this is a single mutation; with it, mutations repeat until all three sums are
    // equal, which drives the candidate rate above the pass rate.
    while (summ && !(Summen[0] == Summen[1] && Summen[1] == Summen[2]))
        mutieren(augenMax);
    const double Qk = referenz::Qual(Kandidat).qualitaet;
    // A strictly greater test: a candidate of equal quality never replaces the best.
    if (Qk > Qb) {
        Qb = Qk;
        ++V;
        for (int d = 1; d <= 3; ++d) {
            for (int f = 1; f <= 6; ++f)
                Bester_Satz(d, f) = Kandidat(d, f);
            // Summen is reset from the best set, since the last mutation left it with the
            // candidate's sums.
            Summen[d - 1] = vantrosk::summe(Bester_Satz, d);
        }
    }
}

} // namespace vantrosk::messlatte
