#include "emblem.h"
#include "hauptfenster.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <cmath>
#include <functional>
#include <numbers>

namespace {

constexpr QRgb kMagenta = 0xffff00ff;

// The figure of the window's emblem in logical pixels: 15 twips to a pixel.
struct Figur {
    double X = 10500 / 15.0, Y = 5000 / 15.0, R = 150 / 15.0, U = R * std::sqrt(3.0);

    static double zurStrecke(QPointF p, QPointF a, QPointF b) {
        const QPointF ab = b - a, ap = p - a;
        const double t =
            std::clamp(QPointF::dotProduct(ap, ab) / QPointF::dotProduct(ab, ab), 0.0, 1.0);
        const QPointF d = ap - t * ab;
        return std::hypot(d.x(), d.y());
    }
    std::vector<std::pair<QPointF, QPointF>> strecken() const {
        const double D = X + R / 2, E = Y - U / 2, F = D + R / 3, G = E - U / 3;
        return {{{X - U, Y + R}, {X + U, Y + R}},
                {{X - U, Y + R}, {X, Y - 2 * R}},
                {{D, E}, {F, G}},
                {{F, G}, {F - U / 3.5, G + R / 8}},
                {{F, G}, {F + U / 25, G + R / 1.8}}};
    }
    // Angles as seen on screen, counter-clockwise; the arc runs from 5.6 through 0 to 1.58.
    static bool aufDemBogen(double winkel) {
        const double w = std::fmod(winkel + 2 * std::numbers::pi, 2 * std::numbers::pi);
        return w >= 5.6 || w <= 1.58;
    }
    double abstand(QPointF p) const {
        double d = std::fabs(std::hypot(p.x() - X, p.y() - Y) - R);
        for (const auto &[a, b] : strecken())
            d = std::min(d, zurStrecke(p, a, b));
        const QPointF m(X - U, Y + R);
        const double winkel = std::atan2(-(p.y() - m.y()), p.x() - m.x());
        if (aufDemBogen(winkel))
            d = std::min(d, std::fabs(std::hypot(p.x() - m.x(), p.y() - m.y()) - U));
        return d;
    }
    // Points along every part, for the check that each part is drawn.
    std::vector<std::pair<const char *, QPointF>> proben() const {
        std::vector<std::pair<const char *, QPointF>> p;
        for (double w = 0; w < 2 * std::numbers::pi; w += 0.3)
            p.push_back({"circle", {X + R * std::cos(w), Y - R * std::sin(w)}});
        const char *namen[] = {"base", "left side", "arrow shaft", "arrow head", "arrow head"};
        const auto s = strecken();
        for (size_t i = 0; i < s.size(); ++i)
            for (double t = 0.1; t < 1; t += 0.2)
                p.push_back({namen[i], s[i].first + t * (s[i].second - s[i].first)});
        for (double w = 5.65; w < 2 * std::numbers::pi + 1.55; w += 0.15)
            p.push_back({"arc", {X - U + U * std::cos(w), Y + R - U * std::sin(w)}});
        return p;
    }
};

bool magentaNahe(const QImage &bild, QPointF p) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const QPoint q(int(std::round(p.x())) + dx, int(std::round(p.y())) + dy);
            if (bild.valid(q) && bild.pixel(q) == kMagenta)
                return true;
        }
    return false;
}

// Four pixels to a twip, so that fractions of a twip show, from the given corner in twips.
QImage zeichne(QPointF ecke, float x, float y, float r) {
    QImage bild(1500, 1500, QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter painter(&bild);
    painter.scale(4.0 * 15, 4.0 * 15);
    painter.translate(-ecke / 15);
    Emblem_Zeichnen(painter, x, y, r, 255, 0, 255);
    return bild;
}

} // namespace

class tst_Emblem : public QObject {
    Q_OBJECT

private slots:
    void everyPartIsDrawnWhereItBelongs();
    void drawnAgainAfterHideAndShow();
    void centreIsCutToWholeTwipsSizeIsNot();
    void iconIsSixteenColoursAtThirtyTwoPixels();
};

void tst_Emblem::everyPartIsDrawnWhereItBelongs() {
    Hauptfenster fenster;
    fenster.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenster));
    const QImage bild = fenster.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(bild.size(), QSize(817, 372));
    const Figur figur;
    for (const auto &[teil, p] : figur.proben())
        QVERIFY2(magentaNahe(bild, p), qPrintable(QStringLiteral("%1 missing at %2, %3")
                                                      .arg(QLatin1String(teil))
                                                      .arg(p.x())
                                                      .arg(p.y())));
    int magenta = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (bild.pixel(x, y) == kMagenta) {
                ++magenta;
                QVERIFY2(figur.abstand(QPointF(x, y)) < 1.5,
                         qPrintable(QStringLiteral("stray magenta at %1, %2").arg(x).arg(y)));
            }
    QVERIFY(magenta > 150);
}

void tst_Emblem::drawnAgainAfterHideAndShow() {
    Hauptfenster fenster;
    fenster.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenster));
    fenster.hide();
    QTest::qWait(10);
    fenster.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenster));
    const QImage bild = fenster.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const Figur figur;
    QVERIFY(magentaNahe(bild, QPointF(figur.X + figur.R, figur.Y)));
    QVERIFY(magentaNahe(bild, QPointF(figur.X, figur.Y - 2 * figur.R)));
}

void tst_Emblem::centreIsCutToWholeTwipsSizeIsNot() {
    // The circle's ring lies in the picture: its rightmost point is magenta.
    const QPointF ecke(10500 - 200, 5000 - 200);
    const QImage gebrochen = zeichne(ecke, 10500.7f, 5000.2f, 150.5f);
    QCOMPARE(gebrochen.pixel(4 * 350, 4 * 200), kMagenta);
    QCOMPARE(gebrochen, zeichne(ecke, 10500, 5000, 150.5f));
    QVERIFY(gebrochen != zeichne(ecke, 10500, 5000, 150));
    QVERIFY(gebrochen != zeichne(ecke, 10501, 5000, 150.5f));
    QVERIFY(gebrochen != zeichne(ecke, 10500, 5001, 150.5f));
}

void tst_Emblem::iconIsSixteenColoursAtThirtyTwoPixels() {
    const QImage symbol = Emblem_Symbol();
    QCOMPARE(symbol.size(), QSize(32, 32));
    QVERIFY(symbol.colorCount() <= 16);
    QSet<QRgb> farben;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            farben.insert(symbol.pixel(x, y));
    QVERIFY(farben.contains(kMagenta));
    QVERIFY(farben.size() >= 2);
}

QTEST_MAIN(tst_Emblem)
#include "tst_emblem.moc"
