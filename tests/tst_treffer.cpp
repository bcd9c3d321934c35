/*
 * Drives the real main window through the Fensterprobe helpers and checks what cmd_berech
 * ("berechnen") does. With Check_vorgeb off it fills txt_WX with the hit probability; with it on
 * it fills the binomial row (txt_anz, txt_n_ueber_k, txt_F_Ausgabe). Refused input leaves the
 * results as they were, puts focus and a full selection on the box at fault, and shows a tooltip
 * just below that box. A k above n also starts the timed hint that flashes lbl_treffer, which
 * verfolgeHinweis records while hinweisLaeuft() is true. Each test opens a fresh window in init,
 * and cleanup destroys it.
 */
#include "fensterprobe.h"
#include "hauptfenster.h"

#include "sprache.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QScopeGuard>
#include <QTest>
#include <QToolTip>

#include <memory>

// "berechnen" in the real window: the hit probability, the flashing hint and the binomial row.
class tst_Treffer : public QObject, private Fensterprobe {
    Q_OBJECT

private:
    QString caption(const char *name) const { return el<QLabel>(QLatin1String(name))->text(); }
    void setze(const char *name, const QString &t) { box(name)->setText(t); }
    // Check_vorgeb decides which of the two computations the next berechnen runs, as the binomial
    // tests below rely on.
    void vorgeben(bool an) { el<QCheckBox>("Check_vorgeb")->setChecked(an); }
    // The captions lbl_treffer shows, each change once, until the hint is over.
    QStringList verfolgeHinweis() {
        // The list starts with the caption shown when tracing begins, so the first flash state is
        // recorded even if the hint is already running.
        QStringList folge{caption("lbl_treffer")};
        QElapsedTimer uhr;
        uhr.start();
        // The 5000 ms cap keeps a hint that never ends from hanging the test; the list then lacks
        // the final caption and the comparison fails instead.
        while (fenster->hinweisLaeuft() && uhr.elapsed() < 5000) {
            // The hint makes 21 changes in about two seconds, roughly 100 ms each, so a 5 ms poll
            // sees every one while letting the event loop drive the hint's timer.
            QTest::qWait(5);
            // Only changes are appended, so a caption that stays through many polls counts once.
            if (caption("lbl_treffer") != folge.last())
                folge << caption("lbl_treffer");
        }
        return folge;
    }
    // The fixed order matters: index 2 is txt_k, which badNumbersChangeNothing overwrites in
    // binomial mode.
    QStringList ergebnisse() const {
        return texte({"txt_WX", "txt_anz", "txt_k", "txt_n_ueber_k", "txt_F_Ausgabe"});
    }

private slots:
    // The expected numbers use the German decimal comma, as in "0,9990234", so the default locale
    // is set once before any window opens.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    void init() { QVERIFY(oeffnen()); }
    // Destroying the window after each test also ends any hint still running, so no timer reaches
    // into the next test.
    void cleanup() { fenster.reset(); }

    void hitProbability_data();
    void hitProbability();
    void beforeAnyComparisonPIsZero();
    void kAboveNFlashesTenTimes();
    void secondClickDuringTheHintLeavesNothingFlashing();
    void hintLastsTwoSecondsFromTheLastClick_data();
    void hintLastsTwoSecondsFromTheLastClick();
    void closingDuringTheHint();
    void badNumbersChangeNothing_data();
    void badNumbersChangeNothing();
    void binomialRow_data();
    void binomialRow();
    void pOutsideTheOpenIntervalClearsTheCheck_data();
    void pOutsideTheOpenIntervalClearsTheCheck();
    void kOutsideZeroToNEmptiesTheResults();
    void everyRefusalSaysWhyAtItsBox_data();
    void everyRefusalSaysWhyAtItsBox();
    void hitProbabilityNamesTheBinomialTail_data();
    void hitProbabilityNamesTheBinomialTail();
    void englishKeepsItsShortCaptionAfterTheHint();
    void zeroThrowsAreThrows_data();
    void zeroThrowsAreThrows();
};

// The expected values fit 1 - (1 - p^k)^n with p = 0.5. For example, n 3 and k 2 give 1 - (3/4)^3
// = 37/64 = 0.578125, and n 0 and k 0 give 1 - 0^0 = 0.
void tst_Treffer::hitProbability_data() {
    QTest::addColumn<QString>("n");
    QTest::addColumn<QString>("k");
    QTest::addColumn<QString>("ergebnis");
    QTest::newRow("n 10, k 1") << "10"
                               << "1"
                               << "0,9990234";
    QTest::newRow("n 1, k 1") << "1"
                              << "1"
                              << "0,5";
    QTest::newRow("n 3, k 2") << "3"
                              << "2"
                              << "0,578125";
    // Zero throws are throws too: no round of k throws at all, so none that hits.
    QTest::newRow("n 0, k 0") << "0"
                              << "0"
                              << "0";
    // 1 - (15/16)^4 = 14911/65536.
    QTest::newRow("k = n") << "4"
                           << "4"
                           << "0,2275238";
    // "3,0" and " 2" are read as 3 and 2, while the caption repeats the texts exactly as typed,
    // since the expected caption is built from n and k below.
    QTest::newRow("texts as typed") << "3,0"
                                    << " 2"
                                    << "0,578125";
}

void tst_Treffer::hitProbability() {
    QFETCH(QString, n);
    QFETCH(QString, k);
    QFETCH(QString, ergebnis);
    // cmd_normal loads the standard dice, and the comparison that cmd_Einlesen runs supplies the p
    // that berechnen then uses.
    klick("cmd_normal");
    klick("cmd_Einlesen"); // p_mittel 0.5
    setze("txt_Wurf_anz", n);
    setze("txt_Wurf_Treffer", k);
    klick("cmd_berech");
    QCOMPARE(text("txt_WX"), ergebnis);
    QCOMPARE(caption("lbl_W_x_wurf"),
             "Wahrscheinlichkeit für mindestens " + k + " Treffer bei " + n + " Würfen:");
    // A k within n starts no hint, and lbl_treffer keeps its long German caption; only a hint
    // replaces it with the shorter one.
    QVERIFY(!fenster->hinweisLaeuft());
    QCOMPARE(caption("lbl_treffer"), QStringLiteral("Wieviel Mindest-Treffer?"));
}

// No comparison has run, so p is 0. With k 0, p^0 = 1 and the result is 1 - 0^10 = 1; with k 3 it
// is 1 - 1^10 = 0.
void tst_Treffer::beforeAnyComparisonPIsZero() {
    setze("txt_Wurf_Treffer", QStringLiteral("0"));
    klick("cmd_berech");
    QCOMPARE(text("txt_WX"), QStringLiteral("1"));
    setze("txt_Wurf_Treffer", QStringLiteral("3"));
    klick("cmd_berech");
    QCOMPARE(text("txt_WX"), QStringLiteral("0"));
}

void tst_Treffer::kAboveNFlashesTenTimes() {
    // "alt" marks txt_WX so the test can prove the refused computation never writes it.
    setze("txt_WX", QStringLiteral("alt"));
    setze("txt_Wurf_Treffer", QStringLiteral("11"));
    klick("cmd_berech");
    // berechnen has returned: the window works on during the hint.
    QVERIFY(fenster->hinweisLaeuft());
    QCOMPARE(caption("lbl_W_x_wurf"),
             QStringLiteral("Wahrscheinlichkeit für mindestens 11 Treffer bei 10 Würfen:"));
    // Another button still acts while the hint runs, which shows the hint does not block the
    // window.
    klick("cmd_gorv");
    QCOMPARE(text("txt_w_1(1)"), QStringLiteral("2"));

    // Ten pairs of ">10" (n as the upper bound) and an empty caption, then the short caption: 21
    // captions in all.
    QStringList erwartet;
    for (int i = 0; i < 10; ++i)
        erwartet << QStringLiteral(">10") << QString();
    erwartet << QStringLiteral("Wieviel Treffer?");
    QCOMPARE(verfolgeHinweis(), erwartet);
    // After the hint, k is reset to 1, while txt_WX keeps the marker because nothing was computed.
    QCOMPARE(text("txt_Wurf_Treffer"), QStringLiteral("1"));
    QCOMPARE(text("txt_WX"), QStringLiteral("alt"));

    // The shorter caption stays.
    klick("cmd_berech");
    // The second click computes with k 1, and the caption stays the short one rather than going
    // back to the long one.
    QCOMPARE(caption("lbl_treffer"), QStringLiteral("Wieviel Treffer?"));
}

// A second refused click 350 ms into the first hint, now with n 5 and k 7, restarts the hint with
// ">5". The extra 300 ms wait after it ends would catch a timer left over from the first hint
// changing the caption again.
void tst_Treffer::secondClickDuringTheHintLeavesNothingFlashing() {
    setze("txt_Wurf_Treffer", QStringLiteral("11"));
    klick("cmd_berech");
    QTest::qWait(350);
    setze("txt_Wurf_anz", QStringLiteral("5"));
    setze("txt_Wurf_Treffer", QStringLiteral("7"));
    klick("cmd_berech");
    const QStringList folge = verfolgeHinweis();
    QCOMPARE(folge.last(), QStringLiteral("Wieviel Treffer?"));
    QVERIFY(folge.contains(QStringLiteral(">5")));
    QTest::qWait(300);
    QCOMPARE(caption("lbl_treffer"), QStringLiteral("Wieviel Treffer?"));
    QVERIFY(!fenster->hinweisLaeuft());
}

// Twenty tenths of a second, counted again from a second "berechnen" into the hint. The
// bounds leave room for a slow machine, not for a hint twice as long or cut short.
void tst_Treffer::hintLastsTwoSecondsFromTheLastClick_data() {
    QTest::addColumn<int>("zweiterKlickNach"); // ms; -1: none
    // Without a second click, the hint should take about 2000 ms from the only click.
    QTest::newRow("one click") << -1;
    QTest::newRow("a second click after one second") << 1000;
}

void tst_Treffer::hintLastsTwoSecondsFromTheLastClick() {
    QFETCH(int, zweiterKlickNach);
    setze("txt_Wurf_Treffer", QStringLiteral("11"));
    QElapsedTimer uhr;
    uhr.start();
    klick("cmd_berech");
    if (zweiterKlickNach >= 0) {
        QTest::qWait(zweiterKlickNach);
        QVERIFY(fenster->hinweisLaeuft());
        setze("txt_Wurf_Treffer", QStringLiteral("11"));
        // The clock restarts at the second click, so the measured time shows that the hint counts
        // from the last click and does not simply add to the first.
        uhr.start();
        klick("cmd_berech");
    }
    // Stopping only after the wait times out would give a duration near 6000 ms and fail the
    // bounds, not hang.
    QVERIFY(QTest::qWaitFor([this] { return !fenster->hinweisLaeuft(); }, 6000));
    const qint64 dauer = uhr.elapsed();
    QVERIFY2(dauer >= 1900 && dauer <= 3000, qPrintable(QString::number(dauer)));
}

// close() succeeding must also stop the hint. The 150 ms wait after the window is gone gives any
// leftover timer a chance to fire against a destroyed window.
void tst_Treffer::closingDuringTheHint() {
    setze("txt_Wurf_Treffer", QStringLiteral("11"));
    klick("cmd_berech");
    QTest::qWait(150);
    QVERIFY(fenster->close());
    QVERIFY(!fenster->hinweisLaeuft());
    fenster.reset();
    QTest::qWait(150);
}

// fokus names the box expected to get focus. n is checked before k, so when both are bad, or when
// n is negative and k is above it, n is refused first and no hint starts. In binomial mode k goes
// to txt_k instead of txt_Wurf_Treffer.
void tst_Treffer::badNumbersChangeNothing_data() {
    QTest::addColumn<bool>("binomial");
    QTest::addColumn<QString>("n");
    QTest::addColumn<QString>("k");
    QTest::addColumn<QString>("fokus");
    QTest::newRow("n garbage") << false << "zehn"
                               << "1"
                               << "txt_Wurf_anz";
    QTest::newRow("n empty, k garbage too") << false << ""
                                            << "x"
                                            << "txt_Wurf_anz";
    QTest::newRow("k nan") << false << "10"
                           << "nan"
                           << "txt_Wurf_Treffer";
    QTest::newRow("k out of range") << false << "10"
                                    << "40000"
                                    << "txt_Wurf_Treffer";
    QTest::newRow("negative k") << false << "1"
                                << "-1"
                                << "txt_Wurf_Treffer";
    QTest::newRow("negative n, k above it") << false << "-5"
                                            << "1"
                                            << "txt_Wurf_anz";
    QTest::newRow("binomial, negative n") << true << "-5"
                                          << "0"
                                          << "txt_Wurf_anz";
    QTest::newRow("binomial, n inf") << true << "inf"
                                     << "0"
                                     << "txt_Wurf_anz";
    QTest::newRow("binomial, k garbage") << true << "10"
                                         << "k"
                                         << "txt_k";
}

// One valid comparison runs first, so the snapshot holds real results that a refusal could wrongly
// overwrite.
void tst_Treffer::badNumbersChangeNothing() {
    QFETCH(bool, binomial);
    QFETCH(QString, n);
    QFETCH(QString, k);
    QFETCH(QString, fokus);
    klick("cmd_normal");
    klick("cmd_Einlesen");
    vorgeben(binomial);
    setze("txt_p_vorgeb", QStringLiteral("0,5"));
    const QStringList vorher = ergebnisse();
    const QString ueberschrift = caption("lbl_W_x_wurf");
    setze("txt_Wurf_anz", n);
    setze(binomial ? "txt_k" : "txt_Wurf_Treffer", k);
    klick("cmd_berech");
    QStringList nachher = ergebnisse();
    if (binomial)
        nachher[2] = vorher[2]; // txt_k holds what was just typed
    QCOMPARE(nachher, vorher);
    QCOMPARE(caption("lbl_W_x_wurf"), ueberschrift);
    QVERIFY(!fenster->hinweisLaeuft());
    // Focus plus a whole selection lets the user type over the rejected text at once.
    QCOMPARE(fenster->focusWidget(), box(fokus));
    QCOMPARE(box(fokus)->selectedText(), box(fokus)->text());
}

// The expected values fit P(X = k) and P(X ≤ k). For n 10 and p 0.5, k 0 gives 1/1024 for both,
// and k 10 gives a term of 1/1024 and a total of 1. n 32767 is the largest count the range check
// accepts.
void tst_Treffer::binomialRow_data() {
    QTest::addColumn<QString>("p");
    QTest::addColumn<QString>("n");
    QTest::addColumn<QString>("k");
    QTest::addColumn<QString>("term");
    QTest::addColumn<QString>("verteilung");
    QTest::newRow("k 0") << "0,5"
                         << "10"
                         << "0"
                         << "0,0009765625"
                         << "0,0009765625";
    QTest::newRow("k 10") << "0,5"
                          << "10"
                          << "10"
                          << "0,0009765625"
                          << "1";
    QTest::newRow("largest n, the middle") << "0,5"
                                           << "32767"
                                           << "16383"
                                           << "0,00440769749327542"
                                           << "0,5000001";
    // At least 0 hits in 0 throws is certain, exactly 0 as well.
    QTest::newRow("n 0, k 0") << "0,5"
                              << "0"
                              << "0"
                              << "1"
                              << "1";
    // 0.5^32767 lies far below the smallest positive double, so both boxes show 0.
    QTest::newRow("term below the smallest double") << "0,5"
                                                    << "32767"
                                                    << "0"
                                                    << "0"
                                                    << "0";
}

void tst_Treffer::binomialRow() {
    QFETCH(QString, p);
    QFETCH(QString, n);
    QFETCH(QString, k);
    QFETCH(QString, term);
    QFETCH(QString, verteilung);
    vorgeben(true);
    setze("txt_p_vorgeb", p);
    setze("txt_Wurf_anz", n);
    setze("txt_k", k);
    setze("txt_WX", QStringLiteral("alt"));
    klick("cmd_berech");
    // txt_anz repeats n, and txt_WX keeps its marker because binomial mode never writes it.
    QCOMPARE(text("txt_anz"), n);
    QCOMPARE(text("txt_n_ueber_k"), term);
    QCOMPARE(text("txt_F_Ausgabe"), verteilung);
    QCOMPARE(text("txt_WX"), QStringLiteral("alt"));
    QVERIFY(el<QCheckBox>("Check_vorgeb")->isChecked());
}

// Each value is outside the open interval (0, 1) or is no number at all, including an empty box
// and "inf".
void tst_Treffer::pOutsideTheOpenIntervalClearsTheCheck_data() {
    QTest::addColumn<QString>("p");
    QTest::newRow("one") << "1";
    QTest::newRow("zero") << "0";
    QTest::newRow("negative") << "-0,5";
    QTest::newRow("not a number") << "halb";
    QTest::newRow("empty") << "";
    QTest::newRow("infinity") << "inf";
}

void tst_Treffer::pOutsideTheOpenIntervalClearsTheCheck() {
    QFETCH(QString, p);
    vorgeben(true);
    setze("txt_p_vorgeb", QStringLiteral("0,5"));
    // The first valid row gives the snapshot that the refused click below must leave unchanged.
    klick("cmd_berech");
    const QStringList vorher = ergebnisse();
    setze("txt_p_vorgeb", p);
    setze("txt_Wurf_anz", QStringLiteral("12"));
    klick("cmd_berech");
    // A refused p empties its box and clears the check, so the window falls back to
    // hit-probability mode.
    QCOMPARE(text("txt_p_vorgeb"), QString());
    QVERIFY(!el<QCheckBox>("Check_vorgeb")->isChecked());
    QCOMPARE(ergebnisse(), vorher);
    // The next click computes the hit probability instead.
    klick("cmd_berech");
    // The mode has switched, so the caption uses n 12 and the default k 1.
    QCOMPARE(caption("lbl_W_x_wurf"),
             QStringLiteral("Wahrscheinlichkeit für mindestens 1 Treffer bei 12 Würfen:"));
}

// Unlike the other refusals, a k outside 0 to n (here 11 and -1, with the default n 10) empties
// txt_k and every result box except txt_anz, which keeps the 10 from the earlier valid click.
void tst_Treffer::kOutsideZeroToNEmptiesTheResults() {
    vorgeben(true);
    setze("txt_p_vorgeb", QStringLiteral("0,25"));
    klick("cmd_berech");
    setze("txt_WX", QStringLiteral("alt"));
    for (const QString &k : {QStringLiteral("11"), QStringLiteral("-1")}) {
        setze("txt_k", k);
        klick("cmd_berech");
        QCOMPARE(text("txt_k"), QString());
        QCOMPARE(text("txt_WX"), QString());
        QCOMPARE(text("txt_n_ueber_k"), QString());
        QCOMPARE(text("txt_F_Ausgabe"), QString());
        QCOMPARE(text("txt_anz"), QStringLiteral("10"));
        // The marker is set again so the second value proves txt_WX is emptied anew.
        setze("txt_WX", QStringLiteral("alt"));
    }
}

// Every refusal: its reaction (tested above) and, at the box, why. German, and English where the
// separator differs.
void tst_Treffer::everyRefusalSaysWhyAtItsBox_data() {
    // grund only has to be contained in the tooltip, so several rows give just the start of the
    // message. knopf is the button clicked, because the face boxes are read by cmd_Einlesen and
    // not by berechnen.
    QTest::addColumn<QString>("sprache");
    QTest::addColumn<QString>("knopf");
    QTest::addColumn<bool>("binomial");
    QTest::addColumn<QString>("boxName");
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<QString>("grund");
    // clang-format off
    QTest::newRow("face empty")           << "de" << "cmd_Einlesen" << false << "txt_w_2(3)"       << ""      << "Das Feld ist leer: hier gehört eine ganze Zahl von -32768 bis 32767 hin.";
    QTest::newRow("face out of range")    << "de" << "cmd_Einlesen" << false << "txt_w_3(6)"       << "40000" << "„40000“ ist keine ganze Zahl von -32768 bis 32767.";
    QTest::newRow("n not a number")       << "de" << "cmd_berech"   << false << "txt_Wurf_anz"     << "zehn"  << "„zehn“ ist keine ganze Zahl";
    QTest::newRow("n negative")           << "de" << "cmd_berech"   << false << "txt_Wurf_anz"     << "-5"    << "Die Zahl der Würfe n kann nicht negativ sein.";
    QTest::newRow("n minus one")          << "de" << "cmd_berech"   << false << "txt_Wurf_anz"     << "-1"    << "Die Zahl der Würfe n kann nicht negativ sein.";
    QTest::newRow("binomial, n minus one") << "de" << "cmd_berech"  << true  << "txt_Wurf_anz"     << "-1"    << "Die Zahl der Würfe n kann nicht negativ sein.";
    QTest::newRow("k out of range")       << "de" << "cmd_berech"   << false << "txt_Wurf_Treffer" << "40000" << "„40000“ ist keine ganze Zahl";
    QTest::newRow("k negative")           << "de" << "cmd_berech"   << false << "txt_Wurf_Treffer" << "-1"    << "Die Zahl der Treffer k kann nicht negativ sein.";
    QTest::newRow("k above n")            << "de" << "cmd_berech"   << false << "txt_Wurf_Treffer" << "11"    << "Mehr Treffer als Würfe: k darf höchstens n = 10 sein.";
    QTest::newRow("binomial, n negative") << "de" << "cmd_berech"   << true  << "txt_Wurf_anz"     << "-5"    << "Die Zahl der Würfe n kann nicht negativ sein.";
    QTest::newRow("binomial, k garbage")  << "de" << "cmd_berech"   << true  << "txt_k"            << "k"     << "„k“ ist keine ganze Zahl";
    QTest::newRow("binomial, k above n")  << "de" << "cmd_berech"   << true  << "txt_k"            << "11"    << "k muss zwischen 0 und n = 10 liegen.";
    QTest::newRow("binomial, k negative") << "de" << "cmd_berech"   << true  << "txt_k"            << "-1"    << "k muss zwischen 0 und n = 10 liegen.";
    QTest::newRow("p with a point")       << "de" << "cmd_berech"   << true  << "txt_p_vorgeb"     << "0.5"   << "„0.5“: das Dezimalzeichen ist hier „,“, etwa 0,5.";
    QTest::newRow("p one")                << "de" << "cmd_berech"   << true  << "txt_p_vorgeb"     << "1"     << "„1“ liegt nicht zwischen 0 und 1: p muss größer als 0 und kleiner als 1 sein.";
    QTest::newRow("p zero")               << "de" << "cmd_berech"   << true  << "txt_p_vorgeb"     << "0"     << "„0“ liegt nicht zwischen 0 und 1";
    QTest::newRow("p not a number")       << "de" << "cmd_berech"   << true  << "txt_p_vorgeb"     << "halb"  << "„halb“ ist keine Zahl";
    // 0.999999999 is closer to 1 than to the largest float below 1, so single precision stores it
    // as exactly 1.
    QTest::newRow("p rounds to one")      << "de" << "cmd_berech"   << true  << "txt_p_vorgeb"     << "0,999999999" << "„0,999999999“ liegt zwischen 0 und 1, wird aber in der einfachen Genauigkeit, mit der das Fenster rechnet, zu 1 gerundet";
    // 1e-46 is below the smallest positive float (about 1.4e-45), so it rounds to 0. Its negative
    // twin on the next line is reported as outside the interval rather than as rounded.
    QTest::newRow("p rounds to zero")     << "de" << "cmd_berech"   << true  << "txt_p_vorgeb"     << "1e-46" << "„1e-46“ liegt zwischen 0 und 1, wird aber in der einfachen Genauigkeit, mit der das Fenster rechnet, zu 0 gerundet";
    QTest::newRow("p just below zero")    << "de" << "cmd_berech"   << true  << "txt_p_vorgeb"     << "-1e-46" << "„-1e-46“ liegt nicht zwischen 0 und 1";
    // The value is in range before rounding, but rounding gives 32768, which is past the 16-bit
    // limit.
    QTest::newRow("n rounds past the limit") << "de" << "cmd_berech" << false << "txt_Wurf_anz"    << "32767,5" << "„32767,5“ wird zu 32768 gerundet und liegt damit nicht mehr zwischen -32768 und 32767.";
    QTest::newRow("k with a point")       << "de" << "cmd_berech"   << true  << "txt_k"            << "2.5"   << "„2.5“ ist keine ganze Zahl von -32768 bis 32767. Das Dezimalzeichen ist hier „,“.";
    QTest::newRow("p empty")              << "de" << "cmd_berech"   << true  << "txt_p_vorgeb"     << ""      << "Keine Wahrscheinlichkeit eingetragen";
    // In English the separator is ".", so the comma is the refused form there.
    QTest::newRow("English, p with a comma") << "en" << "cmd_berech" << true << "txt_p_vorgeb"     << "0,5"   << "“0,5”: the decimal separator here is “.”, as in 0.5.";
    QTest::newRow("English, n negative")  << "en" << "cmd_berech"   << false << "txt_Wurf_anz"     << "-5"    << "The number of throws n cannot be negative.";
    // clang-format on
}

void tst_Treffer::everyRefusalSaysWhyAtItsBox() {
    QFETCH(QString, sprache);
    QFETCH(QString, knopf);
    QFETCH(bool, binomial);
    QFETCH(QString, boxName);
    QFETCH(QString, eingabe);
    QFETCH(QString, grund);
    // The window is destroyed before the locale and language change and is then reopened, so it is
    // built in English from the start.
    if (sprache == QLatin1String("en")) {
        fenster.reset();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QVERIFY(sprache::setzen(sprache));
        QVERIFY(oeffnen());
    }
    // The guard restores German after every row, even a failing one, so the next row and test see
    // the default again.
    const auto zurueck = qScopeGuard([] {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        sprache::setzen(QStringLiteral("de"));
    });
    vorgeben(binomial);
    // Writing 0.5 through QLocale gives a valid p in either language, so only the box under test
    // is refused.
    setze("txt_p_vorgeb", QLocale().toString(0.5));
    // Hiding any earlier tip first means isVisible() can only pass because of this click.
    QToolTip::hideText();
    setze(qPrintable(boxName), eingabe);
    klick(knopf);
    QVERIFY(QToolTip::isVisible());
    QString gezeigt = QToolTip::text();
    // Newlines are replaced because the expected phrases are matched as one line, while the tip
    // may wrap them.
    gezeigt.replace(QLatin1Char('\n'), QLatin1Char(' '));
    QVERIFY2(gezeigt.contains(grund), qPrintable(gezeigt));
    // At the box: the tip stands just below it.
    QWidget *tipp = nullptr;
    // Qt's tooltip is a top-level widget of class QTipLabel; the last visible one found is taken.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->inherits("QTipLabel") && w->isVisible())
            tipp = w;
    QVERIFY(tipp);
    // This is the box's bottom-left corner in screen coordinates, the point the tip is expected
    // just under.
    const QPoint unten = box(boxName)->mapToGlobal(QPoint(0, box(boxName)->height()));
    // Qt keeps the tip on the screen, moving it left where it is wide.
    const QRect r = tipp->geometry();
    // The top must lie within 40 px below the box. The left edge may sit at most 8 px right of the
    // box's left edge, and the right edge must reach it, which allows for Qt shifting the tip
    // left.
    QVERIFY2(r.top() >= unten.y() && r.top() < unten.y() + 40 && r.left() <= unten.x() + 8 &&
                 r.left() + r.width() >= unten.x(),
             qPrintable(QStringLiteral("%1,%2 %3 wide against %4,%5")
                            .arg(r.left())
                            .arg(r.top())
                            .arg(r.width())
                            .arg(unten.x())
                            .arg(unten.y())));
}

// The tail P(X >= k) beside the heading's formula, worked out by hand for p = 1/2 (the standard
// dice): n 10, k 2: 1 - 11/1024; n 3, k 2: 4/8; k 1: both the same.
void tst_Treffer::hitProbabilityNamesTheBinomialTail_data() {
    // wx is the window's value 1 - (1 - p^k)^n, while schwanz is the exact tail shown in the
    // tooltip of txt_WX. For k 1 both come from 1 - (1/2)^10, and for k 2 they differ, 0,9436865
    // against 0,9892578125.
    QTest::addColumn<QString>("n");
    QTest::addColumn<QString>("k");
    QTest::addColumn<QString>("wx");
    QTest::addColumn<QString>("schwanz");
    QTest::newRow("n 10, k 2") << "10"
                               << "2"
                               << "0,9436865"
                               << "P(X ≥ 2) = 0,9892578125";
    QTest::newRow("n 3, k 2") << "3"
                              << "2"
                              << "0,578125"
                              << "P(X ≥ 2) = 0,5";
    QTest::newRow("n 10, k 1") << "10"
                               << "1"
                               << "0,9990234"
                               << "P(X ≥ 1) = 0,9990234375";
}

void tst_Treffer::hitProbabilityNamesTheBinomialTail() {
    QFETCH(QString, n);
    QFETCH(QString, k);
    QFETCH(QString, wx);
    QFETCH(QString, schwanz);
    klick("cmd_normal");
    klick("cmd_Einlesen");
    setze("txt_Wurf_anz", n);
    setze("txt_Wurf_Treffer", k);
    klick("cmd_berech");
    QCOMPARE(text("txt_WX"), wx);
    // The tail is read from the box's own tooltip, not from a popup, so no click or wait is
    // needed.
    const QString tipp = box("txt_WX")->toolTip().replace(QLatin1Char('\n'), QLatin1Char(' '));
    QVERIFY2(tipp.contains(schwanz), qPrintable(tipp));
    // How the two differ, in a sentence.
    QVERIFY2(tipp.contains(QStringLiteral("nur für k = 1 sind beide gleich")), qPrintable(tipp));
}

void tst_Treffer::englishKeepsItsShortCaptionAfterTheHint() {
    fenster.reset();
    // The language is set before oeffnen, so the new window starts with the English long caption.
    QVERIFY(sprache::setzen(QStringLiteral("en")));
    const auto zurueck = qScopeGuard([] { sprache::setzen(QStringLiteral("de")); });
    QVERIFY(oeffnen());
    QCOMPARE(caption("lbl_treffer"), QStringLiteral("At least how many hits?"));
    setze("txt_Wurf_Treffer", QStringLiteral("11"));
    klick("cmd_berech");
    // The hint must end before the caption is read, because during it lbl_treffer shows ">10" or
    // nothing.
    QTRY_VERIFY_WITH_TIMEOUT(!fenster->hinweisLaeuft(), 5000);
    QCOMPARE(caption("lbl_treffer"), QStringLiteral("How many hits?"));
}

// n = 0 is a number of throws like any other, on both sides of its boundary: 0 accepted with
// k = 0 and refused only for k = 1 > n, -1 refused as negative; in both modes.
void tst_Treffer::zeroThrowsAreThrows_data() {
    // ergebnis is empty for a refused row and grund is empty for an accepted one. In binomial mode
    // the value compared is txt_n_ueber_k and txt_F_Ausgabe joined by " / ".
    QTest::addColumn<bool>("binomial");
    QTest::addColumn<QString>("n");
    QTest::addColumn<QString>("k");
    QTest::addColumn<QString>("ergebnis"); // txt_WX, or the bottom row's two boxes; empty: refused
    QTest::addColumn<QString>("grund");
    // clang-format off
    QTest::newRow("n 0, k 0")             << false << "0"  << "0" << "0"     << "";
    QTest::newRow("n 0, k 1")             << false << "0"  << "1" << ""      << "Mehr Treffer als Würfe: k darf höchstens n = 0 sein.";
    QTest::newRow("n -1")                 << false << "-1" << "0" << ""      << "Die Zahl der Würfe n kann nicht negativ sein.";
    QTest::newRow("binomial, n 0, k 0")   << true  << "0"  << "0" << "1 / 1" << "";
    QTest::newRow("binomial, n 0, k 1")   << true  << "0"  << "1" << ""      << "k muss zwischen 0 und n = 0 liegen.";
    QTest::newRow("binomial, n -1")       << true  << "-1" << "0" << ""      << "Die Zahl der Würfe n kann nicht negativ sein.";
    // clang-format on
}

void tst_Treffer::zeroThrowsAreThrows() {
    QFETCH(bool, binomial);
    QFETCH(QString, n);
    QFETCH(QString, k);
    QFETCH(QString, ergebnis);
    QFETCH(QString, grund);
    klick("cmd_normal");
    klick("cmd_Einlesen");
    vorgeben(binomial);
    setze("txt_p_vorgeb", QStringLiteral("0,5"));
    setze("txt_WX", QStringLiteral("alt"));
    setze("txt_Wurf_anz", n);
    setze(binomial ? "txt_k" : "txt_Wurf_Treffer", k);
    // The earlier tip is hidden so the accepted rows can check that no tip appears.
    QToolTip::hideText();
    klick("cmd_berech");
    const QString gezeigt =
        binomial ? text("txt_n_ueber_k") + QStringLiteral(" / ") + text("txt_F_Ausgabe")
                 : text("txt_WX");
    if (grund.isEmpty()) {
        QCOMPARE(gezeigt, ergebnis);
        if (!binomial)
            QCOMPARE(caption("lbl_P_mindestens"), QStringLiteral("P(X ≥ 0) = 1 (binomial)"));
        QVERIFY(!QToolTip::isVisible());
        return;
    }
    QVERIFY(QToolTip::isVisible());
    QVERIFY2(QToolTip::text().replace(QLatin1Char('\n'), QLatin1Char(' ')).contains(grund),
             qPrintable(QToolTip::text()));
    // Neither accepted result may show up after a refusal, so txt_WX keeps "alt" and the binomial
    // boxes keep what they held.
    QVERIFY(gezeigt != QStringLiteral("0") && gezeigt != QStringLiteral("1 / 1"));
    // n 0 with k 1 refuses k as above n and so starts the hint; the wait lets it finish before
    // cleanup.
    QTRY_VERIFY_WITH_TIMEOUT(!fenster->hinweisLaeuft(), 5000);
}

// QTEST_MAIN creates the QApplication that the window and the tooltips need.
QTEST_MAIN(tst_Treffer)
#include "tst_treffer.moc"
