/*
 * Draws a set's two-throw comparison with QPainter and returns the same content as text. Per
 * panel, both dice's sums share one sorted axis, bars scale to the panel's largest count and stand
 * above or below kMitte in feld(p); text follows the drawing's order.
 */
#include "zweiwurfbild.h"

#include "bildanfang.h"
#include "satztext.h"
#include "siegbild.h"
#include "wurfarten.h"

#include <QCoreApplication>
#include <QPainter>

#include <algorithm>
#include <set>

namespace zweiwurfbild {

// Panels are 216 wide on a 232 step: p=2 spans 484 to 700 of 720, and vertically 55 to 235.
QRectF feld(int p) {
    return {20 + p * 232.0, kMitte - 90, 216, 180};
}

void zeichnen(QPainter &maler, const vantrosk::Vergleich &v, bool fremd) {
    QFont schrift = bildAnfang(maler, kBreite, kHoehe, fremd);
    const vantrosk::ZweiWuerfe z = vantrosk::zweiWuerfe(v.Augen);
    maler.drawText(QRectF(20, 2, kBreite - 40, 34), Qt::AlignLeft | Qt::TextWordWrap,
                   satztext::fremdVorsatz(fremd) +
                       satztext::zweiWuerfeUrteil(z, vantrosk::urteilen(v)));
    // The heading may be italic; the panel captions below it are not.
    schrift.setItalic(false);
    maler.setFont(schrift);
    for (int p = 0; p < 3; ++p) {
        // Only even indices 0, 2, 4 of kPaare are drawn, one per panel.
        const std::size_t i = std::size_t(2 * p);
        const int a = vantrosk::kPaare[i].a, b = vantrosk::kPaare[i].b;
        const auto sa = vantrosk::zweiWurfSummen(v.Augen, a),
                   sb = vantrosk::zweiWurfSummen(v.Augen, b);
        // The set sorts and deduplicates both rows' sums, so bars of the same sum share a column.
        std::set<std::int32_t> alle;
        for (const auto &[s, n] : sa)
            alle.insert(s);
        for (const auto &[s, n] : sb)
            alle.insert(s);
        const std::vector<std::int32_t> summen(alle.begin(), alle.end());
        // Starting at 1 keeps the height division away from zero.
        int groesste = 1;
        for (const auto *werte : {&sa, &sb})
            for (const auto &[s, n] : *werte)
                groesste = std::max(groesste, n);
        const QRectF f = feld(p);
        // Every sum gets an equal column, e.g. 12 sums give 18 px.
        const qreal breite = f.width() / qreal(summen.size());
        const auto reihe = [&](const std::vector<std::pair<std::int32_t, int>> &werte, bool oben,
                               int wuerfel) {
            for (const auto &[s, n] : werte) {
                // s is always found: summen holds every sum of both rows.
                const auto k = std::lower_bound(summen.begin(), summen.end(), s) - summen.begin();
                // The panel's most frequent sum reaches the full half height.
                const qreal hoehe = (f.height() / 2 - 2) * n / groesste;
                QRectF r(f.left() + qreal(k) * breite, oben ? kMitte - hoehe : kMitte, breite,
                         hoehe);
                // A 1 px gap between bars, only where columns exceed 3 px.
                if (breite > 3)
                    r.adjust(0.5, 0, -0.5, 0);
                maler.fillRect(r, QColor(siegbild::kWuerfel[wuerfel - 1]));
            }
        };
        reihe(sa, true, a);
        reihe(sb, false, b);
        maler.setPen(Qt::black);
        maler.drawLine(QPointF(f.left(), kMitte), QPointF(f.right(), kMitte));
        maler.drawText(
            QRectF(f.left(), f.top() - 20, f.width(), 16), Qt::AlignCenter,
            QCoreApplication::translate("Zweiwurfbild", "Würfel %1 oben, %2 unten").arg(a).arg(b));
        // Each "; " starts a new line; the box runs 6 px past the panel on both sides.
        maler.drawText(
            QRectF(f.left() - 6, f.bottom() + 2, f.width() + 12, 54),
            Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
            satztext::zweiWuerfePaar(z, i).replace(QStringLiteral("; "), QStringLiteral("\n")));
    }
    maler.drawText(QRectF(20, kHoehe - 34, kBreite - 40, 30), Qt::AlignLeft | Qt::TextWordWrap,
                   satztext::alleDreiText(vantrosk::alleDrei(v.Augen)));
}

QString text(const vantrosk::Vergleich &v) {
    const vantrosk::ZweiWuerfe z = vantrosk::zweiWuerfe(v.Augen);
    QStringList t{satztext::zweiWuerfeUrteil(z, vantrosk::urteilen(v))};
    // Same even indices as the panels.
    for (std::size_t i = 0; i < 6; i += 2)
        t << satztext::zweiWuerfePaar(z, i);
    t << satztext::alleDreiText(vantrosk::alleDrei(v.Augen));
    return t.join(QLatin1Char('\n'));
}

} // namespace zweiwurfbild
