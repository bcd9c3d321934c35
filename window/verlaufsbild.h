#pragma once

#include "bruch.h"
#include "vergleich.h"

#include <QString>

#include <cstdint>
#include <vector>

class QPainter;

// The search's history as a picture: its best quality over the passes (on a logarithmic
// scale, up to the passes run so far), a step at each improvement, from the start set's bar.
namespace verlaufsbild {

inline constexpr int kBreite = 720, kHoehe = 300; // logical pixels

// The search's start (its set and the bar it must beat) or one of its improvements.
struct Punkt {
    std::int64_t durchlauf;
    double sekunden;
    vantrosk::Bruch qualitaet;
    vantrosk::Wuerfelsatz satz;
    bool start = false;
};

// The axes for a history and the passes the search has run so far: the pass axis from 1 to
// those passes, a tick at each power of ten; the quality axis from the lowest quality to the
// highest, ticks at round values.
struct Achsen {
    std::int64_t bis = 1;
    std::vector<std::int64_t> dekaden;
    double qMin = 0, qMax = 1;
    std::vector<double> guete;
};
Achsen achsen(const std::vector<Punkt> &verlauf, std::int64_t durchlaeufe);
// Where a pass and a quality stand in the picture.
double xVon(const Achsen &a, std::int64_t durchlauf);
double yVon(const Achsen &a, double qualitaet);

void zeichnen(QPainter &maler, const std::vector<Punkt> &verlauf, std::int64_t durchlaeufe);
QString text(const std::vector<Punkt> &verlauf, std::int64_t durchlaeufe);
// One improvement in a line: "Durchlauf 1234, nach 0,010 s: 17/27 ≈ … — 1 1 …"; the start as
// "Start: 1/2 = 0,5 — 1 2 3 …".
QString zeile(const Punkt &p);

} // namespace verlaufsbild
