/*
 * Draws a compared set's pair grids onto any QPainter, one per pair 1-2, 2-3, 3-1 side by side,
 * and gives the same content as text for a screen reader. zeichnen places each grid with ecke and
 * zelle, sorts each die's faces with aufsteigend, and colours every cell by whichever face is
 * higher. paarText makes the counts and probability line; zeichnen breaks it at "; " under the
 * grid, and text joins one per pair under the verdict.
 */
#include "siegbild.h"

#include "bildanfang.h"
#include "satztext.h"

#include <QCoreApplication>
#include <QPainter>

#include <algorithm>
#include <array>

namespace siegbild {

namespace {

// Layout in logical pixels: cell side, left and right margin, the band for face numbers and die
// names, and the space above the grids for the caption.
constexpr qreal kZelle = 26, kRand = 20, kAchse = 18, kOben = 40;

// Reads the six faces of die wuerfel, which the set indexes from 1, and sorts them ascending so
// that rows and columns rise.
std::array<std::int16_t, 6> aufsteigend(const vantrosk::Wuerfelsatz &s, int wuerfel) {
    std::array<std::int16_t, 6> f{};
    for (int i = 0; i < 6; ++i)
        f[std::size_t(i)] = s(wuerfel, i + 1);
    std::sort(f.begin(), f.end());
    return f;
}

// The width between the margins is split into thirds and offset by the axis band. Example: p = 1
// gives 20 + 18 + 680 / 3 ≈ 264.7 across and 58 down.
QPointF ecke(int p) {
    return {kRand + kAchse + p * (kBreite - 2 * kRand) / 3.0, kOben + kAchse};
}

QString paarText(const vantrosk::Vergleich &v, std::size_t i) {
    const int a = vantrosk::kPaare[i].a, b = vantrosk::kPaare[i].b;
    // The pair index i is even, and siege holds die a's wins at i and die b's at i + 1.
    const int x = v.siege[i], y = v.siege[i + 1];
    return QCoreApplication::translate("Siegbild", "%1 gegen %2: %3 zu %4, %5 gleich; p = %6")
        .arg(a)
        .arg(b)
        .arg(x)
        .arg(y)
        .arg(vantrosk::unentschieden(x, y))
        .arg(satztext::bruch(vantrosk::wahrExakt(x, y)));
}

} // namespace

QRectF zelle(int p, int i, int j) {
    const QPointF o = ecke(p);
    return {o.x() + j * kZelle, o.y() + i * kZelle, kZelle, kZelle};
}

void zeichnen(QPainter &maler, const vantrosk::Vergleich &v, bool fremd) {
    QFont schrift = bildAnfang(maler, kBreite, kHoehe, fremd);
    maler.drawText(QRectF(kRand, 2, kBreite - 2 * kRand, 36),
                   Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
                   satztext::fremdVorsatz(fremd) + satztext::urteilSatz(vantrosk::urteilen(v)));
    // The caption may be italic for a set the grid no longer shows. The labels and counts are
    // drawn upright.
    schrift.setItalic(false);
    maler.setFont(schrift);
    for (int p = 0; p < 3; ++p) {
        const std::size_t i = std::size_t(2 * p);
        const int a = vantrosk::kPaare[i].a, b = vantrosk::kPaare[i].b;
        const auto fa = aufsteigend(v.Augen, a), fb = aufsteigend(v.Augen, b);
        const QPointF o = ecke(p);
        // The faces along the axes: die a's down the left, die b's across the top.
        maler.drawText(QRectF(o.x(), o.y() - kAchse, 6 * kZelle, kAchse), Qt::AlignCenter,
                       QCoreApplication::translate("Siegbild", "Würfel %1").arg(b));
        for (int k = 0; k < 6; ++k) {
            maler.drawText(QRectF(o.x() - kAchse, o.y() + k * kZelle, kAchse, kZelle),
                           Qt::AlignCenter, QString::number(fa[std::size_t(k)]));
            // Row 6 is the band just below the last row of cells, where die b's faces stand.
            maler.drawText(zelle(p, 6, k), Qt::AlignCenter, QString::number(fb[std::size_t(k)]));
        }
        for (int r = 0; r < 6; ++r)
            for (int s = 0; s < 6; ++s) {
                const std::int16_t x = fa[std::size_t(r)], y = fb[std::size_t(s)];
                // kPaare numbers the dice from 1, hence a - 1 into the colour table; equal faces
                // take the tie grey.
                const QRgb farbe = x > y ? kWuerfel[a - 1] : y > x ? kWuerfel[b - 1] : kGleich;
                // Shrinking each cell by one pixel on every side leaves a thin gap between cells.
                maler.fillRect(zelle(p, r, s).adjusted(1, 1, -1, -1), QColor(farbe));
            }
        // Die a's name is written vertically, centred on the grid's middle row left of its faces.
        // save and restore keep the rotation from touching what follows.
        maler.save();
        maler.translate(o.x() - kAchse - 2, o.y() + 3 * kZelle);
        maler.rotate(-90);
        maler.drawText(QRectF(-3 * kZelle, -kAchse, 6 * kZelle, kAchse), Qt::AlignCenter,
                       QCoreApplication::translate("Siegbild", "Würfel %1").arg(a));
        maler.restore();
        // The counts under the grid, the probability on a line of its own.
        maler.drawText(
            QRectF(o.x() - kAchse - 10, o.y() + 7 * kZelle, 6 * kZelle + kAchse + 20, 38),
            Qt::AlignHCenter | Qt::AlignTop,
            paarText(v, i).replace(QStringLiteral("; "), QStringLiteral("\n")));
    }
    // The legend.
    const qreal y = kHoehe - 30;
    // One swatch per die in its grid colour, plus the tie grey.
    const std::pair<QRgb, QString> legende[] = {
        {kWuerfel[0], QCoreApplication::translate("Siegbild", "Würfel %1 gewinnt").arg(1)},
        {kWuerfel[1], QCoreApplication::translate("Siegbild", "Würfel %1 gewinnt").arg(2)},
        {kWuerfel[2], QCoreApplication::translate("Siegbild", "Würfel %1 gewinnt").arg(3)},
        {kGleich, QCoreApplication::translate("Siegbild", "gleich")}};
    qreal x = kRand;
    for (const auto &[farbe, wort] : legende) {
        maler.fillRect(QRectF(x, y + 4, 14, 14), QColor(farbe));
        // The entry's width comes from the text as the current font measures it.
        const qreal breite = maler.fontMetrics().horizontalAdvance(wort) + 8;
        maler.drawText(QRectF(x + 18, y, breite, 22), Qt::AlignLeft | Qt::AlignVCenter, wort);
        // Next entry: 18 for the swatch and its gap, the text, then 16 of space.
        x += 18 + breite + 16;
    }
}

QString text(const vantrosk::Vergleich &v) {
    // The verdict first, then the lines for the pairs at indexes 0, 2 and 4, one per line.
    QStringList t{satztext::urteilSatz(vantrosk::urteilen(v))};
    for (std::size_t i = 0; i < 6; i += 2)
        t << paarText(v, i);
    return t.join(QLatin1Char('\n'));
}

} // namespace siegbild
