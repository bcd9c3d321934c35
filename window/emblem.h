#pragma once

#include <QImage>

#include <cstdint>

class QPainter;

// Draws the emblem in twips on a painter whose unit is the logical pixel (15 twips each):
// a circle in the corner of two sides of a triangle, an arrow and an arc.
void Emblem_Zeichnen(QPainter &painter, float x, float y, float r, std::int16_t red,
                     std::int16_t green, std::int16_t blue);

// The window's 32 x 32 icon in 16 colours: the emblem on a light ground.
QImage emblemSymbol();

// The desktop's icon: the emblem in full colour on a transparent square of groesse pixels,
// smooth, its lines drawn at a width that grows with the size.
void emblemMalen(QPainter &painter, int groesse);
QImage emblemBild(int groesse);
