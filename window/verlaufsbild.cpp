#include "verlaufsbild.h"

#include "satztext.h"
#include "zahltext.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace verlaufsbild {

namespace {
constexpr qreal kLinks = 80, kRechts = 20, kOben = 30, kUnten = 40;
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

void zeichnen(QPainter &maler, const std::vector<Punkt> &verlauf) {
    maler.fillRect(QRectF(0, 0, kBreite, kHoehe), Qt::white);
    maler.setPen(Qt::black);
    QFont schrift = maler.font();
    schrift.setPointSizeF(9);
    maler.setFont(schrift);
    const QRectF feld(kLinks, kOben, kBreite - kLinks - kRechts, kHoehe - kOben - kUnten);
    maler.drawRect(feld);
    if (verlauf.empty()) {
        maler.drawText(feld, Qt::AlignCenter,
                       QCoreApplication::translate("Verlaufsbild", "Noch keine Verbesserung."));
        return;
    }
    const double xMax = std::log10(double(verlauf.back().durchlauf) * 2);
    double qMin = verlauf.front().qualitaet.wert(), qMax = verlauf.back().qualitaet.wert();
    if (qMax - qMin < 1e-3)
        qMin -= 0.01, qMax += 0.01;
    const auto x = [&](std::int64_t d) {
        return feld.left() + feld.width() * std::log10(double(std::max<std::int64_t>(d, 1))) / xMax;
    };
    const auto y = [&](double q) {
        return feld.bottom() - feld.height() * (q - qMin) / (qMax - qMin) * 0.9 -
               feld.height() * 0.05;
    };
    QPen stift(QColor(70, 130, 180), 2);
    maler.setPen(stift);
    for (std::size_t i = 0; i < verlauf.size(); ++i) {
        const double q = verlauf[i].qualitaet.wert();
        const qreal x0 = x(verlauf[i].durchlauf);
        const qreal x1 = i + 1 < verlauf.size() ? x(verlauf[i + 1].durchlauf) : feld.right();
        maler.drawLine(QPointF(x0, y(q)), QPointF(x1, y(q)));
        if (i + 1 < verlauf.size())
            maler.drawLine(QPointF(x1, y(q)), QPointF(x1, y(verlauf[i + 1].qualitaet.wert())));
    }
    maler.setPen(Qt::black);
    maler.drawText(QRectF(0, y(qMax) - 8, kLinks - 4, 16), Qt::AlignRight | Qt::AlignVCenter,
                   zahltext::einfach(float(qMax)));
    maler.drawText(QRectF(0, y(qMin) - 8, kLinks - 4, 16), Qt::AlignRight | Qt::AlignVCenter,
                   zahltext::einfach(float(qMin)));
    maler.drawText(
        QRectF(feld.left(), feld.bottom() + 4, feld.width(), 16), Qt::AlignCenter,
        QCoreApplication::translate("Verlaufsbild", "Durchläufe, logarithmisch: 1 bis %1")
            .arg(zahltext::ganz(verlauf.back().durchlauf * 2)));
}

QString text(const std::vector<Punkt> &verlauf) {
    const auto verbesserungen =
        std::count_if(verlauf.begin(), verlauf.end(), [](const Punkt &p) { return !p.start; });
    QStringList t{
        QCoreApplication::translate("Verlaufsbild", "Verbesserungen: %1").arg(verbesserungen)};
    for (const Punkt &p : verlauf)
        t << zeile(p);
    return t.join(QLatin1Char('\n'));
}

} // namespace verlaufsbild
