#pragma once

#include <QRgb>

#include <span>

// The window's controls as data: one row per control, in twips as the layout is drawn.
// The window is built from this table, in its order, which is also the keyboard's tab order:
// the areas from top left to bottom right (faces, hit panel, pair table, presets, search,
// binomial row), each in reading order.
namespace steuerelemente {

enum class Art { Label, Text, Knopf, Option, Check };
enum class Ausrichtung { Links, Mitte, Rechts };

struct Zeile {
    Art art;
    const char *name;
    int x, y, breite, hoehe;
    const char *text;   // nullptr: filled in elsewhere (preset captions)
    const char *tipp;   // tool tip, nullptr for none
    QRgb hinten, vorne; // 0: the platform's colours
    double punkte;      // font size in points, 0: the window's font
    bool fett;
    Ausrichtung ausrichtung;
    const char *zugang; // accessible name where the visible text says too little
};

inline constexpr int kTwipsProPixel = 15;
inline constexpr int kBreite = 12255; // client area, twips
inline constexpr int kHoehe = 5580;

std::span<const Zeile> tabelle();

} // namespace steuerelemente
