/*
 * Checks the pairwise comparison of three dice. Paarvergleich gives the face sums, the wins for
 * each ordered pair out of 36 face pairs, the win probabilities, the quotients and p_mittel;
 * urteilen turns that into the winners and the circle. The rows come from the kVorgabewerte
 * tables, whose numbers are stored as text and converted here, and from dice sets built with
 * hilfen::satz. No widgets are involved, so the test runs without an application object.
 */
#include "hilfen.h"
#include "vergleich.h"
#include "vorgaben.h"
#include "vorgabewerte.h"

#include <QTest>

#include <cmath>
#include <string_view>

using namespace vantrosk;

// Registering Wuerfelsatz lets it serve as a QTest data column.
Q_DECLARE_METATYPE(vantrosk::Wuerfelsatz)

using hilfen::satz;

class tst_Vergleich : public QObject {
    Q_OBJECT

private slots:
    void paarvergleich_data();
    void paarvergleich();
    void pairThatNeverWinsGivesInfiniteQuotient();
    void verdict_data();
    void verdict();
    void sumsBeyondSixteenBits();
};

void tst_Vergleich::paarvergleich_data() {
    QTest::addColumn<Wuerfelsatz>("augen");
    QTest::addColumn<QList<int>>("summen");
    // In the order 1-2, 2-1, 2-3, 3-2, 3-1, 1-3.
    QTest::addColumn<QList<int>>("siege");
    QTest::addColumn<QList<float>>("wahr");
    QTest::addColumn<QList<float>>("quot");
    QTest::addColumn<float>("p_mittel");

    // Probabilities and quotients worked out by hand from the counts (17/33 = 0.5151515 ...).
    // clang-format off
    const auto zahlen = [](const QStringList &texte) {
        // The tables write decimal commas, so a comma becomes a point before toFloat, which reads
        // only the point.
        QList<float> z;
        for (QString t : texte)
            z << t.replace(QLatin1Char(','), QLatin1Char('.')).toFloat();
        return z;
    };
    const auto ganze = [](const QStringList &texte) {
        QList<int> z;
        for (const QString &t : texte)
            z << t.toInt();
        return z;
    };
    // Each table entry becomes one row, named by its own name.
    for (const Vorgabewerte &w : kVorgabewerte)
        QTest::newRow(w.name) << augenVon(w.vorgabe) << ganze(w.summen) << ganze(w.siege)
                              << zahlen(w.wahr) << zahlen(w.quot) << zahlen({w.p}).front();
    // Ties count for neither die: 6 wins each way between dice 1 and 2 give 6/(6+6) = 0.5, and 18
    // against 12 give 0.6 and a quotient of 1.5. p_mittel is (0.5 + 0.6 + 0.6) / 3 = 0.5666667.
    QTest::newRow("equal faces count for neither die")
        << satz({4, 4, 4, 4, 4, 4}, {5, 4, 4, 4, 4, 3}, {1, 2, 3, 4, 5, 6}) << QList{24, 24, 21}
        << QList{6, 6, 18, 12, 12, 18}
        << QList{0.5f, 0.5f, 0.6f, 0.4f, 0.4f, 0.6f}
        << QList{1.0f, 1.5f, 1.5f} << 0.5666667f;
    // Dice 1 and 2 never differ, so 0 wins on both sides still yield 0.5 and a quotient of 1, not
    // a division by zero.
    QTest::newRow("pair tied on every face is evenly matched")
        << satz({3, 3, 3, 3, 3, 3}, {3, 3, 3, 3, 3, 3}, {1, 1, 1, 5, 5, 5}) << QList{18, 18, 18}
        << QList{0, 0, 18, 18, 18, 18}
        << QList{0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}
        << QList{1.0f, 1.0f, 1.0f} << 0.5f;
    // clang-format on
}

void tst_Vergleich::paarvergleich() {
    QFETCH(Wuerfelsatz, augen);
    QFETCH(QList<int>, summen);
    QFETCH(QList<int>, siege);
    QFETCH(QList<float>, wahr);
    QFETCH(QList<float>, quot);
    QFETCH(float, p_mittel);

    // Paarvergleich takes the dice set and returns all the counts at once; the checks below read
    // them in the order the data columns use.
    const Vergleich z = Paarvergleich(augen);
    QCOMPARE((QList<int>{z.Summen[0], z.Summen[1], z.Summen[2]}), summen);
    QCOMPARE((QList<int>{z.Siege_1_2(), z.Siege_2_1(), z.Siege_2_3(), z.Siege_3_2(), z.Siege_3_1(),
                         z.Siege_1_3()}),
             siege);
    // To the seven digits the window shows.
    const float w[] = {z.Wahr_1_2(), z.Wahr_2_1(), z.Wahr_2_3(),
                       z.Wahr_3_2(), z.Wahr_3_1(), z.Wahr_1_3()};
    for (int i = 0; i < 6; ++i)
        QCOMPARE(w[i], wahr[i]);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(z.Qual_Quot[i], quot[i]);
    QCOMPARE(z.p_mittel, p_mittel);
}

// Winners of 1-2, 2-3, 3-1 and the circle, from the counts worked out by hand above.
void tst_Vergleich::verdict_data() {
    // In the third row the 1-2 pair is tied (6 to 6), which gives winner 0 and rules out a circle.
    QTest::addColumn<Wuerfelsatz>("augen");
    QTest::addColumn<QList<int>>("sieger");
    QTest::addColumn<int>("zyklus"); // 0 none, 1 1->2->3->1, 2 1->3->2->1
    // clang-format off
    QTest::newRow("Zolbrecht, forward") << augenVon(Vorgabe::Zolbrecht) << QList{1, 2, 3} << 1;
    QTest::newRow("dice 2 and 3 exchanged, backward")
        << satz({6, 6, 3, 2, 2, 2}, {4, 4, 4, 3, 3, 3}, {5, 5, 5, 4, 1, 1}) << QList{2, 3, 1} << 2;
    QTest::newRow("one pair tied, the others not a circle")
        << satz({4, 4, 4, 4, 4, 4}, {5, 4, 4, 4, 4, 3}, {1, 2, 3, 4, 5, 6}) << QList{0, 2, 1} << 0;
    QTest::newRow("transitive: 1 beats both") << satz({9, 9, 9, 9, 9, 9}, {5, 5, 5, 5, 5, 5},
        {1, 1, 1, 1, 1, 1}) << QList{1, 2, 1} << 0;
    QTest::newRow("standard dice, all tied") << augenVon(Vorgabe::normal) << QList{0, 0, 0} << 0;
    // clang-format on
}

void tst_Vergleich::verdict() {
    QFETCH(Wuerfelsatz, augen);
    QFETCH(QList<int>, sieger);
    QFETCH(int, zyklus);
    const Urteil u = urteilen(Paarvergleich(augen));
    QCOMPARE((QList<int>{u.sieger[0], u.sieger[1], u.sieger[2]}), sieger);
    QCOMPARE(int(u.zyklus), zyklus);
}

void tst_Vergleich::pairThatNeverWinsGivesInfiniteQuotient() {
    const Vergleich z =
        Paarvergleich(satz({1, 1, 1, 1, 1, 1}, {2, 2, 2, 2, 2, 2}, {1, 2, 3, 4, 5, 6}));
    QCOMPARE(z.Siege_1_2(), 0);
    QCOMPARE(z.Siege_2_1(), 36);
    QCOMPARE(z.Wahr_1_2(), 0.0f);
    QCOMPARE(z.Wahr_2_1(), 1.0f);
    // 36 wins against 0 give a quotient of positive infinity, yet p_mittel must stay finite and
    // lie between 0.5 and 1.
    QVERIFY(std::isinf(z.Qual_Quot[0]) && z.Qual_Quot[0] > 0);
    QVERIFY(std::isfinite(z.p_mittel));
    QVERIFY(z.p_mittel >= 0.5f && z.p_mittel <= 1.0f);
}

void tst_Vergleich::sumsBeyondSixteenBits() {
    const Vergleich z = Paarvergleich(satz({32767, 32767, 32767, 32767, 32767, 32767},
                                           {-32768, -32768, -32768, -32768, -32768, -32768},
                                           {0, 0, 0, 0, 0, 32767}));
    // 6 × 32767 = 196602 and 6 × -32768 = -196608, both outside 16 bits, so the sums must be kept
    // in a wider type.
    QCOMPARE(z.Summen[0], 196602);
    QCOMPARE(z.Summen[1], -196608);
    QCOMPARE(z.Summen[2], 32767);
}

QTEST_APPLESS_MAIN(tst_Vergleich)
#include "tst_vergleich.moc"
