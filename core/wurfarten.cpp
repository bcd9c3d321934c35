/*
 * Works out what happens when dice are thrown twice or together. zweiWuerfe compares every pair of
 * dice through their 36 ordered two-throw sums and judges the win counts with urteilen.
 * zweiWurfSummen tallies one die's two-throw sums. alleDrei throws all three dice and counts which
 * one alone shows the highest face. schwaechstesGlied picks the pair with the smallest winning
 * probability in a cyclic set.
 */
#include "wurfarten.h"

#include <algorithm>
#include <map>

namespace vantrosk {

namespace {

// The 36 ordered outcomes of two throws of a die, summed; 32 bits hold two 16-bit faces.
std::array<std::int32_t, 36> summen(const Wuerfelsatz &satz, int wuerfel) {
    std::array<std::int32_t, 36> s{};
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j)
            s[std::size_t(6 * i + j)] = std::int32_t(satz(wuerfel, i + 1)) + satz(wuerfel, j + 1);
    return s;
}

} // namespace

ZweiWuerfe zweiWuerfe(const Wuerfelsatz &satz) {
    const std::array<std::array<std::int32_t, 36>, 3> s{summen(satz, 1), summen(satz, 2),
                                                        summen(satz, 3)};
    ZweiWuerfe z;
    for (std::size_t i = 0; i < 6; ++i) {
        const auto &a = s[std::size_t(kPaare[i].a - 1)], &b = s[std::size_t(kPaare[i].b - 1)];
        for (const std::int32_t x : a)
            for (const std::int32_t y : b)
                z.siege[i] += x > y;
    }
    z.urteil = urteilen(z.siege);
    return z;
}

std::vector<std::pair<std::int32_t, int>> zweiWurfSummen(const Wuerfelsatz &satz, int wuerfel) {
    // The map keeps its keys sorted, so the result runs in ascending order of sum and its counts
    // add up to 36; a standard die gives sum 7 six times.
    std::map<std::int32_t, int> haeufig;
    for (const std::int32_t s : summen(satz, wuerfel))
        ++haeufig[s];
    return {haeufig.begin(), haeufig.end()};
}

AlleDrei alleDrei(const Wuerfelsatz &satz) {
    AlleDrei a;
    for (int i = 1; i <= 6; ++i)
        for (int j = 1; j <= 6; ++j)
            for (int k = 1; k <= 6; ++k) {
                const std::array<std::int16_t, 3> w{satz(1, i), satz(2, j), satz(3, k)};
                const std::int16_t hoechste = *std::max_element(w.begin(), w.end());
                // A tie at the top counts as shared, so geteilt plus the three allein counts make
                // 216.
                if (std::count(w.begin(), w.end(), hoechste) > 1)
                    ++a.geteilt;
                else
                    ++a.allein[std::size_t(std::find(w.begin(), w.end(), hoechste) - w.begin())];
            }
    return a;
}

std::optional<SchwaechstesGlied> schwaechstesGlied(const Vergleich &v) {
    const Urteil u = urteilen(v.siege);
    // Without a cycle there is no weakest link, and no result is given.
    if (u.zyklus == Urteil::Zyklus::Keiner)
        return std::nullopt;
    std::optional<SchwaechstesGlied> g;
    for (std::size_t i = 0; i < 6; i += 2) {
        const int x = v.siege[i], y = v.siege[i + 1];
        // In a cycle each pair has a strict winner, so a picks it.
        const bool a = x > y;
        const SchwaechstesGlied hier{wahrExakt(a ? x : y, a ? y : x), a ? kPaare[i].a : kPaare[i].b,
                                     a ? kPaare[i].b : kPaare[i].a};
        // Compared crosswise: both denominators are at most 36.
        if (!g || hier.wert.zaehler * g->wert.nenner < g->wert.zaehler * hier.wert.nenner)
            g = hier;
    }
    return g;
}

} // namespace vantrosk
