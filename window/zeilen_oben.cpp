// The control table's top rows: the face grid and its sums, the hit panel and the pair table,
// the arrays generated from their pattern.
#include "zeilen.h"

#include <cstdio>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>

namespace steuerelemente {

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
         "ihrer k Würfe trifft. Die Wahrscheinlichkeit für mindestens k Treffer in n Würfen, "
         "die die Überschrift nennt, steht nach „berechnen“ links daneben; die Binomialwerte "
         "zeigt die untere Zeile („Wahrscheinlichkeit vorgeben“).")},
    // Beside the box, in the free room below the heading: the number the heading names.
    {.id = Id::lbl_P_mindestens,
     .art = Art::Label,
     .ort = {5880, 540, 3600, 255},
     .text = "",
     .ausrichtung = Ausrichtung::Rechts,
     .zugang = QT_TRANSLATE_NOOP("Steuerelemente", "Wahrscheinlichkeit für mindestens k Treffer"),
     .erklaerung = QT_TRANSLATE_NOOP("Steuerelemente",
         "Die Wahrscheinlichkeit für mindestens k Treffer in n Würfen, wenn jeder Wurf mit "
         "der mittleren Gewinn-Wahrscheinlichkeit p trifft: P(X ≥ k) = 1 − F(k − 1) der "
         "Binomialverteilung, mit dem genauen Bruch von p gerechnet.")},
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
// clang-format on

// A control's id by its name.
Id idVon(std::string_view name) {
// X-macro: VANTROSK_STEUERELEMENTE applies this to every control name and gives one pair per name,
// its text with its Id, so the name list is generated from the same list as the Ids.
#define VANTROSK_ALS_PAAR(n) {#n, Id::n},
    static constexpr std::pair<std::string_view, Id> kNamen[] = {
        VANTROSK_STEUERELEMENTE(VANTROSK_ALS_PAAR)};
#undef VANTROSK_ALS_PAAR
    // A linear search; in this file only paarZeilen calls it, while the table is built.
    for (const auto &[n, id] : kNamen)
        if (n == name)
            return id;
    // An unknown name comes from a name pattern below, and qFatal stops the program while the
    // table is built. std::string supplies the null-terminated text that %s needs, which a
    // string_view need not end with.
    qFatal("vantrosk: no control named %s", std::string(name).c_str());
}

// The face grid: six boxes a die, 32 twips apart, each showing its face number at first.
void seitenZeilen(std::vector<Zeile> &t) {
    static constexpr const char *kZiffern[] = {"1", "2", "3", "4", "5", "6"};
    // The rows go die by die and face by face, so the keyboard crosses a die's six faces before
    // the next die. The boxes are 375 × 285 at steps of 480 across and 360 down: die 3, face 6
    // sits at (3720, 1320), level with the label "Würfel 3".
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
    // All three rows share Id::txt_sum and are told apart by index and wuerfel; their x matches
    // the heading "Summe" and their y the face rows.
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
    // Builds a control's name from a pattern and looks up its Id; a pattern with fewer %d than
    // arguments ignores the rest, as txt_QQ_%d does with its 0. snprintf truncates to the 16
    // bytes, and a truncated name would then stop the program in idVon.
    const auto id = [](const char *muster, int a, int b) {
        char puffer[16];
        std::snprintf(puffer, sizeof puffer, muster, a, b);
        return idVon(puffer);
    };
    // The labels come first. Pair i sits in row i / 2, in the left column when i is even and the
    // right one when it is odd, so pair 2 r and its opponent 2 r + 1 share row r: i = 3 gives
    // (2520, 2520).
    for (int i = 0; i < 6; ++i) {
        const auto [a, b] = vantrosk::kPaare[std::size_t(i)];
        const int x = 360 + 2160 * (i % 2), y = 1800 + 720 * (i / 2);
        t.push_back({.id = id("lbl_w_%d_%d", a, b),
                     .art = Art::Label,
                     .ort = {x, y, 615, 255},
                     .text = QT_TRANSLATE_NOOP("Steuerelemente", "w%1 / w%2"),
                     .paar = {a, b}});
        // The "Wahrsch. p" headings appear only over the first row, one per column at x 1320 and
        // 3480, and the quotient heading appears once, at x 4800.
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
    // Then the boxes, 240 twips below their label row and 120 further left. Each pair's wins box
    // sits at x and its probability box 1080 to the right: i = 3 puts them at (2400, 2760) and
    // (3480, 2760).
    for (int i = 0; i < 6; ++i) {
        const auto [a, b] = vantrosk::kPaare[std::size_t(i)];
        const int x = 240 + 2160 * (i % 2), y = 2040 + 720 * (i / 2);
        // A pair's wins and probability boxes are pushed back to back, so the keyboard reaches a
        // pair's probability before the opponent's wins.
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
        // The quotient box follows only the opponent, that is odd i, and closes the row in
        // keyboard order.
        if (i % 2 == 0)
            continue;
        // The quotient box's pair is the row's first pair (i − 1), and its name number is the row
        // plus one: i = 1, 3 and 5 give txt_QQ_1, 2 and 3.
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

} // namespace

// The order of these steps is the table's order and so the keyboard's: heading labels, face grid,
// sums, then "=>" and the hit panel, then the pair table. Reordering them moves those controls in
// the tab order.
void obereZeilen(std::vector<Zeile> &t) {
    t.insert(t.end(), std::begin(kKopf), std::end(kKopf));
    seitenZeilen(t);
    summenZeilen(t);
    t.insert(t.end(), std::begin(kOben), std::end(kOben));
    paarZeilen(t);
}

} // namespace steuerelemente
