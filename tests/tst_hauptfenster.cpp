/*
 * Tests the main window as a user meets it: the tool tips, places and colours of the controls,
 * zoom by key, its limits and how it is remembered, the start-up picture, presets followed by a
 * compare, how bad input is rejected, tab order, accessible names and the Return and Enter keys.
 * Every test function works on a fresh window, opened by init() and destroyed by cleanup(), and
 * reaches its controls by object name through the Fensterprobe helpers. The German locale is set
 * once before any window exists, and the expected texts below use its decimal comma. The zoom
 * outlives a window: a new window starts at the zoom the last one reached.
 */
#include "fensterprobe.h"
#include "hauptfenster.h"
#include "steuerelemente.h"
#include "vorgaben.h"
#include "vorgabewerte.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QToolTip>

#include <cstdlib>
#include <memory>

using steuerelemente::Art;
using steuerelemente::Ausrichtung;

// Fensterprobe is a private base, so the owning pointer fenster and helpers such as seite are
// members here rather than public API of the test class.
class tst_Hauptfenster : public QObject, private Fensterprobe {
    Q_OBJECT

private:
    // The 19 boxes the compare fills, in a fixed order: three sums, six win counts, six
    // probabilities, three quotients and the mean. Tests take this list before and after an action
    // and compare the two, which proves that the action changed no result box.
    QStringList ergebnisse() const {
        return texte({"txt_sum(1)", "txt_sum(2)", "txt_sum(3)", "txt_w_1_2", "txt_w_2_1",
                      "txt_w_2_3", "txt_w_3_2", "txt_w_3_1", "txt_w_1_3", "txt_p_1_2", "txt_p_2_1",
                      "txt_p_2_3", "txt_p_3_2", "txt_p_3_1", "txt_p_1_3", "txt_QQ_1", "txt_QQ_2",
                      "txt_QQ_3", "txt_p"});
    }

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    // QVERIFY here fails the current test function before its body runs if no window could be
    // opened.
    void init() { QVERIFY(oeffnen()); }
    void cleanup() { fenster.reset(); }

    void specifiedToolTips_data();
    void specifiedToolTips();
    void layoutMatchesTheDrawing_data();
    void layoutMatchesTheDrawing();
    void windowIsFixedWithoutMinimizeOrMaximize();
    void looksAsRecordedAtStartUp();
    void zoomScalesTheWholeWindow_data();
    void zoomScalesTheWholeWindow();
    void zoomKeysKeepTheirStepsAndSurviveARestart();
    void zoomStopsWhereTheScreenEnds();
    void startsAtTheLargestZoomThatFits();
    void firstStartZoom_data();
    void firstStartZoom();
    void startUpState();
    void presetThenCompare_data();
    void presetThenCompare();
    void badFaceTextChangesNothing_data();
    void badFaceTextChangesNothing();
    void germanDecimalsRoundHalfToEven();
    void typingWithoutCompareChangesNothing();
    void presetChangesNoDerivedBox();
    void dieThatNeverWinsShowsInfiniteQuotient();
    void optionsComeFromTheControlsAndHaltAloneDoesNothing();
    void tabFillsTheFaceGridThenMovesOn();
    void boxesHaveAccessibleNames();
    void enterDoesWhatAClickDoes_data();
    void enterDoesWhatAClickDoes();
};

// The tool tips the window was specified with, written out by hand; an explanation may follow
// each on its own lines.
void tst_Hauptfenster::specifiedToolTips_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("tipp");
    // clang-format off
    QTest::newRow("=>")           << "cmd_Einlesen"     << "Zahlen Einlesen";
    QTest::newRow("n")            << "txt_Wurf_anz"     << "Anzahl der Versuche";
    QTest::newRow("k")            << "txt_Wurf_Treffer" << "Darf nicht höher sein,als die Wurfanzahl";
    QTest::newRow("optwin")       << "cmd_optwin"       << "Optimiert die Würfel";
    QTest::newRow("quality")      << "txt_qb"           << "Qualitätswert";
    QTest::newRow("cycles")       << "txt_Treffer"      << "Zyklische Bedingung wurde erfüllt";
    QTest::newRow("improvements") << "txt_Verbess"      << "Anzahl der Verbesserungen";
    QTest::newRow("max 6")        << "opt_bis_6"        << "Würfel gehen bis 6";
    QTest::newRow("max 9")        << "opt_bis_9"        << "Würfel gehen bis 9";
    // clang-format on
}

// Only the first line of the tip is compared, because an explanation may follow on further lines.
// A tip of "Optimiert die Würfel" plus a second line still matches.
void tst_Hauptfenster::specifiedToolTips() {
    QFETCH(QString, name);
    QFETCH(QString, tipp);
    QCOMPARE(el<QWidget>(name)->toolTip().section(QLatin1Char('\n'), 0, 0), tipp);
}

void tst_Hauptfenster::layoutMatchesTheDrawing_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("rahmen");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRgb>("hinten");

    // A colour of QRgb(0) means the background is not checked, because the test function skips the
    // check when hinten is zero.
    QTest::newRow("first face") << "txt_w_1(1)" << QRect(88, 40, 25, 19) << "1" << QRgb(0);
    QTest::newRow("last face") << "txt_w_3(6)" << QRect(248, 88, 25, 19) << "6" << QRgb(0);
    QTest::newRow("middle sum") << "txt_sum(2)" << QRect(288, 64, 41, 19) << "21"
                                << qRgb(255, 0, 0);
    QTest::newRow("read button") << "cmd_Einlesen" << QRect(344, 40, 33, 65) << "=>" << QRgb(0);
    QTest::newRow("pair 3-2 count")
        << "txt_w_3_2" << QRect(160, 184, 57, 19) << "w3 / w2" << qRgb(192, 255, 192);
    QTest::newRow("pair 1-3 probability")
        << "txt_p_1_3" << QRect(232, 232, 57, 19) << "w1:w3" << qRgb(255, 255, 0);
    QTest::newRow("third quotient")
        << "txt_QQ_3" << QRect(320, 232, 57, 19) << "" << qRgb(0, 255, 0);
    QTest::newRow("mean") << "txt_p" << QRect(272, 270, 105, 19) << "" << QRgb(0);
    QTest::newRow("Top preset") << "cmd_top" << QRect(520, 200, 105, 25) << "Top-Würfel" << QRgb(0);
    // qRgb(0, 0, 0) is opaque black, 0xff000000, which is not zero, so this row does check a black
    // background, unlike the rows given QRgb(0).
    QTest::newRow("result") << "txt_WX" << QRect(640, 32, 161, 22) << "" << qRgb(0, 0, 0);
    QTest::newRow("compute") << "cmd_berech" << QRect(640, 64, 161, 49) << "berechnen"
                             << qRgb(255, 128, 0);
    QTest::newRow("hits") << "txt_Wurf_Treffer" << QRect(568, 88, 57, 23) << "1" << QRgb(0);
    QTest::newRow("halt") << "cmd_Halt" << QRect(640, 264, 89, 17) << "Halt" << QRgb(0);
    QTest::newRow("sum check") << "chk_sum" << QRect(688, 288, 49, 17) << "Summ"
                               << qRgb(192, 192, 192);
    QTest::newRow("given check") << "Check_vorgeb" << QRect(16, 304, 17, 17) << "Check1" << QRgb(0);
    QTest::newRow("throws copy") << "txt_anz" << QRect(320, 302, 57, 19) << "10" << QRgb(0);
    QTest::newRow("binomial term")
        << "txt_n_ueber_k" << QRect(296, 328, 137, 19) << "n über k * p^k * q^(N-k)" << QRgb(0);
    QTest::newRow("distribution") << "txt_F_Ausgabe" << QRect(480, 328, 97, 19) << "" << QRgb(0);
}

void tst_Hauptfenster::layoutMatchesTheDrawing() {
    QFETCH(QString, name);
    QFETCH(QRect, rahmen);
    QFETCH(QString, text);
    QFETCH(QRgb, hinten);
    QWidget *w = el<QWidget>(name);
    QCOMPARE(w->geometry(), rahmen);
    QCOMPARE(w->property("text").toString(), text);
    // The palette role that paints the background depends on the kind of widget: Base for a line
    // edit, Button for a push button and Window for anything else.
    if (hinten) {
        const auto rolle = qobject_cast<QLineEdit *>(w)     ? QPalette::Base
                           : qobject_cast<QPushButton *>(w) ? QPalette::Button
                                                            : QPalette::Window;
        QCOMPARE(w->palette().color(rolle).rgb(), hinten);
    }
}

// The whole window at start-up against a picture taken once and looked over by eye: a place,
// size, colour or emblem that the control table gets wrong shows here, where a test that walks
// the same table would not see it. Retaken only on purpose, after a wanted change:
// Places and sizes are the drawn twips times the zoom over 15, worked out by hand here for the
// window, the first face box and the "=>" button; fonts grow alike; the emblem follows.
void tst_Hauptfenster::zoomScalesTheWholeWindow_data() {
    // The local names fenster and seite shadow the window pointer and the face-box helper, which
    // is why the test function reaches those through this->.
    QTest::addColumn<int>("zoom");
    QTest::addColumn<QSize>("fenster");
    QTest::addColumn<QRect>("seite");    // txt_w_1(1): 1320, 600, 375 x 285 twips
    QTest::addColumn<QRect>("einlesen"); // cmd_Einlesen: 5160, 600, 495 x 975 twips
    // clang-format off
    QTest::newRow("125 %") << 125 << QSize(1021, 465)  << QRect(110, 50, 31, 24)  << QRect(430, 50, 41, 81);
    QTest::newRow("150 %") << 150 << QSize(1226, 558)  << QRect(132, 60, 38, 29)  << QRect(516, 60, 50, 98);
    QTest::newRow("200 %") << 200 << QSize(1634, 744)  << QRect(176, 80, 50, 38)  << QRect(688, 80, 66, 130);
    // clang-format on
}

void tst_Hauptfenster::zoomScalesTheWholeWindow() {
    QFETCH(int, zoom);
    QFETCH(QSize, fenster);
    QFETCH(QRect, seite);
    QFETCH(QRect, einlesen);
    // The font is read before zooming, because the zoom changes it. The expected size afterwards
    // is this base size times zoom / 100.
    const double grund = el<QLabel>("lbl_w_1")->font().pointSizeF();
    this->fenster->setzeZoom(zoom);
    QCOMPARE(this->fenster->size(), fenster);
    QCOMPARE(this->seite(1, 1)->geometry(), seite);
    QCOMPARE(el<QWidget>("cmd_Einlesen")->geometry(), einlesen);
    QCOMPARE(el<QLabel>("lbl_w_1")->font().pointSizeF(), grund * zoom / 100);
    // The emblem's circle: its rightmost point at (10650, 5000) twips.
    const QImage bild = this->fenster->grab().toImage();
    const qreal dpr = bild.devicePixelRatio();
    // Twips are turned into device pixels at this zoom. At 125 % and a ratio of 1, 10650 × 125 /
    // 1500 = 887.5 becomes 887, and 5000 gives 416.67, which becomes 416.
    const QPoint punkt(int(10650 * zoom / 1500.0 * dpr), int(5000 * zoom / 1500.0 * dpr));
    bool magenta = false;
    // A 5 × 5 neighbourhood is searched, stopping at the first hit. The loose thresholds accept
    // magenta that antialiasing has blended at the edge of the ring.
    for (int dx = -2; dx <= 2 && !magenta; ++dx)
        for (int dy = -2; dy <= 2 && !magenta; ++dy) {
            const QColor c = bild.pixelColor(punkt + QPoint(dx, dy));
            magenta = c.red() > 180 && c.blue() > 180 && c.green() < 120;
        }
    QVERIFY(magenta);
    // Going back to 100 % must give exactly the drawn size again, so repeated zooming leaves no
    // rounding drift behind.
    this->fenster->setzeZoom(100);
    QCOMPARE(this->fenster->size(), QSize(817, 372));
}

void tst_Hauptfenster::zoomKeysKeepTheirStepsAndSurviveARestart() {
    // The window is made active before any key is sent, and the test fails if it never becomes
    // active.
    fenster->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(fenster.get()));
    // The helper sends one key sequence and returns the zoom that follows, so each step can be
    // checked on one line.
    const auto taste = [this](QKeySequence t) {
        QTest::keySequence(fenster.get(), t);
        return fenster->zoom();
    };
    // The steps are 25 % wide, and zooming out at 100 % leaves the zoom where it is.
    QCOMPARE(taste(QKeySequence::ZoomOut), 100); // not below 100 %
    QCOMPARE(taste(QKeySequence::ZoomIn), 125);
    QCOMPARE(taste(QKeySequence::ZoomIn), 150);
    // The window is destroyed and a new one is made. The new one starts at 150 %, so the zoom
    // reached by the keys is kept beyond the life of a window.
    fenster.reset();
    fenster = std::make_unique<Hauptfenster>();
    QCOMPARE(fenster->zoom(), 150);
    fenster->show();
    QVERIFY(QTest::qWaitForWindowActive(fenster.get()));
    // From 150 % the first two presses reach 175 % and then 200 %. The remaining four must leave
    // it at 200 %.
    for (int i = 0; i < 6; ++i)
        taste(QKeySequence::ZoomIn);
    QCOMPARE(fenster->zoom(), 200); // not above 200 %
    // Ctrl+0 goes straight back to 100 %, so the remembered zoom ends where the other tests expect
    // the window to start.
    QCOMPARE(taste(QKeySequence(Qt::CTRL | Qt::Key_0)), 100);
}

// On a screen with 1300 × 700 free: 150 % (1226 × 558) fits, 175 % (1430 × 651) does not; the
// key then says why and the zoom stays. Run on such a screen of its own (tests/bildschirme).
void tst_Hauptfenster::zoomStopsWhereTheScreenEnds() {
    // The limits depend on the free area of the screen, so the test runs only on a screen with
    // exactly 1300 × 700 free.
    if (fenster->screen()->availableGeometry().size() != QSize(1300, 700))
        QSKIP("needs the screen of tests/bildschirme/klein.json");
    fenster->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(fenster.get()));
    // Any tool tip left over is hidden first, so that the visibility checks below see only what
    // these keys cause.
    QToolTip::hideText();
    QTest::keySequence(fenster.get(), QKeySequence::ZoomIn);
    QTest::keySequence(fenster.get(), QKeySequence::ZoomIn);
    QCOMPARE(fenster->zoom(), 150);
    QVERIFY(!QToolTip::isVisible());
    // The next step would be 175 %: 817 × 1.75 = 1429.75, rounded to 1430, and 372 × 1.75 = 651.
    // That is wider than the 1300 pixels free, so the zoom and the size stay as they are and the
    // tool tip gives the reason.
    QTest::keySequence(fenster.get(), QKeySequence::ZoomIn);
    QCOMPARE(fenster->zoom(), 150);
    QCOMPARE(fenster->size(), QSize(1226, 558));
    QVERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("Bei 175 % wäre das Fenster 1430 × 651 Pixel groß; "
                                              "der Bildschirm hat 1300 × 700 frei."));
    // Zooming out from the refused step lands on 125 %, which shows that 175 % was never taken on.
    QTest::keySequence(fenster.get(), QKeySequence::ZoomOut);
    QCOMPARE(fenster->zoom(), 125);
}

// A zoom remembered from a larger screen: the largest step that fits this one.
void tst_Hauptfenster::startsAtTheLargestZoomThatFits() {
    if (fenster->screen()->availableGeometry().size() != QSize(1300, 700))
        QSKIP("needs the screen of tests/bildschirme/klein.json");
    // The running window is destroyed before 200 % is written to the settings, so the new window
    // reads that value as it starts.
    fenster.reset();
    Hauptfenster::einstellungen().setValue(QLatin1String(Hauptfenster::kZoomOrt), 200);
    fenster = std::make_unique<Hauptfenster>();
    // 200 % would be 1634 × 744 and 175 % would be 1430 × 651, and both are too large for 1300 ×
    // 700. 150 % gives 1226 × 558, which fits.
    QCOMPARE(fenster->zoom(), 150);
}

// The first start: 8-point text as large as on a 96-dpi screen.
void tst_Hauptfenster::firstStartZoom_data() {
    // The zoom is the largest step not above dpi / 96, kept between 100 and 200. 143 / 96 = 1.49
    // gives 125, not 150; 72 dpi still gives 100; 300 dpi stops at 200.
    QTest::addColumn<double>("dpi");
    QTest::addColumn<int>("zoom");
    // clang-format off
    QTest::newRow("an ordinary screen") << 96.0  << 100;
    QTest::newRow("a coarse one")       << 72.0  << 100;
    QTest::newRow("120 dpi")            << 120.0 << 125;
    QTest::newRow("just under 144")     << 143.0 << 125;
    QTest::newRow("144 dpi")            << 144.0 << 150;
    QTest::newRow("192 dpi")            << 192.0 << 200;
    QTest::newRow("beyond")             << 300.0 << 200;
    // clang-format on
}

void tst_Hauptfenster::firstStartZoom() {
    QFETCH(double, dpi);
    QFETCH(int, zoom);
    // anfangsZoom is static, so no window is needed to reach it.
    QCOMPARE(Hauptfenster::anfangsZoom(dpi), zoom);
}

// VANTROSK_BILD_NEU=1 build/tests/tst_hauptfenster looksAsRecordedAtStartUp
void tst_Hauptfenster::looksAsRecordedAtStartUp() {
    // The recorded picture holds only for this font family at scale factor 1. Anywhere else a
    // comparison would fail for no fault of the window.
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ||
        QFontInfo(fenster->font()).family() != QLatin1String("Liberation Sans"))
        QSKIP("the picture is of the window's own font at scale 1");
    if (QWidget *fokus = QApplication::focusWidget())
        fokus->clearFocus(); // no blinking cursor
    const QImage bild = fenster->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QString pfad = QStringLiteral(VANTROSK_QUELLE "/tests/bilder/start.png");
    // With the variable set to 1 the picture is first rewritten from this run, so the comparison
    // that follows passes. This is how the picture is retaken.
    if (qEnvironmentVariableIntValue("VANTROSK_BILD_NEU") == 1)
        QVERIFY(bild.save(pfad));
    const QImage vorbild = QImage(pfad).convertToFormat(QImage::Format_RGB32);
    QVERIFY2(!vorbild.isNull(), qPrintable(pfad));
    QCOMPARE(bild.size(), vorbild.size());
    // Antialiasing may differ by a shade from one build of the rasterizer to another; a control
    // a pixel off changes a whole edge.
    int abweichend = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            // A pixel counts as different when any channel is more than 24 apart. Red 200 against
            // 180 is not counted; 200 against 170 is.
            const QRgb a = bild.pixel(x, y), b = vorbild.pixel(x, y);
            abweichend += std::abs(qRed(a) - qRed(b)) > 24 ||
                          std::abs(qGreen(a) - qGreen(b)) > 24 ||
                          std::abs(qBlue(a) - qBlue(b)) > 24;
        }
    // On failure the window as drawn is saved in the working folder, so it can be viewed next to
    // the recorded picture.
    if (abweichend > 8)
        bild.save(QStringLiteral("start.ist.png"));
    QVERIFY2(abweichend <= 8, qPrintable(QStringLiteral("%1 pixels differ; the window as drawn: "
                                                        "start.ist.png in the test's folder")
                                             .arg(abweichend)));
}

void tst_Hauptfenster::windowIsFixedWithoutMinimizeOrMaximize() {
    QCOMPARE(fenster->objectName(), QStringLiteral("frm_Vantrosk"));
    QCOMPARE(fenster->windowTitle(), QStringLiteral("Vantrosk"));
    QCOMPARE(fenster->size(), QSize(817, 372));
    // Equal minimum and maximum sizes mean the window cannot be resized.
    QCOMPARE(fenster->minimumSize(), fenster->maximumSize());
    const Qt::WindowFlags flags = fenster->windowFlags();
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(fenster->windowIcon().availableSizes().contains(QSize(32, 32)));
    // findChildren searches all descendants, so the window may hold no widget, nested ones
    // included, beyond the rows of the control table.
    QCOMPARE(fenster->findChildren<QWidget *>().size(),
             qsizetype(steuerelemente::tabelle().size()));
}

void tst_Hauptfenster::startUpState() {
    QVERIFY(el<QRadioButton>("opt_bis_6")->isChecked());
    QVERIFY(!el<QRadioButton>("opt_bis_9")->isChecked());
    QVERIFY(el<QCheckBox>("chk_sum")->isChecked());
    QVERIFY(!el<QCheckBox>("Check_vorgeb")->isChecked());
    for (int d = 1; d <= 3; ++d) {
        for (int f = 1; f <= 6; ++f)
            QCOMPARE(seite(d, f)->text(), QString::number(f));
        // 21 is 1 + 2 + … + 6, the sum of the faces each die shows at start-up.
        QCOMPARE(el(QStringLiteral("txt_sum(%1)").arg(d))->text(), QStringLiteral("21"));
    }
    QCOMPARE(text("txt_w_1_2"), QStringLiteral("w1 / w2"));
    QCOMPARE(text("txt_p_3_1"), QStringLiteral("w3:w1"));
    QCOMPARE(fenster->augen(), vantrosk::Wuerfelsatz{});
    QCOMPARE(fenster->vergleich().p_mittel, 0.0f);
    QCOMPARE(int(fenster->optionen().Augen_max), 6);
    QVERIFY(fenster->optionen().summ);
    QVERIFY(!fenster->sucht());
}

void tst_Hauptfenster::presetThenCompare_data() {
    QTest::addColumn<QString>("knopf");
    QTest::addColumn<QString>("typ");
    QTest::addColumn<QStringList>("summen");
    QTest::addColumn<QStringList>("siege"); // 1-2, 2-1, 2-3, 3-2, 3-1, 1-3
    QTest::addColumn<QStringList>("wahr");  // in the same order
    QTest::addColumn<QStringList>("quot");
    QTest::addColumn<QString>("p");
    // Each preset in kVorgabewerte becomes one row, named after it, with its expected texts as
    // columns.
    for (const Vorgabewerte &w : kVorgabewerte)
        QTest::newRow(w.name) << w.knopf << w.typ << w.summen << w.siege << w.wahr << w.quot << w.p;
}

void tst_Hauptfenster::presetThenCompare() {
    QFETCH(QString, knopf);
    QFETCH(QString, typ);
    QFETCH(QStringList, summen);
    QFETCH(QStringList, siege);
    QFETCH(QStringList, wahr);
    QFETCH(QStringList, quot);
    QFETCH(QString, p);
    klick(qPrintable(knopf));
    QCOMPARE(el<QLabel>("lbl_Wuerfel_Typ")->text(), typ);
    const vantrosk::Wuerfelsatz *augen = nullptr;
    // Finds the table row whose object name matches the button and takes that preset's faces. If
    // no row matches, augen stays null and the QVERIFY below fails.
    for (const auto &z : vorgabeZeilen())
        if (knopf == steuerelemente::objektname(z))
            augen = &vantrosk::augenVon(*z.vorgabe);
    QVERIFY(augen);
    QCOMPARE(fenster->augen(), *augen);
    // The preset writes its faces into the boxes at once, before "=>" reads them.
    for (int d = 1; d <= 3; ++d)
        for (int f = 1; f <= 6; ++f)
            QCOMPARE(seite(d, f)->text(), QString::number((*augen)(d, f)));
    // Only "=>" reads the boxes and fills the result boxes, which are then checked group by group
    // in the fixed order.
    klick("cmd_Einlesen");
    QCOMPARE(texte({"txt_sum(1)", "txt_sum(2)", "txt_sum(3)"}), summen);
    QCOMPARE(texte({"txt_w_1_2", "txt_w_2_1", "txt_w_2_3", "txt_w_3_2", "txt_w_3_1", "txt_w_1_3"}),
             siege);
    QCOMPARE(texte({"txt_p_1_2", "txt_p_2_1", "txt_p_2_3", "txt_p_3_2", "txt_p_3_1", "txt_p_1_3"}),
             wahr);
    QCOMPARE(texte({"txt_QQ_1", "txt_QQ_2", "txt_QQ_3"}), quot);
    QCOMPARE(text("txt_p"), p);
}

void tst_Hauptfenster::badFaceTextChangesNothing_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::newRow("garbage") << "txt_w_2(3)"
                             << "drei";
    QTest::newRow("empty") << "txt_w_1(1)"
                           << "";
    QTest::newRow("blank") << "txt_w_3(6)"
                           << "  ";
    QTest::newRow("above range") << "txt_w_1(4)"
                                 << "32768";
    QTest::newRow("below range") << "txt_w_3(2)"
                                 << "-40000";
    QTest::newRow("nan") << "txt_w_2(5)"
                         << "nan";
    QTest::newRow("infinity") << "txt_w_1(6)"
                              << "inf";
}

void tst_Hauptfenster::badFaceTextChangesNothing() {
    QFETCH(QString, box);
    QFETCH(QString, text);
    // A valid compare comes first, so that there are results whose survival can be checked.
    klick("cmd_Zolbrecht");
    klick("cmd_Einlesen");
    const vantrosk::Vergleich vorher = fenster->vergleich();
    const QStringList boxenVorher = ergebnisse();

    // The gorv preset is set before the bad text. Afterwards the faces must be gorv's, while the
    // sums, the mean and every result box still come from the earlier compare.
    klick("cmd_gorv");
    el(box)->setText(text);
    // A later offending box in reading order must not take the focus.
    seite(3, 6)->setText(box == QLatin1String("txt_w_3(6)") ? text : QStringLiteral("x"));
    klick("cmd_Einlesen");

    QCOMPARE(fenster->augen(), vantrosk::augenVon(vantrosk::Vorgabe::gorv));
    QCOMPARE(fenster->vergleich().Summen, vorher.Summen);
    QCOMPARE(fenster->vergleich().p_mittel, vorher.p_mittel);
    QCOMPARE(ergebnisse(), boxenVorher);
    // The rejected box gets the focus with its whole text selected, so typing replaces it. For the
    // empty row the selection is empty too.
    QCOMPARE(fenster->focusWidget(), el(box));
    QCOMPARE(el(box)->selectedText(), text);
}

// The normal preset starts die 1 at face 1. 2,5 rounds to 2 and 3,5 to 4, both to the even
// neighbour, so the sums become 21 − 1 + 2 = 22 and 21 − 1 + 4 = 24.
void tst_Hauptfenster::germanDecimalsRoundHalfToEven() {
    klick("cmd_normal");
    seite(1, 1)->setText(QStringLiteral("2,5"));
    seite(2, 1)->setText(QStringLiteral("3,5"));
    klick("cmd_Einlesen");
    QCOMPARE(fenster->augen()(1, 1), 2);
    QCOMPARE(fenster->augen()(2, 1), 4);
    QCOMPARE(text("txt_sum(1)"), QStringLiteral("22"));
    QCOMPARE(text("txt_sum(2)"), QStringLiteral("24"));
}

void tst_Hauptfenster::typingWithoutCompareChangesNothing() {
    klick("cmd_Zolbrecht");
    klick("cmd_Einlesen");
    const vantrosk::Wuerfelsatz vorher = fenster->augen();
    const QStringList boxenVorher = ergebnisse();
    // Typing changes only the text of the box. The faces and the results stay as they were until
    // "=>" is pressed.
    seite(2, 4)->selectAll();
    QTest::keyClicks(seite(2, 4), QStringLiteral("9"));
    QCOMPARE(seite(2, 4)->text(), QStringLiteral("9"));
    QCOMPARE(fenster->augen(), vorher);
    QCOMPARE(ergebnisse(), boxenVorher);
}

void tst_Hauptfenster::presetChangesNoDerivedBox() {
    klick("cmd_gorv");
    klick("cmd_Einlesen");
    const QStringList boxenVorher = ergebnisse();
    const float p = fenster->vergleich().p_mittel;
    // A preset after a compare changes the faces and the face boxes at once but leaves every
    // derived box and the mean as they were.
    klick("cmd_Zolbrecht");
    QCOMPARE(ergebnisse(), boxenVorher);
    QCOMPARE(fenster->vergleich().p_mittel, p);
    QCOMPARE(fenster->vergleich().Summen[0], 30);
    QCOMPARE(fenster->augen(), vantrosk::augenVon(vantrosk::Vorgabe::Zolbrecht));
    QCOMPARE(seite(1, 1)->text(), QStringLiteral("6"));
}

void tst_Hauptfenster::dieThatNeverWinsShowsInfiniteQuotient() {
    // Every face of die 1 is below every face of die 2, so die 1 never wins. Its probability
    // against die 2 is 0, and its quotient shows "∞" instead of a number.
    setzeSeiten(
        vantrosk::Wuerfelsatz{{{{1, 1, 1, 1, 1, 1}, {2, 2, 2, 2, 2, 2}, {3, 3, 3, 3, 3, 3}}}});
    klick("cmd_Einlesen");
    QCOMPARE(text("txt_QQ_1"), QStringLiteral("∞"));
    QCOMPARE(text("txt_p_1_2"), QStringLiteral("0"));
    QCOMPARE(text("txt_p_2_1"), QStringLiteral("1"));
    QCOMPARE(text("txt_p"), QStringLiteral("1"));
    // No result box may show a text for NaN or infinity.
    for (const QString &t : ergebnisse())
        QVERIFY2(!probe::nanOderInf(t), qPrintable(t));
}

void tst_Hauptfenster::optionsComeFromTheControlsAndHaltAloneDoesNothing() {
    klick("opt_bis_9");
    // The options are read from the radio buttons when asked for, so a click shows up at once.
    QCOMPARE(int(fenster->optionen().Augen_max), 9);
    QVERIFY(!el<QRadioButton>("opt_bis_6")->isChecked());
    klick("opt_bis_6");
    QCOMPARE(int(fenster->optionen().Augen_max), 6);
    // The arrow keys move the choice as well.
    el<QRadioButton>("opt_bis_6")->setFocus();
    // Down moves the choice within the radio group, which changes Augen_max just as a click does.
    QTest::keyClick(el<QRadioButton>("opt_bis_6"), Qt::Key_Down);
    QVERIFY(el<QRadioButton>("opt_bis_9")->isChecked());
    QCOMPARE(int(fenster->optionen().Augen_max), 9);
    klick("opt_bis_6");
    // Without a search "Halt" does nothing.
    const QStringList boxenVorher = ergebnisse();
    klick("cmd_Halt");
    QVERIFY(!fenster->sucht());
    QCOMPARE(ergebnisse(), boxenVorher);
    // The check boxes run nothing of their own; "Summ" is read by the search.
    klick("chk_sum");
    klick("Check_vorgeb");
    QVERIFY(!el<QCheckBox>("chk_sum")->isChecked());
    QVERIFY(el<QCheckBox>("Check_vorgeb")->isChecked());
    QVERIFY(!fenster->optionen().summ);
    QCOMPARE(int(fenster->optionen().Augen_max), 6);
    QCOMPARE(ergebnisse(), boxenVorher);
}

void tst_Hauptfenster::tabFillsTheFaceGridThenMovesOn() {
    fenster->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(fenster.get()));
    seite(1, 1)->setFocus();
    QStringList folge;
    // The focus is recorded before each press, so the 31 names start with the face box at (1, 1):
    // the 18 face boxes and 13 controls after them.
    for (int i = 0; i < 31; ++i) {
        folge << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QStringList erwartet;
    for (int d = 1; d <= 3; ++d)
        for (int f = 1; f <= 6; ++f)
            erwartet << QStringLiteral("txt_w_%1(%2)").arg(d).arg(f);
    erwartet << "txt_sum(1)"
             << "txt_sum(2)"
             << "txt_sum(3)"
             << "cmd_Einlesen"
             << "txt_WX"
             << "txt_Wurf_anz"
             << "cmd_berech"
             << "txt_Wurf_Treffer"
             << "txt_w_1_2"
             << "txt_p_1_2"
             << "txt_w_2_1"
             << "txt_p_2_1"
             << "txt_QQ_1";
    QCOMPARE(folge, erwartet);
    // Typing a face and tabbing on fills the grid without the mouse.
    seite(1, 1)->setFocus();
    seite(1, 1)->selectAll();
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("7"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // The box that Tab lands on, face (1, 2), is cleared through its text property before the next
    // digit is typed.
    QApplication::focusWidget()->setProperty("text", QString());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("8"));
    QCOMPARE(seite(1, 1)->text(), QStringLiteral("7"));
    QCOMPARE(seite(1, 2)->text(), QStringLiteral("8"));
}

void tst_Hauptfenster::boxesHaveAccessibleNames() {
    QCOMPARE(seite(1, 3)->accessibleName(), QStringLiteral("Würfel 1, Seite 3"));
    QCOMPARE(el("txt_sum(2)")->accessibleName(), QStringLiteral("Summe Würfel 2"));
    // A box has no caption of its own: each one needs a name that says what it holds.
    QSet<QString> namen;
    for (QLineEdit *box : fenster->findChildren<QLineEdit *>()) {
        QVERIFY2(!box->accessibleName().isEmpty(), qPrintable(box->objectName()));
        namen.insert(box->accessibleName());
    }
    // The names must also be distinct: the set holds one entry per line edit only if no two boxes
    // share a name.
    QCOMPARE(namen.size(), fenster->findChildren<QLineEdit *>().size());
    QVERIFY(!el<QCheckBox>("Check_vorgeb")->accessibleName().isEmpty());
}

void tst_Hauptfenster::enterDoesWhatAClickDoes_data() {
    QTest::addColumn<QString>("ziel");
    QTest::addColumn<int>("taste");
    QTest::addColumn<bool>("vorgeben");
    QTest::addColumn<QString>("ergebnisBox");
    QTest::addColumn<QString>("ergebnis");
    // Which key each row presses and whether the binomial box is ticked decide which result box
    // must change and what it must show.
    QTest::addColumn<bool>("gehalten"); // the key held down: its repeats press nothing again
    // clang-format off
    QTest::newRow("face box: =>")                 << "txt_w_2(4)"       << int(Qt::Key_Return) << false << "txt_p"         << "0,6094276"    << false;
    QTest::newRow("face box, keypad: =>")         << "txt_w_3(6)"       << int(Qt::Key_Enter)  << false << "txt_p"         << "0,6094276"    << false;
    QTest::newRow("throws: hit probability")      << "txt_Wurf_anz"     << int(Qt::Key_Return) << false << "txt_WX"        << "1"            << false;
    QTest::newRow("hits: hit probability")        << "txt_Wurf_Treffer" << int(Qt::Key_Enter)  << false << "txt_WX"        << "1"            << false;
    QTest::newRow("k: binomial")                  << "txt_k"            << int(Qt::Key_Return) << true  << "txt_F_Ausgabe" << "0,0009765625" << false;
    QTest::newRow("p: binomial")                  << "txt_p_vorgeb"     << int(Qt::Key_Return) << true  << "txt_F_Ausgabe" << "0,0009765625" << false;
    QTest::newRow("k, unticked: hit probability") << "txt_k"            << int(Qt::Key_Return) << false << "txt_WX"        << "1"            << false;
    QTest::newRow("button =>")                    << "cmd_Einlesen"     << int(Qt::Key_Return) << false << "txt_p"         << "0,6094276"    << false;
    QTest::newRow("button berechnen, keypad")     << "cmd_berech"       << int(Qt::Key_Enter)  << true  << "txt_F_Ausgabe" << "0,0009765625" << false;
    QTest::newRow("preset button")                << "cmd_gorv"         << int(Qt::Key_Return) << false << "txt_w_1(1)"    << "2"            << false;
    QTest::newRow("button =>, held down")         << "cmd_Einlesen"     << int(Qt::Key_Return) << false << "txt_p"         << "0,6094276"    << true;
    QTest::newRow("button berechnen, held")       << "cmd_berech"       << int(Qt::Key_Enter)  << true  << "txt_F_Ausgabe" << "0,0009765625" << true;
    // clang-format on
}

void tst_Hauptfenster::enterDoesWhatAClickDoes() {
    QFETCH(QString, ziel);
    QFETCH(int, taste);
    QFETCH(bool, vorgeben);
    QFETCH(QString, ergebnisBox);
    QFETCH(QString, ergebnis);
    QFETCH(bool, gehalten);
    fenster->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(fenster.get()));
    // Zolbrecht and "=>" run first so that a mean exists. The result box is then set to "vorher",
    // so any action that fills it shows as a change.
    klick("cmd_Zolbrecht");
    // With p = 0,5 and n = 10: F(0) for the binomial row; the hit probability of an evenly
    // matched mean shows through p_mittel once "=>" has run, 0 before it.
    klick("cmd_Einlesen");
    box("txt_Wurf_Treffer")->setText(QStringLiteral("0"));
    box("txt_p_vorgeb")->setText(QStringLiteral("0,5"));
    // The tick decides what "berechnen" and Enter in the k and p boxes compute: the binomial term
    // when set, the hit probability when not.
    el<QCheckBox>("Check_vorgeb")->setChecked(vorgeben);
    el(ergebnisBox)->setText(QStringLiteral("vorher"));
    QWidget *w = el<QWidget>(ziel);
    w->setFocus();
    // Keypad Enter carries KeypadModifier, as a real keypad press does.
    const Qt::KeyboardModifiers mod = taste == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    if (!gehalten) {
        QTest::keyClick(w, Qt::Key(taste), mod);
    } else {
        // The action runs on the first press, before the release. The result box is then reset,
        // and three auto-repeated presses (the last argument, true) and the release must leave it
        // at "vorher".
        QTest::keyPress(w, Qt::Key(taste), mod);
        QCOMPARE(text(ergebnisBox), ergebnis);
        el(ergebnisBox)->setText(QStringLiteral("vorher"));
        for (int i = 0; i < 3; ++i) {
            QKeyEvent wiederholt(QEvent::KeyPress, taste, mod, QString(), true);
            QApplication::sendEvent(w, &wiederholt);
        }
        QTest::keyRelease(w, Qt::Key(taste), mod);
        QCOMPARE(text(ergebnisBox), QStringLiteral("vorher"));
        return;
    }
    QCOMPARE(text(ergebnisBox), ergebnis);
    // Enter leaves the focus on the widget it was pressed in.
    QCOMPARE(QApplication::focusWidget(), w);
}

QTEST_MAIN(tst_Hauptfenster)
#include "tst_hauptfenster.moc"
