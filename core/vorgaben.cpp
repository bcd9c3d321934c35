#include "vorgaben.h"

namespace vantrosk {

namespace {
constexpr Wuerfelsatz satz(std::array<std::int16_t, 6> w1, std::array<std::int16_t, 6> w2,
                           std::array<std::int16_t, 6> w3) {
    return Wuerfelsatz{{w1, w2, w3}};
}

// In the order of the enumeration.
// clang-format off
constexpr std::array<Wuerfelsatz, kAlleVorgaben.size()> kAugen = {
    satz({1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}), // normal
    satz({6, 6, 3, 2, 2, 2}, {5, 5, 5, 4, 1, 1}, {4, 4, 4, 3, 3, 3}), // Zolbrecht
    satz({1, 2, 5, 6, 7, 9}, {1, 3, 4, 5, 8, 9}, {2, 3, 4, 6, 7, 8}), // tolvar
    satz({2, 2, 6, 6, 7, 7}, {1, 1, 5, 5, 9, 9}, {3, 3, 4, 4, 8, 8}), // gorv
    satz({3, 3, 3, 3, 3, 3}, {5, 5, 2, 2, 2, 2}, {4, 4, 4, 4, 1, 1}), // opt_1_5
    satz({4, 4, 4, 4, 4, 4}, {6, 6, 3, 3, 3, 3}, {5, 5, 5, 5, 2, 2}), // opt_2_6
    satz({5, 5, 5, 2, 2, 2}, {4, 4, 4, 4, 4, 1}, {6, 3, 3, 3, 3, 3}), // top
};
// clang-format on
} // namespace

const Wuerfelsatz &augenVon(Vorgabe vorgabe) {
    return kAugen[static_cast<std::size_t>(vorgabe)];
}

} // namespace vantrosk
