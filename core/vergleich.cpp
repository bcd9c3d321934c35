#include "vergleich.h"

#include <limits>

namespace vantrosk {

int Siege(const Wuerfelsatz &satz, int a, int b) {
    int n = 0;
    for (int i = 1; i <= 6; ++i)
        for (int j = 1; j <= 6; ++j)
            n += satz(a, i) > satz(b, j);
    return n;
}

std::int32_t Summe(const Wuerfelsatz &satz, int wuerfel) {
    std::int32_t s = 0;
    for (int f = 1; f <= 6; ++f)
        s += satz(wuerfel, f);
    return s;
}

namespace {

// Two dice that tie on every face pair are evenly matched, like any pair with equal counts.
void wahrscheinlichkeiten(int x, int y, float &wx, float &wy) {
    const int summe = x + y;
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
        v.Summen[d - 1] = Summe(augen, d);

    v.Siege_1_2 = Siege(augen, 1, 2);
    v.Siege_2_1 = Siege(augen, 2, 1);
    v.Siege_2_3 = Siege(augen, 2, 3);
    v.Siege_3_2 = Siege(augen, 3, 2);
    v.Siege_3_1 = Siege(augen, 3, 1);
    v.Siege_1_3 = Siege(augen, 1, 3);

    wahrscheinlichkeiten(v.Siege_1_2, v.Siege_2_1, v.Wahr_1_2, v.Wahr_2_1);
    wahrscheinlichkeiten(v.Siege_2_3, v.Siege_3_2, v.Wahr_2_3, v.Wahr_3_2);
    wahrscheinlichkeiten(v.Siege_3_1, v.Siege_1_3, v.Wahr_3_1, v.Wahr_1_3);

    v.Qual_Quot[0] = quotient(v.Siege_1_2, v.Siege_2_1);
    v.Qual_Quot[1] = quotient(v.Siege_2_3, v.Siege_3_2);
    v.Qual_Quot[2] = quotient(v.Siege_3_1, v.Siege_1_3);

    // Summed step by step in single precision, as the shown value is.
    float p = 0;
    p = p + groessere(v.Wahr_1_2, v.Wahr_2_1);
    p = p + groessere(v.Wahr_2_3, v.Wahr_3_2);
    p = p + groessere(v.Wahr_3_1, v.Wahr_1_3);
    v.p_mittel = p / 3;
    return v;
}

Urteil urteilen(const Vergleich &v) {
    const auto sieger = [](int x, int a, int y, int b) { return x > y ? a : y > x ? b : 0; };
    Urteil u;
    u.sieger = {sieger(v.Siege_1_2, 1, v.Siege_2_1, 2), sieger(v.Siege_2_3, 2, v.Siege_3_2, 3),
                sieger(v.Siege_3_1, 3, v.Siege_1_3, 1)};
    if (u.sieger == std::array{1, 2, 3})
        u.zyklus = Urteil::Zyklus::Vorwaerts;
    else if (u.sieger == std::array{2, 3, 1})
        u.zyklus = Urteil::Zyklus::Rueckwaerts;
    return u;
}

Bruch Wahr_exakt(int x, int y) {
    return x + y == 0 ? Bruch{1, 2} : Bruch::gekuerzt(x, x + y);
}

std::optional<Bruch> Quot_exakt(int x, int y) {
    if (x == y)
        return Bruch{1, 1};
    const int gross = x > y ? x : y;
    const int klein = x > y ? y : x;
    if (klein == 0)
        return std::nullopt;
    return Bruch::gekuerzt(gross, klein);
}

Bruch p_mittel_exakt(const Vergleich &v) {
    const auto sieger = [](int x, int y) { return Wahr_exakt(x > y ? x : y, x > y ? y : x); };
    return (sieger(v.Siege_1_2, v.Siege_2_1) + sieger(v.Siege_2_3, v.Siege_3_2) +
            sieger(v.Siege_3_1, v.Siege_1_3)) /
           3;
}

} // namespace vantrosk
