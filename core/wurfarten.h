#pragma once

// What else a set does, besides its dice beating each other one throw against one: each player
// throwing their die twice and adding, all three dice thrown at once, and the weakest link of a
// cycle. Exact counts over every outcome; probabilities as fractions.

#include "bruch.h"
#include "vergleich.h"

#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace vantrosk {

// Both players throw their die twice and add: of the 36 × 36 equally likely outcomes, per
// pair in kPaare's order how many die a's sum beats die b's. Ties are 1296 less both counts.
struct ZweiWuerfe {
    static constexpr int kAusgaenge = 36 * 36;
    std::array<int, 6> siege{};
    // Who beats whom by sums, as for single throws (ties left out).
    Urteil urteil;
    int gleich(std::size_t paar) const { return kAusgaenge - siege[paar] - siege[paar ^ 1]; }
};
ZweiWuerfe zweiWuerfe(const Wuerfelsatz &satz);

// A die's sums of two throws, ascending, each with how many of the 36 outcomes give it.
std::vector<std::pair<std::int32_t, int>> zweiWurfSummen(const Wuerfelsatz &satz, int wuerfel);

// All three dice thrown at once: of the 216 outcomes, how often each die alone shows the highest
// number, and how often two or three share it.
struct AlleDrei {
    static constexpr int kAusgaenge = 6 * 6 * 6;
    std::array<int, 3> allein{};
    int geteilt = 0;
};
AlleDrei alleDrei(const Wuerfelsatz &satz);

// The smallest of a cyclic set's three winners' probabilities (ties left out, as the quality
// counts them), with the pair it belongs to: its winner and loser. None for a set that is not
// cyclic. Where two pairs are equally weak, the first in the circle 1-2, 2-3, 3-1.
struct SchwaechstesGlied {
    Bruch wert;
    int sieger, verlierer;
};
std::optional<SchwaechstesGlied> schwaechstesGlied(const Vergleich &v);

} // namespace vantrosk
