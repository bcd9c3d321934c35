#pragma once

// The yardstick of the search benchmark: the search step by step as it was first written, with
// three single-precision draws a mutation from its own generator. Kept as it is, so that the
// speed figures stay comparable across changes of the real search; the tests' oracle is
// core/referenz.

#include "zustand.h"

#include <array>
#include <cstdint>

namespace messlatte {
// Int(m * r + 1) for r in [0, 1): a whole number in 1..m. m * r is formed exactly in double
// (24-bit r times a small m), so it never rounds up to m, as a single-precision product can.
inline int Ziehung(int m, float r) {
    return static_cast<int>(double(m) * double(r)) + 1;
}

// A mutation's three draws, each given as k = r * 2^24, as one number 0..47:
// 8 * (face - 1) + 2 * step + (1 when lowering). b = Int(10 r + 1) gives the step: 0 for
// b = 1..4, 1 for 5..7, 2 for 8 and 9, 3 for 10.
constexpr std::uint32_t Mutationsindex(std::uint32_t kb, std::uint32_t kr, std::uint32_t kc) {
    const std::uint32_t b = (10 * kb) >> 24; // b - 1
    const std::uint32_t a = (b >= 4) + (b >= 7) + (b >= 9);
    return ((6 * kc) >> 24) * 8 + 2 * a + (kr >> 23);
}

// Uniform single-precision values in [0, 1) with 24 random bits each, from 24 interleaved
// xoshiro128+ streams, made a block at a time with vector instructions. Value 3t + j of a
// block comes from group j of eight streams, so a mutation's three draws (b, direction, face)
// come from three vectors side by side. The same seed gives the same sequence everywhere.
class Zufall {
public:
    explicit Zufall(std::uint64_t seed);

    // k = r * 2^24 of the next value r.
    std::uint32_t roh() {
        if (m_pos == kBlock)
            nachfuellen();
        const int p = m_pos++;
        return m_roh[p % 3][p / 3];
    }
    float naechster() { return static_cast<float>(roh()) * 0x1p-24f; }

    // The Mutationsindex of the next n mutations (3n values, n <= kTripel); valid until the
    // next call.
    const std::uint32_t *mutationen(int n) {
        if (m_pos == kBlock)
            nachfuellen();
        if (m_pos % 3 != 0 || m_pos + 3 * n > kBlock)
            return mutationenEinzeln(n);
        const std::uint32_t *p = m_index.data() + m_pos / 3;
        m_pos += 3 * n;
        return p;
    }

    static constexpr int kLanes = 8;
    static constexpr int kTripel = kLanes * 54;
    static constexpr int kBlock = 3 * kTripel;

private:
    void nachfuellen();
    const std::uint32_t *mutationenEinzeln(int n);

    std::array<std::array<std::uint32_t, 3 * kLanes>, 4> m_s{};
    alignas(32) std::array<std::array<std::uint32_t, kTripel>, 3> m_roh{};
    alignas(32) std::array<std::uint32_t, kTripel> m_index{};
    std::array<std::uint32_t, kTripel> m_uebergang{};
    int m_pos = kBlock;
};

class Suche {
public:
    Suche(vantrosk::Zustand &z, Zufall &zufall);
    // One pass from its top; false when it found Abbruch set there.
    bool durchlauf(vantrosk::Zustand &z, bool summ);

    double Qb = 0;
    std::int64_t V = 0;
    std::int64_t It = 1;
    std::int64_t kandidaten = 0;
    vantrosk::Wuerfelsatz Bester_Satz, Kandidat;

private:
    void mutieren(vantrosk::Zustand &z);
    Zufall &m_zufall;
};

} // namespace messlatte
