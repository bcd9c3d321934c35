#include "qual.h"

#include "satzvektor.h"

namespace vantrosk {

Siegzahlen Siegzahlen_von(const Wuerfelsatz &satz) {
    return satzvektor::zaehle(satzvektor::laden(satz));
}

double Qualitaet(const Siegzahlen &w, bool &zyklisch) {
    // Each ratio is stored in single precision; the mean is taken in double on those values.
    const auto r = [](int x, int y) { return static_cast<float>(x) / static_cast<float>(x + y); };
    if (w.w12 > w.w21 && w.w23 > w.w32 && w.w31 > w.w13) {
        zyklisch = true;
        return (double(r(w.w12, w.w21)) + double(r(w.w23, w.w32)) + double(r(w.w31, w.w13))) / 3;
    }
    if (w.w12 < w.w21 && w.w23 < w.w32 && w.w31 < w.w13) {
        zyklisch = true;
        return (double(r(w.w21, w.w12)) + double(r(w.w32, w.w23)) + double(r(w.w13, w.w31))) / 3;
    }
    zyklisch = false;
    return 0;
}

double Qual(const Wuerfelsatz &param, Zustand &z) {
    bool zyklisch = false;
    const double q = Qualitaet(Siegzahlen_von(param), zyklisch);
    z.Zyklisch = zyklisch ? kWahr : Flag{0};
    if (zyklisch)
        ++z.Zyklus_Zaehler;
    return q;
}

} // namespace vantrosk
