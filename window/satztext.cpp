/*
 * Turns sets and comparisons into text, and clipboard text back into numbers. Sets become tab- or
 * space-separated rows. Pasted text is split into integers at whitespace, at semicolons and, where
 * the locale's decimal mark is not a comma, at commas. Exact fractions are printed with a decimal
 * value marked = or ≈, and verdicts, two-throw and three-at-once results and the binomial tail get
 * translated sentences. vergleichAlsText assembles all of these into one tab-separated report
 * whose blocks are divided by empty rows, so a spreadsheet receives each table as columns.
 */
#include "satztext.h"

#include "wahrscheinlichkeit.h"
#include "zahltext.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <functional>

namespace satztext {

namespace {

// Gives ten significant digits with the locale's decimal mark and no group separators, so 1/3
// reads 0,3333333333 in a German locale.
QString dezimal(double wert) {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(wert, 'g', 10);
}

// Every digit a double holds: the shortest text that reads back as the same double.
QString voll(double wert) {
    // FloatingPointShortest picks the fewest digits that parse back to the same double; the
    // report's full-precision columns use it.
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(wert, 'g', QLocale::FloatingPointShortest);
}

// Each die's six faces, separated as asked.
QStringList wuerfelZeilen(const vantrosk::Wuerfelsatz &satz, QLatin1Char trenner) {
    // Builds one entry per die, 1 to 3, each holding its six faces as integer text.
    QStringList zeilen;
    for (int d = 1; d <= 3; ++d) {
        QStringList seiten;
        for (int f = 1; f <= 6; ++f)
            seiten << zahltext::ganz(satz(d, f));
        zeilen << seiten.join(trenner);
    }
    return zeilen;
}

} // namespace

// Puts tabs between faces and a newline after each die, the last included, which a spreadsheet
// pastes as a 3 × 6 block.
QString alsText(const vantrosk::Wuerfelsatz &satz) {
    return wuerfelZeilen(satz, QLatin1Char('\t')).join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// Produces a single line, with faces separated by spaces and dice by " / ", as in "1 2 3 4 5 6 /
// …".
QString kurz(const vantrosk::Wuerfelsatz &satz) {
    return wuerfelZeilen(satz, QLatin1Char(' ')).join(QStringLiteral(" / "));
}

std::variant<Zahlen, QString> zahlen(const QString &text) {
    QLocale locale;
    // A comma separates numbers only where it cannot be the decimal mark. In a comma-decimal
    // locale, "2,5" stays one word and reaches liesGanzzahl whole.
    const bool kommaTrennt = locale.decimalPoint() != QLatin1String(",");
    QString rein = text;
    // Papers set the minus sign; the locale reads its own.
    rein.replace(QChar(0x2212), locale.negativeSign());
    Zahlen z;
    QString wort;
    // Consumes the word collected so far. An empty word, from adjacent separators, is accepted and
    // skipped. A word that is not an integer makes it return false and stays in wort, so the
    // caller can name it.
    const auto nimm = [&]() -> bool {
        if (wort.isEmpty())
            return true;
        const auto wert = zahltext::liesGanzzahl(wort);
        if (!wert)
            return false;
        z.werte.push_back(wert->wert);
        if (wert->gerundet)
            z.gerundet << zahltext::gerundetGelesen(wort, wert->wert);
        wort.clear();
        return true;
    };
    for (const QChar c : rein) {
        if (c.isSpace() || c == QLatin1Char(';') || (kommaTrennt && c == QLatin1Char(','))) {
            // Parsing stops at the first bad word, and wort still holds it.
            if (!nimm())
                break;
        } else {
            wort += c;
        }
    }
    // Flushes the last word. After a break, this retries the same bad word, fails again and
    // reports it, so "1 x 3" is rejected naming x.
    if (!nimm())
        return zahltext::keineGanzeZahl(wort);
    // Empty or separator-only text, such as " ; ", yields no numbers.
    if (z.werte.empty())
        return QCoreApplication::translate("Satztext", "Die Zwischenablage enthält keine Zahlen.");
    return z;
}

QString bruch(const vantrosk::Bruch &b) {
    if (b.ganz())
        return QString::number(b.zaehler);
    // Exact in decimals when the denominator has no prime factor but 2 and 5.
    std::int64_t n = b.nenner;
    // Strips the factors 2 and 5 from the denominator. If 1 remains, the ten-digit decimal is
    // exact and marked =, otherwise ≈. For 3/8, 8 reduces to 1 and gives "3/8 = 0.375"; for 1/3, 3
    // stays and gives "1/3 ≈ 0.3333333333", with the locale's decimal mark.
    while (n % 2 == 0)
        n /= 2;
    while (n % 5 == 0)
        n /= 5;
    return QStringLiteral("%1/%2 %3 %4")
        .arg(b.zaehler)
        .arg(b.nenner)
        .arg(n == 1 ? QStringLiteral("=") : QStringLiteral("≈"), dezimal(b.wert()));
}

QString wahrBruch(int x, int y) {
    // Neither die ever wins a face pair, so there is no ratio; the text states the convention used
    // instead.
    if (x + y == 0)
        return QCoreApplication::translate(
            "Satztext", "0/0: keiner der beiden Würfel gewinnt jemals; gilt als 1/2");
    // The raw counts come first, then the fraction from wahrExakt; 20 wins against 12 start with
    // "20/32 = ".
    return QStringLiteral("%1/%2 = ").arg(x).arg(x + y) + bruch(vantrosk::wahrExakt(x, y));
}

QString quotBruch(int x, int y) {
    // The quotient is the larger win count over the smaller, whichever direction wins.
    const int gross = std::max(x, y), klein = std::min(x, y);
    if (gross == 0)
        return QCoreApplication::translate(
            "Satztext", "0/0: keiner der beiden Würfel gewinnt jemals; gilt als 1");
    const QString roh = QStringLiteral("%1/%2").arg(gross).arg(klein);
    const auto q = vantrosk::quotExakt(x, y);
    // An empty result from quotExakt is reported as a zero divisor, that is infinite, after the
    // raw "gross/klein" text.
    if (!q)
        return roh + QLatin1Char(' ') +
               QCoreApplication::translate("Satztext",
                                           "(Teiler 0: einer der Würfel gewinnt nie; unendlich)");
    return roh + QStringLiteral(" = ") + bruch(*q);
}

QString mittelBruch(const vantrosk::Vergleich &v) {
    QStringList teile;
    // siege holds each pair at indices p and p + 1, one per direction. max and min put the
    // winner's count first, so each term is the winning probability, and their sum is divided by
    // 3.
    for (std::size_t p = 0; p < 6; p += 2) {
        const int x = v.siege[p], y = v.siege[p + 1];
        const vantrosk::Bruch b = vantrosk::wahrExakt(std::max(x, y), std::min(x, y));
        // The terms print as bare fractions; only the final mean goes through bruch with its
        // decimal.
        teile << (b.ganz() ? QString::number(b.zaehler)
                           : QStringLiteral("%1/%2").arg(b.zaehler).arg(b.nenner));
    }
    return QStringLiteral("(%1) / 3 = ").arg(teile.join(QStringLiteral(" + "))) +
           bruch(vantrosk::pMittelExakt(v));
}

QString urteilKurz(const vantrosk::Urteil &u) {
    using Z = vantrosk::Urteil::Zyklus;
    if (u.zyklus == Z::Vorwaerts)
        return QCoreApplication::translate("Satztext", "zyklisch: 1 → 2 → 3 → 1");
    if (u.zyklus == Z::Rueckwaerts)
        return QCoreApplication::translate("Satztext", "zyklisch: 1 → 3 → 2 → 1");
    QStringList teile;
    for (std::size_t i = 0; i < 3; ++i) {
        // sieger[i] is 0 for a tie and otherwise the winning die's number; comparing it with a
        // sets the arrow's direction. For a = 1, b = 3, s = 3 this prints "3 → 1".
        const int a = vantrosk::kPaare[2 * i].a, b = vantrosk::kPaare[2 * i].b, s = u.sieger[i];
        teile << (s == 0   ? QStringLiteral("%1 = %2").arg(a).arg(b)
                  : s == a ? QStringLiteral("%1 → %2").arg(a).arg(b)
                           : QStringLiteral("%1 → %2").arg(b).arg(a));
    }
    return QCoreApplication::translate("Satztext", "nicht zyklisch: %1")
        .arg(teile.join(QStringLiteral(", ")));
}

QString urteilSatz(const vantrosk::Urteil &u) {
    using Z = vantrosk::Urteil::Zyklus;
    if (u.zyklus == Z::Vorwaerts)
        return QCoreApplication::translate(
            "Satztext", "Zyklisch: Würfel 1 schlägt 2, 2 schlägt 3 und 3 schlägt 1.");
    if (u.zyklus == Z::Rueckwaerts)
        return QCoreApplication::translate(
            "Satztext", "Zyklisch: Würfel 1 schlägt 3, 3 schlägt 2 und 2 schlägt 1.");
    QStringList teile;
    for (std::size_t i = 0; i < 3; ++i) {
        const int a = vantrosk::kPaare[2 * i].a, b = vantrosk::kPaare[2 * i].b, s = u.sieger[i];
        // Follows the same rule as urteilKurz, in sentences: the loser is whichever of a and b is
        // not s.
        teile << (s == 0 ? QCoreApplication::translate("Satztext", "%1 und %2 sind gleich stark")
                               .arg(a)
                               .arg(b)
                         : QCoreApplication::translate("Satztext", "%1 schlägt %2")
                               .arg(s)
                               .arg(s == a ? b : a));
    }
    return QCoreApplication::translate("Satztext", "Nicht zyklisch: Würfel %1.")
        .arg(teile.join(QStringLiteral("; ")));
}

QString zweiWuerfePaar(const vantrosk::ZweiWuerfe &z, std::size_t paar) {
    // Index paar ^ 1 is the same pair in the other direction (0↔1, 2↔3, 4↔5) and supplies the
    // losses.
    const int x = z.siege[paar], y = z.siege[paar ^ 1];
    return QCoreApplication::translate("Satztext",
                                       "%1 gegen %2: %3 zu %4, %5 gleich von %6; p = %7")
        .arg(vantrosk::kPaare[paar].a)
        .arg(vantrosk::kPaare[paar].b)
        .arg(x)
        .arg(y)
        .arg(z.gleich(paar))
        .arg(vantrosk::ZweiWuerfe::kAusgaenge)
        .arg(bruch(vantrosk::wahrExakt(x, y)));
}

QString zweiWuerfeUrteil(const vantrosk::ZweiWuerfe &z, const vantrosk::Urteil &einzeln) {
    using Zy = vantrosk::Urteil::Zyklus;
    QString wie;
    // There are four outcomes: both cyclic, in the same or the reversed direction; the cycle lost
    // with two throws; a cycle only with two throws; or neither, which adds no remark.
    if (z.urteil.zyklus != Zy::Keiner && einzeln.zyklus != Zy::Keiner)
        wie = z.urteil.zyklus == einzeln.zyklus
                  ? QCoreApplication::translate("Satztext", "derselbe Zyklus")
                  : QCoreApplication::translate("Satztext", "der Zyklus dreht sich um");
    else if (einzeln.zyklus != Zy::Keiner)
        wie = QCoreApplication::translate("Satztext", "kein Zyklus mehr");
    else if (z.urteil.zyklus != Zy::Keiner)
        wie = QCoreApplication::translate("Satztext", "erst jetzt ein Zyklus");
    const QString zwei =
        urteilKurz(z.urteil) +
        (wie.isEmpty() ? QString() : QStringLiteral(" (") + wie + QLatin1Char(')'));
    return QCoreApplication::translate("Satztext", "Zwei Würfe je Spieler: %1. Ein Wurf: %2.")
        .arg(zwei, urteilKurz(einzeln));
}

QString alleDreiText(const vantrosk::AlleDrei &a) {
    // Shows a count out of kAusgaenge and, unless the fraction from gekuerzt is whole, that
    // fraction after it.
    const auto anteil = [](int n) {
        const vantrosk::Bruch b = vantrosk::Bruch::gekuerzt(n, vantrosk::AlleDrei::kAusgaenge);
        return QStringLiteral("%1/%2").arg(n).arg(vantrosk::AlleDrei::kAusgaenge) +
               (b.ganz() ? QString() : QStringLiteral(" = %1/%2").arg(b.zaehler).arg(b.nenner));
    };
    return QCoreApplication::translate(
               "Satztext", "Alle drei zugleich, die höchste Zahl zeigt allein: Würfel 1 %1, "
                           "Würfel 2 %2, Würfel 3 %3; geteilt %4.")
        .arg(anteil(a.allein[0]), anteil(a.allein[1]), anteil(a.allein[2]), anteil(a.geteilt));
}

QString fremdVorsatz(bool fremd) {
    // Gives the prefix for texts about results that belong to an earlier comparison than the grid
    // shows. It is empty otherwise, so callers can always prepend it.
    return fremd ? QCoreApplication::translate("Satztext",
                                               "Zum zuletzt mit „=>“ verglichenen Satz, nicht zu "
                                               "dem im Würfelfeld: ")
                 : QString();
}

QString schwaechstesGliedText(const std::optional<vantrosk::SchwaechstesGlied> &g) {
    if (!g)
        return QCoreApplication::translate(
            "Satztext", "Schwächstes Glied: keines, der Satz ist nicht zyklisch.");
    return QCoreApplication::translate("Satztext", "Schwächstes Glied: %1 schlägt %2 mit %3.")
        .arg(g->sieger)
        .arg(g->verlierer)
        .arg(bruch(g->wert));
}

QString binomMindestensText(std::int16_t n, std::int16_t k, double wert) {
    // k fills both %1 places. The two formulas agree only for k = 1: with p = 1/2, n = 2 and k =
    // 2, the round formula gives 7/16, but P(X ≥ 2) is 1/4.
    return QCoreApplication::translate(
               "Satztext",
               "Wahrscheinlichkeit für mindestens %1 Treffer in %2 Würfen (Binomialverteilung): "
               "P(X ≥ %1) = %3. Der Wert 1 − (1 − p^k)^n ist die Wahrscheinlichkeit, dass von %2 "
               "Runden zu je %1 Würfen mindestens eine ganz getroffen wird; nur für k = 1 sind "
               "beide gleich.")
        .arg(zahltext::ganz(k), zahltext::ganz(n), dezimal(wert));
}

QString binomMindestensKurz(std::int16_t k, double wert) {
    // This short form formats the value with zahltext::doppelt instead of the ten-digit dezimal.
    return QCoreApplication::translate("Satztext", "P(X ≥ %1) = %2 (binomial)")
        .arg(zahltext::ganz(k), zahltext::doppelt(wert));
}

QString vergleichAlsText(const vantrosk::Vergleich &v, const Zusatz &zusatz) {
    QStringList zeilen;
    // Every row is a tab-joined list of cells, so each list item becomes a spreadsheet column.
    const auto zeile = [&zeilen](const QStringList &felder) {
        zeilen << felder.join(QLatin1Char('\t'));
    };
    // Per ordered pair of the outcomes its wins, losses and ties, the probability to full precision
    // with its numerator and denominator, and where given what the window shows of it.
    const auto paartabelle = [&zeile](const QString &erstes, const std::array<int, 6> &siege,
                                      int ausgaenge,
                                      const std::function<QString(std::size_t)> &angezeigt) {
        QStringList kopf{erstes,
                         QCoreApplication::translate("Satztext", "gegen Würfel"),
                         QCoreApplication::translate("Satztext", "Siege"),
                         QCoreApplication::translate("Satztext", "Niederlagen"),
                         QCoreApplication::translate("Satztext", "Unentschieden"),
                         QCoreApplication::translate("Satztext", "Gewinn-Wahrscheinlichkeit"),
                         QCoreApplication::translate("Satztext", "Zähler"),
                         QCoreApplication::translate("Satztext", "Nenner")};
        if (angezeigt)
            kopf << QCoreApplication::translate("Satztext", "angezeigt");
        zeile(kopf);
        for (std::size_t i = 0; i < 6; ++i) {
            // i ^ 1 gives the losses, and the ties are the rest of the outcomes: 20 wins and 12
            // losses out of 36 leave 4.
            const int x = siege[i], y = siege[i ^ 1];
            const vantrosk::Bruch b = vantrosk::wahrExakt(x, y);
            QStringList z{QString::number(vantrosk::kPaare[i].a),
                          QString::number(vantrosk::kPaare[i].b),
                          zahltext::ganz(x),
                          zahltext::ganz(y),
                          zahltext::ganz(ausgaenge - x - y),
                          voll(b.wert()),
                          QString::number(b.zaehler),
                          QString::number(b.nenner)};
            if (angezeigt)
                z << angezeigt(i);
            zeile(z);
        }
    };
    if (!zusatz.vorgabe.isEmpty())
        zeile({QCoreApplication::translate("Satztext", "Satz"), zusatz.vorgabe.trimmed()});
    QStringList kopf{QCoreApplication::translate("Satztext", "Würfel")};
    for (int f = 1; f <= 6; ++f)
        kopf << QCoreApplication::translate("Satztext", "Seite %1").arg(f);
    kopf << QCoreApplication::translate("Satztext", "Summe");
    zeile(kopf);
    for (int d = 1; d <= 3; ++d) {
        QStringList z{QString::number(d)};
        for (int f = 1; f <= 6; ++f)
            z << zahltext::ganz(v.Augen(d, f));
        z << zahltext::ganz(v.Summen[d - 1]);
        zeile(z);
    }
    // Empty rows separate the blocks.
    zeilen << QString();
    // A single throw of two dice has 6 × 6 = 36 outcomes; the last column is the rounded value the
    // window shows.
    paartabelle(QCoreApplication::translate("Satztext", "Würfel"), v.siege, 36,
                [&v](std::size_t i) { return zahltext::einfach(v.wahr[i]); });
    zeilen << QString();
    zeile({QCoreApplication::translate("Satztext", "Würfel"),
           QCoreApplication::translate("Satztext", "und Würfel"),
           QCoreApplication::translate("Satztext", "Qualitätsquotient"),
           QCoreApplication::translate("Satztext", "Zähler"),
           QCoreApplication::translate("Satztext", "Nenner"),
           QCoreApplication::translate("Satztext", "angezeigt")});
    for (std::size_t p = 0; p < 6; p += 2) {
        const int x = v.siege[p], y = v.siege[p + 1];
        const auto q = vantrosk::quotExakt(x, y);
        // Without an exact quotient, the cells read ∞, the larger win count and denominator 0.
        zeile({QString::number(vantrosk::kPaare[p].a), QString::number(vantrosk::kPaare[p].b),
               q ? voll(q->wert()) : QStringLiteral("∞"),
               QString::number(q ? q->zaehler : std::max(x, y)), QString::number(q ? q->nenner : 0),
               zahltext::einfach(v.Qual_Quot[p / 2])});
    }
    zeilen << QString();
    const vantrosk::Bruch m = vantrosk::pMittelExakt(v);
    zeile({QString(), QCoreApplication::translate("Satztext", "Wert"),
           QCoreApplication::translate("Satztext", "Zähler"),
           QCoreApplication::translate("Satztext", "Nenner"),
           QCoreApplication::translate("Satztext", "angezeigt")});
    zeile({QCoreApplication::translate("Satztext", "Mittlere Gewinn-Wahrscheinlichkeit"),
           voll(m.wert()), QString::number(m.zaehler), QString::number(m.nenner),
           zahltext::einfach(v.p_mittel)});
    // When schwaechstesGlied returns nothing, the row shrinks to a two-cell note.
    const auto glied = vantrosk::schwaechstesGlied(v);
    if (glied)
        zeile({QCoreApplication::translate("Satztext", "Schwächstes Glied"),
               voll(glied->wert.wert()), QString::number(glied->wert.zaehler),
               QString::number(glied->wert.nenner),
               QStringLiteral("%1 → %2").arg(glied->sieger).arg(glied->verlierer)});
    else
        zeile({QCoreApplication::translate("Satztext", "Schwächstes Glied"),
               QCoreApplication::translate("Satztext", "keines (nicht zyklisch)")});
    const vantrosk::Urteil urteil = vantrosk::urteilen(v);
    zeile({QCoreApplication::translate("Satztext", "Urteil"), urteilSatz(urteil)});

    // Two throws each, of 1296 outcomes a pair, and all three at once, of 216.
    const vantrosk::ZweiWuerfe zwei = vantrosk::zweiWuerfe(v.Augen);
    zeilen << QString();
    paartabelle(QCoreApplication::translate("Satztext", "Zwei Würfe: Würfel"), zwei.siege,
                vantrosk::ZweiWuerfe::kAusgaenge, {});
    zeile({QCoreApplication::translate("Satztext", "Urteil zwei Würfe"),
           zweiWuerfeUrteil(zwei, urteil)});
    const vantrosk::AlleDrei drei = vantrosk::alleDrei(v.Augen);
    zeilen << QString();
    zeile({QCoreApplication::translate("Satztext", "Alle drei zugleich"),
           QCoreApplication::translate("Satztext", "Würfel 1 allein vorn"),
           QCoreApplication::translate("Satztext", "Würfel 2 allein vorn"),
           QCoreApplication::translate("Satztext", "Würfel 3 allein vorn"),
           QCoreApplication::translate("Satztext", "geteilt"),
           QCoreApplication::translate("Satztext", "Ausgänge")});
    zeile({QString(), zahltext::ganz(drei.allein[0]), zahltext::ganz(drei.allein[1]),
           zahltext::ganz(drei.allein[2]), zahltext::ganz(drei.geteilt),
           zahltext::ganz(vantrosk::AlleDrei::kAusgaenge)});
    if (zusatz.treffer) {
        // The binding order follows the Treffer fields: exact p, displayed p, n and k.
        const auto [pGenau, p, n, k] = *zusatz.treffer;
        zeilen << QString();
        zeile({QCoreApplication::translate("Satztext", "Treffer"),
               QCoreApplication::translate("Satztext", "Würfe n"),
               QCoreApplication::translate("Satztext", "Treffer k"),
               QCoreApplication::translate("Satztext", "p"),
               QCoreApplication::translate("Satztext", "1 − (1 − p^k)^n"),
               QCoreApplication::translate("Satztext", "P(X ≥ k)")});
        // The binomial tail is computed from the exact p, and the round formula from the displayed
        // p.
        const double schwanz = vantrosk::binomMindestens(pGenau, n, k);
        zeile({QString(), zahltext::ganz(n), zahltext::ganz(k), zahltext::einfach(p),
               zahltext::einfach(vantrosk::Wahrsch_Mindest(p, n, k)), voll(schwanz)});
        // A one-cell row explains the difference between the two columns.
        zeile({binomMindestensText(n, k, schwanz)});
    }
    // The final newline makes the last row end like the others when pasted.
    return zeilen.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

} // namespace satztext
