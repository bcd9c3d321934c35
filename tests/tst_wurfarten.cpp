// Two throws each, all three at once and the weakest link: worked out once for presets, and
// against an enumeration of its own over random sets.
#include "hilfen.h"
#include "vorgaben.h"
#include "wurfarten.h"

#include <QTest>

#include <algorithm>
#include <array>
#include <map>
#include <random>

Q_DECLARE_METATYPE(vantrosk::Wuerfelsatz)
Q_DECLARE_METATYPE(vantrosk::Urteil::Zyklus)

using vantrosk::Urteil;
using vantrosk::Vorgabe;
using vantrosk::Wuerfelsatz;

using Sechs = std::array<int, 6>;
using Drei = std::array<int, 3>;
Q_DECLARE_METATYPE(Sechs)
Q_DECLARE_METATYPE(Drei)

class tst_Wurfarten : public QObject {
    Q_OBJECT

private slots:
    void presets_data();
    void presets();
    void againstAnEnumerationOfItsOwn();
    void sumsOfTwoThrowsOfAStandardDie();
    void weakestLinkOnlyForACycle_data();
    void weakestLinkOnlyForACycle();
};

// Counts over the 1296 outcomes of two throws each, in the pair order 1-2, 2-1, 2-3, 3-2, 3-1,
// 1-3; over the 216 of three at once: each die alone highest, then shared. Worked out once by
// enumerating by hand-written loops apart from the program; standard dice by hand: ties are
// the sum of the squares 1, 4, …, 36, …, 1 = 146, the rest split evenly; a die alone highest
// with v in (0 + 1 + 4 + 9 + 16 + 25) of the 216.
void tst_Wurfarten::presets_data() {
    QTest::addColumn<int>("vorgabe");
    QTest::addColumn<Sechs>("siege");
    QTest::addColumn<Urteil::Zyklus>("zyklus");
    QTest::addColumn<Drei>("allein");
    QTest::addColumn<int>("geteilt");
    // clang-format off
    QTest::newRow("standard dice: every pair even")   << int(Vorgabe::normal)    << Sechs{575, 575, 575, 575, 575, 575} << Urteil::Zyklus::Keiner      << Drei{55, 55, 55} << 51;
    QTest::newRow("Zolbrecht: the cycle turns round") << int(Vorgabe::Zolbrecht) << Sechs{536, 688, 567, 612, 567, 612} << Urteil::Zyklus::Rueckwaerts << Drei{72, 84, 42} << 18;
    QTest::newRow("Top: the cycle turns round")       << int(Vorgabe::top)       << Sechs{531, 765, 625, 671, 531, 765} << Urteil::Zyklus::Rueckwaerts << Drei{90, 75, 51} << 0;
    QTest::newRow("Tolvar: no cycle, 1 beats both")   << int(Vorgabe::tolvar)    << Sechs{613, 600, 593, 606, 593, 606} << Urteil::Zyklus::Keiner      << Drei{67, 67, 55} << 27;
    QTest::newRow("Gorv: the cycle turns round")      << int(Vorgabe::gorv)      << Sechs{592, 672, 592, 672, 528, 704} << Urteil::Zyklus::Rueckwaerts << Drei{64, 88, 64} << 0;
    // clang-format on
}

void tst_Wurfarten::presets() {
    QFETCH(int, vorgabe);
    QFETCH(Sechs, siege);
    QFETCH(Urteil::Zyklus, zyklus);
    QFETCH(Drei, allein);
    QFETCH(int, geteilt);
    const Wuerfelsatz s = vantrosk::augenVon(Vorgabe(vorgabe));
    const vantrosk::ZweiWuerfe z = vantrosk::zweiWuerfe(s);
    QCOMPARE(z.siege, siege);
    for (std::size_t i = 0; i < 6; ++i)
        QCOMPARE(z.gleich(i), 1296 - siege[i] - siege[i ^ 1]);
    QCOMPARE(z.urteil.zyklus, zyklus);
    const vantrosk::AlleDrei a = vantrosk::alleDrei(s);
    QCOMPARE(a.allein, allein);
    QCOMPARE(a.geteilt, geteilt);
}

// A few hundred random sets, over small ranges (many ties) and the whole 16-bit range (sums
// beyond 16 bits), each counted here by its own loops.
void tst_Wurfarten::againstAnEnumerationOfItsOwn() {
    std::mt19937 zufall(20261213);
    for (int n = 0; n < 400; ++n) {
        const int lo = n % 2 ? -32768 : 1, hi = n % 2 ? 32767 : 2 + n % 9;
        std::uniform_int_distribution<int> seite(lo, hi);
        Wuerfelsatz s;
        for (int d = 1; d <= 3; ++d)
            for (int f = 1; f <= 6; ++f)
                s(d, f) = std::int16_t(seite(zufall));
        // Two throws: every one of the 6^4 outcomes of a pair.
        const vantrosk::ZweiWuerfe z = vantrosk::zweiWuerfe(s);
        const int paare[6][2] = {{1, 2}, {2, 1}, {2, 3}, {3, 2}, {3, 1}, {1, 3}};
        for (int p = 0; p < 6; ++p) {
            const int a = paare[p][0], b = paare[p][1];
            int siege = 0;
            for (int i = 1; i <= 6; ++i)
                for (int j = 1; j <= 6; ++j)
                    for (int k = 1; k <= 6; ++k)
                        for (int l = 1; l <= 6; ++l)
                            siege += long(s(a, i)) + s(a, j) > long(s(b, k)) + s(b, l);
            QCOMPARE(z.siege[std::size_t(p)], siege);
        }
        // Three at once: who shows the highest, alone or not.
        const vantrosk::AlleDrei drei = vantrosk::alleDrei(s);
        std::array<int, 3> allein{};
        int geteilt = 0;
        for (int i = 1; i <= 6; ++i)
            for (int j = 1; j <= 6; ++j)
                for (int k = 1; k <= 6; ++k) {
                    const int x = s(1, i), y = s(2, j), w = s(3, k);
                    if (x > y && x > w)
                        ++allein[0];
                    else if (y > x && y > w)
                        ++allein[1];
                    else if (w > x && w > y)
                        ++allein[2];
                    else
                        ++geteilt;
                }
        QCOMPARE(drei.allein, allein);
        QCOMPARE(drei.geteilt, geteilt);
    }
}

void tst_Wurfarten::sumsOfTwoThrowsOfAStandardDie() {
    const auto summen = vantrosk::zweiWurfSummen(vantrosk::augenVon(Vorgabe::normal), 2);
    const std::vector<std::pair<std::int32_t, int>> erwartet{
        {2, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 5}, {7, 6}, {8, 5}, {9, 4}, {10, 3}, {11, 2}, {12, 1}};
    QCOMPARE(summen, erwartet);
    // Faces at the 16-bit limits: their sums need more bits.
    const auto weit =
        vantrosk::zweiWurfSummen(hilfen::satz({32767, 32767, 32767, 32767, 32767, -32768},
                                              {1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1}),
                                 1);
    QCOMPARE(weit.front(), (std::pair<std::int32_t, int>{-65536, 1}));
    QCOMPARE(weit.back(), (std::pair<std::int32_t, int>{65534, 25}));
}

// The smallest of the winners' probabilities, ties left out, and whose: worked out from the
// presets' win counts (20/36, 21/33, 21/33 for Zolbrecht; 21/36, 25/36, 21/36 for Top).
void tst_Wurfarten::weakestLinkOnlyForACycle_data() {
    QTest::addColumn<Wuerfelsatz>("satz");
    QTest::addColumn<bool>("zyklisch");
    QTest::addColumn<qint64>("zaehler");
    QTest::addColumn<qint64>("nenner");
    QTest::addColumn<int>("sieger");
    QTest::addColumn<int>("verlierer");
    // clang-format off
    QTest::newRow("Zolbrecht: 1 over 2, 5/9")     << vantrosk::augenVon(Vorgabe::Zolbrecht) << true  << qint64(5)  << qint64(9)  << 1 << 2;
    QTest::newRow("Top: two equally weak, 1-2")   << vantrosk::augenVon(Vorgabe::top)       << true  << qint64(7)  << qint64(12) << 1 << 2;
    QTest::newRow("Tolvar: all three 17/33")      << vantrosk::augenVon(Vorgabe::tolvar)    << true  << qint64(17) << qint64(33) << 1 << 2;
    QTest::newRow("the other way round: 3 over 2") << hilfen::satz({1, 2, 5, 6, 7, 9}, {2, 3, 4, 6, 7, 8}, {1, 3, 4, 5, 8, 9}) << true << qint64(17) << qint64(33) << 2 << 1;
    QTest::newRow("standard dice: none")          << vantrosk::augenVon(Vorgabe::normal)    << false << qint64(0)  << qint64(1)  << 0 << 0;
    // clang-format on
}

void tst_Wurfarten::weakestLinkOnlyForACycle() {
    QFETCH(Wuerfelsatz, satz);
    QFETCH(bool, zyklisch);
    QFETCH(qint64, zaehler);
    QFETCH(qint64, nenner);
    QFETCH(int, sieger);
    QFETCH(int, verlierer);
    const auto g = vantrosk::schwaechstesGlied(vantrosk::Paarvergleich(satz));
    QCOMPARE(g.has_value(), zyklisch);
    if (!g)
        return;
    QCOMPARE(g->wert, (vantrosk::Bruch{zaehler, nenner}));
    QCOMPARE(g->sieger, sieger);
    QCOMPARE(g->verlierer, verlierer);
}

QTEST_APPLESS_MAIN(tst_Wurfarten)
#include "tst_wurfarten.moc"
