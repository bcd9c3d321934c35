#include "steuerelemente.h"

#include <QCoreApplication>

namespace steuerelemente {

using vantrosk::Vorgabe;

namespace {
// clang-format off
const Zeile kZeilen[] = {
    {Id::lbl_Wuerfel_Typ, Art::Label, "lbl_Wuerfel_Typ", 1320, 240, 2655, 255, "", nullptr, 0, 0, 0, false, Ausrichtung::Links, nullptr},
    {Id::lbl_sum, Art::Label, "lbl_sum", 4320, 240, 615, 255, QT_TRANSLATE_NOOP("Steuerelemente", "Summe"), nullptr, 0, 0, 0, false, Ausrichtung::Links, nullptr},
    {Id::lbl_w_1, Art::Label, "lbl_w_1", 240, 600, 855, 255, QT_TRANSLATE_NOOP("Steuerelemente", "Würfel 1"), nullptr, 0, 0, 9.75, true, Ausrichtung::Links, nullptr},
    {Id::lbl_w_2, Art::Label, "lbl_w_2", 240, 960, 855, 255, QT_TRANSLATE_NOOP("Steuerelemente", "Würfel 2"), nullptr, 0, 0, 9.75, true, Ausrichtung::Links, nullptr},
    {Id::lbl_w_3, Art::Label, "lbl_w_3", 240, 1320, 855, 255, QT_TRANSLATE_NOOP("Steuerelemente", "Würfel 3"), nullptr, 0, 0, 9.75, true, Ausrichtung::Links, nullptr},
    {Id::txt_w_1, Art::Text, "txt_w_1(1)", 1320, 600, 375, 285, "1", nullptr, 0, 0, 0, false, Ausrichtung::Mitte, QT_TRANSLATE_NOOP("Steuerelemente", "Würfel 1, Seite 1")},
    {Id::txt_w_1, Art::Text, "txt_w_1(2)", 1800, 600, 375, 285, "2", nullptr, 0, 0, 0, false, Ausrichtung::Mitte, QT_TRANSLATE_NOOP("Steuerelemente", "Würfel 1, Seite 2")},
    {Id::txt_w_1, Art::Text, "txt_w_1(3)", 2280, 600, 375, 285, "3", nullptr, 0, 0, 0, false, Ausrichtung::Mitte, QT_TRANSLATE_NOOP("Steuerelemente", "Würfel 1, Seite 3")},
    {Id::txt_w_1, Art::Text, "txt_w_1(4)", 2760, 600, 375, 285, "4", nullptr, 0, 0, 0, false, Ausrichtung::Mitte, QT_TRANSLATE_NOOP("Steuerelemente", "Würfel 1, Seite 4")},
    {Id::txt_w_1, Art::Text, "txt_w_1(5)", 3240, 600, 375, 285, "5", nullptr, 0, 0, 0, false, Ausrichtung::Mitte, QT_TRANSLATE_NOOP("Steuerelemente", "Würfel 1, Seite 5")},
    {Id::txt_w_1, Art::Text, "txt_w_1(6)", 3720, 600, 375, 285, "6", nullptr, 0, 0, 0, false, Ausrichtung::Mitte, QT_TRANSLATE_NOOP("Steuerelemente", "Würfel 1, Seite 6")},
    {Id::txt_w_2, Art::Text, "txt_w_2(1)", 1320, 960, 375, 285, "1", nullptr, 0, 0, 0, false, Ausrichtung::Mitte, QT_TRANSLATE_NOOP("Steuerelemente", "Würfel 2, Seite 1")},
    {Id::txt_w_2, Art::Text, "txt_w_2(2)", 1800, 960, 375, 285, "2", nullptr, 0, 0, 0, false, Ausrichtung::Mitte, QT_TRANSLATE_NOOP("Steuerelemente", "Würfel 2, Seite 2")},
    {Id::txt_w_2, Art::Text, "txt_w_2(3)", 2280, 960, 375, 285, "3", nullptr, 0, 0, 0, false, Ausrichtung::Mitte, QT_TRANSLATE_NOOP("Steuerelemente", "Würfel 2, Seite 3")},
    {Id::txt_w_2, Art::Text, "txt_w_2(4)", 2760, 960, 375, 285, "4", nullptr, 0, 0, 0, false, Ausrichtung::Mitte, QT_TRANSLATE_NOOP("Steuerelemente", "Würfel 2, Seite 4")},
    {Id::txt_w_2, Art::Text, "txt_w_2(5)", 3240, 960, 375, 285, "5", nullptr, 0, 0, 0, false, Ausrichtung::Mitte, QT_TRANSLATE_NOOP("Steuerelemente", "Würfel 2, Seite 5")},
    {Id::txt_w_2, Art::Text, "txt_w_2(6)", 3720, 960, 375, 285, "6", nullptr, 0, 0, 0, false, Ausrichtung::Mitte, QT_TRANSLATE_NOOP("Steuerelemente", "Würfel 2, Seite 6")},
    {Id::txt_w_3, Art::Text, "txt_w_3(1)", 1320, 1320, 375, 285, "1", nullptr, 0, 0, 0, false, Ausrichtung::Mitte, QT_TRANSLATE_NOOP("Steuerelemente", "Würfel 3, Seite 1")},
    {Id::txt_w_3, Art::Text, "txt_w_3(2)", 1800, 1320, 375, 285, "2", nullptr, 0, 0, 0, false, Ausrichtung::Mitte, QT_TRANSLATE_NOOP("Steuerelemente", "Würfel 3, Seite 2")},
    {Id::txt_w_3, Art::Text, "txt_w_3(3)", 2280, 1320, 375, 285, "3", nullptr, 0, 0, 0, false, Ausrichtung::Mitte, QT_TRANSLATE_NOOP("Steuerelemente", "Würfel 3, Seite 3")},
    {Id::txt_w_3, Art::Text, "txt_w_3(4)", 2760, 1320, 375, 285, "4", nullptr, 0, 0, 0, false, Ausrichtung::Mitte, QT_TRANSLATE_NOOP("Steuerelemente", "Würfel 3, Seite 4")},
    {Id::txt_w_3, Art::Text, "txt_w_3(5)", 3240, 1320, 375, 285, "5", nullptr, 0, 0, 0, false, Ausrichtung::Mitte, QT_TRANSLATE_NOOP("Steuerelemente", "Würfel 3, Seite 5")},
    {Id::txt_w_3, Art::Text, "txt_w_3(6)", 3720, 1320, 375, 285, "6", nullptr, 0, 0, 0, false, Ausrichtung::Mitte, QT_TRANSLATE_NOOP("Steuerelemente", "Würfel 3, Seite 6")},
    {Id::txt_sum, Art::Text, "txt_sum(1)", 4320, 600, 615, 285, "21", nullptr, qRgb(255, 0, 0), 0, 0, false, Ausrichtung::Mitte, QT_TRANSLATE_NOOP("Steuerelemente", "Summe Würfel 1")},
    {Id::txt_sum, Art::Text, "txt_sum(2)", 4320, 960, 615, 285, "21", nullptr, qRgb(255, 0, 0), 0, 0, false, Ausrichtung::Mitte, QT_TRANSLATE_NOOP("Steuerelemente", "Summe Würfel 2")},
    {Id::txt_sum, Art::Text, "txt_sum(3)", 4320, 1320, 615, 285, "21", nullptr, qRgb(255, 0, 0), 0, 0, false, Ausrichtung::Mitte, QT_TRANSLATE_NOOP("Steuerelemente", "Summe Würfel 3")},
    {Id::cmd_Einlesen, Art::Knopf, "cmd_Einlesen", 5160, 600, 495, 975, "=>", QT_TRANSLATE_NOOP("Steuerelemente", "Zahlen Einlesen"), 0, 0, 9.75, true, Ausrichtung::Links, QT_TRANSLATE_NOOP("Steuerelemente", "Zahlen Einlesen")},
    {Id::lbl_W_x_wurf, Art::Label, "lbl_W_x_wurf", 5880, 120, 6135, 255, QT_TRANSLATE_NOOP("Steuerelemente", "Wahrscheinlichkeit für x Würfe:"), nullptr, 0, qRgb(255, 0, 0), 9.75, true, Ausrichtung::Links, nullptr},
    {Id::txt_WX, Art::Text, "txt_WX", 9600, 480, 2415, 330, "", nullptr, qRgb(0, 0, 0), qRgb(255, 0, 0), 9.75, true, Ausrichtung::Mitte, QT_TRANSLATE_NOOP("Steuerelemente", "Trefferwahrscheinlichkeit")},
    {Id::lbl_Wurf_anz, Art::Label, "lbl_Wurf_anz", 6840, 1080, 1695, 255, QT_TRANSLATE_NOOP("Steuerelemente", "Wie oft würfeln?"), nullptr, 0, 0, 9.75, true, Ausrichtung::Links, nullptr},
    {Id::txt_Wurf_anz, Art::Text, "txt_Wurf_anz", 8520, 960, 855, 330, "10", QT_TRANSLATE_NOOP("Steuerelemente", "Anzahl der Versuche"), 0, 0, 9.75, true, Ausrichtung::Mitte, QT_TRANSLATE_NOOP("Steuerelemente", "Wie oft würfeln?")},
    {Id::cmd_berech, Art::Knopf, "cmd_berech", 9600, 960, 2415, 735, QT_TRANSLATE_NOOP("Steuerelemente", "berechnen"), nullptr, qRgb(255, 128, 0), 0, 9.75, true, Ausrichtung::Links, nullptr},
    {Id::lbl_treffer, Art::Label, "lbl_treffer", 5880, 1440, 2655, 255, QT_TRANSLATE_NOOP("Steuerelemente", "Wieviel Mindest-Treffer?"), nullptr, 0, 0, 9.75, true, Ausrichtung::Links, nullptr},
    {Id::txt_Wurf_Treffer, Art::Text, "txt_Wurf_Treffer", 8520, 1320, 855, 345, "1", QT_TRANSLATE_NOOP("Steuerelemente", "Darf nicht höher sein,als die Wurfanzahl"), 0, 0, 9.75, true, Ausrichtung::Mitte, QT_TRANSLATE_NOOP("Steuerelemente", "Wieviel Mindest-Treffer?")},
    {Id::lbl_w_1_2, Art::Label, "lbl_w_1_2", 360, 1800, 615, 255, "w1 / w2", nullptr, 0, 0, 0, false, Ausrichtung::Links, nullptr},
    {Id::lbl_Wahr_1, Art::Label, "lbl_Wahr_1", 1320, 1800, 855, 255, QT_TRANSLATE_NOOP("Steuerelemente", "Wahrsch. p"), nullptr, 0, 0, 0, false, Ausrichtung::Links, nullptr},
    {Id::lbl_w_2_1, Art::Label, "lbl_w_2_1", 2520, 1800, 615, 255, "w2 / w1", nullptr, 0, 0, 0, false, Ausrichtung::Links, nullptr},
    {Id::lbl_Wahr_2, Art::Label, "lbl_Wahr_2", 3480, 1800, 855, 255, QT_TRANSLATE_NOOP("Steuerelemente", "Wahrsch. p"), nullptr, 0, 0, 0, false, Ausrichtung::Links, nullptr},
    {Id::lbl_Qual_Quot, Art::Label, "lbl_Qual_Quot", 4800, 1800, 975, 255, QT_TRANSLATE_NOOP("Steuerelemente", "Qual-Quot"), nullptr, 0, 0, 8.25, true, Ausrichtung::Links, nullptr},
    {Id::lbl_w_2_3, Art::Label, "lbl_w_2_3", 360, 2520, 615, 255, "w2 / w3", nullptr, 0, 0, 0, false, Ausrichtung::Links, nullptr},
    {Id::lbl_w_3_2, Art::Label, "lbl_w_3_2", 2520, 2520, 615, 255, "w3 / w2", nullptr, 0, 0, 0, false, Ausrichtung::Links, nullptr},
    {Id::lbl_w_3_1, Art::Label, "lbl_w_3_1", 360, 3240, 615, 255, "w3 / w1", nullptr, 0, 0, 0, false, Ausrichtung::Links, nullptr},
    {Id::lbl_w_1_3, Art::Label, "lbl_w_1_3", 2520, 3240, 615, 255, "w1 / w3", nullptr, 0, 0, 0, false, Ausrichtung::Links, nullptr},
    {Id::txt_w_1_2, Art::Text, "txt_w_1_2", 240, 2040, 855, 285, "w1 / w2", nullptr, qRgb(192, 255, 192), 0, 0, false, Ausrichtung::Mitte, QT_TRANSLATE_NOOP("Steuerelemente", "Siege Würfel 1 gegen Würfel 2")},
    {Id::txt_p_1_2, Art::Text, "txt_p_1_2", 1320, 2040, 855, 285, "w1:w2", nullptr, qRgb(255, 255, 0), 0, 0, false, Ausrichtung::Mitte, QT_TRANSLATE_NOOP("Steuerelemente", "Wahrscheinlichkeit Würfel 1 gegen Würfel 2")},
    {Id::txt_w_2_1, Art::Text, "txt_w_2_1", 2400, 2040, 855, 285, "w2 / w1", nullptr, qRgb(192, 255, 192), 0, 0, false, Ausrichtung::Mitte, QT_TRANSLATE_NOOP("Steuerelemente", "Siege Würfel 2 gegen Würfel 1")},
    {Id::txt_p_2_1, Art::Text, "txt_p_2_1", 3480, 2040, 855, 285, "w2:w1", nullptr, qRgb(255, 255, 0), 0, 0, false, Ausrichtung::Mitte, QT_TRANSLATE_NOOP("Steuerelemente", "Wahrscheinlichkeit Würfel 2 gegen Würfel 1")},
    {Id::txt_QQ_1, Art::Text, "txt_QQ_1", 4800, 2040, 855, 285, "", nullptr, qRgb(0, 255, 0), 0, 0, false, Ausrichtung::Mitte, QT_TRANSLATE_NOOP("Steuerelemente", "Qualitätsquotient Würfel 1 und 2")},
    {Id::txt_w_2_3, Art::Text, "txt_w_2_3", 240, 2760, 855, 285, "w2 / w3", nullptr, qRgb(192, 255, 192), 0, 0, false, Ausrichtung::Mitte, QT_TRANSLATE_NOOP("Steuerelemente", "Siege Würfel 2 gegen Würfel 3")},
    {Id::txt_p_2_3, Art::Text, "txt_p_2_3", 1320, 2760, 855, 285, "w2:w3", nullptr, qRgb(255, 255, 0), 0, 0, false, Ausrichtung::Mitte, QT_TRANSLATE_NOOP("Steuerelemente", "Wahrscheinlichkeit Würfel 2 gegen Würfel 3")},
    {Id::txt_w_3_2, Art::Text, "txt_w_3_2", 2400, 2760, 855, 285, "w3 / w2", nullptr, qRgb(192, 255, 192), 0, 0, false, Ausrichtung::Mitte, QT_TRANSLATE_NOOP("Steuerelemente", "Siege Würfel 3 gegen Würfel 2")},
    {Id::txt_p_3_2, Art::Text, "txt_p_3_2", 3480, 2760, 855, 285, "w3:w2", nullptr, qRgb(255, 255, 0), 0, 0, false, Ausrichtung::Mitte, QT_TRANSLATE_NOOP("Steuerelemente", "Wahrscheinlichkeit Würfel 3 gegen Würfel 2")},
    {Id::txt_QQ_2, Art::Text, "txt_QQ_2", 4800, 2760, 855, 285, "", nullptr, qRgb(0, 255, 0), 0, 0, false, Ausrichtung::Mitte, QT_TRANSLATE_NOOP("Steuerelemente", "Qualitätsquotient Würfel 2 und 3")},
    {Id::txt_w_3_1, Art::Text, "txt_w_3_1", 240, 3480, 855, 285, "w3 / w1", nullptr, qRgb(192, 255, 192), 0, 0, false, Ausrichtung::Mitte, QT_TRANSLATE_NOOP("Steuerelemente", "Siege Würfel 3 gegen Würfel 1")},
    {Id::txt_p_3_1, Art::Text, "txt_p_3_1", 1320, 3480, 855, 285, "w3:w1", nullptr, qRgb(255, 255, 0), 0, 0, false, Ausrichtung::Mitte, QT_TRANSLATE_NOOP("Steuerelemente", "Wahrscheinlichkeit Würfel 3 gegen Würfel 1")},
    {Id::txt_w_1_3, Art::Text, "txt_w_1_3", 2400, 3480, 855, 285, "w1 / w3", nullptr, qRgb(192, 255, 192), 0, 0, false, Ausrichtung::Mitte, QT_TRANSLATE_NOOP("Steuerelemente", "Siege Würfel 1 gegen Würfel 3")},
    {Id::txt_p_1_3, Art::Text, "txt_p_1_3", 3480, 3480, 855, 285, "w1:w3", nullptr, qRgb(255, 255, 0), 0, 0, false, Ausrichtung::Mitte, QT_TRANSLATE_NOOP("Steuerelemente", "Wahrscheinlichkeit Würfel 1 gegen Würfel 3")},
    {Id::txt_QQ_3, Art::Text, "txt_QQ_3", 4800, 3480, 855, 285, "", nullptr, qRgb(0, 255, 0), 0, 0, false, Ausrichtung::Mitte, QT_TRANSLATE_NOOP("Steuerelemente", "Qualitätsquotient Würfel 3 und 1")},
    {Id::lbl_p, Art::Label, "lbl_p", 240, 4080, 3735, 255, QT_TRANSLATE_NOOP("Steuerelemente", "mittlere Gewinn-Wahrscheinlichkeit:"), nullptr, 0, 0, 9.75, true, Ausrichtung::Links, nullptr},
    {Id::txt_p, Art::Text, "txt_p", 4080, 4050, 1575, 285, "", nullptr, 0, 0, 0, false, Ausrichtung::Mitte, QT_TRANSLATE_NOOP("Steuerelemente", "mittlere Gewinn-Wahrscheinlichkeit")},
    {Id::cmd_normal, Art::Knopf, "cmd_normal", 6000, 2040, 1575, 375, QT_TRANSLATE_NOOP("Steuerelemente", "normale Würfel"), nullptr, 0, 0, 0, false, Ausrichtung::Links, nullptr, Vorgabe::normal, QT_TRANSLATE_NOOP("Steuerelemente", "Norm-Würfel")},
    {Id::cmd_Zolbrecht, Art::Knopf, "cmd_Zolbrecht", 6000, 2520, 1575, 375, QT_TRANSLATE_NOOP("Steuerelemente", "Zolbrecht-Würfel"), nullptr, 0, 0, 0, false, Ausrichtung::Links, nullptr, Vorgabe::Zolbrecht, QT_TRANSLATE_NOOP("Steuerelemente", "Zolbrecht-Würfel")},
    {Id::cmd_tolvar, Art::Knopf, "cmd_tolvar", 6000, 3000, 1575, 375, QT_TRANSLATE_NOOP("Steuerelemente", "Tolvar'sche Würfel"), nullptr, 0, 0, 0, false, Ausrichtung::Links, nullptr, Vorgabe::tolvar, QT_TRANSLATE_NOOP("Steuerelemente", "TolVar'sche Würfel")},
    {Id::cmd_gorv, Art::Knopf, "cmd_gorv", 6000, 3480, 1575, 375, QT_TRANSLATE_NOOP("Steuerelemente", "Gorv-Würfel"), nullptr, 0, 0, 0, false, Ausrichtung::Links, nullptr, Vorgabe::gorv, QT_TRANSLATE_NOOP("Steuerelemente", "Gorv-Würfel")},
    {Id::cmd_opt_1_5, Art::Knopf, "cmd_opt_1_5", 7800, 2040, 1575, 375, QT_TRANSLATE_NOOP("Steuerelemente", "Opt-1-5-Würfel"), nullptr, 0, 0, 0, false, Ausrichtung::Links, nullptr, Vorgabe::opt_1_5, QT_TRANSLATE_NOOP("Steuerelemente", "Opt-1-5-Würfel   ")},
    {Id::cmd_opt_2_6, Art::Knopf, "cmd_opt_2_6", 7800, 2520, 1575, 375, QT_TRANSLATE_NOOP("Steuerelemente", "Opt-2-6-Würfel"), nullptr, 0, 0, 0, false, Ausrichtung::Links, nullptr, Vorgabe::opt_2_6, QT_TRANSLATE_NOOP("Steuerelemente", "Opt-2-6-Würfel   ")},
    {Id::cmd_top, Art::Knopf, "cmd_top", 7800, 3000, 1575, 375, QT_TRANSLATE_NOOP("Steuerelemente", "Top-Würfel"), nullptr, 0, 0, 0, false, Ausrichtung::Links, nullptr, Vorgabe::top, QT_TRANSLATE_NOOP("Steuerelemente", "Top-Würfel   ")},
    {Id::cmd_optwin, Art::Knopf, "cmd_optwin", 9600, 2040, 1335, 375, QT_TRANSLATE_NOOP("Steuerelemente", "optwin"), QT_TRANSLATE_NOOP("Steuerelemente", "Optimiert die Würfel"), 0, 0, 0, false, Ausrichtung::Links, nullptr},
    {Id::txt_qb, Art::Text, "txt_qb", 9600, 2520, 1335, 285, QT_TRANSLATE_NOOP("Steuerelemente", "Qualität"), QT_TRANSLATE_NOOP("Steuerelemente", "Qualitätswert"), 0, 0, 0, false, Ausrichtung::Mitte, QT_TRANSLATE_NOOP("Steuerelemente", "Qualität")},
    {Id::txt_Treffer, Art::Text, "txt_Treffer", 9600, 2880, 1335, 285, QT_TRANSLATE_NOOP("Steuerelemente", "Zyklische Treffer"), QT_TRANSLATE_NOOP("Steuerelemente", "Zyklische Bedingung wurde erfüllt"), 0, 0, 0, false, Ausrichtung::Mitte, QT_TRANSLATE_NOOP("Steuerelemente", "Zyklische Treffer")},
    {Id::txt_Verbess, Art::Text, "txt_Verbess", 9600, 3240, 1335, 285, QT_TRANSLATE_NOOP("Steuerelemente", "Verbesserungen"), QT_TRANSLATE_NOOP("Steuerelemente", "Anzahl der Verbesserungen"), 0, 0, 0, false, Ausrichtung::Mitte, QT_TRANSLATE_NOOP("Steuerelemente", "Verbesserungen")},
    {Id::txt_Iterat, Art::Text, "txt_Iterat", 9600, 3600, 1335, 285, QT_TRANSLATE_NOOP("Steuerelemente", "Iterationen"), nullptr, 0, 0, 0, false, Ausrichtung::Mitte, QT_TRANSLATE_NOOP("Steuerelemente", "Iterationen")},
    {Id::cmd_Halt, Art::Knopf, "cmd_Halt", 9600, 3960, 1335, 255, QT_TRANSLATE_NOOP("Steuerelemente", "Halt"), nullptr, 0, 0, 0, false, Ausrichtung::Links, nullptr},
    {Id::opt_bis_6, Art::Option, "opt_bis_6", 9360, 4320, 735, 255, QT_TRANSLATE_NOOP("Steuerelemente", "max 6"), QT_TRANSLATE_NOOP("Steuerelemente", "Würfel gehen bis 6"), 0, 0, 0, false, Ausrichtung::Links, nullptr},
    {Id::opt_bis_9, Art::Option, "opt_bis_9", 9360, 4560, 735, 255, QT_TRANSLATE_NOOP("Steuerelemente", "max 9"), QT_TRANSLATE_NOOP("Steuerelemente", "Würfel gehen bis 9"), 0, 0, 0, false, Ausrichtung::Links, nullptr},
    {Id::chk_sum, Art::Check, "chk_sum", 10320, 4320, 735, 255, QT_TRANSLATE_NOOP("Steuerelemente", "Summ"), nullptr, qRgb(192, 192, 192), 0, 0, false, Ausrichtung::Links, nullptr},
    {Id::Check_vorgeb, Art::Check, "Check_vorgeb", 240, 4560, 255, 255, "Check1", nullptr, 0, 0, 0, false, Ausrichtung::Links, QT_TRANSLATE_NOOP("Steuerelemente", "Wahrscheinlichkeit vorgeben")},
    {Id::lbl_vorgeb, Art::Label, "lbl_vorgeb", 600, 4560, 2175, 255, QT_TRANSLATE_NOOP("Steuerelemente", "Wahrscheinlichkeit vorgeben:"), nullptr, 0, 0, 0, false, Ausrichtung::Links, nullptr},
    {Id::txt_p_vorgeb, Art::Text, "txt_p_vorgeb", 600, 4920, 2055, 285, "", nullptr, 0, 0, 0, false, Ausrichtung::Links, QT_TRANSLATE_NOOP("Steuerelemente", "vorgegebene Wahrscheinlichkeit")},
    {Id::lbl_k, Art::Label, "lbl_k", 3360, 4560, 1215, 255, QT_TRANSLATE_NOOP("Steuerelemente", "Treffer-Anzahl k bei"), nullptr, 0, 0, 0, false, Ausrichtung::Links, nullptr},
    {Id::txt_k, Art::Text, "txt_k", 3360, 4920, 735, 285, "0", nullptr, 0, 0, 0, false, Ausrichtung::Rechts, QT_TRANSLATE_NOOP("Steuerelemente", "Treffer-Anzahl k")},
    {Id::txt_anz, Art::Text, "txt_anz", 4800, 4530, 855, 285, "10", nullptr, 0, 0, 0, false, Ausrichtung::Mitte, QT_TRANSLATE_NOOP("Steuerelemente", "Anzahl der Würfe")},
    {Id::lbl_Wurf, Art::Label, "lbl_Wurf", 5880, 4560, 615, 255, QT_TRANSLATE_NOOP("Steuerelemente", "Würfen"), nullptr, 0, 0, 0, false, Ausrichtung::Links, nullptr},
    {Id::txt_n_ueber_k, Art::Text, "txt_n_ueber_k", 4440, 4920, 2055, 285, QT_TRANSLATE_NOOP("Steuerelemente", "n über k * p^k * q^(N-k)"), nullptr, 0, 0, 0, false, Ausrichtung::Links, QT_TRANSLATE_NOOP("Steuerelemente", "Wahrscheinlichkeit für genau k Treffer")},
    {Id::lbl_F, Art::Label, "lbl_F", 7200, 4560, 1575, 255, QT_TRANSLATE_NOOP("Steuerelemente", "Verteilungsfunktion F "), nullptr, 0, 0, 0, false, Ausrichtung::Links, nullptr},
    {Id::txt_F_Ausgabe, Art::Text, "txt_F_Ausgabe", 7200, 4920, 1455, 285, "", nullptr, 0, 0, 0, false, Ausrichtung::Rechts, QT_TRANSLATE_NOOP("Steuerelemente", "Verteilungsfunktion F")},
};
// clang-format on
} // namespace

std::span<const Zeile> tabelle() {
    return kZeilen;
}

QString text(const char *quelle) {
    return quelle ? QCoreApplication::translate("Steuerelemente", quelle) : QString();
}

const char *name(Id id) {
    for (const Zeile &z : kZeilen)
        if (z.id == id)
            return z.name;
    return "(none)";
}

} // namespace steuerelemente
