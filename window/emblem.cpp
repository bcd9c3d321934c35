#include "emblem.h"

#include "steuerelemente.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

void Emblem_Zeichnen(QPainter &painter, float x, float y, float r, std::int16_t red,
                     std::int16_t green, std::int16_t blue) {
    const float X = std::floor(x);
    const float Y = std::floor(y);
    const float R = r;
    const float s = std::sqrt(3.0f);
    const float U = R * s;

    painter.save();
    painter.scale(1.0 / steuerelemente::kTwipsProPixel, 1.0 / steuerelemente::kTwipsProPixel);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    // A width of 1 is one pixel of a 96-dpi screen, so the line grows with the screen's density.
    painter.setPen(
        QPen(QColor(qRgb(red & 0xff, green & 0xff, blue & 0xff)), steuerelemente::kTwipsProPixel));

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

QImage Emblem_Symbol() {
    // Drawn at twice the size, then reduced to the 16 colours of the classic palette.
    QImage bild(64, 64, QImage::Format_RGB32);
    bild.fill(qRgb(255, 255, 224));
    {
        QPainter painter(&bild);
        // The figure spans about 520 x 620 twips around its centre; 700 twips fill the picture.
        constexpr double massstab = 64.0 * steuerelemente::kTwipsProPixel / 700.0;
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
