#pragma once

#include <array>

namespace vantrosk {

// Die a against die b.
struct Paar {
    int a, b;
};

// The order of the six ordered pairs wherever they are listed: the comparison, the oracle, the
// kernels' win counts, the window's pair table and the text output. A pair's opponent is its
// neighbour (index ^ 1); the even indices are the pairs 1-2, 2-3, 3-1 of the circle
// 1 → 2 → 3 → 1, and pair 2 p sets die p + 1 against the die after it.
inline constexpr std::array<Paar, 6> kPaare{{{1, 2}, {2, 1}, {2, 3}, {3, 2}, {3, 1}, {1, 3}}};

// The index of a pair in kPaare.
constexpr int paarIndex(int a, int b) {
    for (int i = 0; i < 6; ++i)
        if (kPaare[std::size_t(i)].a == a && kPaare[std::size_t(i)].b == b)
            return i;
    return -1;
}

} // namespace vantrosk
