/*
 * Compares three dice pair by pair, counting for each of the 36 face pairs whether one die shows
 * more than the other. Paarvergleich turns these counts, in kPaare's order with each pair's two
 * directions at an even index and the next one, into sums, tie-free probabilities, quotients and
 * the single-precision mean. urteilen reads winners and any cycle from the counts, and the Exakt
 * functions give the same values as reduced fractions.
 */
#include "vergleich.h"

#include <limits>

namespace vantrosk {

// Ties count for neither die, so the result is in 0..36; two standard dice give 15 each way, with
// 6 ties.
int siege(const Wuerfelsatz &satz, int a, int b) {
    int n = 0;
    for (int i = 1; i <= 6; ++i)
        for (int j = 1; j <= 6; ++j)
            n += satz(a, i) > satz(b, j);
    return n;
}

std::int32_t summe(const Wuerfelsatz &satz, int wuerfel) {
    std::int32_t s = 0;
    for (int f = 1; f <= 6; ++f)
        s += satz(wuerfel, f);
    return s;
}

namespace {

// Two dice that tie on every face pair are evenly matched, like any pair with equal counts.
void wahrscheinlichkeiten(int x, int y, float &wx, float &wy) {
    const int summe = x + y;
    // Zero when every face pair ties, for example two dice showing only 3s.
    if (summe == 0) {
        wx = wy = 0.5f;
        return;
    }
    wx = float(x) / float(summe);
    wy = float(y) / float(summe);
}

// Larger count over smaller; a die that never wins against one that does gives +infinity.
float quotient(int x, int y) {
    if (x == y)
        return 1.0f;
    const int gross = x > y ? x : y;
    const int klein = x > y ? y : x;
    // For example, counts 20 and 10 give 2.0.
    return klein == 0 ? std::numeric_limits<float>::infinity() : float(gross) / float(klein);
}

float groessere(float x, float y) {
    return x > y ? x : y;
}

} // namespace

Vergleich Paarvergleich(const Wuerfelsatz &augen) {
    Vergleich v;
    v.Augen = augen;
    for (int d = 1; d <= 3; ++d)
        v.Summen[d - 1] = summe(augen, d);
    for (std::size_t i = 0; i < 6; ++i)
        v.siege[i] = siege(augen, kPaare[i].a, kPaare[i].b);
    // Summed step by step in single precision, as the shown value is.
    float p = 0;
    // Stepping by two visits each pair once; its counts 20 and 10 give 0.6667 and 0.3333, and the
    // larger is added.
    for (std::size_t i = 0; i < 6; i += 2) {
        wahrscheinlichkeiten(v.siege[i], v.siege[i + 1], v.wahr[i], v.wahr[i + 1]);
        v.Qual_Quot[i / 2] = quotient(v.siege[i], v.siege[i + 1]);
        p = p + groessere(v.wahr[i], v.wahr[i + 1]);
    }
    v.p_mittel = p / 3;
    return v;
}

Urteil urteilen(const Vergleich &v) {
    return urteilen(v.siege);
}

Urteil urteilen(const std::array<int, 6> &siege) {
    Urteil u;
    for (std::size_t i = 0; i < 6; i += 2) {
        const int x = siege[i], y = siege[i + 1];
        // For example, counts 20 and 10 at index 0 make kPaare[0].a the winner; equal counts give
        // 0.
        u.sieger[i / 2] = x > y ? kPaare[i].a : y > x ? kPaare[i].b : 0;
    }
    // Any tied pair leaves a 0 in sieger, so it matches neither order and the set has no cycle.
    if (u.sieger == std::array{1, 2, 3})
        u.zyklus = Urteil::Zyklus::Vorwaerts;
    else if (u.sieger == std::array{2, 3, 1})
        u.zyklus = Urteil::Zyklus::Rueckwaerts;
    return u;
}

Bruch wahrExakt(int x, int y) {
    // Both counts 0 gives 1/2, matching the single-precision value.
    return x + y == 0 ? Bruch{1, 2} : Bruch::gekuerzt(x, x + y);
}

std::optional<Bruch> quotExakt(int x, int y) {
    if (x == y)
        return Bruch{1, 1};
    const int gross = x > y ? x : y;
    const int klein = x > y ? y : x;
    // Where the single-precision quotient is infinite, there is no value.
    if (klein == 0)
        return std::nullopt;
    return Bruch::gekuerzt(gross, klein);
}

Bruch pMittelExakt(const Vergleich &v) {
    Bruch summe{0, 1};
    for (std::size_t i = 0; i < 6; i += 2) {
        const int x = v.siege[i], y = v.siege[i + 1];
        // The larger count goes first, so each term is at least 1/2; counts 20 and 10 give 2/3.
        summe = summe + wahrExakt(x > y ? x : y, x > y ? y : x);
    }
    return summe / 3;
}

} // namespace vantrosk
