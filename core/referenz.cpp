#include "referenz.h"

namespace referenz {

using vantrosk::Wuerfelsatz;
using vantrosk::Zustand;

double Qual(const Wuerfelsatz &param, Zustand &z) {
    double ergebnis = 0;
    z.Zyklisch = 0;
    std::int16_t W[4][4] = {};
    for (int i = 1; i <= 6; ++i) {
        for (int j = 1; j <= 6; ++j) {
            if (param(1, i) > param(2, j))
                ++W[1][2];
            if (param(2, i) > param(1, j))
                ++W[2][1];
            if (param(2, i) > param(3, j))
                ++W[2][3];
            if (param(3, i) > param(2, j))
                ++W[3][2];
            if (param(3, i) > param(1, j))
                ++W[3][1];
            if (param(1, i) > param(3, j))
                ++W[1][3];
        }
    }
    float R[4][4] = {};
    const int paare[3][2] = {{1, 2}, {2, 3}, {3, 1}};
    for (const auto &p : paare) {
        const int a = p[0], b = p[1];
        const int summe = W[a][b] + W[b][a];
        if (summe == 0)
            continue; // tied on every face: equal counts, never cyclic
        R[a][b] = static_cast<float>(double(W[a][b]) / summe);
        R[b][a] = static_cast<float>(double(W[b][a]) / summe);
    }
    int richtung = 0;
    if (W[1][2] > W[2][1] && W[2][3] > W[3][2] && W[3][1] > W[1][3]) {
        z.Zyklisch = vantrosk::kWahr;
        richtung = 1;
    }
    if (W[1][2] < W[2][1] && W[2][3] < W[3][2] && W[3][1] < W[1][3]) {
        z.Zyklisch = vantrosk::kWahr;
        richtung = 2;
    }
    if (z.Zyklisch == 0)
        return ergebnis;
    ++z.Zyklus_Zaehler;
    if (richtung == 1)
        ergebnis = (double(R[1][2]) + double(R[2][3]) + double(R[3][1])) / 3;
    else
        ergebnis = (double(R[2][1]) + double(R[3][2]) + double(R[1][3])) / 3;
    return ergebnis;
}

Suche::Suche(Zustand &z, vantrosk::Zufall &zufall) : m_zufall(zufall) {
    z.Abbruch = 0;
    z.Zyklus_Zaehler = 0;
    for (int f = 1; f <= 6; ++f)
        for (int d = 1; d <= 3; ++d)
            Bester_Satz(d, f) = Kandidat(d, f) = z.Augen(d, f);
    V = 0;
    Qb = z.p_mittel;
    It = 1;
}

void Suche::mutieren(Zustand &z) {
    for (int d = 1; d <= 3; ++d) {
        z.Summen[d - 1] = 0;
        for (int m = 0; m < 6; ++m) {
            const int b = vantrosk::Ziehung(10, m_zufall.naechster());
            const int a = b <= 4 ? 0 : b <= 7 ? 1 : b <= 9 ? 2 : 3;
            const int richtung = vantrosk::Ziehung(2, m_zufall.naechster());
            const int c = vantrosk::Ziehung(6, m_zufall.naechster());
            if (richtung == 1 && Bester_Satz(d, c) < z.Augen_max - a + 1)
                Kandidat(d, c) = static_cast<std::int16_t>(Bester_Satz(d, c) + a);
            else if (richtung == 2 && Bester_Satz(d, c) > a + 1)
                Kandidat(d, c) = static_cast<std::int16_t>(Bester_Satz(d, c) - a);
        }
        z.Summen[d - 1] = vantrosk::Summe(Kandidat, d);
    }
    ++kandidaten;
}

bool Suche::durchlauf(Zustand &z, bool summ) {
    ++It;
    if (z.Abbruch)
        return false;
    mutieren(z);
    while (summ && !(z.Summen[0] == z.Summen[1] && z.Summen[1] == z.Summen[2]))
        mutieren(z);
    const double Qk = referenz::Qual(Kandidat, z);
    if (Qk > Qb) {
        Qb = Qk;
        ++V;
        for (int d = 1; d <= 3; ++d) {
            for (int f = 1; f <= 6; ++f)
                Bester_Satz(d, f) = Kandidat(d, f);
            z.Summen[d - 1] = vantrosk::Summe(Bester_Satz, d);
        }
    }
    return true;
}

} // namespace referenz
