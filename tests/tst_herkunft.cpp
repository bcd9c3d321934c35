// Whose each number is: a value on screen belongs to what the window shows, or its control says
// in italics and in its tool tip's first line what it belongs to. And one reading of numbers
// for typing and pasting.
#include "fensterprobe.h"
#include "sprache.h"
#include "zahltext.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QScopeGuard>
#include <QToolTip>

#include <cmath>
#include <optional>

class tst_Herkunft : public QObject, private Fensterprobe {
    Q_OBJECT

    void setze(const char *name, const QString &t) { box(QLatin1String(name))->setText(t); }
    QString caption(const char *name) const { return el<QLabel>(QLatin1String(name))->text(); }
    // The control in italics, its tool tip leading with the sentence; or upright without it.
    bool zeigt(const char *name, const QString &satz) const {
        QWidget *w = el<QWidget>(QLatin1String(name));
        return w->font().italic() &&
               w->toolTip().replace(QLatin1Char('\n'), QLatin1Char(' ')).startsWith(satz);
    }
    bool aufrecht(const char *name) const {
        QWidget *w = el<QWidget>(QLatin1String(name));
        return !w->font().italic() && !w->toolTip().startsWith(QStringLiteral("Gehört"));
    }
    void einfuegen(QLineEdit *ziel, const QString &text) {
        fenster->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fenster.get()));
        ziel->setFocus();
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(ziel, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    }
    QString tipp() const { return QToolTip::text().replace(QLatin1Char('\n'), QLatin1Char(' ')); }

private slots:
    void init() {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QVERIFY(oeffnen());
    }
    void cleanup() {
        QToolTip::hideText();
        fenster.reset();
    }

    void topResultBelongsToItsPNK_data();
    void topResultBelongsToItsPNK();
    void binomialRowBelongsToItsPNK_data();
    void binomialRowBelongsToItsPNK();
    void tailBesideTheBoxIsTheHeadingsNumber_data();
    void tailBesideTheBoxIsTheHeadingsNumber();
    void copiedHitProbabilityKeepsItsOwnP();
    void searchSumsBelongToItsBestSet_data();
    void searchSumsBelongToItsBestSet();
    void presetNameOnlyOverItsOwnSet_data();
    void presetNameOnlyOverItsOwnSet();
    void optwinSaysWhereItStarts();
    void typingAndPastingReadNumbersAlike_data();
    void typingAndPastingReadNumbersAlike();
};

// Standard dice, p = 1/2, n 10, k 1 computed; then one change.
void tst_Herkunft::topResultBelongsToItsPNK_data() {
    QTest::addColumn<QString>("n");
    QTest::addColumn<QString>("k");
    QTest::addColumn<QString>("vorgabe"); // a preset compared after "berechnen"; empty: none
    QTest::addColumn<bool>("berechnen");  // "berechnen" again (refused) after the change
    QTest::addColumn<bool>("fremd");
    // clang-format off
    QTest::newRow("nothing changed")         << "10"   << "1"  << ""              << false << false;
    QTest::newRow("n changed")               << "12"   << "1"  << ""              << false << true;
    QTest::newRow("k changed")               << "10"   << "2"  << ""              << false << true;
    QTest::newRow("n typed as the same")     << "10,0" << "1"  << ""              << false << false;
    QTest::newRow("=> gives another p")      << "10"   << "1"  << "cmd_Zolbrecht" << false << true;
    QTest::newRow("=> gives the same p")     << "10"   << "1"  << "cmd_normal"    << false << false;
    QTest::newRow("k above n refused")       << "10"   << "11" << ""              << true  << true;
    QTest::newRow("bad n refused")           << "zehn" << "1"  << ""              << true  << true;
    QTest::newRow("negative k refused")      << "10"   << "-1" << ""              << true  << true;
    // clang-format on
}

void tst_Herkunft::topResultBelongsToItsPNK() {
    QFETCH(QString, n);
    QFETCH(QString, k);
    QFETCH(QString, vorgabe);
    QFETCH(bool, berechnen);
    QFETCH(bool, fremd);
    klick("cmd_normal");
    klick("cmd_Einlesen");
    klick("cmd_berech");
    QVERIFY(aufrecht("txt_WX"));
    QVERIFY(aufrecht("lbl_P_mindestens"));
    setze("txt_Wurf_anz", n);
    setze("txt_Wurf_Treffer", k);
    if (!vorgabe.isEmpty()) {
        klick(vorgabe);
        klick("cmd_Einlesen");
    }
    if (berechnen)
        klick("cmd_berech");
    const QString satz =
        QStringLiteral("Gehört zu p = 0,5, n = 10, k = 1 des letzten „berechnen“.");
    for (const char *name : {"txt_WX", "lbl_P_mindestens"})
        QVERIFY2(fremd ? zeigt(name, satz) : aufrecht(name),
                 qPrintable(QLatin1String(name) + ": " + el<QWidget>(name)->toolTip()));
    // The binomial row was never computed: nothing of it is another's.
    QVERIFY(aufrecht("txt_F_Ausgabe"));
    // The next "berechnen" that computes makes them its own.
    QTRY_VERIFY_WITH_TIMEOUT(!fenster->hinweisLaeuft(), 5000);
    setze("txt_Wurf_anz", QStringLiteral("10"));
    setze("txt_Wurf_Treffer", QStringLiteral("1"));
    klick("cmd_berech");
    QVERIFY(aufrecht("txt_WX"));
    QVERIFY(aufrecht("lbl_P_mindestens"));
}

// p 0,3, n 10, k 4 computed in the bottom row; then one change.
void tst_Herkunft::binomialRowBelongsToItsPNK_data() {
    QTest::addColumn<QString>("p");
    QTest::addColumn<QString>("n");
    QTest::addColumn<QString>("k");
    QTest::addColumn<bool>("berechnen");
    QTest::addColumn<bool>("fremd");
    // clang-format off
    QTest::newRow("nothing changed")    << "0,3"  << "10" << "4" << false << false;
    QTest::newRow("p written otherwise") << "0,30" << "10" << "4" << false << false;
    QTest::newRow("p changed")          << "0,35" << "10" << "4" << false << true;
    QTest::newRow("n changed")          << "0,3"  << "11" << "4" << false << true;
    QTest::newRow("k changed")          << "0,3"  << "10" << "5" << false << true;
    QTest::newRow("p refused")          << "1"    << "10" << "4" << true  << true;
    // clang-format on
}

void tst_Herkunft::binomialRowBelongsToItsPNK() {
    QFETCH(QString, p);
    QFETCH(QString, n);
    QFETCH(QString, k);
    QFETCH(bool, berechnen);
    QFETCH(bool, fremd);
    el<QCheckBox>("Check_vorgeb")->setChecked(true);
    setze("txt_p_vorgeb", QStringLiteral("0,3"));
    setze("txt_k", QStringLiteral("4"));
    klick("cmd_berech");
    QCOMPARE(text("txt_F_Ausgabe"), QStringLiteral("0,8497317"));
    QVERIFY(aufrecht("txt_F_Ausgabe"));
    setze("txt_p_vorgeb", p);
    setze("txt_Wurf_anz", n);
    setze("txt_k", k);
    if (berechnen)
        klick("cmd_berech");
    const QString satz =
        QStringLiteral("Gehört zu p = 0,3, n = 10, k = 4 des letzten „berechnen“.");
    for (const char *name : {"txt_n_ueber_k", "txt_F_Ausgabe"})
        QVERIFY2(fremd ? zeigt(name, satz) : aufrecht(name),
                 qPrintable(QLatin1String(name) + ": " + el<QWidget>(name)->toolTip()));
    QVERIFY(aufrecht("txt_WX"));
    el<QCheckBox>("Check_vorgeb")->setChecked(true);
    setze("txt_p_vorgeb", QStringLiteral("0,3"));
    klick("cmd_berech");
    QVERIFY(aufrecht("txt_n_ueber_k"));
    QVERIFY(aufrecht("txt_F_Ausgabe"));
}

// P(X >= k) beside 1 - (1 - p^k)^n, for the p, n and k the heading names: worked by hand for
// p = 1/2 (968/1024, 4/8, certain at k 0 and n 0) and for the Zolbrecht set's exact 181/297,
// where k = n = 2 gives (181/297)^2 = 32761/88209 and the single-precision p would be off from
// the eighth digit.
void tst_Herkunft::tailBesideTheBoxIsTheHeadingsNumber_data() {
    QTest::addColumn<QString>("sprache");
    QTest::addColumn<QString>("vorgabe");
    QTest::addColumn<QString>("n");
    QTest::addColumn<QString>("k");
    QTest::addColumn<QString>("beschriftung");
    QTest::addColumn<double>("wert");
    // clang-format off
    QTest::newRow("n 10, k 3")          << "de" << "cmd_normal"    << "10" << "3" << "P(X ≥ 3) = 0,9453125 (binomial)" << 968.0 / 1024;
    QTest::newRow("n 3, k 2")           << "de" << "cmd_normal"    << "3"  << "2" << "P(X ≥ 2) = 0,5 (binomial)"       << 0.5;
    QTest::newRow("k 0")                << "de" << "cmd_normal"    << "5"  << "0" << "P(X ≥ 0) = 1 (binomial)"         << 1.0;
    QTest::newRow("n 0, k 0")           << "de" << "cmd_normal"    << "0"  << "0" << "P(X ≥ 0) = 1 (binomial)"         << 1.0;
    QTest::newRow("k = n, exact p")     << "de" << "cmd_Zolbrecht" << "2"  << "2" << ""                                << 32761.0 / 88209;
    QTest::newRow("English")            << "en" << "cmd_normal"    << "10" << "3" << "P(X ≥ 3) = 0.9453125 (binomial)" << 968.0 / 1024;
    // clang-format on
}

void tst_Herkunft::tailBesideTheBoxIsTheHeadingsNumber() {
    QFETCH(QString, sprache);
    QFETCH(QString, vorgabe);
    QFETCH(QString, n);
    QFETCH(QString, k);
    QFETCH(QString, beschriftung);
    QFETCH(double, wert);
    std::optional<decltype(englischOeffnen())> zurueck;
    if (sprache == QLatin1String("en"))
        zurueck.emplace(englischOeffnen());
    QCOMPARE(caption("lbl_P_mindestens"), QString());
    klick(vorgabe);
    klick("cmd_Einlesen");
    setze("txt_Wurf_anz", n);
    setze("txt_Wurf_Treffer", k);
    klick("cmd_berech");
    const QString gezeigt = caption("lbl_P_mindestens");
    if (!beschriftung.isEmpty())
        QCOMPARE(gezeigt, beschriftung);
    const QString zahl = gezeigt.section(QLatin1Char(' '), 4, 4);
    QVERIFY2(gezeigt.startsWith(QStringLiteral("P(X ≥ %1) = ").arg(k)), qPrintable(gezeigt));
    QVERIFY2(std::fabs(QLocale().toDouble(zahl) - wert) < 1e-13, qPrintable(gezeigt));
}

// The copied comparison's hit probability stands with the p it was computed from, also after
// "=>" compared a set with another p.
void tst_Herkunft::copiedHitProbabilityKeepsItsOwnP() {
    klick("cmd_Zolbrecht");
    klick("cmd_Einlesen");
    setze("txt_Wurf_anz", QStringLiteral("3"));
    setze("txt_Wurf_Treffer", QStringLiteral("2"));
    klick("cmd_berech");
    klick("cmd_top");
    klick("cmd_Einlesen");
    fenster->vergleichKopierenAktion()->trigger();
    const QStringList zeilen = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
    const int kopf = int(zeilen.indexOf(
        QStringLiteral("Treffer\tWürfe n\tTreffer k\tp\t1 − (1 − p^k)^n\tP(X ≥ k)")));
    QVERIFY(kopf > 0);
    const QStringList werte = zeilen.value(kopf + 1).split(QLatin1Char('\t'));
    // Zolbrecht's p_mittel as the box used it, its hit probability 1 - (1 - p^2)^3, and the
    // tail 3p^2 - 2p^3 with p = 181/297.
    QCOMPARE(werte.mid(1, 4), (QStringList{"3", "2", "0,6094276", "0,7516187"}));
    const double p = 181.0 / 297;
    QVERIFY2(std::fabs(QLocale().toDouble(werte.value(5)) - (3 * p * p - 2 * p * p * p)) < 1e-14,
             qPrintable(werte.value(5)));
    // Top-Würfel's p stands with the comparison, not with the hits.
    QVERIFY(zeilen.join('\n').contains(QStringLiteral("\t0,6203703")));
    QVERIFY(!zeilen.value(kopf + 1).contains(QStringLiteral("0,6203703")));
}

// The sums a search wrote are its best set's: italic once the grid shows another set; "=>"
// makes the sums the compared set's again.
void tst_Herkunft::searchSumsBelongToItsBestSet_data() {
    QTest::addColumn<QString>("wie");
    QTest::newRow("preset") << "preset";
    QTest::newRow("paste") << "paste";
    QTest::newRow("typing") << "typing";
}

void tst_Herkunft::searchSumsBelongToItsBestSet() {
    QFETCH(QString, wie);
    fenster->setzeSaat(5);
    el<QCheckBox>("chk_sum")->setChecked(false);
    klick("cmd_normal");
    klick("cmd_Einlesen");
    klick("cmd_optwin");
    QVERIFY(QTest::qWaitFor([this] { return text("txt_Verbess").toInt() > 0; }, 5000));
    klick("cmd_Halt");
    QTRY_VERIFY(!fenster->sucht());
    for (const char *s : {"txt_sum(1)", "txt_sum(2)", "txt_sum(3)"})
        QVERIFY(aufrecht(s));
    if (wie == QLatin1String("preset"))
        klick("cmd_gorv");
    else if (wie == QLatin1String("paste"))
        einfuegen(seite(2, 2), QStringLiteral("8"));
    else
        seite(3, 1)->setText(QStringLiteral("8"));
    const QString satz =
        QStringLiteral("Gehört zum besten Satz der Suche, nicht zu dem im Würfelfeld.");
    for (const char *s : {"txt_sum(1)", "txt_sum(2)", "txt_sum(3)"})
        QVERIFY2(zeigt(s, satz), qPrintable(QLatin1String(s) + ": " + el<QWidget>(s)->toolTip()));
    klick("cmd_Einlesen");
    for (const char *s : {"txt_sum(1)", "txt_sum(2)", "txt_sum(3)"})
        QVERIFY(aufrecht(s));
}

// The preset's name keeps its text but, once a face differs from that preset, turns italic and
// says so; upright again once the faces are the preset's.
void tst_Herkunft::presetNameOnlyOverItsOwnSet_data() {
    QTest::addColumn<QString>("wie");
    QTest::newRow("typing") << "typing";
    QTest::newRow("paste") << "paste";
    QTest::newRow("search") << "search";
    QTest::newRow("another preset's faces typed") << "other";
}

void tst_Herkunft::presetNameOnlyOverItsOwnSet() {
    QFETCH(QString, wie);
    auto *name = el<QLabel>("lbl_Wuerfel_Typ");
    klick("cmd_Zolbrecht");
    QCOMPARE(name->text(), QStringLiteral("Zolbrecht-Würfel"));
    QVERIFY(!name->font().italic());
    QVERIFY(!name->toolTip().contains(QStringLiteral("geändert")));
    if (wie == QLatin1String("typing")) {
        seite(1, 3)->setText(QStringLiteral("4"));
    } else if (wie == QLatin1String("paste")) {
        einfuegen(seite(3, 6), QStringLiteral("1 2 3 4 5 6"));
    } else if (wie == QLatin1String("search")) {
        fenster->setzeSaat(11);
        el<QCheckBox>("chk_sum")->setChecked(false);
        klick("cmd_Einlesen");
        klick("cmd_optwin");
        QVERIFY(QTest::qWaitFor([this] { return text("txt_Verbess").toInt() > 0; }, 5000));
        klick("cmd_Halt");
        QTRY_VERIFY(!fenster->sucht());
    } else {
        setzeSeiten(vantrosk::augenVon(vantrosk::Vorgabe::top));
    }
    QCOMPARE(name->text(), QStringLiteral("Zolbrecht-Würfel"));
    QVERIFY(name->font().italic());
    QVERIFY2(name->toolTip().startsWith(QStringLiteral("geändert gegenüber Zolbrecht-Würfel")),
             qPrintable(name->toolTip()));
    setzeSeiten(vantrosk::augenVon(vantrosk::Vorgabe::Zolbrecht));
    QVERIFY(!name->font().italic());
    QVERIFY(!name->toolTip().contains(QStringLiteral("geändert")));
}

// "optwin" starts from the set last loaded or compared; while the grid shows another, its tool
// tip names the start set (and the preset it is).
void tst_Herkunft::optwinSaysWhereItStarts() {
    auto *optwin = el<QWidget>("cmd_optwin");
    const QString start = QStringLiteral("Startet vom zuletzt geladenen oder verglichenen Satz, "
                                         "nicht vom Würfelfeld: ");
    const auto tipp = [optwin] {
        return optwin->toolTip().replace(QLatin1Char('\n'), QLatin1Char(' '));
    };
    // Before anything is loaded or compared, the current set is all zeros.
    QVERIFY2(tipp().contains(start + QStringLiteral("0 0 0 0 0 0 / 0 0 0 0 0 0 / 0 0 0 0 0 0.")),
             qPrintable(tipp()));
    klick("cmd_Zolbrecht");
    QVERIFY2(!tipp().contains(start), qPrintable(tipp()));
    QVERIFY(tipp().startsWith(QStringLiteral("Optimiert die Würfel")));
    seite(2, 6)->setText(QStringLiteral("2"));
    QVERIFY2(tipp().contains(start + QStringLiteral("6 6 3 2 2 2 / 5 5 5 4 1 1 / 4 4 4 3 3 3 "
                                                    "(Zolbrecht-Würfel).")),
             qPrintable(tipp()));
    // "=>" makes the grid's set the current one: a set of no preset's, named by its faces.
    klick("cmd_Einlesen");
    QVERIFY(!tipp().contains(start));
    seite(1, 1)->setText(QStringLiteral("1"));
    QVERIFY2(tipp().contains(start + QStringLiteral("6 6 3 2 2 2 / 5 5 5 4 1 2 / 4 4 4 3 3 3.")),
             qPrintable(tipp()));
}

// Typing and pasting read a number alike (rounded half to even into the 16-bit range), say
// alike what they rounded, and refuse alike with one text.
void tst_Herkunft::typingAndPastingReadNumbersAlike_data() {
    QTest::addColumn<QString>("sprache");
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<int>("wert"); // what the face is read as; -99999: refused
    QTest::addColumn<QString>("gesagt");
    // clang-format off
    QTest::newRow("2,5 rounds to even")      << "de" << "2,5"     << 2      << "„2,5“ wird als 2 gelesen.";
    QTest::newRow("3,5 rounds to even")      << "de" << "3,5"     << 4      << "„3,5“ wird als 4 gelesen.";
    QTest::newRow("-2,5 rounds to even")     << "de" << "-2,5"    << -2     << "„-2,5“ wird als -2 gelesen.";
    QTest::newRow("2,4 rounds down")         << "de" << "2,4"     << 2      << "„2,4“ wird als 2 gelesen.";
    QTest::newRow("whole: nothing said")     << "de" << "7"       << 7      << "";
    QTest::newRow("English 2.5")             << "en" << "2.5"     << 2      << "“2.5” is read as 2.";
    QTest::newRow("rounds to the limit")     << "de" << "32766,5" << 32766  << "„32766,5“ wird als 32766 gelesen.";
    QTest::newRow("rounds past the limit")   << "de" << "32767,5" << -99999 << "„32767,5“ wird zu 32768 gerundet und liegt damit nicht mehr zwischen -32768 und 32767.";
    QTest::newRow("beyond the range")        << "de" << "40000"   << -99999 << "„40000“ ist keine ganze Zahl von -32768 bis 32767.";
    QTest::newRow("the other separator")     << "de" << "2.5"     << -99999 << "„2.5“ ist keine ganze Zahl von -32768 bis 32767. Das Dezimalzeichen ist hier „,“.";
    // clang-format on
}

void tst_Herkunft::typingAndPastingReadNumbersAlike() {
    QFETCH(QString, sprache);
    QFETCH(QString, eingabe);
    QFETCH(int, wert);
    QFETCH(QString, gesagt);
    std::optional<decltype(englischOeffnen())> zurueck;
    if (sprache == QLatin1String("en"))
        zurueck.emplace(englischOeffnen());
    const bool gelesen = wert != -99999;
    // Typed, then "=>".
    klick("cmd_normal");
    QToolTip::hideText();
    seite(2, 3)->setText(eingabe);
    klick("cmd_Einlesen");
    QCOMPARE(fenster->vergleich().Augen(2, 3), gelesen ? wert : 0);
    QCOMPARE(QToolTip::isVisible(), !gesagt.isEmpty());
    if (!gesagt.isEmpty())
        QCOMPARE(tipp(), gesagt);
    // Pasted into the same box: the same number, the same words.
    klick("cmd_normal");
    QToolTip::hideText();
    einfuegen(seite(2, 3), eingabe);
    QCOMPARE(seite(2, 3)->text(), gelesen ? QString::number(wert) : QStringLiteral("3"));
    QCOMPARE(QToolTip::isVisible(), !gesagt.isEmpty());
    if (!gesagt.isEmpty())
        QCOMPARE(tipp(), gesagt);
}

QTEST_MAIN(tst_Herkunft)
#include "tst_herkunft.moc"
