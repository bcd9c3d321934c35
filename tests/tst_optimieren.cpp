#include "hilfen.h"
#include "optimieren.h"
#include "qual.h"
#include "referenz.h"
#include "vorgaben.h"
#include "zufall.h"

#include <QTest>

#include <cmath>
#include <string_view>

using namespace vantrosk;

Q_DECLARE_METATYPE(vantrosk::Wuerfelsatz)

using hilfen::satz;

namespace {

Zustand nachVergleich(const Wuerfelsatz &augen, int augenMax) {
    Zustand z;
    Paarvergleich(augen, z);
    z.Augen_max = static_cast<std::uint8_t>(augenMax);
    return z;
}

Grenze kandidaten(std::int64_t n) {
    return Grenze{n, Grenze{}.bis};
}

} // namespace

class tst_Optimieren : public QObject {
    Q_OBJECT

private slots:
    void drawsStayInRange_data();
    void drawsStayInRange();
    void vectorMutationIndicesMatchTheScalarOnes();

    void qual_data();
    void qual();
    void countsMatchTheSimpleCountOnAnyFaces();

    void sameSetsAsTheStepByStepSearch_data();
    void sameSetsAsTheStepByStepSearch();
    void slicingDoesNotChangeResults_data();
    void slicingDoesNotChangeResults();
    void passCounterIsRaisedBeforeTheStopTest();
    void zolbrechtStartAcceptsOnlyBetterSetsWithEqualSums();
    void mutationsKeepTheirBounds_data();
    void mutationsKeepTheirBounds();
    void haltWhileRetryingForEqualSums();
    void countersKeepCountingPastOldLimits();
};

void tst_Optimieren::drawsStayInRange_data() {
    QTest::addColumn<int>("m");
    QTest::addColumn<float>("r");
    QTest::addColumn<int>("wert");
    const float knappUnterEins = std::nextafter(1.0f, 0.0f);
    QTest::newRow("b, r = 0") << 10 << 0.0f << 1;
    QTest::newRow("b, r just below 1") << 10 << knappUnterEins << 10;
    QTest::newRow("face, r just below 1") << 6 << knappUnterEins << 6;
    QTest::newRow("direction, r just below 1") << 2 << knappUnterEins << 2;
    QTest::newRow("direction, r = 0.5") << 2 << 0.5f << 2;
    QTest::newRow("large m, r just below 1") << 32767 << knappUnterEins << 32767;
    QTest::newRow("face boundary") << 6 << 0.5f << 4;
}

void tst_Optimieren::drawsStayInRange() {
    QFETCH(int, m);
    QFETCH(float, r);
    QFETCH(int, wert);
    QCOMPARE(Ziehung(m, r), wert);
    // Where single precision rounds 2 r + 1 up to 3, the exact product is what keeps it in range.
    if (r == std::nextafter(1.0f, 0.0f) && m == 2) {
        volatile float einfach = float(m) * r + 1.0f;
        QCOMPARE(std::floor(einfach), 3.0f);
    }
}

void tst_Optimieren::vectorMutationIndicesMatchTheScalarOnes() {
    Zufall vektor(99), skalar(99);
    // Across block ends, and once out of step by one value, which takes the scalar path.
    for (int runde = 0; runde < 200; ++runde) {
        if (runde == 57) {
            vektor.roh();
            skalar.roh();
        }
        const std::uint32_t *index = vektor.mutationen(18);
        for (int m = 0; m < 18; ++m) {
            const std::uint32_t kb = skalar.roh(), kr = skalar.roh(), kc = skalar.roh();
            QVERIFY(kb < (1u << 24) && kr < (1u << 24) && kc < (1u << 24));
            const int b = Ziehung(10, kb * 0x1p-24f), richtung = Ziehung(2, kr * 0x1p-24f),
                      c = Ziehung(6, kc * 0x1p-24f);
            const int a = b <= 4 ? 0 : b <= 7 ? 1 : b <= 9 ? 2 : 3;
            QCOMPARE(index[m], std::uint32_t((c - 1) * 8 + 2 * a + (richtung - 1)));
        }
    }
}

void tst_Optimieren::qual_data() {
    QTest::addColumn<Wuerfelsatz>("satz");
    QTest::addColumn<double>("qualitaet");
    QTest::addColumn<bool>("zyklisch");

    const double tolvar = (3.0 * double(17.0f / 33.0f)) / 3;
    QTest::newRow("standard dice") << Augen_von(Vorgabe::normal) << 0.0 << false;
    QTest::newRow("Tolvar, direction 1") << Augen_von(Vorgabe::tolvar) << tolvar << true;
    Wuerfelsatz getauscht = Augen_von(Vorgabe::tolvar);
    std::swap(getauscht.werte[1], getauscht.werte[2]);
    QTest::newRow("Tolvar with dice 2 and 3 exchanged, direction 2") << getauscht << tolvar << true;
    QTest::newRow("Zolbrecht") << Augen_von(Vorgabe::Zolbrecht) << 0.6094276110331217 << true;
    QTest::newRow("one pair tied 18 to 18")
        << satz({1, 1, 1, 6, 6, 6}, {2, 2, 2, 5, 5, 5}, {0, 0, 0, 0, 0, 0}) << 0.0 << false;
    QTest::newRow("pair tied on every face")
        << satz({3, 3, 3, 3, 3, 3}, {3, 3, 3, 3, 3, 3}, {1, 1, 1, 5, 5, 5}) << 0.0 << false;
}

void tst_Optimieren::qual() {
    QFETCH(Wuerfelsatz, satz);
    QFETCH(double, qualitaet);
    QFETCH(bool, zyklisch);
    Zustand z;
    z.Zyklus_Zaehler = 41;
    const double q = Qual(satz, z);
    QVERIFY2(q == qualitaet, qPrintable(QString::number(q, 'g', 17)));
    QCOMPARE(z.Zyklisch, zyklisch ? kWahr : Flag{0});
    QCOMPARE(z.Zyklus_Zaehler, zyklisch ? 42 : 41);
    // The step-by-step rating agrees.
    Zustand r;
    QVERIFY(referenz::Qual(satz, r) == qualitaet);
}

void tst_Optimieren::countsMatchTheSimpleCountOnAnyFaces() {
    Zufall zufall(5);
    for (int runde = 0; runde < 3000; ++runde) {
        Wuerfelsatz s;
        for (auto &w : s.werte)
            for (auto &f : w) {
                // Mostly a few close values, so that ties are common; sometimes the extremes.
                const std::uint32_t k = zufall.roh();
                f = (k & 7) == 0   ? std::int16_t((k >> 3) & 1 ? 32767 : -32768)
                    : (k & 7) == 1 ? std::int16_t(k >> 8)
                                   : std::int16_t((k >> 3) % 5);
            }
        const Siegzahlen w = Siegzahlen_von(s);
        const Siegzahlen einfach{Siege(s, 1, 2), Siege(s, 2, 1), Siege(s, 2, 3),
                                 Siege(s, 3, 2), Siege(s, 3, 1), Siege(s, 1, 3)};
        QCOMPARE(w, einfach);
        Zustand a, b;
        QVERIFY(Qual(s, a) == referenz::Qual(s, b));
    }
}

void tst_Optimieren::sameSetsAsTheStepByStepSearch_data() {
    QTest::addColumn<Wuerfelsatz>("start");
    QTest::addColumn<int>("augenMax");
    QTest::addColumn<bool>("summ");
    QTest::addColumn<int>("durchlaeufe");
    QTest::newRow("standard, max 6") << Augen_von(Vorgabe::normal) << 6 << false << 200000;
    QTest::newRow("standard, max 9, Summ") << Augen_von(Vorgabe::normal) << 9 << true << 3000;
    QTest::newRow("Zolbrecht, max 6, Summ") << Augen_von(Vorgabe::Zolbrecht) << 6 << true << 20000;
    QTest::newRow("faces far outside")
        << satz({-300, 20000, 7, 1, 1, 32767}, {-32768, 4, 4, 4, 2, 9}, {0, 0, 0, 12, 13, 14}) << 9
        << false << 100000;
}

void tst_Optimieren::sameSetsAsTheStepByStepSearch() {
    QFETCH(Wuerfelsatz, start);
    QFETCH(int, augenMax);
    QFETCH(bool, summ);
    QFETCH(int, durchlaeufe);

    Zustand zr = nachVergleich(start, augenMax);
    Zufall zufallR(2024);
    referenz::Suche r(zr, zufallR);
    for (int i = 0; i < durchlaeufe; ++i)
        QVERIFY(r.durchlauf(zr, summ));

    Zustand z = nachVergleich(start, augenMax);
    Zufall zufall(2024);
    Optimieren o(z, zufall);
    QCOMPARE(o.advance(z, Optionen{z.Augen_max, summ}, kandidaten(r.kandidaten)),
             Optimieren::Stand::Laeuft);

    QVERIFY(r.V > 0);
    QCOMPARE(o.It(), r.It);
    QCOMPARE(o.kandidaten(), r.kandidaten);
    QCOMPARE(o.V(), r.V);
    QVERIFY(o.Qb() == r.Qb);
    QCOMPARE(o.Bester_Satz(), r.Bester_Satz);
    QCOMPARE(o.Kandidat(), r.Kandidat);
    QCOMPARE(o.Zyklen(), zr.Zyklus_Zaehler);
    QCOMPARE(o.Summen(), (std::array{Summe(r.Bester_Satz, 1), Summe(r.Bester_Satz, 2),
                                     Summe(r.Bester_Satz, 3)}));
}

void tst_Optimieren::slicingDoesNotChangeResults_data() {
    QTest::addColumn<bool>("summ");
    QTest::newRow("Summ off") << false;
    QTest::newRow("Summ on") << true;
}

void tst_Optimieren::slicingDoesNotChangeResults() {
    QFETCH(bool, summ);
    Zustand ganz = nachVergleich(Augen_von(Vorgabe::normal), 6);
    Zufall zufallGanz(77);
    Optimieren a(ganz, zufallGanz);
    const std::int64_t n = 400000;
    a.advance(ganz, Optionen{ganz.Augen_max, summ}, kandidaten(n));

    Zustand stueck = nachVergleich(Augen_von(Vorgabe::normal), 6);
    Zufall zufallStueck(77), groessen(3);
    Optimieren b(stueck, zufallStueck);
    while (b.kandidaten() < n) {
        const std::int64_t rest = n - b.kandidaten();
        b.advance(stueck, Optionen{stueck.Augen_max, summ},
                  kandidaten(std::min<std::int64_t>(rest, groessen.roh() % 100 + 1)));
    }
    QCOMPARE(b.It(), a.It());
    QCOMPARE(b.V(), a.V());
    QVERIFY(b.Qb() == a.Qb());
    QCOMPARE(b.Bester_Satz(), a.Bester_Satz());
    QCOMPARE(b.Kandidat(), a.Kandidat());
    QCOMPARE(b.Zyklen(), a.Zyklen());
    QCOMPARE(b.Summen(), a.Summen());
}

void tst_Optimieren::passCounterIsRaisedBeforeTheStopTest() {
    Zustand z = nachVergleich(Augen_von(Vorgabe::normal), 6);
    z.Abbruch = kWahr; // a "Halt" from before the start is cleared by it
    Zufall zufall(1);
    Optimieren o(z, zufall);
    QCOMPARE(z.Abbruch, 0);
    QCOMPARE(o.It(), 1);
    QCOMPARE(o.advance(z, Optionen{z.Augen_max, false}, kandidaten(1)), Optimieren::Stand::Laeuft);
    QCOMPARE(o.It(), 2); // during and after the first pass
    z.Abbruch = kWahr;
    QCOMPARE(o.advance(z, Optionen{z.Augen_max, false}, Grenze{}), Optimieren::Stand::Beendet);
    QCOMPARE(o.It(), 3); // completed passes + 2
    QVERIFY(o.beendet());
    QCOMPARE(o.kandidaten(), 1);
    QCOMPARE(z.Augen, Augen_von(Vorgabe::normal));
    QVERIFY(z.p_mittel == 0.5f);
}

void tst_Optimieren::zolbrechtStartAcceptsOnlyBetterSetsWithEqualSums() {
    Zustand z = nachVergleich(Augen_von(Vorgabe::Zolbrecht), 6);
    Zufall zufall(8);
    Optimieren o(z, zufall);
    QVERIFY(o.Qb() == double(z.p_mittel));
    QCOMPARE(z.p_mittel, 0.6094276f);
    double vorher = o.Qb();
    std::int64_t v = 0;
    for (int i = 0; i < 300000; ++i) {
        o.advance(z, Optionen{z.Augen_max, true}, kandidaten(1));
        if (o.V() != v) {
            QCOMPARE(o.V(), v + 1);
            QVERIFY(o.Qb() > vorher);
            const Wuerfelsatz b = o.Bester_Satz();
            QCOMPARE(Summe(b, 1), Summe(b, 2));
            QCOMPARE(Summe(b, 2), Summe(b, 3));
            Zustand probe;
            QVERIFY(Qual(b, probe) == o.Qb());
            vorher = o.Qb();
            v = o.V();
        }
    }
    QVERIFY(v > 0);
    QCOMPARE(z.Augen, Augen_von(Vorgabe::Zolbrecht));
    QCOMPARE(z.p_mittel, 0.6094276f);
}

void tst_Optimieren::mutationsKeepTheirBounds_data() {
    QTest::addColumn<int>("augenMax");
    QTest::newRow("max 6") << 6;
    QTest::newRow("max 9") << 9;
}

void tst_Optimieren::mutationsKeepTheirBounds() {
    QFETCH(int, augenMax);
    // Ones and faces above both limits at the start; Summ off, so that every candidate counts.
    const Wuerfelsatz start = satz({1, 1, 2, 3, 11, 12}, {1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 1, 4});
    Zustand z = nachVergleich(start, augenMax);
    Zufall zufall(31);
    Optimieren o(z, zufall);
    int hoechsteErhoehung = 0;
    for (int i = 0; i < 20000; ++i) {
        o.advance(z, Optionen{z.Augen_max, false}, kandidaten(1));
        const Wuerfelsatz k = o.Kandidat();
        for (int d = 1; d <= 3; ++d) {
            for (int f = 1; f <= 6; ++f) {
                const int w = k(d, f), s = start(d, f);
                // A 1 only where the start had one; above the limit only by lowering.
                QVERIFY(w != 1 || s == 1);
                QVERIFY(w >= 1);
                if (w > augenMax)
                    QVERIFY(w <= s);
                if (w > s)
                    hoechsteErhoehung = std::max(hoechsteErhoehung, w);
            }
        }
    }
    QCOMPARE(hoechsteErhoehung, augenMax);
}

void tst_Optimieren::haltWhileRetryingForEqualSums() {
    // Sums 6, 54 and 30 under max 6: steps of at most 3 can never make them equal.
    Zustand z = nachVergleich(satz({1, 1, 1, 1, 1, 1}, {9, 9, 9, 9, 9, 9}, {5, 5, 5, 5, 5, 5}), 6);
    Zufall zufall(4);
    Optimieren o(z, zufall);
    const auto bis = std::chrono::steady_clock::now() + std::chrono::milliseconds(5);
    QCOMPARE(o.advance(z, Optionen{z.Augen_max, true}, Grenze{INT64_MAX, bis}),
             Optimieren::Stand::Laeuft);
    QVERIFY(o.kandidaten() > 1000);
    QCOMPARE(o.It(), 2);
    z.Abbruch = kWahr;
    QCOMPARE(o.advance(z, Optionen{z.Augen_max, true}, Grenze{}), Optimieren::Stand::Beendet);
    QCOMPARE(o.It(), 2); // as it stands: no new pass was begun
    QCOMPARE(o.V(), 0);
    QCOMPARE(o.Zyklen(), 0); // the unfinished candidate was not rated
}

void tst_Optimieren::countersKeepCountingPastOldLimits() {
    Zustand z = nachVergleich(Augen_von(Vorgabe::normal), 6);
    Zufall zufall(12);
    Optimieren o(z, zufall);
    o.setzeZaehler(std::int64_t{INT32_MAX} - 5, 32767, 32760);
    o.advance(z, Optionen{z.Augen_max, false}, kandidaten(100000));
    QCOMPARE(o.It(), std::int64_t{INT32_MAX} - 5 + 100000);
    QVERIFY(o.V() > 32767);
    QVERIFY(o.Zyklen() > 32767);
}

QTEST_APPLESS_MAIN(tst_Optimieren)
#include "tst_optimieren.moc"
