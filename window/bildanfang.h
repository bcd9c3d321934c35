#pragma once

#include <QFont>
#include <QPainter>

// Every picture of the view window starts alike: white, a black pen, the painter's font at
// 9 points, italic where asked. The font is returned for the picture to vary.
inline QFont bildAnfang(QPainter &maler, int breite, int hoehe, bool kursiv = false) {
    maler.fillRect(QRectF(0, 0, breite, hoehe), Qt::white);
    maler.setPen(Qt::black);
    QFont schrift = maler.font();
    schrift.setPointSizeF(9);
    schrift.setItalic(kursiv);
    maler.setFont(schrift);
    return schrift;
}
