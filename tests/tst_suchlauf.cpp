// The running search without a window: slices, "Halt", a new start.
#include "suchlauf.h"
#include "vergleich.h"
#include "vorgaben.h"

#include <QSignalSpy>
#include <QTest>

using vantrosk::Optionen;

namespace {
const vantrosk::Wuerfelsatz &normal() {
    return vantrosk::augenVon(vantrosk::Vorgabe::normal);
}
} // namespace

class tst_Suchlauf : public QObject {
    Q_OBJECT

private slots:
    void runsInSlicesBetweenEvents();
    void haltEndsAtOnceAndAStartAfterItBeginsAnew();
    void secondStartWhileRunningIsIgnored();
    void optionsAreReadForEverySlice();
    void haltWithoutASearchDoesNothing();
};

void tst_Suchlauf::runsInSlicesBetweenEvents() {
    Suchlauf lauf([] { return Optionen{6, false}; });
    lauf.setzeSaat(1);
    QSignalSpy gelaufen(&lauf, &Suchlauf::gelaufen);
    QVERIFY(lauf.starten(normal(), 0.5f));
    QVERIFY(gelaufen.isEmpty()); // the first slice waits for the event loop
    // A timer queued behind the start fires while the search still runs.
    bool dazwischen = false;
    QTimer::singleShot(0, &lauf, [&] { dazwischen = lauf.laeuft(); });
    QVERIFY(QTest::qWaitFor([&] { return gelaufen.size() >= 3; }, 5000));
    QVERIFY(dazwischen);
    QVERIFY(lauf.laeuft());
    QVERIFY(lauf.suche()->It() > 2);
    lauf.verwerfen();
}

void tst_Suchlauf::haltEndsAtOnceAndAStartAfterItBeginsAnew() {
    // Summ off: every slice ends at the top of a pass, none in the retries for equal sums.
    Suchlauf lauf([] { return Optionen{6, false}; });
    lauf.setzeSaat(2);
    QSignalSpy gelaufen(&lauf, &Suchlauf::gelaufen);
    QSignalSpy beendet(&lauf, &Suchlauf::beendet);
    QVERIFY(lauf.starten(normal(), 0.5f));
    QVERIFY(QTest::qWaitFor([&] { return !gelaufen.isEmpty(); }, 5000));
    const std::int64_t vorher = lauf.suche()->It();
    std::int64_t zuletzt = 0;
    connect(&lauf, &Suchlauf::gelaufen, this,
            [&](const vantrosk::Optimieren &s) { zuletzt = s.It(); });
    lauf.anhalten();
    // Ended within the call, after one last slice that met the request at a pass's top:
    // completed passes + 2.
    QVERIFY(!lauf.laeuft());
    QVERIFY(!lauf.suche());
    QCOMPARE(beendet.size(), 1);
    QCOMPARE(zuletzt, vorher + 1);
    QVERIFY(lauf.starten(normal(), 0.5f));
    QCOMPARE(lauf.suche()->It(), 1);
    QVERIFY(QTest::qWaitFor([&] { return lauf.suche()->It() > 2; }, 5000));
    QCOMPARE(beendet.size(), 1);
    lauf.verwerfen();
}

void tst_Suchlauf::secondStartWhileRunningIsIgnored() {
    Suchlauf lauf([] { return Optionen{6, false}; });
    QVERIFY(lauf.starten(normal(), 0.5f));
    QVERIFY(QTest::qWaitFor([&] { return lauf.suche()->It() > 2; }, 5000));
    const vantrosk::Optimieren *erste = lauf.suche();
    const std::int64_t it = erste->It();
    QVERIFY(!lauf.starten(vantrosk::augenVon(vantrosk::Vorgabe::top), 0.9f));
    QCOMPARE(lauf.suche(), erste);
    QVERIFY(lauf.suche()->It() >= it);
    lauf.verwerfen();
}

// The user switches "max 6"/"max 9" while the search runs: each slice reads them anew, and
// the candidates of the slices after the switch may raise a face above 6.
void tst_Suchlauf::optionsAreReadForEverySlice() {
    int gelesen = 0;
    Optionen optionen{6, false};
    Suchlauf lauf([&] {
        ++gelesen;
        return optionen;
    });
    int scheiben = 0;
    int hoechste = 0; // the highest face of a candidate since the last switch
    connect(&lauf, &Suchlauf::gelaufen, this, [&](const vantrosk::Optimieren &s) {
        ++scheiben;
        for (const auto &w : s.Kandidat().werte)
            for (int f : w)
                hoechste = std::max(hoechste, f);
    });
    QVERIFY(lauf.starten(normal(), 0.5f));
    QVERIFY(QTest::qWaitFor([&] { return scheiben >= 3; }, 5000));
    QCOMPARE(gelesen, scheiben);
    QCOMPARE(hoechste, 6);
    optionen.Augen_max = 9;
    hoechste = 0;
    QVERIFY(QTest::qWaitFor([&] { return hoechste > 6; }, 10000));
    QCOMPARE(gelesen, scheiben);
    lauf.verwerfen();
}

void tst_Suchlauf::haltWithoutASearchDoesNothing() {
    Suchlauf lauf([] { return Optionen{}; });
    QSignalSpy gelaufen(&lauf, &Suchlauf::gelaufen);
    QSignalSpy beendet(&lauf, &Suchlauf::beendet);
    lauf.anhalten();
    QVERIFY(gelaufen.isEmpty());
    QVERIFY(beendet.isEmpty());
    // Nor does it stop the next search.
    QVERIFY(lauf.starten(normal(), 0.5f));
    QVERIFY(QTest::qWaitFor([&] { return lauf.suche()->It() > 2; }, 5000));
    QVERIFY(beendet.isEmpty());
    lauf.verwerfen();
}

QTEST_GUILESS_MAIN(tst_Suchlauf)
#include "tst_suchlauf.moc"
