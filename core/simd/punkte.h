#pragma once

// A candidate's score: the quality the search maximises as a whole number, so that the hot loop
// compares integers, and the threshold a candidate must beat.

#include <cstdint>

namespace vantrosk::simd {

// A winner's single-precision ratio x / (x + y), x > y, is a multiple of 2^-24: as a whole
// number of 2^-24 it is exact, and three of them add up to the score.
// Rows are 64 wide, so that finding one takes a shift, not a multiply.
struct Verhaeltnisse {
    std::int32_t w[37][64];
};
constexpr Verhaeltnisse verhaeltnisse() {
    Verhaeltnisse v{};
    for (int x = 0; x <= 36; ++x)
        for (int y = 0; x + y <= 36; ++y)
            if (x > y)
                v.w[x][y] = std::int32_t(float(x) / float(x + y) * 16777216.0f);
    return v;
}
inline constexpr Verhaeltnisse kVerhaeltnisTabelle = verhaeltnisse();
// The winner's ratio of a pair, whichever of the two counts is the larger: w[x][y] + w[y][x],
// one of which is 0.
constexpr Verhaeltnisse siegerVerhaeltnisse() {
    Verhaeltnisse v{};
    for (int x = 0; x <= 36; ++x)
        for (int y = 0; y <= 36; ++y)
            v.w[x][y] = kVerhaeltnisTabelle.w[x][y] + kVerhaeltnisTabelle.w[y][x];
    return v;
}
inline constexpr Verhaeltnisse kSiegerTabelle = siegerVerhaeltnisse();

// The quality a score stands for, as Qual computes it.
inline double qualitaet(std::int32_t punkte) {
    return double(punkte) * 0x1p-24 / 3;
}
// The largest score whose quality does not exceed q: a candidate must score above it.
inline std::int32_t schwelle(double q) {
    if (!(q > 0))
        return 0;
    std::int64_t s = std::int64_t(q * 3 * 16777216.0);
    while (s > 0 && qualitaet(std::int32_t(s)) > q)
        --s;
    while (qualitaet(std::int32_t(s + 1)) <= q)
        ++s;
    return std::int32_t(s);
}

} // namespace vantrosk::simd
