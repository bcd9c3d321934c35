#pragma once

// The yardstick of the search benchmark: the search step by step as it was first written, with
// three single-precision draws a mutation from its own generator. Kept as it is, so that the
// speed figures stay comparable across changes of the real search; the tests' oracle is
// core/referenz.

#include "vergleich.h"

#include <array>
#include <cstdint>

namespace vantrosk::messlatte {
// Int(m * r + 1) for r in [0, 1): a whole number in 1..m. m * r is formed exactly in double
// (24-bit r times a small m), so it never rounds up to m, as a single-precision product can.
inline int Ziehung(int m, float r) {
    return static_cast<int>(double(m) * double(r)) + 1;
}

// Uniform single-precision values in [0, 1) with 24 random bits each, from 24 interleaved
// xoshiro128+ streams, made a block at a time with vector instructions. Value 3t + j of a
// block comes from group j of eight streams, so a mutation's three draws (b, direction, face)
// come from three vectors side by side. The same seed gives the same sequence everywhere.
class Erstzufall {
public:
    explicit Erstzufall(std::uint64_t seed);

    // k = r * 2^24 of the next value r.
    std::uint32_t roh() {
        if (m_pos == kBlock)
            nachfuellen();
        const int p = m_pos++;
        return m_roh[p % 3][p / 3];
    }
    float naechster() { return static_cast<float>(roh()) * 0x1p-24f; }

    static constexpr int kLanes = 8;
    static constexpr int kTripel = kLanes * 54;
    static constexpr int kBlock = 3 * kTripel;

private:
    void nachfuellen();

    std::array<std::array<std::uint32_t, 3 * kLanes>, 4> m_s{};
    alignas(32) std::array<std::array<std::uint32_t, kTripel>, 3> m_roh{};
    int m_pos = kBlock;
};

// The search as first written, one pass at a time and never stopped.
class Erstsuche {
public:
    Erstsuche(const vantrosk::Wuerfelsatz &start, float pMittel, Erstzufall &zufall);
    // One pass under the options "max 6"/"max 9" and "Summ".
    void durchlauf(int augenMax, bool summ);

    double Qb = 0;
    std::int64_t V = 0;
    std::int64_t It = 1;
    std::int64_t kandidaten = 0;
    vantrosk::Wuerfelsatz Bester_Satz, Kandidat;
    std::array<std::int32_t, 3> Summen{};

private:
    void mutieren(int augenMax);
    Erstzufall &m_zufall;
};

} // namespace vantrosk::messlatte
