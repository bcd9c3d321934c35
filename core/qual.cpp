/*
 * Counts each ordered pair's wins in kPaare's order and rates a set, setting Zyklisch and counting
 * each cyclic set in Zyklus_Zaehler.
 */
#include "qual.h"

namespace vantrosk {

Siegzahlen Siegzahlen_von(const Wuerfelsatz &satz) {
    return {Siege(satz, 1, 2), Siege(satz, 2, 1), Siege(satz, 2, 3),
            Siege(satz, 3, 2), Siege(satz, 3, 1), Siege(satz, 1, 3)};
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
