#pragma once

#include <QImage>
#include <QRectF>
#include <QRgb>
#include <QString>

#include <cstdint>
#include <vector>

class QPainter;

// The binomial distribution behind "berechnen" as bars: P(X = j) for the p and n it used, k
// marked, the bars up to k and from k on shaded apart and their sums written out. For large n
// only the range where the bars are visible (at least a millionth of the largest) is drawn, and
// the picture says so.
namespace verteilungsbild {

inline constexpr QRgb kBis = qRgb(70, 130, 180);  // j < k: counted in P(X <= k) only
inline constexpr QRgb kAb = qRgb(230, 150, 40);   // j > k: counted in P(X >= k) only
inline constexpr QRgb kK = qRgb(110, 80, 150);    // j = k: in both
inline constexpr QRgb kMarke = qRgb(200, 0, 0);   // the mark above k
inline constexpr int kBreite = 720, kHoehe = 350; // logical pixels

struct Daten {
    double p = 0;
    int n = 0, k = 0;
    std::vector<double> terme; // P(X = j), j = 0..n
    int von = 0, bis = 0;      // the bars drawn
    double bisK = 0, abK = 0;  // P(X <= k), P(X >= k)
};
Daten daten(double p, std::int16_t n, std::int16_t k);

// Where bar j stands, and the mark above k.
QRectF balken(const Daten &d, int j);
QRectF marke(const Daten &d);
// The j that get a tick and their value under the axis: round numbers across the bars drawn.
std::vector<int> teilstriche(const Daten &d);
// The axis' y, and how long a tick reaches below it.
inline constexpr qreal kTeilstrich = 5;
qreal achse();

void zeichnen(QPainter &maler, const Daten &d);
QString text(const Daten &d);

} // namespace verteilungsbild
