// The view window: who beats whom, cell by cell against win tables worked out by hand, its
// words for a screen reader, following "=>", its PNG and SVG, its place remembered.
#include "fensterprobe.h"
#include "siegbild.h"
#include "verlaufsbild.h"
#include "verteilungsbild.h"
#include "vorgaben.h"
#include "zweiwurfbild.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <cmath>

using vantrosk::Vorgabe;

class tst_Ansicht : public QObject, private Fensterprobe {
    Q_OBJECT

    Ansichtsfenster *ansicht() {
        fenster->ansichtAktion()->trigger();
        Ansichtsfenster *a = fenster->ansichtsfenster();
        if (a && !QTest::qWaitForWindowExposed(a))
            qWarning("the view window was not shown");
        return a;
    }

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }
    void init() { QVERIFY(oeffnen()); }
    void cleanup() { fenster.reset(); }

    void everyCellColouredByItsWinner_data();
    void everyCellColouredByItsWinner();
    void wordsForAScreenReader();
    void followsTheMainWindow();
    void pngAndSvg();
    void itsPlaceIsRemembered();
    void barsSumToOne_data();
    void barsSumToOne();
    void kMarkedOnItsBarAndTheSumsShaded();
    void largeNShowsTheVisibleRangeAndSaysSo();
    void kMarkOverItsBarForLargeN_data();
    void kMarkOverItsBarForLargeN();
    void historyIsTheSearchsImprovementsInOrder();
    void aPlaceOffEveryScreenIsNotRestored();
    void historyAxesTellTheTruth_data();
    void historyAxesTellTheTruth();
    void historyCountsThePassesRun();
    void distributionTicksAlongItsAxis_data();
    void distributionTicksAlongItsAxis();
    void manyNarrowBarsLeaveNoStripes();
    void twoThrowsBarsReadFromThePixels();
    void twoThrowsAndAllThreeInWordsTipAndCopy();
    void picturesOfTheComparisonSayWhoseTheyAre();
    void closesOnCtrlWAndEscQuitsOnCtrlQ_data();
    void closesOnCtrlWAndEscQuitsOnCtrlQ();
    void distributionComputesWithPAsTyped_data();
    void distributionComputesWithPAsTyped();
};

// Rows of die a's faces ascending, columns of die b's: each cell the number of the die that wins
// it, = a tie. A die keeps its colour in every grid.
void tst_Ansicht::everyCellColouredByItsWinner_data() {
    QTest::addColumn<int>("vorgabe");
    QTest::addColumn<int>("paar");
    QTest::addColumn<QStringList>("zellen");
    // clang-format off
    // Zolbrecht: die 1 = 2 2 2 3 6 6, die 2 = 1 1 4 5 5 5, die 3 = 3 3 3 4 4 4.
    QTest::newRow("Zolbrecht, 1 against 2") << int(Vorgabe::Zolbrecht) << 0 << QStringList{
        "112222", "112222", "112222", "112222", "111111", "111111"};
    QTest::newRow("Zolbrecht, 2 against 3") << int(Vorgabe::Zolbrecht) << 1 << QStringList{
        "333333", "333333", "222===", "222222", "222222", "222222"};
    QTest::newRow("Zolbrecht, 3 against 1") << int(Vorgabe::Zolbrecht) << 2 << QStringList{
        "333=11", "333=11", "333=11", "333311", "333311", "333311"};
    // Standard dice: ties on the diagonal, each die winning below it.
    QTest::newRow("standard, 1 against 2") << int(Vorgabe::normal) << 0 << QStringList{
        "=22222", "1=2222", "11=222", "111=22", "1111=2", "11111="};
    // clang-format on
}

void tst_Ansicht::everyCellColouredByItsWinner() {
    QFETCH(int, vorgabe);
    QFETCH(int, paar);
    QFETCH(QStringList, zellen);
    klick(steuerelemente::objektname(vorgabeZeilen()[std::size_t(vorgabe)]));
    klick("cmd_Einlesen");
    const QImage bild = ansicht()->bild();
    const qreal dpr = bild.devicePixelRatio();
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j) {
            const QPointF mitte = siegbild::zelle(paar, i, j).center() * dpr;
            const QRgb farbe = bild.pixel(mitte.toPoint()) & 0xFFFFFF;
            const QChar erwartet = zellen[i][j];
            const QRgb soll = erwartet.isDigit() ? siegbild::kWuerfel[erwartet.digitValue() - 1]
                                                 : siegbild::kGleich;
            QVERIFY2(farbe == (soll & 0xFFFFFF),
                     qPrintable(QStringLiteral("cell %1, %2: %3").arg(i).arg(j).arg(farbe, 0, 16)));
        }
}

void tst_Ansicht::wordsForAScreenReader() {
    klick("cmd_Zolbrecht");
    klick("cmd_Einlesen");
    auto *bild = ansicht()->findChild<QWidget *>("bild_Siege");
    const QString worte = bild->accessibleDescription();
    QVERIFY2(worte.startsWith(
                 QStringLiteral("Zyklisch: Würfel 1 schlägt 2, 2 schlägt 3 und 3 schlägt 1.")),
             qPrintable(worte));
    QVERIFY2(worte.contains(QStringLiteral("1 gegen 2: 20 zu 16, 0 gleich; p = 5/9")),
             qPrintable(worte));
    QVERIFY2(worte.contains(QStringLiteral("2 gegen 3: 21 zu 12, 3 gleich; p = 7/11")),
             qPrintable(worte));
    QVERIFY2(worte.contains(QStringLiteral("3 gegen 1: 21 zu 12, 3 gleich; p = 7/11")),
             qPrintable(worte));
}

void tst_Ansicht::followsTheMainWindow() {
    Ansichtsfenster *a = ansicht();
    auto *bild = a->findChild<QWidget *>("bild_Siege");
    // Nothing compared yet: nothing to say, nothing to save.
    QCOMPARE(bild->accessibleDescription(), QString());
    QVERIFY(!a->findChild<QPushButton *>("cmd_PNG")->isEnabled());
    klick("cmd_normal");
    klick("cmd_Einlesen");
    QVERIFY(a->findChild<QPushButton *>("cmd_PNG")->isEnabled());
    QVERIFY(bild->accessibleDescription().startsWith(QStringLiteral("Nicht zyklisch")));
    klick("cmd_top");
    klick("cmd_Einlesen");
    QVERIFY(bild->accessibleDescription().startsWith(QStringLiteral("Zyklisch")));
    // A second F2 brings the same window forward.
    fenster->ansichtAktion()->trigger();
    QCOMPARE(fenster->ansichtsfenster(), a);
}

void tst_Ansicht::pngAndSvg() {
    klick("cmd_Zolbrecht");
    klick("cmd_Einlesen");
    Ansichtsfenster *a = ansicht();
    QTemporaryDir ordner;
    const QString png = ordner.filePath("bild.png"), svg = ordner.filePath("bild.svg");
    QVERIFY(a->alsPngSpeichern(png));
    QImage geladen(png);
    QCOMPARE(geladen.size(), QSize(siegbild::kBreite, siegbild::kHoehe) * a->devicePixelRatioF());
    QVERIFY(a->alsSvgSpeichern(svg));
    QFile datei(svg);
    QVERIFY(datei.open(QIODevice::ReadOnly));
    const QByteArray inhalt = datei.readAll();
    QXmlStreamReader xml(inhalt);
    while (!xml.atEnd())
        xml.readNext();
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    // Die 1's wins: 20 cells against die 2, 12 against die 3, and the legend's square.
    const QByteArray a_farbe = QColor(siegbild::kWuerfel[0]).name().toLatin1();
    QCOMPARE(inhalt.count("fill=\"" + a_farbe + "\""), 33);
    a->alsBildKopieren();
    QCOMPARE(QGuiApplication::clipboard()->image().size(), geladen.size());
}

void tst_Ansicht::itsPlaceIsRemembered() {
    Ansichtsfenster *a = ansicht();
    a->resize(900, 420);
    const QSize groesse = a->size();
    a->close();
    QTRY_VERIFY(!fenster->ansichtsfenster());
    QCOMPARE(ansicht()->size(), groesse);
}

void tst_Ansicht::barsSumToOne_data() {
    QTest::addColumn<double>("p");
    QTest::addColumn<int>("n");
    // clang-format off
    QTest::newRow("p 1/2, n 10")      << 0.5                << 10;
    QTest::newRow("p 1/4, n 7")       << 0.25               << 7;
    QTest::newRow("p 17/27, n 100")   << double(0.6296297f) << 100;
    QTest::newRow("p 1/100, n 1000")  << 0.01               << 1000;
    QTest::newRow("p 1/2, n 32767")   << 0.5                << 32767;
    QTest::newRow("p 0.9, n 32767")   << 0.9                << 32767;
    // clang-format on
}

void tst_Ansicht::barsSumToOne() {
    QFETCH(double, p);
    QFETCH(int, n);
    const auto d = verteilungsbild::daten(p, std::int16_t(n), std::int16_t(n / 3));
    QCOMPARE(int(d.terme.size()), n + 1);
    double alle = 0, gezeigt = 0;
    for (int j = 0; j <= n; ++j) {
        alle += d.terme[std::size_t(j)];
        if (j >= d.von && j <= d.bis)
            gezeigt += d.terme[std::size_t(j)];
    }
    QVERIFY2(std::fabs(alle - 1) < 1e-9, qPrintable(QString::number(alle, 'g', 17)));
    QVERIFY2(gezeigt > 1 - 1e-4, qPrintable(QString::number(gezeigt, 'g', 17)));
}

// p 1/2, n 10, k 3, typed into the binomial row: worked out by hand, F(3) = (1 + 10 + 45 +
// 120) / 1024 and 1 - F(2) = 1 - 56/1024.
void tst_Ansicht::kMarkedOnItsBarAndTheSumsShaded() {
    el<QCheckBox>("Check_vorgeb")->setChecked(true);
    box("txt_p_vorgeb")->setText(QStringLiteral("0,5"));
    box("txt_k")->setText(QStringLiteral("3"));
    klick("cmd_berech");
    Ansichtsfenster *a = ansicht();
    a->zeigeReiter(Ansichtsfenster::Verteilung);
    const auto d = verteilungsbild::daten(0.5, 10, 3);
    QCOMPARE(d.bisK, 176.0 / 1024);
    QCOMPARE(d.abK, 968.0 / 1024);
    const QString worte = a->findChild<QWidget *>("bild_Verteilung")->accessibleDescription();
    QVERIFY2(worte.contains(QStringLiteral("P(X ≤ 3) = F(3) = 0,171875")), qPrintable(worte));
    QVERIFY2(worte.contains(QStringLiteral("P(X ≥ 3) = 1 − F(2) = 0,9453125")), qPrintable(worte));
    const QImage bild = a->bild();
    const qreal dpr = bild.devicePixelRatio();
    const auto farbe = [&](QPointF punkt) {
        return bild.pixel((punkt * dpr).toPoint()) & 0xFFFFFF;
    };
    const auto unten = [&](int j) {
        const QRectF b = verteilungsbild::balken(d, j);
        return QPointF(b.center().x(), b.bottom() - 2);
    };
    QCOMPARE(farbe(verteilungsbild::marke(d).center()), verteilungsbild::kMarke & 0xFFFFFF);
    QCOMPARE(farbe(unten(3)), verteilungsbild::kK & 0xFFFFFF);
    QCOMPARE(farbe(unten(2)), verteilungsbild::kBis & 0xFFFFFF);
    QCOMPARE(farbe(unten(4)), verteilungsbild::kAb & 0xFFFFFF);
    // The mark stands over k's bar alone.
    const QRectF m = verteilungsbild::marke(d);
    QVERIFY(m.center().x() > verteilungsbild::balken(d, 3).left() &&
            m.center().x() < verteilungsbild::balken(d, 3).right());
}

void tst_Ansicht::largeNShowsTheVisibleRangeAndSaysSo() {
    const auto d = verteilungsbild::daten(0.5, 32767, 16384);
    QVERIFY(d.von > 15000 && d.bis < 17800);
    // Odd n, p 1/2: P(X >= 16384) is one half, P(X <= 16384) one half and the middle term.
    QVERIFY(std::fabs(d.abK - 0.5) < 1e-12);
    QVERIFY(std::fabs(d.bisK - (0.5 + d.terme[16384])) < 1e-12);
    QVERIFY(verteilungsbild::text(d).contains(
        QStringLiteral("Gezeigt: j = %1 bis %2").arg(d.von).arg(d.bis)));
}

// For a large n the bars drawn start far from 0: the red mark must still stand over k's (violet)
// bar, both found in the picture's pixels, with k in the middle of the range and at either
// edge, after either "berechnen". An edge's bar is the first or last coloured one. At n 1000 a
// bar is about four pixels wide, so that a mark one bar off shows.
void tst_Ansicht::kMarkOverItsBarForLargeN_data() {
    QTest::addColumn<bool>("binomial");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("wo");
    for (const bool binomial : {true, false}) {
        for (const char *wo : {"middle", "first bar", "last bar"})
            QTest::newRow(qPrintable(QStringLiteral("%1, n 1000, k at the %2")
                                         .arg(binomial ? "p typed" : "p_mittel", wo)))
                << binomial << 1000 << QString::fromLatin1(wo);
        QTest::newRow(
            qPrintable(QStringLiteral("%1, n 32767").arg(binomial ? "p typed" : "p_mittel")))
            << binomial << 32767 << QStringLiteral("middle");
    }
}

void tst_Ansicht::kMarkOverItsBarForLargeN() {
    QFETCH(bool, binomial);
    QFETCH(int, n);
    QFETCH(QString, wo);
    // The range the picture draws for p 1/2, from its own words.
    const auto mitte = verteilungsbild::daten(0.5, std::int16_t(n), std::int16_t(n / 2));
    QVERIFY(mitte.von > n / 3 && mitte.bis < n - n / 3);
    const int k = wo == QLatin1String("middle")      ? n / 2 + n / 200
                  : wo == QLatin1String("first bar") ? mitte.von
                                                     : mitte.bis;
    klick("cmd_normal");
    klick("cmd_Einlesen"); // p_mittel 1/2
    el<QCheckBox>("Check_vorgeb")->setChecked(binomial);
    box("txt_p_vorgeb")->setText(QStringLiteral("0,5"));
    box("txt_Wurf_anz")->setText(QString::number(n));
    box(binomial ? "txt_k" : "txt_Wurf_Treffer")->setText(QString::number(k));
    klick("cmd_berech");
    Ansichtsfenster *a = ansicht();
    a->zeigeReiter(Ansichtsfenster::Verteilung);
    QVERIFY(a->findChild<QWidget *>("bild_Verteilung")
                ->accessibleDescription()
                .contains(QStringLiteral("Gezeigt: j = %1 bis %2").arg(mitte.von).arg(mitte.bis)));
    const QImage bild = a->bild().convertToFormat(QImage::Format_RGB32);
    // The columns where a colour shows, anywhere in the picture.
    const auto spalten = [&bild](QRgb farbe) {
        std::vector<int> x;
        for (int i = 0; i < bild.width(); ++i)
            for (int j = 0; j < bild.height(); ++j)
                if ((bild.pixel(i, j) & 0xFFFFFF) == (farbe & 0xFFFFFF)) {
                    x.push_back(i);
                    break;
                }
        return x;
    };
    const std::vector<int> marke = spalten(verteilungsbild::kMarke);
    const std::vector<int> balken = spalten(verteilungsbild::kK);
    QVERIFY(!marke.empty() && !balken.empty());
    const double markeMitte = (marke.front() + marke.back()) / 2.0;
    const double balkenMitte = (balken.front() + balken.back()) / 2.0;
    QVERIFY2(
        std::fabs(markeMitte - balkenMitte) <= 1.5 * bild.devicePixelRatio(),
        qPrintable(QStringLiteral("mark at %1, k's bar at %2").arg(markeMitte).arg(balkenMitte)));
    // At an edge k's bar is the outermost: no bar of the other side beyond it.
    const std::vector<int> davor = spalten(verteilungsbild::kBis);
    const std::vector<int> dahinter = spalten(verteilungsbild::kAb);
    if (wo == QLatin1String("first bar"))
        QVERIFY(davor.empty() || davor.front() > balken.back());
    if (wo == QLatin1String("last bar"))
        QVERIFY(dahinter.empty() || dahinter.back() < balken.front());
    if (wo == QLatin1String("middle"))
        QVERIFY(!davor.empty() && !dahinter.empty() && davor.back() <= balken.front() + 1 &&
                dahinter.front() >= balken.back() - 1);
}

// The history against a search run apart in the core from the same seed, start and options:
// the same improvements, in order; a chosen entry's set goes into the grid; a new search begins
// a new history.
void tst_Ansicht::historyIsTheSearchsImprovementsInOrder() {
    fenster->setzeSaat(777);
    klick("cmd_normal");
    klick("cmd_Einlesen");
    Ansichtsfenster *a = ansicht();
    a->zeigeReiter(Ansichtsfenster::Verlauf);
    klick("cmd_optwin");
    QVERIFY(QTest::qWaitFor([this] { return text("txt_qb") == probe::kOptimum; }, 30000));
    klick("cmd_Halt");
    auto *liste = a->findChild<QListWidget *>("lst_Verlauf");
    // The start, then every improvement.
    QCOMPARE(QString::number(liste->count() - 1), text("txt_Verbess"));
    QCOMPARE(liste->item(0)->text(),
             QStringLiteral("Start: 1/2 = 0,5 — 1 2 3 4 5 6 / 1 2 3 4 5 6 / 1 2 3 4 5 6"));
    liste->setCurrentRow(0);
    QCOMPARE(gezeigterSatz(), vantrosk::augenVon(Vorgabe::normal));

    const vantrosk::Wuerfelsatz start = vantrosk::augenVon(Vorgabe::normal);
    vantrosk::Zufall zufall(777);
    vantrosk::Optimieren o(start, vantrosk::Paarvergleich(start).p_mittel, zufall);
    while (o.V() < liste->count() - 1)
        o.weiter(vantrosk::Optionen{6, true}, vantrosk::Grenze{1000, vantrosk::Grenze{}.bis});
    for (int i = 1; i < liste->count(); ++i) {
        const vantrosk::Verbesserung &v = o.verbesserungen()[std::size_t(i - 1)];
        QVERIFY2(liste->item(i)->text().startsWith(QStringLiteral("Durchlauf %1, nach ").arg(v.It)),
                 qPrintable(liste->item(i)->text()));
        liste->setCurrentRow(i);
        QCOMPARE(gezeigterSatz(), v.satz);
    }
    QVERIFY(liste->item(liste->count() - 1)->text().contains(QStringLiteral("17/27")));
    klick("cmd_top");
    klick("cmd_Einlesen");
    klick("cmd_optwin");
    // A new history: its start alone, Top-Würfel and its bar 67/108.
    QCOMPARE(liste->count(), 1);
    QVERIFY2(liste->item(0)->text().startsWith(
                 QStringLiteral("Start: 67/108 ≈ 0,6203703704 — 5 5 5 2 2 2")),
             qPrintable(liste->item(0)->text()));
    klick("cmd_Halt");
}

// The picture and its words compute with p as typed, or with p_mittel's exact fraction, not
// with the single precision the boxes use: F(4) for p 0,3 and n 10 is 0,8497316674 (0,84973165
// from the single-precision 0,3); 1 - (181/297)^3 = 0,7736573602 (0,77365734 from Zolbrecht's
// single-precision p_mittel).
void tst_Ansicht::distributionComputesWithPAsTyped_data() {
    QTest::addColumn<bool>("binomial");
    QTest::addColumn<QString>("worte");
    QTest::newRow("p typed") << true << "P(X ≤ 4) = F(4) = 0,8497316674";
    QTest::newRow("p_mittel") << false << "P(X ≤ 2) = F(2) = 0,7736573602";
}

void tst_Ansicht::distributionComputesWithPAsTyped() {
    QFETCH(bool, binomial);
    QFETCH(QString, worte);
    klick("cmd_Zolbrecht");
    klick("cmd_Einlesen");
    el<QCheckBox>("Check_vorgeb")->setChecked(binomial);
    box("txt_p_vorgeb")->setText(QStringLiteral("0,3"));
    box("txt_k")->setText(QStringLiteral("4"));
    box("txt_Wurf_anz")->setText(binomial ? QStringLiteral("10") : QStringLiteral("3"));
    box("txt_Wurf_Treffer")->setText(QStringLiteral("2"));
    klick("cmd_berech");
    const QString gesagt =
        ansicht()->findChild<QWidget *>("bild_Verteilung")->accessibleDescription();
    QVERIFY2(gesagt.contains(worte), qPrintable(gesagt));
}

// A place remembered on a screen that is gone: the size stays, the place is the desktop's.
void tst_Ansicht::aPlaceOffEveryScreenIsNotRestored() {
    Ansichtsfenster *a = ansicht();
    a->setGeometry(30000, 30000, 880, 410);
    a->close();
    QTRY_VERIFY(!fenster->ansichtsfenster());
    a = ansicht();
    QVERIFY2(QGuiApplication::screenAt(a->geometry().center()),
             qPrintable(QStringLiteral("%1,%2").arg(a->x()).arg(a->y())));
    QCOMPARE(a->size(), QSize(880, 410));
}

// The pass axis ends at the passes run, however long ago the last improvement was, a tick at
// each power of ten; the quality axis has several round ticks between the lowest and the best.
void tst_Ansicht::historyAxesTellTheTruth_data() {
    QTest::addColumn<qint64>("letzte");
    QTest::addColumn<qint64>("durchlaeufe");
    QTest::addColumn<qint64>("bis");
    QTest::addColumn<int>("dekaden");
    // clang-format off
    QTest::newRow("long after the last improvement") << qint64(1249162) << qint64(2734920) << qint64(2734920) << 7;
    QTest::newRow("a power of ten")                  << qint64(50)      << qint64(1000)    << qint64(1000)    << 4;
    QTest::newRow("a few passes")                    << qint64(3)       << qint64(5)       << qint64(10)      << 2;
    // clang-format on
}

void tst_Ansicht::historyAxesTellTheTruth() {
    QFETCH(qint64, letzte);
    QFETCH(qint64, durchlaeufe);
    QFETCH(qint64, bis);
    QFETCH(int, dekaden);
    const std::vector<verlaufsbild::Punkt> verlauf{
        {1, 0, {1, 2}, {}, true}, {2, 0, {5, 9}, {}}, {letzte, 1, {17, 27}, {}}};
    const auto a = verlaufsbild::achsen(verlauf, durchlaeufe);
    QCOMPARE(qint64(a.bis), bis);
    QCOMPARE(int(a.dekaden.size()), dekaden);
    for (std::size_t i = 0; i < a.dekaden.size(); ++i)
        QCOMPARE(qint64(a.dekaden[i]), qint64(std::pow(10, i)));
    // The axis' right end is the passes run; the last improvement stands left of it.
    QCOMPARE(verlaufsbild::xVon(a, bis), qreal(verlaufsbild::kBreite - 20));
    QVERIFY(letzte == bis || verlaufsbild::xVon(a, letzte) < verlaufsbild::xVon(a, bis) - 10);
    // 1/2 to 17/27: 0.5, 0.55 and 0.6, each inside the range.
    QCOMPARE(a.guete.size(), std::size_t(3));
    for (std::size_t i = 0; i < a.guete.size(); ++i)
        QVERIFY(std::fabs(a.guete[i] - (0.5 + 0.05 * double(i))) < 1e-12);
}

// The window gives the picture the passes the search ran, as txt_Iterat shows them.
void tst_Ansicht::historyCountsThePassesRun() {
    fenster->setzeSaat(3);
    klick("cmd_normal");
    klick("cmd_Einlesen");
    Ansichtsfenster *a = ansicht();
    klick("cmd_optwin");
    QTest::qWait(600);
    klick("cmd_Halt");
    QTRY_VERIFY(!fenster->sucht());
    const QString worte = a->findChild<QWidget *>("bild_Verlauf")->accessibleDescription();
    QVERIFY2(worte.startsWith(QStringLiteral("Verbesserungen: %1 in %2 Durchläufen")
                                  .arg(text("txt_Verbess"), text("txt_Iterat"))),
             qPrintable(worte + " / " + text("txt_Iterat")));
}

// A tick under the axis at each round j across the bars drawn, at its bar's centre: read from
// the picture's pixels.
void tst_Ansicht::distributionTicksAlongItsAxis_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("k");
    QTest::addColumn<QList<int>>("erwartet"); // empty: only how many
    QTest::newRow("n 10") << 10 << 3 << QList<int>{0, 2, 4, 6, 8, 10};
    QTest::newRow("n 32767, the middle") << 32767 << 16384 << QList<int>();
}

void tst_Ansicht::distributionTicksAlongItsAxis() {
    QFETCH(int, n);
    QFETCH(int, k);
    QFETCH(QList<int>, erwartet);
    const auto d = verteilungsbild::daten(0.5, std::int16_t(n), std::int16_t(k));
    const std::vector<int> t = verteilungsbild::teilstriche(d);
    if (!erwartet.isEmpty())
        QCOMPARE(QList<int>(t.begin(), t.end()), erwartet);
    QVERIFY(t.size() >= 4 && t.size() <= 12);
    QImage bild(verteilungsbild::kBreite, verteilungsbild::kHoehe, QImage::Format_RGB32);
    QPainter maler(&bild);
    verteilungsbild::zeichnen(maler, d);
    maler.end();
    const int y = int(verteilungsbild::achse() + verteilungsbild::kTeilstrich / 2);
    const auto dunkel = [&bild, y](qreal x) { return qGray(bild.pixel(int(x), y)) < 128; };
    for (const int j : t) {
        QVERIFY(j >= d.von && j <= d.bis);
        QVERIFY2(dunkel(verteilungsbild::balken(d, j).center().x()),
                 qPrintable(QString::number(j)));
    }
    // No tick between two: halfway between the first two stays light.
    const qreal zwischen = (verteilungsbild::balken(d, t[0]).center().x() +
                            verteilungsbild::balken(d, t[1]).center().x()) /
                           2;
    QVERIFY(!dunkel(zwischen) || t[1] - t[0] == 1);
}

// 32768 bars in 650 pixels: along a line just above the axis, where every bar is drawn, no
// pixel lighter than the bars' colours (the white between bars that would show as stripes).
void tst_Ansicht::manyNarrowBarsLeaveNoStripes() {
    const auto d = verteilungsbild::daten(0.5, 32767, 16400);
    QImage bild(verteilungsbild::kBreite, verteilungsbild::kHoehe, QImage::Format_RGB32);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    verteilungsbild::zeichnen(maler, d);
    maler.end();
    int hellste = 0;
    for (const QRgb f : {verteilungsbild::kBis, verteilungsbild::kAb, verteilungsbild::kK})
        hellste = std::max(hellste, QColor(f).lightness());
    const int y = int(verteilungsbild::achse()) - 3;
    // The bars that reach above that line: the middle, 150 on each side.
    const int links = int(verteilungsbild::balken(d, 16384 - 150).right()) + 1,
              rechts = int(verteilungsbild::balken(d, 16384 + 150).left()) - 1;
    QVERIFY(verteilungsbild::balken(d, 16384 - 150).height() > 6 && rechts - links > 10);
    for (int x = links; x <= rechts; ++x)
        QVERIFY2(
            QColor(bild.pixel(x, y)).lightness() <= hellste + 8,
            qPrintable(QStringLiteral("x %1: %2").arg(x).arg(QColor(bild.pixel(x, y)).name())));
    // k's bar shows, however narrow.
    const int xK = int(verteilungsbild::balken(d, d.k).center().x());
    QCOMPARE(bild.pixel(xK, y) & 0xFFFFFF, verteilungsbild::kK & 0xFFFFFF);
}

// Zolbrecht, pair 1-2, sums of two throws worked out by hand: die 1 (2 2 2 3 6 6) gives 4 in 9
// of 36, 5 in 6, 6 in 1, 8 in 12, 9 in 4, 12 in 4; die 2 (1 1 4 5 5 5) gives 2 in 4, 5 in 4,
// 6 in 12, 8 in 1, 9 in 6, 10 in 9. Over the sums 2 4 5 6 8 9 10 12, each bar's height read
// from the pixels, in its die's colour, above the line for die 1 and below for die 2, as its
// count against the panel's largest, 12.
void tst_Ansicht::twoThrowsBarsReadFromThePixels() {
    klick("cmd_Zolbrecht");
    klick("cmd_Einlesen");
    Ansichtsfenster *a = ansicht();
    a->zeigeReiter(Ansichtsfenster::ZweiWuerfe);
    const QImage bild = a->bild().convertToFormat(QImage::Format_RGB32);
    const qreal dpr = bild.devicePixelRatio();
    const int oben[] = {0, 9, 6, 1, 12, 4, 0, 4}, unten[] = {4, 0, 4, 12, 1, 6, 9, 0};
    const QRectF feld = zweiwurfbild::feld(0);
    const auto hoehe = [&](qreal x, QRgb farbe, int schritt) {
        int h = 0;
        for (int y = int(zweiwurfbild::kMitte * dpr) + (schritt > 0 ? 1 : -1);
             y >= 0 && y < bild.height() &&
             (bild.pixel(int(x * dpr), y) & 0xFFFFFF) == (farbe & 0xFFFFFF);
             y += schritt)
            ++h;
        return h / dpr;
    };
    const qreal voll = feld.height() / 2 - 2;
    for (int i = 0; i < 8; ++i) {
        const qreal x = feld.left() + (i + 0.5) * feld.width() / 8;
        QVERIFY2(std::fabs(hoehe(x, siegbild::kWuerfel[0], -1) - voll * oben[i] / 12) <= 1.5,
                 qPrintable(QStringLiteral("die 1, bar %1: %2")
                                .arg(i)
                                .arg(hoehe(x, siegbild::kWuerfel[0], -1))));
        QVERIFY2(std::fabs(hoehe(x, siegbild::kWuerfel[1], 1) - voll * unten[i] / 12) <= 1.5,
                 qPrintable(QStringLiteral("die 2, bar %1: %2")
                                .arg(i)
                                .arg(hoehe(x, siegbild::kWuerfel[1], 1))));
    }
}

// The same numbers in the picture's words, the verdict's tool tip and the copied comparison:
// Zolbrecht's counts worked out once (tst_wurfarten), 536/(536 + 688) = 67/153, 567/1179 =
// 63/131, 612/1179 = 68/131; the cycle
// turns round with two throws; 72, 84, 42 and 18 of 216 at once; the weakest link 5/9.
void tst_Ansicht::twoThrowsAndAllThreeInWordsTipAndCopy() {
    klick("cmd_Zolbrecht");
    klick("cmd_Einlesen");
    const QStringList saetze{
        "Zwei Würfe je Spieler: zyklisch: 1 → 3 → 2 → 1 (der Zyklus dreht sich um). Ein Wurf: "
        "zyklisch: 1 → 2 → 3 → 1.",
        "1 gegen 2: 536 zu 688, 72 gleich von 1296; p = 67/153 ≈ 0,4379084967",
        "2 gegen 3: 567 zu 612, 117 gleich von 1296; p = 63/131 ≈ 0,4809160305",
        "Alle drei zugleich, die höchste Zahl zeigt allein: Würfel 1 72/216 = 1/3, Würfel 2 "
        "84/216 = 7/18, Würfel 3 42/216 = 7/36; geteilt 18/216 = 1/12."};
    const QString worte =
        ansicht()->findChild<QWidget *>("bild_ZweiWuerfe")->accessibleDescription();
    const QString tipp =
        el<QWidget>("lbl_Urteil")->toolTip().replace(QLatin1Char('\n'), QLatin1Char(' '));
    for (const QString &satz : saetze) {
        QVERIFY2(worte.contains(satz), qPrintable(worte));
        QVERIFY2(tipp.contains(satz), qPrintable(tipp));
    }
    QVERIFY2(
        box("txt_p")
            ->toolTip()
            .replace(QLatin1Char('\n'), QLatin1Char(' '))
            .contains(QStringLiteral("Schwächstes Glied: 1 schlägt 2 mit 5/9 ≈ 0,5555555556.")),
        qPrintable(box("txt_p")->toolTip()));
    fenster->vergleichKopierenAktion()->trigger();
    const QStringList zeilen = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
    for (const char *z :
         {"Schwächstes Glied\t0,5555555555555556\t5\t9\t1 → 2",
          "Zwei Würfe: Würfel\tgegen Würfel\tSiege\tNiederlagen\tUnentschieden\t"
          "Gewinn-Wahrscheinlichkeit\tZähler\tNenner",
          "1\t2\t536\t688\t72\t0,43790849673202614\t67\t153",
          "1\t3\t612\t567\t117\t0,5190839694656488\t68\t131", "\t72\t84\t42\t18\t216"}) {
        const QString gesucht = QString::fromUtf8(z);
        QVERIFY2(zeilen.contains(gesucht), qPrintable(gesucht + "\n--\n" + zeilen.join('\n')));
    }
}

// Once the grid shows another set, the pictures of the last comparison say whose they are, in
// words and above the picture; "=>" makes them the grid's set's again.
void tst_Ansicht::picturesOfTheComparisonSayWhoseTheyAre() {
    const QString vorsatz =
        QStringLiteral("Zum zuletzt mit „=>“ verglichenen Satz, nicht zu dem im Würfelfeld: ");
    klick("cmd_Zolbrecht");
    klick("cmd_Einlesen");
    Ansichtsfenster *a = ansicht();
    const auto worte = [a](const char *bild) {
        return a->findChild<QWidget *>(QLatin1String(bild))->accessibleDescription();
    };
    for (const char *bild : {"bild_Siege", "bild_ZweiWuerfe"})
        QVERIFY2(!worte(bild).startsWith(vorsatz), bild);
    seite(1, 1)->setText(QStringLiteral("5"));
    QVERIFY2(
        worte("bild_Siege").startsWith(vorsatz + QStringLiteral("Zyklisch: Würfel 1 schlägt 2")),
        qPrintable(worte("bild_Siege")));
    QVERIFY2(worte("bild_ZweiWuerfe").startsWith(vorsatz + QStringLiteral("Zwei Würfe je Spieler")),
             qPrintable(worte("bild_ZweiWuerfe")));
    // The drawn caption changes too: the picture differs from the grid's own.
    a->zeigeReiter(Ansichtsfenster::ZweiWuerfe);
    const QImage fremd = a->bild();
    seite(1, 1)->setText(QStringLiteral("6"));
    QVERIFY(!worte("bild_ZweiWuerfe").startsWith(vorsatz));
    QVERIFY(a->bild() != fremd);
    klick("cmd_top");
    klick("cmd_Einlesen");
    QVERIFY2(worte("bild_ZweiWuerfe").startsWith(QStringLiteral("Zwei Würfe je Spieler")),
             qPrintable(worte("bild_ZweiWuerfe")));
}

// The desktop's habits: Ctrl+W and Esc close the view, Ctrl+Q in it ends the program.
void tst_Ansicht::closesOnCtrlWAndEscQuitsOnCtrlQ_data() {
    QTest::addColumn<int>("taste");
    QTest::addColumn<bool>("strg");
    QTest::addColumn<bool>("alles");
    QTest::newRow("Ctrl+W") << int(Qt::Key_W) << true << false;
    QTest::newRow("Esc") << int(Qt::Key_Escape) << false << false;
    QTest::newRow("Ctrl+Q") << int(Qt::Key_Q) << true << true;
}

void tst_Ansicht::closesOnCtrlWAndEscQuitsOnCtrlQ() {
    QFETCH(int, taste);
    QFETCH(bool, strg);
    QFETCH(bool, alles);
    QPointer<Ansichtsfenster> a = ansicht();
    a->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(a));
    QTest::keyClick(a, Qt::Key(taste), strg ? Qt::ControlModifier : Qt::NoModifier);
    QTRY_VERIFY(!a || !a->isVisible());
    QCOMPARE(fenster->isVisible(), !alles);
}

QTEST_MAIN(tst_Ansicht)
#include "tst_ansicht.moc"
