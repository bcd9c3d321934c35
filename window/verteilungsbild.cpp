/*
 * Computes and draws the binomial distribution P(X = j) for one p, n and k. daten builds the
 * terms, trims both tails below a millionth of the largest term while always keeping k, and sums
 * P(X ≤ k) and P(X ≥ k). balken, marke, teilstriche and achse derive every position from that one
 * Daten, so bars, mark and ticks share a single geometry. zeichnen paints the picture with them
 * and puts text's later lines under the axis.
 */
#include "verteilungsbild.h"

#include "achsen.h"
#include "bildanfang.h"
#include "wahrscheinlichkeit.h"
#include "zahltext.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace verteilungsbild {

namespace {

// Margins: the title and the mark above k sit in the top 60, the tick labels and the explanation
// in the bottom 70, leaving 650 × 220 for the bars.
constexpr qreal kLinks = 50, kRechts = 20, kOben = 60, kUnten = 70;

// Up to 10 significant digits without group separators, for the two cumulative sums.
QString zahl(double x) {
    QLocale l;
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l.toString(x, 'g', 10);
}

} // namespace

Daten daten(double p, std::int16_t n, std::int16_t k) {
    Daten d;
    d.p = p;
    d.n = n;
    d.k = k;
    d.terme = vantrosk::binomTerme(p, n);
    const double groesster = *std::max_element(d.terme.begin(), d.terme.end());
    d.von = 0;
    d.bis = n;
    // A term counts as visible from a millionth of the largest on; both loops stop at the largest
    // term at the latest, so von ≤ bis.
    while (d.von < n && d.terme[std::size_t(d.von)] < groesster * 1e-6)
        ++d.von;
    while (d.bis > 0 && d.terme[std::size_t(d.bis)] < groesster * 1e-6)
        --d.bis;
    // k is always inside the drawn range so its bar and mark show; this needs k within 0..n, as
    // terme is read at k.
    d.von = std::min(d.von, int(k));
    d.bis = std::max(d.bis, int(k));
    // Term k is counted in both sums, so they add up to 1 + P(X = k): for n = 2, p = 0.5 and k =
    // 1, both are 0.75.
    for (int j = 0; j <= n; ++j) {
        if (j <= k)
            d.bisK += d.terme[std::size_t(j)];
        if (j >= k)
            d.abK += d.terme[std::size_t(j)];
    }
    return d;
}

QRectF balken(const Daten &d, int j) {
    const double groesster = *std::max_element(d.terme.begin(), d.terme.end());
    // Bars share the 650 px width evenly, and their heights are scaled so the largest term is 220
    // px tall; with von = 0 and bis = 9 each bar is 65 wide and bar 3 starts at x = 245.
    const qreal breite = (kBreite - kLinks - kRechts) / qreal(d.bis - d.von + 1);
    const qreal hoehe = (kHoehe - kOben - kUnten) * d.terme[std::size_t(j)] / groesster;
    return {kLinks + (j - d.von) * breite, kHoehe - kUnten - hoehe, breite, hoehe};
}

QRectF marke(const Daten &d) {
    const QRectF b = balken(d, d.k);
    // A 10 px square centred over k's bar, 6 to 16 px above the bar area; zeichnen draws it as a
    // downward triangle.
    return {b.center().x() - 5, kOben - 16, 10, 10};
}

qreal achse() {
    return kHoehe - kUnten;
}

std::vector<int> teilstriche(const Daten &d) {
    std::vector<int> t;
    // Whole numbers only: a step below 1 would tick between bars.
    const double s = std::max(1.0, achsen::schritt(d.bis - d.von, 8));
    // Starts at the first multiple of s that is not below von: von = 37 and s = 10 give 40, 50, …
    for (int j = int(std::ceil(d.von / s)) * int(s); j <= d.bis; j += int(s))
        t.push_back(j);
    return t;
}

void zeichnen(QPainter &maler, const Daten &d) {
    bildAnfang(maler, kBreite, kHoehe);
    maler.drawText(
        QRectF(kLinks, 6, kBreite - kLinks - kRechts, 22), Qt::AlignLeft,
        QCoreApplication::translate("Verteilungsbild", "P(X = j) bei n = %1 Würfen, p = %2; k = %3")
            .arg(d.n)
            .arg(zahltext::einfach(float(d.p)))
            .arg(d.k));
    // Bars at least 2 px wide are drawn one by one, and those wider than 3 px get a pixel's gap
    // between them.
    if (balken(d, d.von).width() >= 2) {
        for (int j = d.von; j <= d.bis; ++j) {
            const QRgb farbe = j < d.k ? kBis : j > d.k ? kAb : kK;
            QRectF b = balken(d, j);
            if (b.width() > 3)
                b.adjust(0.5, 0, -0.5, 0);
            // k's bar shows under its mark however small its probability.
            if (j == d.k && b.height() < 1)
                b.setTop(b.bottom() - 1);
            maler.fillRect(b, QColor(farbe));
        }
    } else {
        // Bars narrower than a pixel or two would leave stripes between them: each side of k
        // is drawn as one area under its bars' tops, and k's bar at least a pixel wide.
        const auto flaeche = [&](int von, int bis, QRgb farbe) {
            // There is nothing to fill when k is the first or last bar drawn.
            if (von > bis)
                return;
            // The outline runs from the axis at the first bar's left edge, along every bar's top,
            // and down to the axis at the last bar's right edge.
            QPolygonF rand{{balken(d, von).left(), achse()}};
            for (int j = von; j <= bis; ++j) {
                const QRectF b = balken(d, j);
                rand << b.topLeft() << b.topRight();
            }
            rand << QPointF(balken(d, bis).right(), achse());
            maler.setPen(Qt::NoPen);
            maler.setBrush(QColor(farbe));
            maler.drawPolygon(rand);
        };
        flaeche(d.von, d.k - 1, kBis);
        flaeche(d.k + 1, d.bis, kAb);
        // On whole pixels (a pixel's worth smeared over two would show only as a blend), and
        // at least a pixel high: k's bar shows under its mark however small its probability.
        const QRectF b = balken(d, d.k);
        maler.fillRect(QRectF(std::floor(b.center().x()), std::min(b.top(), b.bottom() - 1), 1,
                              std::max<qreal>(b.height(), 1)),
                       QColor(kK));
    }
    const QRectF m = marke(d);
    maler.setBrush(QColor(kMarke));
    maler.setPen(Qt::NoPen);
    maler.drawPolygon(QPolygonF{m.topLeft(), m.topRight(), {m.center().x(), m.bottom()}});
    maler.setPen(Qt::black);
    maler.drawLine(QPointF(kLinks, kHoehe - kUnten), QPointF(kBreite - kRechts, kHoehe - kUnten));
    for (const int j : teilstriche(d)) {
        const qreal x = balken(d, j).center().x();
        maler.drawLine(QPointF(x, achse()), QPointF(x, achse() + kTeilstrich));
        maler.drawText(QRectF(x - 30, achse() + kTeilstrich, 60, 14), Qt::AlignCenter,
                       zahltext::ganz(j));
    }
    // The first line of text repeats the title's values, so only the lines after it go under the
    // axis.
    maler.drawText(QRectF(kLinks, kHoehe - kUnten + 20, kBreite - kLinks - kRechts, 48),
                   Qt::AlignLeft | Qt::TextWordWrap, text(d).section(QLatin1Char('\n'), 1, -1));
}

QString text(const Daten &d) {
    QStringList t{QCoreApplication::translate(
                      "Verteilungsbild", "Binomialverteilung für n = %1 Würfe mit p = %2, k = %3.")
                      .arg(d.n)
                      .arg(zahltext::einfach(float(d.p)))
                      .arg(d.k)};
    t << QCoreApplication::translate("Verteilungsbild",
                                     "P(X ≤ %1) = F(%1) = %2 (blau und violett), P(X ≥ %1) = "
                                     "1 − F(%3) = %4 (violett und orange).")
             .arg(d.k)
             .arg(zahl(d.bisK))
             .arg(d.k - 1)
             .arg(zahl(d.abK));
    // Added only when the tails were trimmed.
    if (d.von > 0 || d.bis < d.n)
        t << QCoreApplication::translate("Verteilungsbild",
                                         "Gezeigt: j = %1 bis %2; außerhalb ist jeder Wert "
                                         "kleiner als ein Millionstel des größten.")
                 .arg(d.von)
                 .arg(d.bis);
    return t.join(QLatin1Char('\n'));
}

} // namespace verteilungsbild
