/*
 * Turns the search's history into a step chart and into text. achsen derives the pass range with
 * its decade ticks and the quality range with its round ticks. xVon and yVon use those axes to map
 * a pass (logarithmically) and a quality into the picture, and zeichnen paints grid, frame, steps
 * and caption with them. text lists every point through zeile. achsen expects the points in order
 * of rising quality: the first gives the lowest and the last the highest.
 */
#include "verlaufsbild.h"

#include "achsen.h"
#include "bildanfang.h"
#include "satztext.h"
#include "zahltext.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace verlaufsbild {

namespace {
// Margins of the plot field: the left one holds the right-aligned quality labels, the bottom one
// the pass labels and the caption; within 720 × 300 the field is 620 × 236.
constexpr qreal kLinks = 80, kRechts = 20, kOben = 20, kUnten = 44;
}

QString zeile(const Punkt &p) {
    if (p.start)
        return QCoreApplication::translate("Verlaufsbild", "Start: %1 — %2")
            .arg(satztext::bruch(p.qualitaet), satztext::kurz(p.satz));
    QLocale l;
    return QCoreApplication::translate("Verlaufsbild", "Durchlauf %1, nach %2 s: %3 — %4")
        .arg(zahltext::ganz(p.durchlauf), l.toString(p.sekunden, 'f', 3),
             satztext::bruch(p.qualitaet), satztext::kurz(p.satz));
}

Achsen achsen(const std::vector<Punkt> &verlauf, std::int64_t durchlaeufe) {
    Achsen a;
    // At least 10, so log10(bis) is at least 1 and xVon never divides by zero; an empty history
    // counts as pass 1 here.
    a.bis =
        std::max<std::int64_t>({durchlaeufe, verlauf.empty() ? 1 : verlauf.back().durchlauf, 10});
    // Powers of ten up to bis: for bis = 2500 these are 1, 10, 100 and 1000. Breaking once d
    // exceeds bis / 10 keeps d from being multiplied past the int64 range when bis is near its
    // limit.
    for (std::int64_t d = 1; d <= a.bis; d *= 10) {
        a.dekaden.push_back(d);
        if (d > a.bis / 10)
            break;
    }
    if (verlauf.empty())
        return a;
    a.qMin = verlauf.front().qualitaet.wert();
    a.qMax = verlauf.back().qualitaet.wert();
    // A flat range, as with only the start point, is widened by 0.01 each way so yVon never
    // divides by zero.
    if (a.qMax - a.qMin < 1e-3)
        a.qMin -= 0.01, a.qMax += 0.01;
    a.guete = achsen::teilstriche(a.qMin, a.qMax, 6);
    return a;
}

// Pass 1 (or anything below it, clamped) lands on the field's left edge and bis on its right; with
// bis = 1000, pass 10 lands at 80 + 620 / 3 ≈ 286.7.
double xVon(const Achsen &a, std::int64_t durchlauf) {
    return kLinks + (kBreite - kLinks - kRechts) *
                        std::log10(double(std::max<std::int64_t>(durchlauf, 1))) /
                        std::log10(double(a.bis));
}

// 5 % of the field's height stays free above and below: qMin lands at y = 244.2 and qMax at 31.8,
// so no step touches the frame.
double yVon(const Achsen &a, double q) {
    const double hoehe = kHoehe - kOben - kUnten;
    return kHoehe - kUnten - hoehe * (q - a.qMin) / (a.qMax - a.qMin) * 0.9 - hoehe * 0.05;
}

namespace {

// 1, 10, 100, 1000, then 10⁴, 10⁵ …: short enough for a tick.
QString zehnerpotenz(std::int64_t d) {
    // Above 1000 the exponent is the rounded log10, written digit by digit in superscripts: 100000
    // gives 10⁵, and 10¹² gets two superscript digits.
    if (d <= 1000)
        return zahltext::ganz(d);
    static const QString hoch[] = {QStringLiteral("⁰"), QStringLiteral("¹"), QStringLiteral("²"),
                                   QStringLiteral("³"), QStringLiteral("⁴"), QStringLiteral("⁵"),
                                   QStringLiteral("⁶"), QStringLiteral("⁷"), QStringLiteral("⁸"),
                                   QStringLiteral("⁹")};
    QString e;
    for (const QChar c : QString::number(int(std::lround(std::log10(double(d))))))
        e += hoch[c.digitValue()];
    return QStringLiteral("10") + e;
}

} // namespace

void zeichnen(QPainter &maler, const std::vector<Punkt> &verlauf, std::int64_t durchlaeufe) {
    bildAnfang(maler, kBreite, kHoehe);
    const QRectF feld(kLinks, kOben, kBreite - kLinks - kRechts, kHoehe - kOben - kUnten);
    if (verlauf.empty()) {
        maler.setPen(Qt::black);
        maler.drawRect(feld);
        maler.drawText(feld, Qt::AlignCenter,
                       QCoreApplication::translate("Verlaufsbild", "Noch keine Verbesserung."));
        return;
    }
    const Achsen a = achsen(verlauf, durchlaeufe);
    // Light grid lines at the ticks, the ticks' values beside the axes.
    const QPen gitter(QColor(225, 225, 225), 1);
    for (const std::int64_t d : a.dekaden) {
        const qreal x = xVon(a, d);
        maler.setPen(gitter);
        maler.drawLine(QPointF(x, feld.top()), QPointF(x, feld.bottom()));
        maler.setPen(Qt::black);
        maler.drawLine(QPointF(x, feld.bottom()), QPointF(x, feld.bottom() + 4));
        maler.drawText(QRectF(x - 30, feld.bottom() + 4, 60, 16), Qt::AlignCenter, zehnerpotenz(d));
    }
    for (const double q : a.guete) {
        const qreal y = yVon(a, q);
        // Round quality ticks may fall outside the field; those are skipped.
        if (y < feld.top() || y > feld.bottom())
            continue;
        maler.setPen(gitter);
        maler.drawLine(QPointF(feld.left(), y), QPointF(feld.right(), y));
        maler.setPen(Qt::black);
        maler.drawLine(QPointF(feld.left() - 4, y), QPointF(feld.left(), y));
        maler.drawText(QRectF(0, y - 8, kLinks - 6, 16), Qt::AlignRight | Qt::AlignVCenter,
                       zahltext::einfach(float(q)));
    }
    maler.setPen(Qt::black);
    maler.drawRect(feld);
    QPen stift(QColor(70, 130, 180), 2);
    maler.setPen(stift);
    // Each point's quality runs flat from its own pass to the next point's pass, then rises to the
    // next quality; the last point runs on to the right edge, which is pass bis.
    for (std::size_t i = 0; i < verlauf.size(); ++i) {
        const double q = verlauf[i].qualitaet.wert();
        const qreal x0 = xVon(a, verlauf[i].durchlauf);
        const qreal x1 = i + 1 < verlauf.size() ? xVon(a, verlauf[i + 1].durchlauf) : feld.right();
        maler.drawLine(QPointF(x0, yVon(a, q)), QPointF(x1, yVon(a, q)));
        if (i + 1 < verlauf.size())
            maler.drawLine(QPointF(x1, yVon(a, q)),
                           QPointF(x1, yVon(a, verlauf[i + 1].qualitaet.wert())));
    }
    maler.setPen(Qt::black);
    maler.drawText(
        QRectF(feld.left(), feld.bottom() + 20, feld.width(), 16), Qt::AlignCenter,
        QCoreApplication::translate("Verlaufsbild", "Durchläufe, logarithmisch: 1 bis %1")
            .arg(zahltext::ganz(a.bis)));
}

QString text(const std::vector<Punkt> &verlauf, std::int64_t durchlaeufe) {
    const auto verbesserungen =
        std::count_if(verlauf.begin(), verlauf.end(), [](const Punkt &p) { return !p.start; });
    QStringList t{
        QCoreApplication::translate("Verlaufsbild", "Verbesserungen: %1 in %2 Durchläufen")
            .arg(verbesserungen)
            .arg(zahltext::ganz(durchlaeufe))};
    for (const Punkt &p : verlauf)
        t << zeile(p);
    return t.join(QLatin1Char('\n'));
}

} // namespace verlaufsbild
