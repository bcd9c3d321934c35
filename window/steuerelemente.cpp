#include "steuerelemente.h"

#include "tipp.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace steuerelemente {

using vantrosk::Vorgabe;

namespace {
// clang-format off
// Above the face grid.
const Zeile kKopf[] = {
    {.id = Id::lbl_Wuerfel_Typ, .art = Art::Label, .ort = {1320, 240, 2655, 255}, .text = ""},
    {.id = Id::lbl_sum,
     .art = Art::Label,
     .ort = {4320, 240, 615, 255},
     .text = QT_TRANSLATE_NOOP("Steuerelemente", "Summe")},
    {.id = Id::lbl_w_1,
     .art = Art::Label,
     .ort = {240, 600, 855, 255},
     .text = QT_TRANSLATE_NOOP("Steuerelemente", "Würfel 1"),
     .punkte = 9.75,
     .fett = true},
    {.id = Id::lbl_w_2,
     .art = Art::Label,
     .ort = {240, 960, 855, 255},
     .text = QT_TRANSLATE_NOOP("Steuerelemente", "Würfel 2"),
     .punkte = 9.75,
     .fett = true},
    {.id = Id::lbl_w_3,
     .art = Art::Label,
     .ort = {240, 1320, 855, 255},
     .text = QT_TRANSLATE_NOOP("Steuerelemente", "Würfel 3"),
     .punkte = 9.75,
     .fett = true},
};
// The rest of the top, from the button "=>" on.
const Zeile kOben[] = {
    {.id = Id::cmd_Einlesen,
     .art = Art::Knopf,
     .ort = {5160, 600, 495, 975},
     .text = "=>",
     .tipp = QT_TRANSLATE_NOOP("Steuerelemente", "Zahlen Einlesen"),
     .punkte = 9.75,
     .fett = true,
     .zugang = QT_TRANSLATE_NOOP("Steuerelemente", "Zahlen Einlesen")},
    {.id = Id::lbl_W_x_wurf,
     .art = Art::Label,
     .ort = {5880, 120, 6135, 255},
     .text = QT_TRANSLATE_NOOP("Steuerelemente", "Wahrscheinlichkeit für x Würfe:"),
     .vorne = qRgb(255, 0, 0),
     .punkte = 9.75,
     .fett = true},
    {.id = Id::txt_WX,
     .art = Art::Text,
     .ort = {9600, 480, 2415, 330},
     .text = "",
     .hinten = qRgb(0, 0, 0),
     .vorne = qRgb(255, 0, 0),
     .punkte = 9.75,
     .fett = true,
     .ausrichtung = Ausrichtung::Mitte,
     .zugang = QT_TRANSLATE_NOOP("Steuerelemente", "Trefferwahrscheinlichkeit"),
     .erklaerung = QT_TRANSLATE_NOOP("Steuerelemente",
         "1 − (1 − p^k)^n, wobei p die mittlere Gewinn-Wahrscheinlichkeit ist: die "
         "Wahrscheinlichkeit, dass von n Runden zu je k Würfen mindestens eine Runde mit jedem "
         "ihrer k Würfe trifft. Die Wahrscheinlichkeit für mindestens k Treffer in n Würfen "
         "steht nach „berechnen“ hier darunter; die Binomialwerte zeigt die untere Zeile "
         "(„Wahrscheinlichkeit vorgeben“).")},
    {.id = Id::lbl_Wurf_anz,
     .art = Art::Label,
     .ort = {6840, 1080, 1695, 255},
     .text = QT_TRANSLATE_NOOP("Steuerelemente", "Wie oft würfeln?"),
     .punkte = 9.75,
     .fett = true},
    {.id = Id::txt_Wurf_anz,
     .art = Art::Text,
     .ort = {8520, 960, 855, 330},
     .text = "10",
     .tipp = QT_TRANSLATE_NOOP("Steuerelemente", "Anzahl der Versuche"),
     .punkte = 9.75,
     .fett = true,
     .ausrichtung = Ausrichtung::Mitte,
     .zugang = QT_TRANSLATE_NOOP("Steuerelemente", "Wie oft würfeln?")},
    {.id = Id::cmd_berech,
     .art = Art::Knopf,
     .ort = {9600, 960, 2415, 735},
     .text = QT_TRANSLATE_NOOP("Steuerelemente", "berechnen"),
     .hinten = qRgb(255, 128, 0),
     .punkte = 9.75,
     .fett = true},
    {.id = Id::lbl_treffer,
     .art = Art::Label,
     .ort = {5880, 1440, 2655, 255},
     .text = QT_TRANSLATE_NOOP("Steuerelemente", "Wieviel Mindest-Treffer?"),
     .punkte = 9.75,
     .fett = true},
    {.id = Id::txt_Wurf_Treffer,
     .art = Art::Text,
     .ort = {8520, 1320, 855, 345},
     .text = "1",
     .tipp = QT_TRANSLATE_NOOP("Steuerelemente", "Darf nicht höher sein,als die Wurfanzahl"),
     .punkte = 9.75,
     .fett = true,
     .ausrichtung = Ausrichtung::Mitte,
     .zugang = QT_TRANSLATE_NOOP("Steuerelemente", "Wieviel Mindest-Treffer?")},
};
// From the mean on.
const Zeile kUnten[] = {
    {.id = Id::lbl_p,
     .art = Art::Label,
     .ort = {240, 4080, 3735, 255},
     .text = QT_TRANSLATE_NOOP("Steuerelemente", "mittlere Gewinn-Wahrscheinlichkeit:"),
     .punkte = 9.75,
     .fett = true},
    {.id = Id::txt_p,
     .art = Art::Text,
     .ort = {4080, 4050, 1575, 285},
     .text = "",
     .ausrichtung = Ausrichtung::Mitte,
     .zugang = QT_TRANSLATE_NOOP("Steuerelemente", "mittlere Gewinn-Wahrscheinlichkeit"),
     .erklaerung = QT_TRANSLATE_NOOP("Steuerelemente",
         "Das Mittel der drei Wahrscheinlichkeiten, mit denen in jedem Paar der stärkere Würfel "
         "gewinnt. Bei einem zyklischen Satz (1 schlägt 2, 2 schlägt 3 und 3 schlägt 1, oder "
         "alle umgekehrt) ist das seine Qualität.")},
    // Beside the mean, in the free room below the presets: whether the set is cyclic.
    {.id = Id::lbl_Urteil,
     .art = Art::Label,
     .ort = {6000, 4080, 3240, 255},
     .text = "",
     .zugang = QT_TRANSLATE_NOOP("Steuerelemente", "Urteil: zyklisch oder nicht")},
    {.id = Id::cmd_normal,
     .art = Art::Knopf,
     .ort = {6000, 2040, 1575, 375},
     .text = QT_TRANSLATE_NOOP("Steuerelemente", "normale Würfel"),
     .vorgabe = Vorgabe::normal,
     .typ = QT_TRANSLATE_NOOP("Steuerelemente", "Norm-Würfel")},
    {.id = Id::cmd_Zolbrecht,
     .art = Art::Knopf,
     .ort = {6000, 2520, 1575, 375},
     .text = QT_TRANSLATE_NOOP("Steuerelemente", "Zolbrecht-Würfel"),
     .vorgabe = Vorgabe::Zolbrecht,
     .typ = QT_TRANSLATE_NOOP("Steuerelemente", "Zolbrecht-Würfel")},
    {.id = Id::cmd_tolvar,
     .art = Art::Knopf,
     .ort = {6000, 3000, 1575, 375},
     .text = QT_TRANSLATE_NOOP("Steuerelemente", "Tolvar'sche Würfel"),
     .vorgabe = Vorgabe::tolvar,
     .typ = QT_TRANSLATE_NOOP("Steuerelemente", "TolVar'sche Würfel")},
    {.id = Id::cmd_gorv,
     .art = Art::Knopf,
     .ort = {6000, 3480, 1575, 375},
     .text = QT_TRANSLATE_NOOP("Steuerelemente", "Gorv-Würfel"),
     .vorgabe = Vorgabe::gorv,
     .typ = QT_TRANSLATE_NOOP("Steuerelemente", "Gorv-Würfel")},
    {.id = Id::cmd_opt_1_5,
     .art = Art::Knopf,
     .ort = {7800, 2040, 1575, 375},
     .text = QT_TRANSLATE_NOOP("Steuerelemente", "Opt-1-5-Würfel"),
     .vorgabe = Vorgabe::opt_1_5,
     .typ = QT_TRANSLATE_NOOP("Steuerelemente", "Opt-1-5-Würfel   ")},
    {.id = Id::cmd_opt_2_6,
     .art = Art::Knopf,
     .ort = {7800, 2520, 1575, 375},
     .text = QT_TRANSLATE_NOOP("Steuerelemente", "Opt-2-6-Würfel"),
     .vorgabe = Vorgabe::opt_2_6,
     .typ = QT_TRANSLATE_NOOP("Steuerelemente", "Opt-2-6-Würfel   ")},
    {.id = Id::cmd_top,
     .art = Art::Knopf,
     .ort = {7800, 3000, 1575, 375},
     .text = QT_TRANSLATE_NOOP("Steuerelemente", "Top-Würfel"),
     .vorgabe = Vorgabe::top,
     .typ = QT_TRANSLATE_NOOP("Steuerelemente", "Top-Würfel   ")},
    {.id = Id::cmd_optwin,
     .art = Art::Knopf,
     .ort = {9600, 2040, 1335, 375},
     .text = QT_TRANSLATE_NOOP("Steuerelemente", "optwin"),
     .tipp = QT_TRANSLATE_NOOP("Steuerelemente", "Optimiert die Würfel")},
    {.id = Id::txt_qb,
     .art = Art::Text,
     .ort = {9600, 2520, 1335, 285},
     .text = QT_TRANSLATE_NOOP("Steuerelemente", "Qualität"),
     .tipp = QT_TRANSLATE_NOOP("Steuerelemente", "Qualitätswert"),
     .ausrichtung = Ausrichtung::Mitte,
     .zugang = QT_TRANSLATE_NOOP("Steuerelemente", "Qualität"),
     .erklaerung = QT_TRANSLATE_NOOP("Steuerelemente",
         "Die beste Qualität bisher: das Mittel der drei Gewinn-Wahrscheinlichkeiten eines "
         "zyklischen Satzes. Die Suche beginnt beim aktuellen Satz mit dessen mittlerer "
         "Gewinn-Wahrscheinlichkeit (vor dem ersten „=>“ mit 0) und übernimmt nur bessere "
         "zyklische Sätze.")},
    {.id = Id::txt_Treffer,
     .art = Art::Text,
     .ort = {9600, 2880, 1335, 285},
     .text = QT_TRANSLATE_NOOP("Steuerelemente", "Zyklische Treffer"),
     .tipp = QT_TRANSLATE_NOOP("Steuerelemente", "Zyklische Bedingung wurde erfüllt"),
     .ausrichtung = Ausrichtung::Mitte,
     .zugang = QT_TRANSLATE_NOOP("Steuerelemente", "Zyklische Treffer"),
     .erklaerung = QT_TRANSLATE_NOOP("Steuerelemente",
         "Zyklische Sätze, die die Suche seit ihrem Start bewertet hat. Zyklisch: Würfel 1 "
         "schlägt 2, 2 schlägt 3 und 3 schlägt 1, oder alle umgekehrt.")},
    {.id = Id::txt_Verbess,
     .art = Art::Text,
     .ort = {9600, 3240, 1335, 285},
     .text = QT_TRANSLATE_NOOP("Steuerelemente", "Verbesserungen"),
     .tipp = QT_TRANSLATE_NOOP("Steuerelemente", "Anzahl der Verbesserungen"),
     .ausrichtung = Ausrichtung::Mitte,
     .zugang = QT_TRANSLATE_NOOP("Steuerelemente", "Verbesserungen"),
     .erklaerung = QT_TRANSLATE_NOOP("Steuerelemente",
         "Wie oft die Suche einen besseren zyklischen Satz gefunden hat; der beste steht im "
         "Würfelfeld.")},
    {.id = Id::txt_Iterat,
     .art = Art::Text,
     .ort = {9600, 3600, 1335, 285},
     .text = QT_TRANSLATE_NOOP("Steuerelemente", "Iterationen"),
     .ausrichtung = Ausrichtung::Mitte,
     .zugang = QT_TRANSLATE_NOOP("Steuerelemente", "Iterationen"),
     .erklaerung = QT_TRANSLATE_NOOP("Steuerelemente",
         "Durchläufe der Suche: in jedem verändert sie den besten Satz zufällig und bewertet "
         "das Ergebnis.")},
    {.id = Id::cmd_Halt,
     .art = Art::Knopf,
     .ort = {9600, 3960, 1335, 255},
     .text = QT_TRANSLATE_NOOP("Steuerelemente", "Halt")},
    {.id = Id::opt_bis_6,
     .art = Art::Option,
     .ort = {9360, 4320, 735, 255},
     .text = QT_TRANSLATE_NOOP("Steuerelemente", "max 6"),
     .tipp = QT_TRANSLATE_NOOP("Steuerelemente", "Würfel gehen bis 6"),
     .erklaerung = QT_TRANSLATE_NOOP("Steuerelemente",
         "Die Suche erhöht eine Seite höchstens bis 6; höhere Seiten des Startsatzes kann sie "
         "nur senken.")},
    {.id = Id::opt_bis_9,
     .art = Art::Option,
     .ort = {9360, 4560, 735, 255},
     .text = QT_TRANSLATE_NOOP("Steuerelemente", "max 9"),
     .tipp = QT_TRANSLATE_NOOP("Steuerelemente", "Würfel gehen bis 9"),
     .erklaerung = QT_TRANSLATE_NOOP("Steuerelemente",
         "Die Suche erhöht eine Seite höchstens bis 9; höhere Seiten des Startsatzes kann sie "
         "nur senken.")},
    {.id = Id::chk_sum,
     .art = Art::Check,
     .ort = {10320, 4320, 735, 255},
     .text = QT_TRANSLATE_NOOP("Steuerelemente", "Summ"),
     .hinten = qRgb(192, 192, 192),
     .zugang = QT_TRANSLATE_NOOP("Steuerelemente", "Gleiche Summen"),
     .erklaerung = QT_TRANSLATE_NOOP("Steuerelemente",
         "Gleiche Summen: die Suche bewertet nur Sätze, deren drei Würfel dieselbe Summe haben.")},
    {.id = Id::Check_vorgeb,
     .art = Art::Check,
     .ort = {240, 4560, 255, 255},
     .text = "Check1",
     .zugang = QT_TRANSLATE_NOOP("Steuerelemente", "Wahrscheinlichkeit vorgeben"),
     .erklaerung = QT_TRANSLATE_NOOP("Steuerelemente",
         "Eine eigene Wahrscheinlichkeit p vorgeben: „berechnen“ füllt dann die untere Zeile "
         "mit den Binomialwerten für k Treffer bei n Würfen.")},
    {.id = Id::lbl_vorgeb,
     .art = Art::Label,
     .ort = {600, 4560, 2175, 255},
     .text = QT_TRANSLATE_NOOP("Steuerelemente", "Wahrscheinlichkeit vorgeben:")},
    {.id = Id::txt_p_vorgeb,
     .art = Art::Text,
     .ort = {600, 4920, 2055, 285},
     .text = "",
     .zugang = QT_TRANSLATE_NOOP("Steuerelemente", "vorgegebene Wahrscheinlichkeit")},
    {.id = Id::lbl_k,
     .art = Art::Label,
     .ort = {3360, 4560, 1215, 255},
     .text = QT_TRANSLATE_NOOP("Steuerelemente", "Treffer-Anzahl k bei")},
    {.id = Id::txt_k,
     .art = Art::Text,
     .ort = {3360, 4920, 735, 285},
     .text = "0",
     .ausrichtung = Ausrichtung::Rechts,
     .zugang = QT_TRANSLATE_NOOP("Steuerelemente", "Treffer-Anzahl k")},
    {.id = Id::txt_anz,
     .art = Art::Text,
     .ort = {4800, 4530, 855, 285},
     .text = "10",
     .ausrichtung = Ausrichtung::Mitte,
     .zugang = QT_TRANSLATE_NOOP("Steuerelemente", "Anzahl der Würfe"),
     .erklaerung = QT_TRANSLATE_NOOP("Steuerelemente",
         "Die Zahl der Würfe n, übernommen aus „Wie oft würfeln?“.")},
    {.id = Id::lbl_Wurf,
     .art = Art::Label,
     .ort = {5880, 4560, 615, 255},
     .text = QT_TRANSLATE_NOOP("Steuerelemente", "Würfen")},
    {.id = Id::txt_n_ueber_k,
     .art = Art::Text,
     .ort = {4440, 4920, 2055, 285},
     .text = QT_TRANSLATE_NOOP("Steuerelemente", "n über k * p^k * q^(N-k)"),
     .zugang = QT_TRANSLATE_NOOP("Steuerelemente", "Wahrscheinlichkeit für genau k Treffer"),
     .erklaerung = QT_TRANSLATE_NOOP("Steuerelemente",
         "Die Wahrscheinlichkeit für genau k Treffer bei n Würfen mit der vorgegebenen "
         "Wahrscheinlichkeit p.")},
    {.id = Id::lbl_F,
     .art = Art::Label,
     .ort = {7200, 4560, 1575, 255},
     .text = QT_TRANSLATE_NOOP("Steuerelemente", "Verteilungsfunktion F ")},
    {.id = Id::txt_F_Ausgabe,
     .art = Art::Text,
     .ort = {7200, 4920, 1455, 285},
     .text = "",
     .ausrichtung = Ausrichtung::Rechts,
     .zugang = QT_TRANSLATE_NOOP("Steuerelemente", "Verteilungsfunktion F"),
     .erklaerung = QT_TRANSLATE_NOOP("Steuerelemente",
         "Verteilungsfunktion F: die Wahrscheinlichkeit für höchstens k Treffer bei n Würfen.")},
};
// clang-format on

// A control's id by its name.
Id idVon(std::string_view name) {
#define VANTROSK_ALS_PAAR(n) {#n, Id::n},
    static constexpr std::pair<std::string_view, Id> kNamen[] = {
        VANTROSK_STEUERELEMENTE(VANTROSK_ALS_PAAR)};
#undef VANTROSK_ALS_PAAR
    for (const auto &[n, id] : kNamen)
        if (n == name)
            return id;
    qFatal("vantrosk: no control named %s", std::string(name).c_str());
}

// The face grid: six boxes a die, 32 twips apart, each showing its face number at first.
void seitenZeilen(std::vector<Zeile> &t) {
    static constexpr const char *kZiffern[] = {"1", "2", "3", "4", "5", "6"};
    for (int d = 1; d <= 3; ++d)
        for (int f = 1; f <= 6; ++f)
            t.push_back({.id = kWuerfelboxen[d - 1],
                         .art = Art::Text,
                         .index = f,
                         .wuerfel = d,
                         .ort = {1320 + 480 * (f - 1), 600 + 360 * (d - 1), 375, 285},
                         .text = kZiffern[f - 1],
                         .ausrichtung = Ausrichtung::Mitte,
                         .zugang = QT_TRANSLATE_NOOP("Steuerelemente", "Würfel %1, Seite %2")});
}

// The sums in red beside the face grid, a die a row.
void summenZeilen(std::vector<Zeile> &t) {
    for (int d = 1; d <= 3; ++d)
        t.push_back({.id = Id::txt_sum,
                     .art = Art::Text,
                     .index = d,
                     .wuerfel = d,
                     .ort = {4320, 600 + 360 * (d - 1), 615, 285},
                     .text = "21",
                     .hinten = qRgb(255, 0, 0),
                     .ausrichtung = Ausrichtung::Mitte,
                     .zugang = QT_TRANSLATE_NOOP("Steuerelemente", "Summe Würfel %1"),
                     .erklaerung = QT_TRANSLATE_NOOP("Steuerelemente",
                                                     "Die Summe der sechs Seiten von Würfel %1.")});
}

// The pair table: a row for each pair of the circle, each pair's wins and probability, the
// opponent's beside them, the quotient at the end; labels 240 twips above. Everything follows
// kPaare: the pair 2 r and its opponent 2 r + 1 in row r.
void paarZeilen(std::vector<Zeile> &t) {
    const auto id = [](const char *muster, int a, int b) {
        char puffer[16];
        std::snprintf(puffer, sizeof puffer, muster, a, b);
        return idVon(puffer);
    };
    for (int i = 0; i < 6; ++i) {
        const auto [a, b] = vantrosk::kPaare[std::size_t(i)];
        const int x = 360 + 2160 * (i % 2), y = 1800 + 720 * (i / 2);
        t.push_back({.id = id("lbl_w_%d_%d", a, b),
                     .art = Art::Label,
                     .ort = {x, y, 615, 255},
                     .text = QT_TRANSLATE_NOOP("Steuerelemente", "w%1 / w%2"),
                     .paar = {a, b}});
        if (i < 2)
            t.push_back({.id = i == 0 ? Id::lbl_Wahr_1 : Id::lbl_Wahr_2,
                         .art = Art::Label,
                         .ort = {1320 + 2160 * i, 1800, 855, 255},
                         .text = QT_TRANSLATE_NOOP("Steuerelemente", "Wahrsch. p")});
        if (i == 1)
            t.push_back({.id = Id::lbl_Qual_Quot,
                         .art = Art::Label,
                         .ort = {4800, 1800, 975, 255},
                         .text = QT_TRANSLATE_NOOP("Steuerelemente", "Qual-Quot"),
                         .punkte = 8.25,
                         .fett = true});
    }
    for (int i = 0; i < 6; ++i) {
        const auto [a, b] = vantrosk::kPaare[std::size_t(i)];
        const int x = 240 + 2160 * (i % 2), y = 2040 + 720 * (i / 2);
        t.push_back(
            {.id = id("txt_w_%d_%d", a, b),
             .art = Art::Text,
             .ort = {x, y, 855, 285},
             .text = QT_TRANSLATE_NOOP("Steuerelemente", "w%1 / w%2"),
             .hinten = qRgb(192, 255, 192),
             .ausrichtung = Ausrichtung::Mitte,
             .zugang = QT_TRANSLATE_NOOP("Steuerelemente", "Siege Würfel %1 gegen Würfel %2"),
             .erklaerung = QT_TRANSLATE_NOOP("Steuerelemente",
                                             "Siege: in wie vielen der 36 Seitenpaare Würfel %1 "
                                             "die höhere Zahl zeigt als Würfel %2."),
             .paar = {a, b},
             .inhalt = Inhalt::Siege});
        t.push_back({.id = id("txt_p_%d_%d", a, b),
                     .art = Art::Text,
                     .ort = {x + 1080, y, 855, 285},
                     .text = QT_TRANSLATE_NOOP("Steuerelemente", "w%1:w%2"),
                     .hinten = qRgb(255, 255, 0),
                     .ausrichtung = Ausrichtung::Mitte,
                     .zugang = QT_TRANSLATE_NOOP("Steuerelemente",
                                                 "Wahrscheinlichkeit Würfel %1 gegen Würfel %2"),
                     .erklaerung = QT_TRANSLATE_NOOP(
                         "Steuerelemente",
                         "Wahrscheinlichkeit, dass Würfel %1 gegen Würfel %2 gewinnt: seine Siege "
                         "geteilt durch die Siege beider; gleiche Zahlen zählen nicht."),
                     .paar = {a, b},
                     .inhalt = Inhalt::Wahr});
        if (i % 2 == 0)
            continue;
        const auto [c, d] = vantrosk::kPaare[std::size_t(i - 1)];
        t.push_back(
            {.id = id("txt_QQ_%d", i / 2 + 1, 0),
             .art = Art::Text,
             .ort = {4800, y, 855, 285},
             .text = "",
             .hinten = qRgb(0, 255, 0),
             .ausrichtung = Ausrichtung::Mitte,
             .zugang = QT_TRANSLATE_NOOP("Steuerelemente", "Qualitätsquotient Würfel %1 und %2"),
             .erklaerung = QT_TRANSLATE_NOOP(
                 "Steuerelemente",
                 "Qualitätsquotient der Würfel %1 und %2: die größere der beiden "
                 "Siegzahlen geteilt durch die kleinere; ∞, wenn einer der beiden nie "
                 "gewinnt."),
             .paar = {c, d},
             .inhalt = Inhalt::Quot});
    }
}

std::vector<Zeile> zeilen() {
    std::vector<Zeile> t(std::begin(kKopf), std::end(kKopf));
    seitenZeilen(t);
    summenZeilen(t);
    t.insert(t.end(), std::begin(kOben), std::end(kOben));
    paarZeilen(t);
    t.insert(t.end(), std::begin(kUnten), std::end(kUnten));
    return t;
}
} // namespace

std::span<const Zeile> tabelle() {
    static const std::vector<Zeile> kZeilen = zeilen();
    return kZeilen;
}

QString text(const char *quelle) {
    return quelle ? QCoreApplication::translate("Steuerelemente", quelle) : QString();
}

QString objektname(const Zeile &z) {
    const QString name = QString::fromLatin1(steuerelemente::name(z.id));
    return z.index ? QStringLiteral("%1(%2)").arg(name).arg(z.index) : name;
}

namespace {
// %1 and %2 of a row's texts: the pair's dice, or an array element's die and index.
QString fuelle(QString text, const Zeile &z) {
    const std::array<int, 2> zahlen = z.paar[0] ? z.paar : std::array{z.wuerfel, z.index};
    return text.replace(QLatin1String("%1"), QString::number(zahlen[0]))
        .replace(QLatin1String("%2"), QString::number(zahlen[1]));
}
} // namespace

QString anfangstext(const Zeile &z) {
    return fuelle(text(z.text), z);
}

QString zugangsname(const Zeile &z) {
    return fuelle(text(z.zugang), z);
}

QString tipptext(const Zeile &z) {
    QStringList teile;
    if (z.tipp)
        teile << text(z.tipp);
    if (z.erklaerung)
        teile << fuelle(text(z.erklaerung), z);
    return tipp::umbrochen(teile.join(QLatin1Char('\n')));
}

const Zeile &zeile(Id id, int index) {
    for (const Zeile &z : tabelle())
        if (z.id == id && z.index == index)
            return z;
    qFatal("vantrosk: no row for control %s(%d)", name(id), index);
}

// The names as the enumeration spells them.
const char *name(Id id) {
    switch (id) {
#define VANTROSK_NAME(n)                                                                           \
    case Id::n:                                                                                    \
        return #n;
        VANTROSK_STEUERELEMENTE(VANTROSK_NAME)
#undef VANTROSK_NAME
    case Id::Anzahl:
        break;
    }
    return "(none)";
}

bool ohneBeschriftung(const Zeile &z) {
    return z.art == Art::Check && z.ort.breite <= 255;
}

} // namespace steuerelemente
