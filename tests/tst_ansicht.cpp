// The view window: who beats whom, cell by cell against win tables worked out by hand, its
// words for a screen reader, following "=>", its PNG and SVG, its place remembered.
#include "fensterprobe.h"
#include "siegbild.h"
#include "vorgaben.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>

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
};

// Rows of die a's faces ascending, columns of die b's: A where a wins, B where b wins, = a tie.
void tst_Ansicht::everyCellColouredByItsWinner_data() {
    QTest::addColumn<int>("vorgabe");
    QTest::addColumn<int>("paar");
    QTest::addColumn<QStringList>("zellen");
    // clang-format off
    // Zolbrecht: die 1 = 2 2 2 3 6 6, die 2 = 1 1 4 5 5 5, die 3 = 3 3 3 4 4 4.
    QTest::newRow("Zolbrecht, 1 against 2") << int(Vorgabe::Zolbrecht) << 0 << QStringList{
        "AABBBB", "AABBBB", "AABBBB", "AABBBB", "AAAAAA", "AAAAAA"};
    QTest::newRow("Zolbrecht, 2 against 3") << int(Vorgabe::Zolbrecht) << 1 << QStringList{
        "BBBBBB", "BBBBBB", "AAA===", "AAAAAA", "AAAAAA", "AAAAAA"};
    QTest::newRow("Zolbrecht, 3 against 1") << int(Vorgabe::Zolbrecht) << 2 << QStringList{
        "AAA=BB", "AAA=BB", "AAA=BB", "AAAABB", "AAAABB", "AAAABB"};
    // Standard dice: ties on the diagonal, each die winning below it.
    QTest::newRow("standard, 1 against 2") << int(Vorgabe::normal) << 0 << QStringList{
        "=BBBBB", "A=BBBB", "AA=BBB", "AAA=BB", "AAAA=B", "AAAAA="};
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
            const QRgb soll = erwartet == 'A'   ? siegbild::kA
                              : erwartet == 'B' ? siegbild::kB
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
    QVERIFY(!bild->isVisible()); // nothing compared yet
    klick("cmd_normal");
    klick("cmd_Einlesen");
    QVERIFY(bild->isVisible());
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
    // Die a's wins: 20 + 21 + 21 cells and the legend's square, each filled in its colour.
    const QByteArray a_farbe = QColor(siegbild::kA).name().toLatin1();
    QCOMPARE(inhalt.count("fill=\"" + a_farbe + "\""), 63);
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

QTEST_MAIN(tst_Ansicht)
#include "tst_ansicht.moc"
