#pragma once

#include "bruch.h"
#include "paare.h"

#include <array>
#include <cstdint>
#include <optional>

namespace vantrosk {

// Three dice of six faces each. Dice and faces are counted from 1, as the window names them.
struct Wuerfelsatz {
    std::array<std::array<std::int16_t, 6>, 3> werte{};

    std::int16_t &operator()(int wuerfel, int seite) { return werte[wuerfel - 1][seite - 1]; }
    std::int16_t operator()(int wuerfel, int seite) const { return werte[wuerfel - 1][seite - 1]; }
    bool operator==(const Wuerfelsatz &) const = default;
};

// Number of face pairs (i, j) in which die a shows the higher number than die b.
int siege(const Wuerfelsatz &satz, int a, int b);

std::int32_t summe(const Wuerfelsatz &satz, int wuerfel);

// What "=>" shows for a set. Probabilities, quotients and p_mittel are single precision, as
// the window shows them; win counts and sums are exact.
struct Vergleich {
    Wuerfelsatz Augen; // the set compared
    // 32 bits: six faces near the 16-bit limits must still sum correctly.
    std::array<std::int32_t, 3> Summen{};
    // Per pair in kPaare's order: the face pairs die a wins, and its win probability with ties
    // left out.
    std::array<int, 6> siege{};
    std::array<float, 6> wahr{};
    // Per pair 1-2, 2-3, 3-1: the larger win count over the smaller.
    std::array<float, 3> Qual_Quot{};
    // The mean of the three pairs' winning probabilities: where the search starts its quality.
    float p_mittel = 0;

    int Siege_1_2() const { return siege[0]; }
    int Siege_2_1() const { return siege[1]; }
    int Siege_2_3() const { return siege[2]; }
    int Siege_3_2() const { return siege[3]; }
    int Siege_3_1() const { return siege[4]; }
    int Siege_1_3() const { return siege[5]; }
    float Wahr_1_2() const { return wahr[0]; }
    float Wahr_2_1() const { return wahr[1]; }
    float Wahr_2_3() const { return wahr[2]; }
    float Wahr_3_2() const { return wahr[3]; }
    float Wahr_3_1() const { return wahr[4]; }
    float Wahr_1_3() const { return wahr[5]; }
};

// The dice compared pairwise: sums, win counts, win probabilities, quality quotients, p_mittel.
Vergleich Paarvergleich(const Wuerfelsatz &augen);

// Who beats whom in a compared set, and whether the three wins close a circle.
struct Urteil {
    // The winner of the pairs 1-2, 2-3, 3-1 (kPaare's even indices); 0 where both win equally
    // often.
    std::array<int, 3> sieger{};
    enum class Zyklus { Keiner, Vorwaerts, Rueckwaerts };
    // Vorwaerts: 1 beats 2, 2 beats 3, 3 beats 1; Rueckwaerts: 1 beats 3, 3 beats 2, 2 beats 1.
    Zyklus zyklus = Zyklus::Keiner;
};
Urteil urteilen(const Vergleich &v);
// The same from win counts in kPaare's order, whatever they count (single throws, sums of two).
Urteil urteilen(const std::array<int, 6> &siege);

// Face pairs of a pair of dice on which neither wins: 36 less both win counts.
inline int unentschieden(int x, int y) {
    return 36 - x - y;
}

// The exact values behind the single-precision ones, from the win counts x of a die and y of
// its opponent. A probability leaves ties out; where neither die wins it is 1/2.
Bruch wahrExakt(int x, int y);
// The larger count over the smaller; none where the smaller is 0 and the larger is not (the
// quotient is infinite).
std::optional<Bruch> quotExakt(int x, int y);
// The mean of the three pairs' winning probabilities: p_mittel, and for a cyclic set the
// quality the search rates it by.
Bruch pMittelExakt(const Vergleich &v);

} // namespace vantrosk
