#include "emblem.h"
#include "hauptfenster.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <cmath>

namespace {

constexpr QRgb kMagenta = 0xffff00ff;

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
    void everyPartIsDrawnWhereItBelongs_data();
    void everyPartIsDrawnWhereItBelongs();
    void nothingStraysOutsideTheFigure();
    void drawnAgainAfterHideAndShow();
    void centreIsCutToWholeTwipsSizeIsNot();
    void iconIsSixteenColoursAtThirtyTwoPixels();
    void desktopIconsAtEverySize_data();
    void desktopIconsAtEverySize();
    void desktopIconIsScalable();
};

// Points of the window's emblem worked out by hand, in logical pixels (twips / 15): centre
// (700, 333.3), R = 10, U = 10·√3 = 17.32.
void tst_Emblem::everyPartIsDrawnWhereItBelongs_data() {
    QTest::addColumn<QPointF>("punkt");
    QTest::addColumn<bool>("gezeichnet");
    // clang-format off
    QTest::newRow("circle, rightmost")          << QPointF(710, 333.3)    << true;
    QTest::newRow("circle, leftmost")           << QPointF(690, 333.3)    << true;
    QTest::newRow("circle, top")                << QPointF(700, 323.3)    << true;
    QTest::newRow("base, left end")             << QPointF(682.7, 343.3)  << true;
    QTest::newRow("base, right end")            << QPointF(717.3, 343.3)  << true;
    QTest::newRow("apex")                       << QPointF(700, 313.3)    << true;
    QTest::newRow("left side, middle")          << QPointF(691.3, 328.3)  << true;
    QTest::newRow("arrow shaft, foot")          << QPointF(705, 324.7)    << true;
    QTest::newRow("arrow tip")                  << QPointF(708.3, 318.9)  << true;
    QTest::newRow("arrow head, left barb")      << QPointF(703.4, 320.1)  << true;
    QTest::newRow("arrow head, right barb")     << QPointF(709.0, 324.4)  << true;
    QTest::newRow("arc at 1 rad")               << QPointF(692.0, 328.8)  << true;
    QTest::newRow("arc at -0.5 rad")            << QPointF(697.9, 351.6)  << true;
    QTest::newRow("right side is not drawn")    << QPointF(713.0, 335.8)  << false;
    QTest::newRow("arc stops before 2.2 rad")   << QPointF(672.5, 329.4)  << false;
    QTest::newRow("circle's inside")            << QPointF(700, 333.3)    << false;
    // clang-format on
}

void tst_Emblem::everyPartIsDrawnWhereItBelongs() {
    QFETCH(QPointF, punkt);
    QFETCH(bool, gezeichnet);
    Hauptfenster fenster;
    fenster.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenster));
    const QImage bild = fenster.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(bild.size(), QSize(817, 372));
    QCOMPARE(magentaNahe(bild, punkt), gezeichnet);
}

// Nothing magenta outside the figure's box: x from the arc's end at 682.5 to the base's end
// at 717.3, y from the apex at 313.3 to the arc's start at 354.3.
void tst_Emblem::nothingStraysOutsideTheFigure() {
    Hauptfenster fenster;
    fenster.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenster));
    const QImage bild = fenster.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect kasten(QPoint(681, 312), QPoint(719, 356));
    int magenta = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (bild.pixel(x, y) == kMagenta) {
                ++magenta;
                QVERIFY2(kasten.contains(x, y),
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
    QVERIFY(magentaNahe(bild, QPointF(710, 333.3))); // the circle's rightmost point
    QVERIFY(magentaNahe(bild, QPointF(700, 313.3))); // the apex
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
    const QImage symbol = emblemSymbol();
    QCOMPARE(symbol.size(), QSize(32, 32));
    // Every pixel one of the classic 16 colours, written out here: black, the dark and the
    // light primaries and their mixtures, two greys and white.
    const QSet<QRgb> klassisch = {
        qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
        qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
        qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
        qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
    QSet<QRgb> farben;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            farben.insert(symbol.pixel(x, y));
    QVERIFY(klassisch.contains(farben));
    QVERIFY(farben.contains(kMagenta));
    QVERIFY(farben.size() >= 2);
}

void tst_Emblem::desktopIconsAtEverySize_data() {
    QTest::addColumn<int>("groesse");
    for (int g : {16, 24, 32, 48, 64, 128, 256})
        QTest::addRow("%dx%d", g, g) << g;
}

// The icons the build writes for the desktop: exact size, transparent corners, and lines drawn
// at a width that grows with the size, a 24th of it, with a solid core where they are wide:
// drawn for the size, not a small picture blown up.
void tst_Emblem::desktopIconsAtEverySize() {
    QFETCH(int, groesse);
    const QString datei =
        QStringLiteral(VANTROSK_SYMBOLE "/%1x%1/apps/" VANTROSK_ID ".png").arg(groesse);
    QImage bild(datei);
    QVERIFY2(!bild.isNull(), qPrintable(datei));
    QCOMPARE(bild.size(), QSize(groesse, groesse));
    QVERIFY(bild.hasAlphaChannel());
    bild = bild.convertToFormat(QImage::Format_ARGB32);
    for (const QPoint ecke : {QPoint(0, 0), QPoint(groesse - 1, 0), QPoint(0, groesse - 1),
                              QPoint(groesse - 1, groesse - 1)})
        QCOMPARE(qAlpha(bild.pixel(ecke)), 0);
    // The base of the triangle, 195 twips right of the centre: nothing else crosses that
    // column below the circle. The picture is 700 twips square around (350, 343).
    const int x = int((350 + 195) * groesse / 700.0);
    const double basis = (343 + 150) * groesse / 700.0;
    double deckung = 0;
    int voll = 0;
    for (int y = int(basis) - groesse / 8 - 1; y <= int(basis) + groesse / 8 + 1; ++y) {
        const int a = qAlpha(bild.pixel(x, y));
        deckung += a / 255.0;
        voll += a == 255;
    }
    const double breite = groesse / 24.0;
    QVERIFY2(std::fabs(deckung - breite) <= 0.75,
             qPrintable(QStringLiteral("line %1 px wide, wanted %2").arg(deckung).arg(breite)));
    QVERIFY2(voll >= int(breite) - 1, qPrintable(QString::number(voll)));
    // The emblem's magenta, not a blend of it with something else.
    QCOMPARE(QColor(bild.pixel(x, int(basis))).rgb() & 0xFFFFFF, QRgb(0xFF00FF));
}

void tst_Emblem::desktopIconIsScalable() {
    QFile datei(QStringLiteral(VANTROSK_SYMBOLE "/scalable/apps/" VANTROSK_ID ".svg"));
    QVERIFY(datei.open(QIODevice::ReadOnly));
    const QByteArray svg = datei.readAll();
    QVERIFY(svg.contains("<svg"));
    QVERIFY(svg.contains("viewBox=\"0 0 256 256\""));
    // Drawn as lines, in the emblem's colour, with no picture inside.
    QVERIFY(svg.contains("#ff00ff"));
    QVERIFY(svg.contains("<path"));
    QVERIFY(!svg.contains("<image"));
}

QTEST_MAIN(tst_Emblem)
#include "tst_emblem.moc"
