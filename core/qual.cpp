#include "qual.h"

#include "satzvektor.h"

namespace vantrosk {

Siegzahlen Siegzahlen_von(const Wuerfelsatz &satz) {
    return satzvektor::zaehle(satzvektor::laden(satz));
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
