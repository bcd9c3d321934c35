#pragma once

#include "vergleich.h"

#include <QRectF>
#include <QString>

class QPainter;

// Two throws each, as a picture: for each pair 1-2, 2-3, 3-1 of a compared set the sums of two
// throws of both its dice as two rows of bars over the same sums in ascending order (die a's
// above the line, die b's below, each in its die's colour, the panel's most frequent sum at the
// full height), the counts and the exact probability under it; the verdict for sums beside the
// verdict for single throws above; and at the foot who shows the highest when all three are
// thrown at once. QPainter only: the same drawing becomes a picture on screen, a PNG and an
// SVG.
namespace zweiwurfbild {

inline constexpr int kBreite = 720, kHoehe = 330; // logical pixels
// The line between the two rows of bars.
inline constexpr qreal kMitte = 145;

// Where the bars of pair p (0: 1-2, 1: 2-3, 2: 3-1) stand, left to right.
QRectF feld(int p);

// fremd: the grid shows another set; the picture says so above, in italics.
void zeichnen(QPainter &maler, const vantrosk::Vergleich &v, bool fremd = false);
// The picture in words, for a screen reader: the verdicts, each pair's counts and probability,
// all three at once.
QString text(const vantrosk::Vergleich &v);

} // namespace zweiwurfbild
