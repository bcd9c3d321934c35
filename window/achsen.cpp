/*
 * Picks a tick spacing of 1, 2 or 5 times a power of ten that gives about the asked number of
 * intervals, and lists its multiples across a range.
 */
#include "achsen.h"

#include <cmath>

namespace achsen {

double schritt(double spanne, int etwa) {
    if (!(spanne > 0) || etwa < 1)
        return 1;
    const double roh = spanne / etwa;
    const double zehner = std::pow(10.0, std::floor(std::log10(roh)));
    // For example, spanne 7 and etwa 5 give roh 1.4 and zehner 1; 1.4 exceeds 1 but not 2, so the
    // step is 2.
    for (const double faktor : {1.0, 2.0, 5.0})
        if (roh <= faktor * zehner * (1 + 1e-9))
            return faktor * zehner;
    return 10 * zehner;
}

std::vector<double> teilstriche(double von, double bis, int etwa) {
    std::vector<double> t;
    const double s = schritt(bis - von, etwa);
    // Counted in steps, not added up: no rounding creeps in.
    for (double i = std::ceil(von / s - 1e-9); i * s <= bis + s * 1e-9; ++i)
        t.push_back(i * s);
    return t;
}

} // namespace achsen
