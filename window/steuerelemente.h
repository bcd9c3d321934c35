#pragma once

#include "vorgaben.h"

#include <QRgb>
#include <QString>

#include <optional>
#include <span>

// The window's controls as data: one row per control, in twips as the layout is drawn.
// The window is built from this table, in its order, which is also the keyboard's tab order:
// the areas from top left to bottom right (faces, hit panel, pair table, presets, search,
// binomial row), each in reading order.
namespace steuerelemente {

enum class Art { Label, Text, Knopf, Option, Check };

// Every control by name. The arrays (txt_w_1..3 with six faces each, txt_sum with three sums)
// have one id; their rows name the element by its index: "txt_w_1(3)". Some old names mislead:
// txt_Treffer counts the cyclic sets the search meets, txt_Wurf_Treffer holds k (the hits
// asked for), txt_anz shows a copy of n, and txt_k is the binomial row's k.
enum class Id {
    // clang-format off
    lbl_Wuerfel_Typ,
    lbl_sum,
    lbl_w_1,
    lbl_w_2,
    lbl_w_3,
    txt_w_1,
    txt_w_2,
    txt_w_3,
    txt_sum,
    cmd_Einlesen,
    lbl_W_x_wurf,
    txt_WX,
    lbl_Wurf_anz,
    txt_Wurf_anz,
    cmd_berech,
    lbl_treffer,
    txt_Wurf_Treffer,
    lbl_w_1_2,
    lbl_Wahr_1,
    lbl_w_2_1,
    lbl_Wahr_2,
    lbl_Qual_Quot,
    lbl_w_2_3,
    lbl_w_3_2,
    lbl_w_3_1,
    lbl_w_1_3,
    txt_w_1_2,
    txt_p_1_2,
    txt_w_2_1,
    txt_p_2_1,
    txt_QQ_1,
    txt_w_2_3,
    txt_p_2_3,
    txt_w_3_2,
    txt_p_3_2,
    txt_QQ_2,
    txt_w_3_1,
    txt_p_3_1,
    txt_w_1_3,
    txt_p_1_3,
    txt_QQ_3,
    lbl_p,
    txt_p,
    cmd_normal,
    cmd_Zolbrecht,
    cmd_tolvar,
    cmd_gorv,
    cmd_opt_1_5,
    cmd_opt_2_6,
    cmd_top,
    cmd_optwin,
    txt_qb,
    txt_Treffer,
    txt_Verbess,
    txt_Iterat,
    cmd_Halt,
    opt_bis_6,
    opt_bis_9,
    chk_sum,
    Check_vorgeb,
    lbl_vorgeb,
    txt_p_vorgeb,
    lbl_k,
    txt_k,
    txt_anz,
    lbl_Wurf,
    txt_n_ueber_k,
    lbl_F,
    txt_F_Ausgabe,
    // clang-format on
    Anzahl
};
enum class Ausrichtung { Links, Mitte, Rechts };

struct Zeile {
    Id id;
    Art art;
    const char *name;
    int x, y, breite, hoehe;
    const char *text;
    const char *tipp;   // tool tip, nullptr for none
    QRgb hinten, vorne; // 0: the platform's colours
    double punkte;      // font size in points, 0: the window's font
    bool fett;
    Ausrichtung ausrichtung;
    const char *zugang; // accessible name where the visible text says too little
    // Preset buttons: the set they load and its name shown above the face grid.
    std::optional<vantrosk::Vorgabe> vorgabe = std::nullopt;
    const char *typ = nullptr;
};

inline constexpr int kTwipsProPixel = 15;
inline constexpr int kBreite = 12255; // client area, twips
inline constexpr int kHoehe = 5580;

std::span<const Zeile> tabelle();
// A text of the table in the window's language; empty for nullptr.
QString text(const char *quelle);
// The object name of the id's control; an array's first element.
const char *name(Id id);

} // namespace steuerelemente
