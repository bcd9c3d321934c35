#include "fensterprobe.h"
#include "hauptfenster.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTest>

#include <memory>

// "berechnen" in the real window: the hit probability, the flashing hint and the binomial row.
class tst_Treffer : public QObject, private Fensterprobe {
    Q_OBJECT

private:
    QString caption(const char *name) const { return el<QLabel>(QLatin1String(name))->text(); }
    void setze(const char *name, const QString &t) { box(name)->setText(t); }
    void vorgeben(bool an) { el<QCheckBox>("Check_vorgeb")->setChecked(an); }
    // The captions lbl_treffer shows, each change once, until the hint is over.
    QStringList verfolgeHinweis() {
        QStringList folge{caption("lbl_treffer")};
        QElapsedTimer uhr;
        uhr.start();
        while (fenster->hinweisLaeuft() && uhr.elapsed() < 5000) {
            QTest::qWait(5);
            if (caption("lbl_treffer") != folge.last())
                folge << caption("lbl_treffer");
        }
        return folge;
    }
    QStringList ergebnisse() const {
        return texte({"txt_WX", "txt_anz", "txt_k", "txt_n_ueber_k", "txt_F_Ausgabe"});
    }

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    void init() { QVERIFY(oeffnen()); }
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
};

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
    QTest::newRow("texts as typed") << "3,0"
                                    << " 2"
                                    << "0,578125";
}

void tst_Treffer::hitProbability() {
    QFETCH(QString, n);
    QFETCH(QString, k);
    QFETCH(QString, ergebnis);
    klick("cmd_normal");
    klick("cmd_Einlesen"); // p_mittel 0.5
    setze("txt_Wurf_anz", n);
    setze("txt_Wurf_Treffer", k);
    klick("cmd_berech");
    QCOMPARE(text("txt_WX"), ergebnis);
    QCOMPARE(caption("lbl_W_x_wurf"),
             "Wahrscheinlichkeit für mindestens " + k + " Treffer bei " + n + " Würfen:");
    QVERIFY(!fenster->hinweisLaeuft());
    QCOMPARE(caption("lbl_treffer"), QStringLiteral("Wieviel Mindest-Treffer?"));
}

void tst_Treffer::beforeAnyComparisonPIsZero() {
    setze("txt_Wurf_Treffer", QStringLiteral("0"));
    klick("cmd_berech");
    QCOMPARE(text("txt_WX"), QStringLiteral("1"));
    setze("txt_Wurf_Treffer", QStringLiteral("3"));
    klick("cmd_berech");
    QCOMPARE(text("txt_WX"), QStringLiteral("0"));
}

void tst_Treffer::kAboveNFlashesTenTimes() {
    setze("txt_WX", QStringLiteral("alt"));
    setze("txt_Wurf_Treffer", QStringLiteral("11"));
    klick("cmd_berech");
    // berechnen has returned: the window works on during the hint.
    QVERIFY(fenster->hinweisLaeuft());
    QCOMPARE(caption("lbl_W_x_wurf"),
             QStringLiteral("Wahrscheinlichkeit für mindestens 11 Treffer bei 10 Würfen:"));
    klick("cmd_gorv");
    QCOMPARE(text("txt_w_1(1)"), QStringLiteral("2"));

    QStringList erwartet;
    for (int i = 0; i < 10; ++i)
        erwartet << QStringLiteral(">10") << QString();
    erwartet << QStringLiteral("Wieviel Treffer?");
    QCOMPARE(verfolgeHinweis(), erwartet);
    QCOMPARE(text("txt_Wurf_Treffer"), QStringLiteral("1"));
    QCOMPARE(text("txt_WX"), QStringLiteral("alt"));

    // The shorter caption stays.
    klick("cmd_berech");
    QCOMPARE(caption("lbl_treffer"), QStringLiteral("Wieviel Treffer?"));
}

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
        uhr.start();
        klick("cmd_berech");
    }
    QVERIFY(QTest::qWaitFor([this] { return !fenster->hinweisLaeuft(); }, 6000));
    const qint64 dauer = uhr.elapsed();
    QVERIFY2(dauer >= 1900 && dauer <= 3000, qPrintable(QString::number(dauer)));
}

void tst_Treffer::closingDuringTheHint() {
    setze("txt_Wurf_Treffer", QStringLiteral("11"));
    klick("cmd_berech");
    QTest::qWait(150);
    QVERIFY(fenster->close());
    QVERIFY(!fenster->hinweisLaeuft());
    fenster.reset();
    QTest::qWait(150);
}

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
    QTest::newRow("binomial, n inf") << true << "inf"
                                     << "0"
                                     << "txt_Wurf_anz";
    QTest::newRow("binomial, k garbage") << true << "10"
                                         << "k"
                                         << "txt_k";
}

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
    QCOMPARE(fenster->focusWidget(), box(fokus));
    QCOMPARE(box(fokus)->selectedText(), box(fokus)->text());
}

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
    QCOMPARE(text("txt_anz"), n);
    QCOMPARE(text("txt_n_ueber_k"), term);
    QCOMPARE(text("txt_F_Ausgabe"), verteilung);
    QCOMPARE(text("txt_WX"), QStringLiteral("alt"));
    QVERIFY(el<QCheckBox>("Check_vorgeb")->isChecked());
}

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
    klick("cmd_berech");
    const QStringList vorher = ergebnisse();
    setze("txt_p_vorgeb", p);
    setze("txt_Wurf_anz", QStringLiteral("12"));
    klick("cmd_berech");
    QCOMPARE(text("txt_p_vorgeb"), QString());
    QVERIFY(!el<QCheckBox>("Check_vorgeb")->isChecked());
    QCOMPARE(ergebnisse(), vorher);
    // The next click computes the hit probability instead.
    klick("cmd_berech");
    QCOMPARE(caption("lbl_W_x_wurf"),
             QStringLiteral("Wahrscheinlichkeit für mindestens 1 Treffer bei 12 Würfen:"));
}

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
        setze("txt_WX", QStringLiteral("alt"));
    }
}

QTEST_MAIN(tst_Treffer)
#include "tst_treffer.moc"
