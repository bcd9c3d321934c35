#pragma once

#include "vergleich.h"

#include <QRectF>
#include <QRgb>
#include <QString>

class QPainter;

// Who beats whom, as a picture: for each pair 1-2, 2-3, 3-1 of a compared set the 6 x 6 grid of
// its faces (die a's ascending down, die b's ascending across), each cell in the colour of the
// die that wins it, with the win counts and the exact probability under the grid, a legend and the
// verdict as the caption. Drawn with QPainter only, so that the same drawing becomes a picture
// on screen, a PNG and an SVG.
namespace siegbild {

// Each die its colour, the same in all three grids: a cell takes its winner's.
inline constexpr QRgb kWuerfel[3] = {qRgb(70, 130, 180), qRgb(230, 150, 40), qRgb(90, 160, 90)};
inline constexpr QRgb kGleich = qRgb(200, 200, 200); // a tie
inline constexpr int kBreite = 720, kHoehe = 330;    // logical pixels

// The cell of face i of die a against face j of die b (both from 0, faces ascending) in the
// grid of pair p (0: 1-2, 1: 2-3, 2: 3-1).
QRectF zelle(int p, int i, int j);

// fremd: the grid shows another set; the picture says so above, in italics.
void zeichnen(QPainter &maler, const vantrosk::Vergleich &v, bool fremd = false);
// The picture in words, for a screen reader: the verdict, each pair's counts, ties and
// probability.
QString text(const vantrosk::Vergleich &v);

} // namespace siegbild
