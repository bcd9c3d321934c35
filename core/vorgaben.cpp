#include "vorgaben.h"

namespace vantrosk {

namespace {
constexpr Wuerfelsatz satz(std::array<std::int16_t, 6> w1, std::array<std::int16_t, 6> w2,
                           std::array<std::int16_t, 6> w3) {
    return Wuerfelsatz{{w1, w2, w3}};
}
} // namespace

const std::array<Vorgabe, 7> kVorgaben = {{
    {"cmd_normal", "normale Würfel",
     satz({1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}), "Norm-Würfel"},
    {"cmd_Zolbrecht", "Zolbrecht-Würfel",
     satz({6, 6, 3, 2, 2, 2}, {5, 5, 5, 4, 1, 1}, {4, 4, 4, 3, 3, 3}), "Zolbrecht-Würfel"},
    {"cmd_tolvar", "Tolvar'sche Würfel",
     satz({1, 2, 5, 6, 7, 9}, {1, 3, 4, 5, 8, 9}, {2, 3, 4, 6, 7, 8}), "TolVar'sche Würfel"},
    {"cmd_gorv", "Gorv-Würfel", satz({2, 2, 6, 6, 7, 7}, {1, 1, 5, 5, 9, 9}, {3, 3, 4, 4, 8, 8}),
     "Gorv-Würfel"},
    {"cmd_opt_1_5", "Opt-1-5-Würfel",
     satz({3, 3, 3, 3, 3, 3}, {5, 5, 2, 2, 2, 2}, {4, 4, 4, 4, 1, 1}), "Opt-1-5-Würfel   "},
    {"cmd_opt_2_6", "Opt-2-6-Würfel",
     satz({4, 4, 4, 4, 4, 4}, {6, 6, 3, 3, 3, 3}, {5, 5, 5, 5, 2, 2}), "Opt-2-6-Würfel   "},
    {"cmd_top", "Top-Würfel", satz({5, 5, 5, 2, 2, 2}, {4, 4, 4, 4, 4, 1}, {6, 3, 3, 3, 3, 3}),
     "Top-Würfel   "},
}};

void VorgabeLaden(const Vorgabe &vorgabe, Zustand &z) {
    z.Augen = vorgabe.augen;
}

} // namespace vantrosk
