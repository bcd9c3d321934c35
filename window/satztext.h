#pragma once

#include "vergleich.h"
#include "wurfarten.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

// A set and a comparison as plain text, for the clipboard: what a spreadsheet or a report takes
// and what a set from a book or a paper looks like.
namespace satztext {

// Three lines, one die a line, its six faces separated by tabs.
QString alsText(const vantrosk::Wuerfelsatz &satz);
// In one line for a sentence: "6 6 3 2 2 2 / 5 5 5 4 1 1 / 4 4 4 3 3 3".
QString kurz(const vantrosk::Wuerfelsatz &satz);

// The whole numbers of a pasted text, or why it holds none that can be faces. Separators are
// blanks, tabs, line breaks, semicolons, and commas where the locale's decimal separator is not
// a comma; each number is read as a typed face is (rounded half to even into -32768..32767),
// and what was not whole is said.
struct Zahlen {
    std::vector<std::int16_t> werte;
    QStringList gerundet; // "„2,5“ wird als 2 gelesen.", one a rounded number
};
std::variant<Zahlen, QString> zahlen(const QString &text);

// What the copied comparison adds when the window knows it: the preset's name while the grid
// still shows that set, and the last hit probability with the p, n and k it came from (p as
// the box used it, and exactly).
struct Zusatz {
    QString vorgabe;
    struct Treffer {
        double pGenau;
        float p;
        std::int16_t n, k;
    };
    std::optional<Treffer> treffer;
};

// The comparison as tab-separated lines a spreadsheet computes with: the set with its sums, per
// pair the wins, losses and ties, each probability, quotient and p_mittel as its double and its
// numerator and denominator beside the shown value, the verdict, and P(X >= k) beside
// 1 - (1 - p^k)^n.
QString vergleichAlsText(const vantrosk::Vergleich &v, const Zusatz &zusatz = {});

// The verdict in a few signs for the window, "zyklisch: 1 → 2 → 3 → 1" (→: beats, =: tie), and
// as a sentence.
QString urteilKurz(const vantrosk::Urteil &u);
QString urteilSatz(const vantrosk::Urteil &u);

// Two throws each: a pair's counts and probability, "1 gegen 2: 536 zu 688, 72 gleich von 1296;
// p = 67/153 ≈ …"; the verdict for sums beside the one for single throws, and how they
// differ.
QString zweiWuerfePaar(const vantrosk::ZweiWuerfe &z, std::size_t paar);
QString zweiWuerfeUrteil(const vantrosk::ZweiWuerfe &z, const vantrosk::Urteil &einzeln);
// All three at once: each die's share alone at the top, and the shared one.
QString alleDreiText(const vantrosk::AlleDrei &a);
// Before a picture's caption while the grid shows another set than the one it draws: that it
// is the last compared one's. Empty otherwise.
QString fremdVorsatz(bool fremd);
// The weakest link of a cyclic set, or that there is none.
QString schwaechstesGliedText(const std::optional<vantrosk::SchwaechstesGlied> &g);

// P(X >= k) for the hit probability's n and k, computed once by the caller, and how it differs
// from 1 - (1 - p^k)^n; and in a few signs, "P(X ≥ 3) = 0,9453125 (binomial)".
QString binomMindestensText(std::int16_t n, std::int16_t k, double wert);
QString binomMindestensKurz(std::int16_t k, double wert);

// Exact values as the tool tips show them. A fraction in lowest terms with its decimal where it
// is not whole: "5/9 ≈ 0,5555555556", "7/4 = 1,75".
QString bruch(const vantrosk::Bruch &b);
// A die's win probability from its win count x and its opponent's y: "20/36 = 5/9 ≈ …".
QString wahrBruch(int x, int y);
// The quality quotient of a pair from its win counts: "21/12 = 7/4 = 1,75"; a divisor of 0
// is said.
QString quotBruch(int x, int y);
// p_mittel as the mean of the winners' three probabilities: "(5/9 + 7/11 + 7/11) / 3 = …".
QString mittelBruch(const vantrosk::Vergleich &v);

} // namespace satztext
