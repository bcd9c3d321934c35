#pragma once

#include "bruch.h"
#include "vergleich.h"

#include <QString>

#include <cstdint>
#include <vector>

class QPainter;

// The search's history as a picture: its best quality over the passes (on a logarithmic
// scale), a step at each improvement.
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

void zeichnen(QPainter &maler, const std::vector<Punkt> &verlauf);
QString text(const std::vector<Punkt> &verlauf);
// One improvement in a line: "Durchlauf 1234, nach 0,010 s: 17/27 ≈ … — 1 1 …"; the start as
// "Start: 1/2 = 0,5 — 1 2 3 …".
QString zeile(const Punkt &p);

} // namespace verlaufsbild
