#include "zustand.h"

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
void wahrscheinlichkeiten(float x, float y, float &wx, float &wy) {
    const float summe = x + y;
    if (summe == 0) {
        wx = wy = 0.5f;
        return;
    }
    wx = x / summe;
    wy = y / summe;
}

// Larger count over smaller; a die that never wins against one that does gives +infinity.
float quotient(float x, float y) {
    if (x == y)
        return 1.0f;
    const float gross = x > y ? x : y;
    const float klein = x > y ? y : x;
    return klein == 0 ? std::numeric_limits<float>::infinity() : gross / klein;
}

float groessere(float x, float y) {
    return x > y ? x : y;
}

} // namespace

void Paarvergleich(const Wuerfelsatz &augen, Zustand &z) {
    z.Augen = augen;
    for (int d = 1; d <= 3; ++d)
        z.Summen[d - 1] = Summe(augen, d);

    z.Siege_1_2 = static_cast<float>(Siege(augen, 1, 2));
    z.Siege_2_1 = static_cast<float>(Siege(augen, 2, 1));
    z.Siege_2_3 = static_cast<float>(Siege(augen, 2, 3));
    z.Siege_3_2 = static_cast<float>(Siege(augen, 3, 2));
    z.Siege_3_1 = static_cast<float>(Siege(augen, 3, 1));
    z.Siege_1_3 = static_cast<float>(Siege(augen, 1, 3));

    wahrscheinlichkeiten(z.Siege_1_2, z.Siege_2_1, z.Wahr_1_2, z.Wahr_2_1);
    wahrscheinlichkeiten(z.Siege_2_3, z.Siege_3_2, z.Wahr_2_3, z.Wahr_3_2);
    wahrscheinlichkeiten(z.Siege_3_1, z.Siege_1_3, z.Wahr_3_1, z.Wahr_1_3);

    z.Qual_Quot[0] = quotient(z.Siege_1_2, z.Siege_2_1);
    z.Qual_Quot[1] = quotient(z.Siege_2_3, z.Siege_3_2);
    z.Qual_Quot[2] = quotient(z.Siege_3_1, z.Siege_1_3);

    // Summed step by step in single precision, as the shown value is.
    float p = 0;
    p = p + groessere(z.Wahr_1_2, z.Wahr_2_1);
    p = p + groessere(z.Wahr_2_3, z.Wahr_3_2);
    p = p + groessere(z.Wahr_3_1, z.Wahr_1_3);
    z.p_mittel = p / 3;
}

} // namespace vantrosk
