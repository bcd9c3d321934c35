#include "fensterprobe.h"
#include "hauptfenster.h"
#include "referenz.h"
#include "vorgaben.h"
#include "zahltext.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QLocale>
#include <QTest>

#include <memory>

// The search as the user drives it: "optwin", "Halt", presets and options in the real window.
class tst_Suche : public QObject, private Fensterprobe {
    Q_OBJECT

private:
    // "Halt" ends the search before it returns.
    bool halten() {
        klick("cmd_Halt");
        return !fenster->sucht();
    }
    static qlonglong zahl(const QString &t) { return t.toLongLong(); }
    // The quality of a taken set as txt_qb shows it: the double nearest the exact mean.
    static QString genau(const vantrosk::Wuerfelsatz &satz) {
        return zahltext::doppelt(vantrosk::pMittelExakt(vantrosk::Paarvergleich(satz)).wert());
    }

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    void init() {
        QVERIFY(oeffnen());
        fenster->setzeSaat(20261213);
    }
    void cleanup() { fenster.reset(); }

    void startShowsTheStartingQualityAndHaltStops();
    void reachesTheOptimumFromStandardDice_data();
    void reachesTheOptimumFromStandardDice();
    void haltBeforeAnySearchDoesNotStopTheNextOne();
    void unreachableEqualSumsLeaveTheWindowResponsive();
    void secondOptwinIsIgnored();
    void startingBarBelongsToTheStartSet_data();
    void startingBarBelongsToTheStartSet();
    void searchAfterAnotherSetsComparisonImproves();
    void secondSearchShowsItsSetsFromItsFirstImprovement();
    void optwinRightAfterHaltStartsANewSearch();
    void presetDuringSearchIsOverwrittenAtTheNextImprovement();
    void closingEndsTheSearch();
};

void tst_Suche::startShowsTheStartingQualityAndHaltStops() {
    klick("cmd_Zolbrecht");
    klick("cmd_Einlesen");
    box(QStringLiteral("txt_Treffer"))->setText(QStringLiteral("alt"));
    klick("cmd_optwin");
    QVERIFY(fenster->sucht());
    QCOMPARE(text("txt_qb"), QStringLiteral("0,6094276"));
    QCOMPARE(text("txt_Verbess"), QString());
    QCOMPARE(text("txt_Iterat"), QString());

    QVERIFY(QTest::qWaitFor([this] { return zahl(text("txt_Verbess")) > 0; }, 10000));
    QVERIFY(fenster->sucht());
    QVERIFY(zahl(text("txt_Iterat")) > 2);
    QVERIFY(halten());
    const qlonglong it = zahl(text("txt_Iterat"));
    QTest::qWait(30);
    QCOMPARE(zahl(text("txt_Iterat")), it); // nothing runs after the stop

    // Every improvement was a cyclic set with three equal sums, and the boxes show it.
    const vantrosk::Wuerfelsatz bester = gezeigterSatz();
    QVERIFY(zahl(text("txt_Verbess")) > 0);
    for (int d = 1; d <= 3; ++d)
        QCOMPARE(zahl(text(QStringLiteral("txt_sum(%1)").arg(d))),
                 qlonglong(vantrosk::summe(bester, d)));
    QCOMPARE(vantrosk::summe(bester, 1), vantrosk::summe(bester, 2));
    QCOMPARE(vantrosk::summe(bester, 2), vantrosk::summe(bester, 3));
    QCOMPARE(text("txt_qb"), genau(bester));
    QVERIFY(zahl(text("txt_Treffer")) > 0);
    // The search never touches the current set.
    QCOMPARE(fenster->augen(), vantrosk::augenVon(vantrosk::Vorgabe::Zolbrecht));
    QCOMPARE(text("txt_p"), QStringLiteral("0,6094276"));
}

void tst_Suche::reachesTheOptimumFromStandardDice_data() {
    QTest::addColumn<bool>("summ");
    QTest::newRow("Summ off") << false;
    QTest::newRow("Summ on") << true;
}

void tst_Suche::reachesTheOptimumFromStandardDice() {
    QFETCH(bool, summ);
    klick("cmd_normal");
    klick("cmd_Einlesen");
    el<QCheckBox>("chk_sum")->setChecked(summ);
    klick("cmd_optwin");
    QVERIFY(QTest::qWaitFor([this] { return text("txt_qb") == probe::kOptimum; }, 30000));
    QVERIFY(halten());
    const vantrosk::Wuerfelsatz bester = gezeigterSatz();
    QCOMPARE(genau(bester), probe::kOptimum);
    for (int d = 1; d <= 3; ++d)
        QVERIFY(*std::max_element(bester.werte[d - 1].begin(), bester.werte[d - 1].end()) <= 6);
}

void tst_Suche::haltBeforeAnySearchDoesNotStopTheNextOne() {
    klick("cmd_Halt");
    QVERIFY(!fenster->sucht());
    klick("cmd_optwin");
    QVERIFY(QTest::qWaitFor([this] { return zahl(text("txt_Iterat")) > 2; }, 5000));
    QVERIFY(fenster->sucht());
    QVERIFY(halten());
}

void tst_Suche::unreachableEqualSumsLeaveTheWindowResponsive() {
    setzeSeiten(
        vantrosk::Wuerfelsatz{{{{1, 1, 1, 1, 1, 1}, {9, 9, 9, 9, 9, 9}, {5, 5, 5, 5, 5, 5}}}});
    klick("cmd_Einlesen");
    klick("cmd_optwin");
    QTest::qWait(40);
    // The window still handles clicks: a preset shows at once.
    klick("cmd_gorv");
    QCOMPARE(text("txt_w_1(1)"), QStringLiteral("2"));
    QVERIFY(fenster->sucht());
    QVERIFY(halten());
    QCOMPARE(text("txt_Iterat"), QStringLiteral("2"));
    QCOMPARE(text("txt_Verbess"), QStringLiteral("0"));
}

void tst_Suche::secondOptwinIsIgnored() {
    klick("cmd_normal");
    klick("cmd_Einlesen");
    klick("cmd_optwin");
    QVERIFY(QTest::qWaitFor([this] { return zahl(text("txt_Iterat")) > 1000; }, 5000));
    const qlonglong vorher = zahl(text("txt_Iterat"));
    klick("cmd_optwin");
    QVERIFY(!text("txt_Iterat").isEmpty());
    QVERIFY(QTest::qWaitFor([&] { return zahl(text("txt_Iterat")) > vorher; }, 5000));
    QVERIFY(halten());
}

// Two clicks that arrive together, as a busy X server delivers them: no slice runs between.
void tst_Suche::optwinRightAfterHaltStartsANewSearch() {
    klick("cmd_normal");
    klick("cmd_Einlesen");
    klick("cmd_optwin");
    QVERIFY(QTest::qWaitFor([this] { return zahl(text("txt_Iterat")) > 1000; }, 5000));
    klick("cmd_Halt");
    klick("cmd_optwin");
    QVERIFY(fenster->sucht());
    QCOMPARE(text("txt_Iterat"), QString()); // the new search's start
    QVERIFY(QTest::qWaitFor([this] { return zahl(text("txt_Iterat")) > 2; }, 5000));
    QVERIFY(fenster->sucht());
    QVERIFY(halten());
}

void tst_Suche::presetDuringSearchIsOverwrittenAtTheNextImprovement() {
    klick("cmd_normal");
    klick("cmd_Einlesen");
    el<QCheckBox>("chk_sum")->setChecked(false);
    klick("cmd_optwin");
    // Before the first slice: the preset takes effect at once.
    klick("cmd_top");
    QCOMPARE(gezeigterSatz(), vantrosk::augenVon(vantrosk::Vorgabe::top));
    QCOMPARE(fenster->augen(), vantrosk::augenVon(vantrosk::Vorgabe::top));
    QVERIFY(QTest::qWaitFor([this] { return zahl(text("txt_Verbess")) > 0; }, 2000));
    QVERIFY(halten());
    const vantrosk::Wuerfelsatz bester = gezeigterSatz();
    QVERIFY(bester != vantrosk::augenVon(vantrosk::Vorgabe::top));
    QCOMPARE(text("txt_qb"), genau(bester));
    QCOMPARE(fenster->augen(), vantrosk::augenVon(vantrosk::Vorgabe::top));
}

Q_DECLARE_METATYPE(vantrosk::Wuerfelsatz)

void tst_Suche::startingBarBelongsToTheStartSet_data() {
    QTest::addColumn<QString>("vorher");  // the set "=>" compared, if any
    QTest::addColumn<QString>("vorgabe"); // the preset loaded afterwards, if any
    QTest::addColumn<QString>("qb");
    // clang-format off
    QTest::newRow("no comparison yet: 0")           << ""              << "cmd_top" << "0";
    QTest::newRow("the compared set: its p_mittel") << "cmd_top"       << ""        << "0,6203703";
    QTest::newRow("another set compared: the start set's own p_mittel")
                                                    << "cmd_Zolbrecht" << "cmd_top" << "0,6203703";
    // clang-format on
}

void tst_Suche::startingBarBelongsToTheStartSet() {
    QFETCH(QString, vorher);
    QFETCH(QString, vorgabe);
    QFETCH(QString, qb);
    if (!vorher.isEmpty()) {
        klick(vorher);
        klick("cmd_Einlesen");
    }
    if (!vorgabe.isEmpty())
        klick(vorgabe);
    const QString pVorher = text("txt_p");
    klick("cmd_optwin");
    QCOMPARE(text("txt_qb"), qb);
    QVERIFY(halten());
    // The bar is the search's own: the comparison shown stays that of the last "=>".
    QCOMPARE(text("txt_p"), pVorher);
}

// A set that is not cyclic and has a high mean, compared, then a preset: the search from the
// preset must be able to improve on it.
void tst_Suche::searchAfterAnotherSetsComparisonImproves() {
    setzeSeiten(
        vantrosk::Wuerfelsatz{{{{6, 6, 6, 6, 6, 6}, {1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1}}}});
    klick("cmd_Einlesen");
    QCOMPARE(text("txt_p"), QStringLiteral("0,8333333"));
    klick("cmd_normal");
    klick("cmd_optwin");
    QCOMPARE(text("txt_qb"), QStringLiteral("0,5"));
    QVERIFY(QTest::qWaitFor([this] { return zahl(text("txt_Verbess")) > 0; }, 10000));
    QVERIFY(halten());
    QVERIFY(zahl(text("txt_Iterat")) < 1000000);
}

// A second search's best sets reach the grid from its first improvement, whatever the first
// search counted.
void tst_Suche::secondSearchShowsItsSetsFromItsFirstImprovement() {
    el<QCheckBox>("chk_sum")->setChecked(false);
    klick("cmd_normal");
    klick("cmd_Einlesen");
    klick("cmd_optwin");
    QVERIFY(QTest::qWaitFor([this] { return text("txt_qb") == probe::kOptimum; }, 30000));
    QVERIFY(halten());
    QVERIFY(zahl(text("txt_Verbess")) >= 2);
    klick("cmd_tolvar");
    klick("cmd_Einlesen");
    klick("cmd_optwin");
    // Every improvement shown is the grid's set; the first comes at once from 17/33.
    bool gesehen = false;
    QElapsedTimer uhr;
    uhr.start();
    while (uhr.elapsed() < 300) {
        QTest::qWait(1);
        if (zahl(text("txt_Verbess")) == 0)
            continue;
        gesehen = true;
        QCOMPARE(text("txt_qb"), genau(gezeigterSatz()));
    }
    QVERIFY(gesehen);
    QVERIFY(gezeigterSatz() != vantrosk::augenVon(vantrosk::Vorgabe::tolvar));
    QVERIFY(halten());
}

void tst_Suche::closingEndsTheSearch() {
    klick("cmd_optwin");
    QTest::qWait(20);
    QVERIFY(fenster->sucht());
    QVERIFY(fenster->close());
    QVERIFY(!fenster->sucht());
    QTest::qWait(20);
    fenster.reset();
}

QTEST_MAIN(tst_Suche)
#include "tst_suche.moc"
