#pragma once

#include "vorgaben.h"

#include <QRgb>
#include <QString>

#include <array>
#include <optional>
#include <span>

// The window's controls as data: one row per control, in twips as the layout is drawn.
// The window is built from this table, in its order, which is also the keyboard's tab order:
// the areas from top left to bottom right (faces, hit panel, pair table, presets, search,
// binomial row), each in reading order.
namespace steuerelemente {

enum class Art { Label, Text, Knopf, Option, Check };

// Every control by name. The arrays (txt_w_1..3 with six faces each, txt_sum with three sums)
// have one id; each element's row gives its index, and its object name carries it:
// "txt_w_1(3)". Some old names mislead:
// txt_Treffer counts the cyclic sets the search meets, txt_Wurf_Treffer holds k (the hits
// asked for), txt_anz shows a copy of n, and txt_k is the binomial row's k.
// clang-format off
#define VANTROSK_STEUERELEMENTE(X) \
    X(lbl_Wuerfel_Typ) \
    X(lbl_sum) \
    X(lbl_w_1) \
    X(lbl_w_2) \
    X(lbl_w_3) \
    X(txt_w_1) \
    X(txt_w_2) \
    X(txt_w_3) \
    X(txt_sum) \
    X(cmd_Einlesen) \
    X(lbl_W_x_wurf) \
    X(txt_WX) \
    X(lbl_P_mindestens) \
    X(lbl_Wurf_anz) \
    X(txt_Wurf_anz) \
    X(cmd_berech) \
    X(lbl_treffer) \
    X(txt_Wurf_Treffer) \
    X(lbl_w_1_2) \
    X(lbl_Wahr_1) \
    X(lbl_w_2_1) \
    X(lbl_Wahr_2) \
    X(lbl_Qual_Quot) \
    X(lbl_w_2_3) \
    X(lbl_w_3_2) \
    X(lbl_w_3_1) \
    X(lbl_w_1_3) \
    X(txt_w_1_2) \
    X(txt_p_1_2) \
    X(txt_w_2_1) \
    X(txt_p_2_1) \
    X(txt_QQ_1) \
    X(txt_w_2_3) \
    X(txt_p_2_3) \
    X(txt_w_3_2) \
    X(txt_p_3_2) \
    X(txt_QQ_2) \
    X(txt_w_3_1) \
    X(txt_p_3_1) \
    X(txt_w_1_3) \
    X(txt_p_1_3) \
    X(txt_QQ_3) \
    X(lbl_p) \
    X(txt_p) \
    X(lbl_Urteil) \
    X(cmd_normal) \
    X(cmd_Zolbrecht) \
    X(cmd_tolvar) \
    X(cmd_gorv) \
    X(cmd_opt_1_5) \
    X(cmd_opt_2_6) \
    X(cmd_top) \
    X(cmd_optwin) \
    X(txt_qb) \
    X(txt_Treffer) \
    X(txt_Verbess) \
    X(txt_Iterat) \
    X(cmd_Halt) \
    X(opt_bis_6) \
    X(opt_bis_9) \
    X(chk_sum) \
    X(Check_vorgeb) \
    X(lbl_vorgeb) \
    X(txt_p_vorgeb) \
    X(lbl_k) \
    X(txt_k) \
    X(txt_anz) \
    X(lbl_Wurf) \
    X(txt_n_ueber_k) \
    X(lbl_F) \
    X(txt_F_Ausgabe)
// clang-format on
enum class Id {
#define VANTROSK_ALS_ID(n) n,
    VANTROSK_STEUERELEMENTE(VANTROSK_ALS_ID)
#undef VANTROSK_ALS_ID
        Anzahl
};
enum class Ausrichtung { Links, Mitte, Rechts };
// A pair's wins, its win probability, or the quotient of the pair and its opponent.
enum class Inhalt { Keiner, Siege, Wahr, Quot };

// The face boxes' arrays, die by die.
inline constexpr Id kWuerfelboxen[3] = {Id::txt_w_1, Id::txt_w_2, Id::txt_w_3};

struct Ort {
    int x, y, breite, hoehe;
};

struct Zeile {
    Id id;
    Art art;
    int index = 0;   // an array element's, from 1; 0 for a control of its own
    int wuerfel = 0; // the die an array element belongs to
    Ort ort{};
    const char *text = nullptr;
    const char *tipp = nullptr; // tool tip
    QRgb hinten = 0, vorne = 0; // 0: the platform's colours
    double punkte = 0;          // font size in points, 0: the window's font
    bool fett = false;
    Ausrichtung ausrichtung = Ausrichtung::Links;
    // The accessible name where the visible text says too little.
    const char *zugang = nullptr;
    // What a result box or an option shows or does, in a sentence or two: the tool tip's part
    // after tipp.
    const char *erklaerung = nullptr;
    // The pair of dice a control of the pair table speaks of: die a against die b.
    std::array<int, 2> paar{};
    // What a box of the pair table shows of its pair.
    Inhalt inhalt = Inhalt::Keiner;
    // Preset buttons: the set they load and its name shown above the face grid.
    std::optional<vantrosk::Vorgabe> vorgabe = std::nullopt;
    const char *typ = nullptr;
};

inline constexpr int kTwipsProPixel = 15;
inline constexpr int kBreiteTwips = 12255; // client area, twips
inline constexpr int kHoeheTwips = 5580;

std::span<const Zeile> tabelle();
// A text of the table in the window's language; empty for nullptr.
QString text(const char *quelle);
// The control's object name, an array element's with its index: "txt_w_1(3)".
QString objektname(const Zeile &z);
QString zugangsname(const Zeile &z);
// The text a control shows at first, in the window's language, a pair's dice filled in.
QString anfangstext(const Zeile &z);
// The name of the id's control, without an array element's index.
const char *name(Id id);
// The tool tip: tipp and the explanation, one a line.
QString tipptext(const Zeile &z);
// The row of an id's control, an array element's by its index (from 1).
const Zeile &zeile(Id id, int index = 0);
// A check box drawn no wider than its box (Check_vorgeb) has no room for its caption.
bool ohneBeschriftung(const Zeile &z);

} // namespace steuerelemente
