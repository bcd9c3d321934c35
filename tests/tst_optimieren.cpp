// The search's behaviour: its sets against the step-by-step oracle, whole and sliced, its
// options, bounds, stop and counters.
#include "hilfen.h"
#include "kernvergleich.h"
#include "optimieren.h"
#include "referenz.h"
#include "simd/pruefung.h"
#include "vorgaben.h"

#include <QTest>

#include <cmath>
#include <random>
#include <string_view>
#include <vector>

using namespace vantrosk;

Q_DECLARE_METATYPE(vantrosk::Wuerfelsatz)

using hilfen::satz;

namespace {

// A search from the set, its quality starting at the set's p_mittel, as "optwin" after "=>".
Optimieren nachVergleich(const Wuerfelsatz &augen, Zufall &zufall, const Kern &kern = startKern()) {
    // The start quality comes from a fresh pairwise comparison of the same set, so the search
    // begins where a "=>" on that set would leave it.
    return Optimieren(augen, Paarvergleich(augen).p_mittel, zufall, kern);
}

Optionen bis(int augenMax, bool summ) {
    // augenMax is narrowed to an 8-bit face limit; the tests only pass 6 and 9.
    return {std::uint8_t(augenMax), summ};
}

Grenze kandidaten(std::int64_t n) {
    // Only the candidate limit is set; the second field keeps whatever a default Grenze holds, so
    // the call ends on the candidate count alone.
    return Grenze{n, Grenze{}.bis};
}

} // namespace

// Each test drives Optimieren directly or compares a kernel's run with referenz::Schrittsuche on
// the same seed; kern() maps a kernel name to the kernel, or to null when this processor cannot
// run it.
class tst_Optimieren : public QObject {
    Q_OBJECT

    static const Kern *kern(const QString &name) { return kernvergleich::kern(name.toStdString()); }

private slots:
    void oracleRatesAsWorkedOutByHand_data();
    void oracleRatesAsWorkedOutByHand();

    void sameSetsAsTheStepByStepSearch_data();
    void sameSetsAsTheStepByStepSearch();
    void slicingDoesNotChangeResults_data();
    void slicingDoesNotChangeResults();
    void optionsSwitchedBetweenSlicesAsTheOracle_data();
    void optionsSwitchedBetweenSlicesAsTheOracle();
    void passCounterIsRaisedBeforeTheStopTest();
    void zolbrechtStartAcceptsOnlyBetterSetsWithEqualSums();
    void mutationsKeepTheirBounds_data();
    void mutationsKeepTheirBounds();
    void haltWhileRetryingForEqualSums();
    void countersKeepCountingPastOldLimits();
};

void tst_Optimieren::oracleRatesAsWorkedOutByHand_data() {
    QTest::addColumn<Wuerfelsatz>("satz");
    QTest::addColumn<double>("qualitaet");
    QTest::addColumn<bool>("zyklisch");

    // 17/33 is rounded to float first and then averaged over three pairs in double, because the
    // check uses == and needs the exact bits the oracle produces.
    const double tolvar = (3.0 * double(17.0f / 33.0f)) / 3;
    QTest::newRow("standard dice") << augenVon(Vorgabe::normal) << 0.0 << false;
    QTest::newRow("Tolvar, direction 1") << augenVon(Vorgabe::tolvar) << tolvar << true;
    Wuerfelsatz getauscht = augenVon(Vorgabe::tolvar);
    // Exchanging dice 2 and 3 reverses the cycle, as the row name says, but the mean quality stays
    // the same.
    std::swap(getauscht.werte[1], getauscht.werte[2]);
    QTest::newRow("Tolvar with dice 2 and 3 exchanged, direction 2") << getauscht << tolvar << true;
    QTest::newRow("Zolbrecht") << augenVon(Vorgabe::Zolbrecht) << 0.6094276110331217 << true;
    QTest::newRow("one pair tied 18 to 18")
        << satz({1, 1, 1, 6, 6, 6}, {2, 2, 2, 5, 5, 5}, {0, 0, 0, 0, 0, 0}) << 0.0 << false;
    QTest::newRow("pair tied on every face")
        << satz({3, 3, 3, 3, 3, 3}, {3, 3, 3, 3, 3, 3}, {1, 1, 1, 5, 5, 5}) << 0.0 << false;
}

// The oracle's rating against values worked out by hand; the kernels' scores meet the oracle
// in every search that is compared with it.
void tst_Optimieren::oracleRatesAsWorkedOutByHand() {
    QFETCH(Wuerfelsatz, satz);
    QFETCH(double, qualitaet);
    QFETCH(bool, zyklisch);
    const referenz::Bewertung b = referenz::Qual(satz);
    // The comparison is exact; on failure the rating is printed with 17 significant digits so that
    // the last bits show.
    QVERIFY2(b.qualitaet == qualitaet, qPrintable(QString::number(b.qualitaet, 'g', 17)));
    QCOMPARE(b.zyklisch, zyklisch);
}

void tst_Optimieren::sameSetsAsTheStepByStepSearch_data() {
    QTest::addColumn<QString>("kern");
    QTest::addColumn<Wuerfelsatz>("start");
    QTest::addColumn<int>("augenMax");
    QTest::addColumn<bool>("summ");
    QTest::addColumn<int>("durchlaeufe");
    QTest::addColumn<bool>("verbessert");
    struct Fall {
        const char *name;
        Wuerfelsatz start;
        int augenMax;
        bool summ;
        int durchlaeufe;
        bool verbessert = true; // the run meets improvements
    };
    // The last set's faces leave a byte: it takes the 16-bit path.
    const Fall faelle[] = {
        {"standard, max 6", augenVon(Vorgabe::normal), 6, false, 200000},
        {"standard, max 9, Summ", augenVon(Vorgabe::normal), 9, true, 3000},
        {"Zolbrecht, max 6, Summ", augenVon(Vorgabe::Zolbrecht), 6, true, 20000},
        {"bytes at their limits",
         satz({-128, 127, 7, 1, 1, 100}, {-100, 4, 4, 4, 2, 9}, {0, 0, 0, 12, 13, 127}), 9, false,
         100000},
        // Negative faces: a die's bytes carry when added as unsigned. No improvement comes
        // within these passes; the equal sums decide where each pass ends.
        {"negative faces, Summ",
         satz({8, 8, -1, 10, 7, 0}, {1, -1, 10, 3, 7, 6}, {2, 10, 0, 1, 9, -1}), 9, true, 300,
         false},
        {"faces at 1 and 9, max 9",
         satz({1, 9, 1, 9, 1, 9}, {9, 9, 1, 1, 5, 5}, {2, 8, 3, 7, 4, 6}), 9, false, 100000},
        {"a face of 10, outside the fields",
         satz({1, 2, 3, 4, 5, 10}, {1, 2, 3, 4, 5, 10}, {1, 2, 3, 4, 5, 10}), 6, false, 100000},
        {"a face of 0, outside the fields",
         satz({0, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}), 6, false, 100000},
        {"a face of 128, just outside a byte",
         satz({128, 3, 7, 1, 1, 5}, {-128, 4, 4, 4, 2, 9}, {0, 0, 0, 12, 13, 6}), 9, false, 100000},
        {"faces far outside a byte",
         satz({-300, 20000, 7, 1, 1, 32767}, {-32768, 4, 4, 4, 2, 9}, {0, 0, 0, 12, 13, 14}), 9,
         false, 100000},
    };
    // Every available kernel is crossed with every case, and the row is named "kernel: case".
    for (const Kern *k : kerne())
        for (const Fall &f : faelle)
            QTest::addRow("%s: %s", kernName(*k), f.name)
                << QString::fromLatin1(kernName(*k)) << f.start << f.augenMax << f.summ
                << f.durchlaeufe << f.verbessert;
}

void tst_Optimieren::sameSetsAsTheStepByStepSearch() {
    QFETCH(QString, kern);
    QFETCH(Wuerfelsatz, start);
    QFETCH(int, augenMax);
    QFETCH(bool, summ);
    QFETCH(int, durchlaeufe);
    QFETCH(bool, verbessert);

    const Kern *k = this->kern(kern);
    // An unsupported kernel comes back as null, and the row is skipped rather than failed.
    if (!k)
        QSKIP("this processor lacks the kernel");
    // The oracle run for a number of passes; the candidates it made bound the case.
    referenz::Schrittsuche r(start, Paarvergleich(start).p_mittel, 2024);
    // The candidate limit is set to INT64_MAX so that only the pass count can end the oracle run;
    // any other Ende means the case did not run as intended.
    QVERIFY(r.laufe(augenMax, summ, INT64_MAX, durchlaeufe) ==
            referenz::Schrittsuche::Ende::Grenze);
    // This checks that each case really contains improvements, or, for the negative-face case,
    // really contains none.
    QCOMPARE(r.V > 0, verbessert);

    kernvergleich::Fall f;
    f.start = start;
    f.augenMax = augenMax;
    f.summ = summ;
    f.saat = 2024;
    // The kernel run is cut off at the number of candidates the oracle made, so both stop at the
    // same point.
    f.kandidaten = r.kandidaten;
    const std::string fehler = kernvergleich::vergleiche(f, r, *k);
    // vergleiche reports agreement as an empty string; any text it returns describes the first
    // difference.
    QVERIFY2(fehler.empty(), fehler.c_str());
}

void tst_Optimieren::slicingDoesNotChangeResults_data() {
    QTest::addColumn<bool>("summ");
    QTest::newRow("Summ off") << false;
    QTest::newRow("Summ on") << true;
}

void tst_Optimieren::slicingDoesNotChangeResults() {
    QFETCH(bool, summ);
    Zufall zufallGanz(77);
    Optimieren a = nachVergleich(augenVon(Vorgabe::normal), zufallGanz);
    const std::int64_t n = 400000;
    // The reference run makes all 400000 candidates in a single call.
    a.weiter(bis(6, summ), kandidaten(n));

    Zufall zufallStueck(77);
    // Slice sizes run from 1 to 100 and come from their own generator, so they never touch the
    // search's Zufall seeded with 77.
    std::mt19937 groessen(3);
    Optimieren b = nachVergleich(augenVon(Vorgabe::normal), zufallStueck);
    while (b.erzeugteKandidaten() < n) {
        const std::int64_t rest = n - b.erzeugteKandidaten();
        // The min keeps the last slice from going past n: with 40 candidates left and a draw of
        // 73, the slice is 40.
        b.weiter(bis(6, summ), kandidaten(std::min<std::int64_t>(rest, groessen() % 100 + 1)));
    }
    QCOMPARE(b.It(), a.It());
    QCOMPARE(b.V(), a.V());
    // Qb is compared with == because slicing must give the identical double, not merely a close
    // one.
    QVERIFY(b.Qb() == a.Qb());
    QCOMPARE(b.Bester_Satz(), a.Bester_Satz());
    QCOMPARE(b.Kandidat(), a.Kandidat());
    QCOMPARE(b.Zyklus_Zaehler(), a.Zyklus_Zaehler());
    QCOMPARE(b.summen(), a.summen());
}

// The user switches "max 6"/"max 9" and "Summ" while the search runs: each slice must work
// under the options it was given, as the oracle does.
void tst_Optimieren::optionsSwitchedBetweenSlicesAsTheOracle_data() {
    QTest::addColumn<QString>("kern");
    QTest::addColumn<Wuerfelsatz>("start");
    QTest::addColumn<QVector<int>>("augenMax");
    QTest::addColumn<QVector<bool>>("summ");
    struct Fall {
        const char *name;
        Wuerfelsatz start;
        QVector<int> augenMax;
        QVector<bool> summ;
    };
    const Wuerfelsatz normal = augenVon(Vorgabe::normal);
    const Wuerfelsatz weit = satz({1, 2, 3, 4, 5, 300}, {1, 2, 3, 4, 5, 300}, {1, 2, 3, 4, 5, 300});
    const Fall faelle[] = {
        {"max 6, then 9", normal, {6, 9}, {false}},
        {"max 9, then 6", normal, {9, 6}, {false}},
        {"Summ on and off", normal, {6}, {true, false}},
        {"both, bytes", normal, {6, 9, 9}, {false, true}},
        {"both, 16-bit faces", weit, {9, 6, 6}, {true, false}},
    };
    for (const Kern *k : kerne())
        for (const Fall &f : faelle)
            QTest::addRow("%s: %s", kernName(*k), f.name)
                << QString::fromLatin1(kernName(*k)) << f.start << f.augenMax << f.summ;
}

void tst_Optimieren::optionsSwitchedBetweenSlicesAsTheOracle() {
    QFETCH(QString, kern);
    QFETCH(Wuerfelsatz, start);
    QFETCH(QVector<int>, augenMax);
    QFETCH(QVector<bool>, summ);
    const Kern *k = this->kern(kern);
    if (!k)
        QSKIP("this processor lacks the kernel");
    kernvergleich::Fall f;
    f.start = start;
    f.saat = 2024;
    f.kandidaten = 60000;
    f.scheiben = {5000};
    // The index pairs cycle through both lists. For {6, 9, 9} with {false, true} this gives six
    // switches: (6,off), (9,on), (9,off), (6,on), (9,off), (9,on).
    for (int i = 0; i < augenMax.size() * summ.size(); ++i)
        f.wechsel.push_back({std::uint8_t(augenMax[i % augenMax.size()]), summ[i % summ.size()]});
    const referenz::Schrittsuche o = kernvergleich::orakel(f);
    // The oracle must improve at least once, or the comparison would never cover the switches'
    // effect on accepted sets.
    QVERIFY(o.V > 0);
    const std::string fehler = kernvergleich::vergleiche(f, o, *k);
    QVERIFY2(fehler.empty(), fehler.c_str());
}

void tst_Optimieren::passCounterIsRaisedBeforeTheStopTest() {
    Zufall zufall(1);
    Optimieren o = nachVergleich(augenVon(Vorgabe::normal), zufall);
    // Before any weiter the counter already stands at 1.
    QCOMPARE(o.It(), 1);
    QCOMPARE(o.weiter(bis(6, false), kandidaten(1)), Optimieren::Stand::Laeuft);
    QCOMPARE(o.It(), 2); // during and after the first pass
    o.anhalten();
    // With a default Grenze the only thing that can end the call is the stop request.
    QCOMPARE(o.weiter(bis(6, false), Grenze{}), Optimieren::Stand::Beendet);
    QCOMPARE(o.It(), 3); // completed passes + 2
    QVERIFY(o.beendet());
    // Stopping created no candidate beyond the single one from the first slice.
    QCOMPARE(o.erzeugteKandidaten(), 1);
    // A stopped search stays stopped.
    QCOMPARE(o.weiter(bis(6, false), kandidaten(1)), Optimieren::Stand::Beendet);
    QCOMPARE(o.It(), 3);
}

void tst_Optimieren::zolbrechtStartAcceptsOnlyBetterSetsWithEqualSums() {
    Zufall zufall(8);
    Optimieren o = nachVergleich(augenVon(Vorgabe::Zolbrecht), zufall);
    // The start quality is the float p_mittel widened to double, and it must match exactly.
    QVERIFY(o.Qb() == double(Paarvergleich(augenVon(Vorgabe::Zolbrecht)).p_mittel));
    QCOMPARE(float(o.Qb()), 0.6094276f);
    double vorher = o.Qb();
    std::int64_t v = 0;
    // One candidate per call lets each improvement be checked on its own, since V can rise by at
    // most one between two checks.
    for (int i = 0; i < 300000; ++i) {
        o.weiter(bis(6, true), kandidaten(1));
        if (o.V() != v) {
            QCOMPARE(o.V(), v + 1);
            QVERIFY(o.Qb() > vorher);
            const Wuerfelsatz b = o.Bester_Satz();
            QCOMPARE(summe(b, 1), summe(b, 2));
            QCOMPARE(summe(b, 2), summe(b, 3));
            // The oracle's rating of the best set must equal the quality the search stored for it,
            // bit for bit.
            QVERIFY(referenz::Qual(b).qualitaet == o.Qb());
            vorher = o.Qb();
            v = o.V();
        }
    }
    // Within 300000 candidates at least one improvement must have come, or the loop checked
    // nothing.
    QVERIFY(v > 0);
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
    Zufall zufall(31);
    Optimieren o = nachVergleich(start, zufall);
    int hoechsteErhoehung = 0;
    for (int i = 0; i < 20000; ++i) {
        o.weiter(bis(augenMax, false), kandidaten(1));
        const Wuerfelsatz k = o.Kandidat();
        for (int d = 1; d <= 3; ++d) {
            for (int f = 1; f <= 6; ++f) {
                // Dice and faces are indexed from 1.
                const int w = k(d, f), s = start(d, f);
                // A 1 only where the start had one; above the limit only by lowering.
                QVERIFY(w != 1 || s == 1);
                QVERIFY(w >= 1);
                // A face above the limit may only come from the start or from lowering, so it can
                // never exceed the start's face.
                if (w > augenMax)
                    QVERIFY(w <= s);
                if (w > s)
                    hoechsteErhoehung = std::max(hoechsteErhoehung, w);
            }
        }
    }
    // Since any raise stays at or below augenMax, this proves the raise actually reaches the
    // limit.
    QCOMPARE(hoechsteErhoehung, augenMax);
}

void tst_Optimieren::haltWhileRetryingForEqualSums() {
    // Sums 6, 54 and 30 under max 6: steps of at most 3 can never make them equal.
    Zufall zufall(4);
    Optimieren o =
        nachVergleich(satz({1, 1, 1, 1, 1, 1}, {9, 9, 9, 9, 9, 9}, {5, 5, 5, 5, 5, 5}), zufall);
    // All 5000 candidates fall within the second pass, because none of them gets equal sums to end
    // it.
    QCOMPARE(o.weiter(bis(6, true), kandidaten(5000)), Optimieren::Stand::Laeuft);
    QCOMPARE(o.erzeugteKandidaten(), 5000);
    QCOMPARE(o.It(), 2);
    o.anhalten();
    QCOMPARE(o.weiter(bis(6, true), Grenze{}), Optimieren::Stand::Beendet);
    QCOMPARE(o.It(), 2); // as it stands: no new pass was begun
    QCOMPARE(o.V(), 0);
    QCOMPARE(o.Zyklus_Zaehler(), 0); // the unfinished candidate was not rated
}

void tst_Optimieren::countersKeepCountingPastOldLimits() {
    Zufall zufall(12);
    Optimieren o = nachVergleich(augenVon(Vorgabe::normal), zufall);
    // The counters are set to 2147483642, 32767 and 32760, just below the old 32-bit and 16-bit
    // limits.
    Pruefzugang::setzeZaehler(o, std::int64_t{INT32_MAX} - 5, 32767, 32760);
    o.weiter(bis(6, false), kandidaten(100000));
    // With Summ off each candidate completes a pass, so It ends at 2147583642, past INT32_MAX.
    QCOMPARE(o.It(), std::int64_t{INT32_MAX} - 5 + 100000);
    QVERIFY(o.V() > 32767);
    QVERIFY(o.Zyklus_Zaehler() > 32767);
}

// QTEST_APPLESS_MAIN runs the tests without an application object, since none of them opens a
// window.
QTEST_APPLESS_MAIN(tst_Optimieren)
#include "tst_optimieren.moc"
