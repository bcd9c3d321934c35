#include "emblem.h"

#include "steuerelemente.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace {

// The figure in twips; the pen's width in twips, smooth or pixel-exact edges.
void malen(QPainter &painter, float x, float y, float r, QColor farbe, double stift, bool glatt) {
    const float X = std::floor(x);
    const float Y = std::floor(y);
    const float R = r;
    const float s = std::sqrt(3.0f);
    const float U = R * s;

    painter.save();
    painter.scale(1.0 / steuerelemente::kTwipsProPixel, 1.0 / steuerelemente::kTwipsProPixel);
    painter.setRenderHint(QPainter::Antialiasing, glatt);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(farbe, stift, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));

    painter.drawEllipse(QPointF(X, Y), R, R);
    painter.drawLine(QPointF(X - U, Y + R), QPointF(X + U, Y + R));
    painter.drawLine(QPointF(X - U, Y + R), QPointF(X, Y - 2 * R));

    const float D = X + R / 2;
    const float E = Y - U / 2;
    const float F = D + R / 3;
    const float G = E - U / 3;
    painter.drawLine(QPointF(D, E), QPointF(F, G));
    painter.drawLine(QPointF(F, G), QPointF(F - U / 3.5f, G + R / 8));
    painter.drawLine(QPointF(F, G), QPointF(F + U / 25, G + R / 1.8f));

    // Counter-clockwise from 5.6 to 1.58 radians, through 0.
    constexpr double start = 5.6, ende = 1.58;
    constexpr double grad = 180.0 / std::numbers::pi;
    const QRectF kreis(X - U - U, Y + R - U, 2 * U, 2 * U);
    QPainterPath bogen;
    bogen.arcMoveTo(kreis, start * grad);
    bogen.arcTo(kreis, start * grad, (ende + 2 * std::numbers::pi - start) * grad);
    painter.drawPath(bogen);
    painter.restore();
}

// The figure spans about 520 x 614 twips around (350, 343) in a square of 700.
constexpr double kFeld = 700;

} // namespace

void Emblem_Zeichnen(QPainter &painter, float x, float y, float r, std::int16_t red,
                     std::int16_t green, std::int16_t blue) {
    // A width of 1 is one pixel of a 96-dpi screen, so the line grows with the screen's density.
    // The window draws with square pixel edges, as its controls are drawn.
    malen(painter, x, y, r, QColor(qRgb(red & 0xff, green & 0xff, blue & 0xff)),
          steuerelemente::kTwipsProPixel, false);
}

void emblemMalen(QPainter &painter, int groesse) {
    painter.save();
    painter.scale(groesse * steuerelemente::kTwipsProPixel / kFeld,
                  groesse * steuerelemente::kTwipsProPixel / kFeld);
    // Lines a 24th of the picture wide at every size: drawn for the size, never scaled up.
    malen(painter, 350, 343, 150, QColor(255, 0, 255), kFeld / 24, true);
    painter.restore();
}

QImage emblemBild(int groesse) {
    QImage bild(groesse, groesse, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    QPainter painter(&bild);
    emblemMalen(painter, groesse);
    painter.end();
    return bild.convertToFormat(QImage::Format_ARGB32);
}

QImage emblemSymbol() {
    // Drawn at twice the size, then reduced to the 16 colours of the classic palette.
    QImage bild(64, 64, QImage::Format_RGB32);
    bild.fill(qRgb(255, 255, 224));
    {
        QPainter painter(&bild);
        // The figure spans about 520 x 620 twips around its centre; 700 twips fill the picture.
        constexpr double massstab = 64.0 * steuerelemente::kTwipsProPixel / kFeld;
        painter.scale(massstab, massstab);
        Emblem_Zeichnen(painter, 350, 343, 150, 255, 0, 255);
    }
    const QList<QRgb> palette = {
        qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
        qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
        qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
        qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
    return bild.scaled(32, 32, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_Indexed8, palette);
}
