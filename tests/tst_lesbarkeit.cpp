#include "ansichtsfenster.h"
#include "fensterprobe.h"
#include "hauptfenster.h"
#include "hilfe.h"
#include "passform.h"
#include "sprache.h"
#include "steuerelemente.h"
#include "vorgaben.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QTextBrowser>

#include <algorithm>
#include <cmath>

// Every caption and every value the program writes is drawn whole: checked on the pixels, by
// drawing each control again much wider with the same font and comparing the text's ink.
// Run on the window's font, once without it (VANTROSK_OHNE_SCHRIFT=1, fontconfig rejecting it)
// and at the scale factors the tests set.
class tst_Lesbarkeit : public QObject, private Fensterprobe {
    Q_OBJECT

    bool m_ohneSchrift = false;

    static QString textVon(QWidget *w) { return w->property("text").toString(); }

    // The text's own pixels: the control drawn with its text, cut to where it differs from the
    // same control drawn without.
    static QImage tinte(QWidget *w) {
        auto *box = qobject_cast<QLineEdit *>(w);
        const QString text = textVon(w);
        const int cursor = box ? box->cursorPosition() : 0;
        const QImage mit = w->grab().toImage();
        w->setProperty("text", QString());
        const QImage ohne = w->grab().toImage();
        w->setProperty("text", text);
        if (box)
            box->setCursorPosition(cursor);
        QRect rahmen;
        for (int y = 0; y < mit.height(); ++y)
            for (int x = 0; x < mit.width(); ++x)
                if (mit.pixel(x, y) != ohne.pixel(x, y))
                    rahmen |= QRect(x, y, 1, 1);
        return mit.copy(rahmen);
    }

    // The text as drawn in the control, and as drawn with room to spare; the width grows by a
    // multiple of four so that centred text moves by whole device pixels at every scale.
    static bool ganzGezeigt(QWidget *w) {
        const QImage schmal = tinte(w);
        const QRect rahmen = w->geometry();
        w->resize(rahmen.width() + 400, rahmen.height());
        const QImage breit = tinte(w);
        w->setGeometry(rahmen);
        return !schmal.isNull() && schmal == breit;
    }

    // Qt lays a box's text out as fitting, centred or aligned as asked, only where the text, the
    // cursor and the font's overhangs fit; otherwise it scrolls or aligns it left, by as little
    // as a pixel. Drawn 400 pixels wider, with the cursor at either end, the text must move by
    // just what its alignment gives the extra room.
    static bool gesetztWieBreit(QLineEdit *box) {
        box->clearFocus(); // no cursor drawn
        const int cursor = box->cursorPosition();
        const auto lage = [box](int position) {
            box->setCursorPosition(position);
            box->grab(); // the scroll is worked out as the box is drawn
            return box->inputMethodQuery(Qt::ImCursorRectangle).toRect().x();
        };
        const int ende = int(box->text().size());
        const int schmal[2] = {lage(0), lage(ende)};
        const QRect rahmen = box->geometry();
        box->resize(rahmen.width() + 400, rahmen.height());
        const int breit[2] = {lage(0), lage(ende)};
        box->setGeometry(rahmen);
        box->setCursorPosition(cursor);
        const Qt::Alignment a = box->alignment() & Qt::AlignHorizontal_Mask;
        const int verschiebung = a & Qt::AlignHCenter ? 200 : a & Qt::AlignRight ? 400 : 0;
        return breit[0] - schmal[0] == verschiebung && breit[1] - schmal[1] == verschiebung;
    }

    // Whole as written; or, only without the window's font, elided and whole in the tool tip.
    void pruefe(QWidget *w, const QString &erwartet, bool darfKuerzen) {
        const QString name = w->objectName();
        const QString gezeigt = textVon(w);
        QVERIFY2(ganzGezeigt(w), qPrintable(name + ": " + gezeigt + " cut at " +
                                            QString::number(w->font().pointSizeF()) + " pt"));
        if (auto *box = qobject_cast<QLineEdit *>(w))
            QVERIFY2(gesetztWieBreit(box),
                     qPrintable(name + ": " + gezeigt + " not laid out whole at " +
                                QString::number(w->font().pointSizeF()) + " pt"));
        QVERIFY2(w->font().pointSizeF() >= boden() - 1e-9, qPrintable(name));
        if (gezeigt == erwartet)
            return;
        QVERIFY2(darfKuerzen && m_ohneSchrift, qPrintable(name + ": " + gezeigt));
        QVERIFY2(gezeigt.endsWith(QChar(0x2026)), qPrintable(name + ": " + gezeigt));
        QVERIFY2(w->toolTip().endsWith(erwartet), qPrintable(name + ": " + w->toolTip()));
        QCOMPARE(w->font().pointSizeF(), boden());
    }
    // The zoom the window is shown at, and the floor its texts are lowered to at most.
    double faktor() const { return fenster->zoom() / 100.0; }
    double boden() const { return passform::kUntergrenze; }
    void pruefeBeschriftung(const char *name, const QString &erwartet) {
        pruefe(el<QWidget>(QLatin1String(name)), erwartet, true);
    }

private slots:
    void initTestCase();
    // VANTROSK_ZOOM: the window as the user zooms it, in per cent.
    void init() {
        QVERIFY(oeffnen());
        if (qEnvironmentVariableIsSet("VANTROSK_ZOOM")) {
            fenster->setzeZoom(qEnvironmentVariableIntValue("VANTROSK_ZOOM"));
            QCOMPARE(fenster->zoom(), qEnvironmentVariableIntValue("VANTROSK_ZOOM"));
        }
    }
    void cleanup() { fenster.reset(); }

    void everyInitialTextIsWhole();
    void presetNamesAreWhole_data();
    void presetNamesAreWhole();
    void headingAndHintAreWhole_data();
    void headingAndHintAreWhole();
    void writtenValuesAreWhole_data();
    void writtenValuesAreWhole();
    void fittedValuesNeverScroll();
    void typedFacesAreWholeOrShowTheirStart_data();
    void typedFacesAreWholeOrShowTheirStart();
    void shrinksOnlyWhereNeeded();
    void sumCheckShowsItsGrey();
    void darkDesktopPaletteKeepsTextReadable();
    void everyTextStandsOutOnItsPixels_data();
    void everyTextStandsOutOnItsPixels();
    void resultsOfAnotherSetAreWholeInItalics();
    void staleHitsTailAndPresetNameAreWholeInItalics();
    void indicatorsGrowAndTheGivenCheckShowsOnlyItsBox();
    void viewWindowTabsAndButtonsAreWhole();
    void helpAndAboutAreWhole();
    void proofDialogIsWhole();
};

void tst_Lesbarkeit::initTestCase() {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    m_ohneSchrift = qEnvironmentVariableIntValue("VANTROSK_OHNE_SCHRIFT") == 1;
    // The English window must fit as well as the German one.
    if (qEnvironmentVariableIsSet("VANTROSK_SPRACHE"))
        QVERIFY(sprache::setzen(qEnvironmentVariable("VANTROSK_SPRACHE")));
    QVERIFY(oeffnen());
    // Whatever style the environment or the desktop's theme asks for, the window is drawn in
    // the one its layout was drawn for.
    QCOMPARE(QApplication::style()->name(), QStringLiteral("fusion"));
    // The run without the font must really draw with another one.
    const QString familie = QFontInfo(fenster->font()).family();
    QCOMPARE(familie == QLatin1String("Liberation Sans"), !m_ohneSchrift);
    fenster.reset();
}

void tst_Lesbarkeit::everyInitialTextIsWhole() {
    for (const auto &z : steuerelemente::tabelle()) {
        QWidget *w = el<QWidget>(steuerelemente::objektname(z));
        const QString text = steuerelemente::anfangstext(z);
        if (text.isEmpty() || steuerelemente::ohneBeschriftung(z))
            continue;
        pruefe(w, text, z.art != steuerelemente::Art::Text);
    }
}

void tst_Lesbarkeit::presetNamesAreWhole_data() {
    QTest::addColumn<QString>("knopf");
    QTest::addColumn<QString>("typ");
    for (const auto &z : vorgabeZeilen())
        QTest::newRow(steuerelemente::name(z.id))
            << steuerelemente::objektname(z) << steuerelemente::text(z.typ);
}

void tst_Lesbarkeit::presetNamesAreWhole() {
    QFETCH(QString, knopf);
    QFETCH(QString, typ);
    klick(knopf);
    pruefeBeschriftung("lbl_Wuerfel_Typ", typ);
}

void tst_Lesbarkeit::headingAndHintAreWhole_data() {
    QTest::addColumn<QString>("n");
    QTest::addColumn<QString>("k");
    QTest::newRow("usual") << "10"
                           << "1";
    QTest::newRow("largest n and k") << "32767"
                                     << "32767";
    QTest::newRow("k above n by one") << "32766"
                                      << "32767";
    QTest::newRow("five digits, k above n") << "10000"
                                            << "32767";
}

void tst_Lesbarkeit::headingAndHintAreWhole() {
    QFETCH(QString, n);
    QFETCH(QString, k);
    box("txt_Wurf_anz")->setText(n);
    box("txt_Wurf_Treffer")->setText(k);
    klick("cmd_berech");
    pruefeBeschriftung("lbl_W_x_wurf", Hauptfenster::ueberschrift(k, n, k.toInt(), n.toInt()));
    if (!fenster->hinweisLaeuft()) {
        pruefe(box("txt_WX"), text("txt_WX"), false);
        return;
    }
    pruefeBeschriftung("lbl_treffer", QStringLiteral(">") + n);
    QTRY_VERIFY_WITH_TIMEOUT(!fenster->hinweisLaeuft(), 5000);
    pruefeBeschriftung("lbl_treffer",
                       QCoreApplication::translate("Hauptfenster", "Wieviel Treffer?"));
}

// The widest value each box gets from the program, written the way the program writes it.
void tst_Lesbarkeit::writtenValuesAreWhole_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("wert");
    // clang-format off
    QTest::newRow("sum of six -32768")        << "txt_sum(1)"    << "-196608";
    QTest::newRow("win count")                << "txt_w_3_1"     << "36";
    QTest::newRow("probability 1/36")         << "txt_p_1_2"     << "0,02777778";
    QTest::newRow("probability 35/36")        << "txt_p_3_2"     << "0,9722222";
    QTest::newRow("quotient 35/34")           << "txt_QQ_2"      << "1,029412";
    QTest::newRow("quotient infinite")        << "txt_QQ_3"      << "∞";
    QTest::newRow("mean")                     << "txt_p"         << "0,02777778";
    QTest::newRow("hit probability")          << "txt_WX"        << "1,175494E-38";
    QTest::newRow("quality, 15 digits")       << "txt_qb"        << "0,609427611033122";
    QTest::newRow("cycles, 12 digits")        << "txt_Treffer"   << "999999999999";
    QTest::newRow("improvements, 12 digits")  << "txt_Verbess"   << "999999999999";
    QTest::newRow("passes, 12 digits")        << "txt_Iterat"    << "999999999999";
    QTest::newRow("n copied")                 << "txt_anz"       << "-32768";
    QTest::newRow("binomial term")            << "txt_n_ueber_k" << "1,20892581961463E-16";
    QTest::newRow("distribution function")    << "txt_F_Ausgabe" << "0,0001234567";
    QTest::newRow("distribution, exponent")   << "txt_F_Ausgabe" << "1,234567E-05";
    QTest::newRow("hits reset")               << "txt_Wurf_Treffer" << "1";
    // clang-format on
}

void tst_Lesbarkeit::writtenValuesAreWhole() {
    if (m_ohneSchrift)
        QSKIP("values are checked on the window's own font");
    QFETCH(QString, name);
    QFETCH(QString, wert);
    passform::fuelle(box(name), wert);
    pruefe(box(name), wert, false);
}

// Where the fit finds room, Qt must find it too, to the pixel: every box, narrowed a pixel at a
// time, with a value that must fit whole, as long as the floor leaves two pixels to spare.
void tst_Lesbarkeit::fittedValuesNeverScroll() {
    if (m_ohneSchrift)
        QSKIP("values are checked on the window's own font");
    const QString wert = QStringLiteral("0,6094276");
    for (QLineEdit *box : fenster->findChildren<QLineEdit *>()) {
        const QRect rahmen = box->geometry();
        QFont untersteSchrift = box->font();
        untersteSchrift.setPointSizeF(boden());
        for (int breite = rahmen.width() + 40; breite > 0; --breite) {
            box->resize(breite, rahmen.height());
            if (QFontMetricsF(untersteSchrift).horizontalAdvance(wert) + 2 > passform::platz(box))
                break;
            passform::fuelle(box, wert);
            QVERIFY2(gesetztWieBreit(box), qPrintable(QStringLiteral("%1, %2 px wide: %3 pt")
                                                          .arg(box->objectName())
                                                          .arg(breite)
                                                          .arg(box->font().pointSizeF())));
        }
        box->setGeometry(rahmen);
    }
}

// A typed face is fitted as a written value is; one that cannot fit even at the floor shows its
// start once the box is left, never a tail that reads as another number.
void tst_Lesbarkeit::typedFacesAreWholeOrShowTheirStart_data() {
    QTest::addColumn<QString>("wert");
    QTest::addColumn<bool>("passt");
    // clang-format off
    QTest::newRow("one digit")         << "7"      << true;
    QTest::newRow("three digits")      << "100"    << true;
    QTest::newRow("negative, two")     << "-99"    << true;
    QTest::newRow("-30000")            << "-30000" << false;
    QTest::newRow("32767")             << "32767"  << false;
    // clang-format on
}

void tst_Lesbarkeit::typedFacesAreWholeOrShowTheirStart() {
    if (m_ohneSchrift)
        QSKIP("values are checked on the window's own font");
    QFETCH(QString, wert);
    QFETCH(bool, passt);
    fenster->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(fenster.get()));
    QLineEdit *seitenbox = box("txt_w_2(3)");
    seitenbox->setFocus();
    seitenbox->selectAll();
    QTest::keyClicks(seitenbox, wert);
    QCOMPARE(seitenbox->text(), wert);
    box("txt_Wurf_anz")->setFocus(); // the box is left
    QVERIFY(!seitenbox->hasFocus());
    if (passt) {
        pruefe(seitenbox, wert, false);
        return;
    }
    // Zoomed, the box has grown with its font and the floor has not: a value that needs the
    // floor at 100 % may just fit, or not; either way it shows its start, at the floor or above.
    if (fenster->zoom() > 100) {
        QVERIFY(seitenbox->font().pointSizeF() >= boden());
        QCOMPARE(seitenbox->cursorPosition(), 0);
        return;
    }
    QCOMPARE(seitenbox->font().pointSizeF(), boden());
    QCOMPARE(seitenbox->cursorPosition(), 0);
    QVERIFY(!ganzGezeigt(seitenbox));
}

// A caption that fits keeps the size it was drawn with; one that does not is lowered only as
// far as it must.
void tst_Lesbarkeit::shrinksOnlyWhereNeeded() {
    if (m_ohneSchrift)
        QSKIP("sizes are those of the window's own font");
    QCOMPARE(el<QLabel>("lbl_Qual_Quot")->font().pointSizeF(), 8.25 * faktor());
    QCOMPARE(el<QPushButton>("cmd_Einlesen")->font().pointSizeF(), 9.75 * faktor());
    // In German "Treffer-Anzahl k bei" is too wide for its 81 pixels at 8.25 pt.
    if (!qEnvironmentVariableIsSet("VANTROSK_SPRACHE") && fenster->zoom() == 100)
        QVERIFY(el<QLabel>("lbl_k")->font().pointSizeF() < 8.25);
    // A lowered label would not fit one step larger.
    for (QLabel *l : fenster->findChildren<QLabel *>()) {
        const auto &z =
            *std::find_if(steuerelemente::tabelle().begin(), steuerelemente::tabelle().end(),
                          [l](const auto &zeile) {
                              return l->objectName() == steuerelemente::objektname(zeile);
                          });
        const double gebaut = (z.punkte > 0 ? z.punkte : 8.25) * faktor();
        if (l->font().pointSizeF() >= gebaut)
            continue;
        QFont groesser = l->font();
        groesser.setPointSizeF(l->font().pointSizeF() + passform::kSchritt);
        QVERIFY2(QFontMetricsF(groesser).horizontalAdvance(l->text()) > l->width(),
                 qPrintable(l->objectName()));
    }
    // A short value gives the box its size back.
    passform::fuelle(box("txt_qb"), QStringLiteral("0,609427611033122"));
    QVERIFY(box("txt_qb")->font().pointSizeF() < 8.25 * faktor());
    passform::fuelle(box("txt_qb"), QStringLiteral("0,5"));
    QCOMPARE(box("txt_qb")->font().pointSizeF(), 8.25 * faktor());
}

void tst_Lesbarkeit::sumCheckShowsItsGrey() {
    QCheckBox *summ = el<QCheckBox>("chk_sum");
    const QImage bild = summ->grab().toImage();
    const qreal dpr = bild.devicePixelRatio();
    // Right of the indicator, above and below the caption, and at the far right.
    for (const QPoint p :
         {QPoint(summ->width() / 2, 0), QPoint(summ->width() / 2, summ->height() - 1),
          QPoint(summ->width() - 1, summ->height() / 2)}) {
        const QPoint geraet(int(p.x() * dpr), int(p.y() * dpr));
        QCOMPARE(QColor(bild.pixel(geraet)), QColor(192, 192, 192));
    }
}

namespace {
double leuchtdichte(QColor c) {
    const auto kanal = [](double v) {
        v /= 255;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * kanal(c.red()) + 0.7152 * kanal(c.green()) + 0.0722 * kanal(c.blue());
}
double kontrast(QColor a, QColor b) {
    const double la = leuchtdichte(a), lb = leuchtdichte(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
} // namespace

// A desktop with a dark palette: the window keeps the light one it was drawn for.
void tst_Lesbarkeit::darkDesktopPaletteKeepsTextReadable() {
    fenster.reset();
    const QPalette vorher = QApplication::palette();
    QPalette dunkel(QColor(53, 53, 53), QColor(53, 53, 53));
    dunkel.setColor(QPalette::Base, QColor(35, 35, 35));
    dunkel.setColor(QPalette::Text, Qt::white);
    dunkel.setColor(QPalette::WindowText, Qt::white);
    dunkel.setColor(QPalette::ButtonText, Qt::white);
    QApplication::setPalette(dunkel);
    QVERIFY(oeffnen());
    QCOMPARE(fenster->palette().color(QPalette::Window), QColor(239, 239, 239));
    klick("cmd_Zolbrecht");
    klick("cmd_Einlesen");
    for (const auto &z : steuerelemente::tabelle()) {
        // The coloured controls; the red heading on the window's grey is drawn as it stands.
        if (!z.hinten || z.art == steuerelemente::Art::Check)
            continue;
        QWidget *w = el<QWidget>(steuerelemente::objektname(z));
        const bool box = z.art == steuerelemente::Art::Text;
        const QColor hinten =
            w->palette().color(box                                   ? QPalette::Base
                               : z.art == steuerelemente::Art::Knopf ? QPalette::Button
                                                                     : QPalette::Window);
        const QColor vorne =
            w->palette().color(box                                   ? QPalette::Text
                               : z.art == steuerelemente::Art::Knopf ? QPalette::ButtonText
                                                                     : QPalette::WindowText);
        QVERIFY2(kontrast(hinten, vorne) >= 4.5, qPrintable(steuerelemente::objektname(z)));
    }
    // And on the pixels: the darkest ink in a light green box is dark.
    const QImage bild = box("txt_w_1_2")->grab().toImage();
    int dunkelster = 255;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            dunkelster = std::min(dunkelster, qGray(bild.pixel(x, y)));
    QVERIFY2(dunkelster < 80, qPrintable(QString::number(dunkelster)));
    fenster.reset();
    QApplication::setPalette(vorher);
}

// On the drawn pixels of every control with a text: the ink that stands out most from the
// control's background, its commonest colour, by at least 4.5:1. The red heading on the
// window's grey is the one colour drawn as it stands.
void tst_Lesbarkeit::everyTextStandsOutOnItsPixels_data() {
    QTest::addColumn<bool>("anderer");
    QTest::newRow("results of the grid's set") << false;
    QTest::newRow("the grid shows another set") << true;
}

void tst_Lesbarkeit::everyTextStandsOutOnItsPixels() {
    QFETCH(bool, anderer);
    klick("cmd_Zolbrecht");
    klick("cmd_Einlesen");
    klick("cmd_berech");
    if (anderer) {
        klick("cmd_top");
        QVERIFY(box("txt_p")->font().italic());
    }
    for (const auto &z : steuerelemente::tabelle()) {
        QWidget *w = el<QWidget>(steuerelemente::objektname(z));
        const bool ohneBeschriftung = steuerelemente::ohneBeschriftung(z);
        if (textVon(w).isEmpty() || ohneBeschriftung || z.id == steuerelemente::Id::lbl_W_x_wurf)
            continue;
        const QImage bild = w->grab().toImage();
        QHash<QRgb, int> haeufigkeit;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                ++haeufigkeit[bild.pixel(x, y)];
        QRgb grund = 0;
        for (auto it = haeufigkeit.cbegin(); it != haeufigkeit.cend(); ++it)
            if (it.value() > haeufigkeit.value(grund))
                grund = it.key();
        double bester = 1;
        for (auto it = haeufigkeit.cbegin(); it != haeufigkeit.cend(); ++it)
            bester = std::max(bester, kontrast(QColor(grund), QColor(it.key())));
        QVERIFY2(bester >= 4.5, qPrintable(QStringLiteral("%1: %2:1 on %3")
                                               .arg(steuerelemente::objektname(z))
                                               .arg(bester)
                                               .arg(QColor(grund).name())));
    }
}

// The cue on results of another set than the grid's: every one still whole, in italics.
void tst_Lesbarkeit::resultsOfAnotherSetAreWholeInItalics() {
    klick("cmd_Zolbrecht");
    klick("cmd_Einlesen");
    klick("cmd_normal");
    QStringList namen{"txt_sum(1)", "txt_sum(2)", "txt_sum(3)", "txt_QQ_1",
                      "txt_QQ_2",   "txt_QQ_3",   "txt_p",      "lbl_Urteil"};
    for (const char *paar : {"1_2", "2_1", "2_3", "3_2", "3_1", "1_3"})
        namen << QStringLiteral("txt_w_%1").arg(QLatin1String(paar))
              << QStringLiteral("txt_p_%1").arg(QLatin1String(paar));
    for (const QString &name : namen) {
        QWidget *w = el<QWidget>(name);
        QVERIFY2(w->font().italic(), qPrintable(name));
        pruefe(w, textVon(w), false);
    }
}

// The hit probability, its tail beside it, the binomial row and the preset's name, each once
// its p, n, k or set is no longer the window's: whole in italics, the tail also at its widest.
void tst_Lesbarkeit::staleHitsTailAndPresetNameAreWholeInItalics() {
    klick("cmd_Zolbrecht");
    klick("cmd_Einlesen");
    box("txt_Wurf_Treffer")->setText(QStringLiteral("3"));
    klick("cmd_berech");
    el<QCheckBox>("Check_vorgeb")->setChecked(true);
    box("txt_p_vorgeb")->setText(QStringLiteral("0,3"));
    box("txt_k")->setText(QStringLiteral("4"));
    klick("cmd_berech");
    el<QCheckBox>("Check_vorgeb")->setChecked(false);
    box("txt_Wurf_anz")->setText(QStringLiteral("11"));
    box("txt_p_vorgeb")->setText(QStringLiteral("0,35"));
    seite(1, 1)->setText(QStringLiteral("5"));
    for (const char *name :
         {"txt_WX", "lbl_P_mindestens", "txt_n_ueber_k", "txt_F_Ausgabe", "lbl_Wuerfel_Typ"}) {
        QWidget *w = el<QWidget>(QLatin1String(name));
        QVERIFY2(w->font().italic(), name);
        pruefe(w, textVon(w), false);
    }
    auto *schwanz = el<QLabel>("lbl_P_mindestens");
    const QString breitester = QStringLiteral("P(X ≥ 32767) = 1,23456789012346E-300 (binomial)");
    passform::beschrifte(schwanz, breitester);
    pruefe(schwanz, breitester, true);
}

// Check boxes' and option buttons' indicators grow with the zoom as their captions do, under
// every style installed (a user may name one on the command line); Check_vorgeb, drawn as wide
// as its box, shows nothing of its caption beside it.
void tst_Lesbarkeit::indicatorsGrowAndTheGivenCheckShowsOnlyItsBox() {
    const auto zurueck = qScopeGuard([] { Hauptfenster::stilFestlegen(); });
    for (const QString &stil : QStyleFactory::keys()) {
        fenster.reset();
        QApplication::setStyle(stil);
        fenster = std::make_unique<Hauptfenster>();
        fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(fenster.get()));
        for (int zoom = Hauptfenster::kZoomMin; zoom <= Hauptfenster::kZoomMax;
             zoom += Hauptfenster::kZoomSchritt) {
            fenster->setzeZoom(zoom);
            const QString wo = QStringLiteral("%1 at %2 %: ").arg(stil).arg(zoom);
            for (const char *name : {"chk_sum", "opt_bis_6", "opt_bis_9", "Check_vorgeb"}) {
                auto *w = el<QAbstractButton>(QLatin1String(name));
                const bool option = qobject_cast<QRadioButton *>(w);
                const int grund = QApplication::style()->pixelMetric(
                    option ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth);
                QStyleOptionButton opt;
                opt.initFrom(w);
                const QRect kasten = w->style()->subElementRect(
                    option ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &opt,
                    w);
                QVERIFY2(kasten.width() >= std::lround(grund * zoom / 100.0) - 1,
                         qPrintable(wo + name + QStringLiteral(" %1 px").arg(kasten.width())));
            }
            auto *vorgeben = el<QCheckBox>("Check_vorgeb");
            QStyleOptionButton opt;
            opt.initFrom(vorgeben);
            const QRect kasten =
                vorgeben->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &opt, vorgeben);
            const QImage bild = vorgeben->grab().toImage();
            const qreal dpr = bild.devicePixelRatio();
            const QRgb hinten = bild.pixel(bild.width() - 1, bild.height() / 2);
            for (int y = 0; y < bild.height(); ++y)
                for (int x = int(std::ceil((kasten.right() + 2) * dpr)); x < bild.width(); ++x)
                    QVERIFY2(
                        bild.pixel(x, y) == hinten,
                        qPrintable(wo +
                                   QStringLiteral("ink at %1, %2 beside the box").arg(x).arg(y)));
        }
    }
}

// The view window: every tab's title (the two throws' among them) and every button whole.
void tst_Lesbarkeit::viewWindowTabsAndButtonsAreWhole() {
    klick("cmd_Zolbrecht");
    klick("cmd_Einlesen");
    fenster->ansichtAktion()->trigger();
    Ansichtsfenster *a = fenster->ansichtsfenster();
    QVERIFY(a && QTest::qWaitForWindowExposed(a));
    a->zeigeReiter(Ansichtsfenster::ZweiWuerfe);
    auto *reiter = a->findChild<QTabBar *>();
    QCOMPARE(reiter->count(), 4);
    for (int i = 0; i < reiter->count(); ++i)
        QVERIFY2(reiter->tabRect(i).width() >
                     reiter->fontMetrics().horizontalAdvance(reiter->tabText(i)),
                 qPrintable(reiter->tabText(i)));
    for (QPushButton *knopf : a->findChildren<QPushButton *>())
        QVERIFY2(ganzGezeigt(knopf), qPrintable(knopf->text()));
    a->close();
}

// The proof's dialog: its buttons whole, its text wrapped within it, its table's headings whole.
void tst_Lesbarkeit::proofDialogIsWhole() {
    fenster->beweisAktion()->trigger();
    Beweisfenster *b = fenster->beweisfenster();
    QVERIFY(b && QTest::qWaitForWindowExposed(b));
    QVERIFY(QTest::qWaitFor([b] { return !b->laeuft(); }, 20000));
    for (QPushButton *knopf : b->findChildren<QPushButton *>())
        QVERIFY2(ganzGezeigt(knopf), qPrintable(knopf->text()));
    auto *text = b->findChild<QLabel *>("lbl_Beweis");
    QVERIFY(text->width() <= b->width());
    QVERIFY(kontrast(text->palette().color(QPalette::Window),
                     text->palette().color(QPalette::WindowText)) >= 4.5);
    auto *tabelle = b->findChild<QTableWidget *>("tab_Beweis");
    for (int i = 0; i < tabelle->columnCount(); ++i) {
        const QString kopf = tabelle->horizontalHeaderItem(i)->text();
        QVERIFY2(tabelle->horizontalHeader()->sectionSize(i) >
                     tabelle->horizontalHeader()->fontMetrics().horizontalAdvance(kopf),
                 qPrintable(kopf));
        QVERIFY2(tabelle->columnWidth(i) >
                     tabelle->fontMetrics().horizontalAdvance(tabelle->item(0, i)->text()),
                 qPrintable(tabelle->item(0, i)->text()));
    }
    b->reject();
}

// The help and "about": their buttons whole, the help's text dark on light and never wider
// than its window.
void tst_Lesbarkeit::helpAndAboutAreWhole() {
    fenster->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(fenster.get()));
    QTest::keyClick(fenster.get(), Qt::Key_F1);
    Hilfe *hilfe = fenster->hilfe();
    QVERIFY(hilfe && QTest::qWaitForWindowExposed(hilfe));
    auto *text = hilfe->findChild<QTextBrowser *>();
    QCOMPARE(text->horizontalScrollBar()->maximum(), 0);
    QVERIFY(kontrast(text->palette().color(QPalette::Base),
                     text->palette().color(QPalette::Text)) >= 4.5);
    for (QPushButton *knopf : hilfe->findChildren<QPushButton *>())
        QVERIFY2(ganzGezeigt(knopf), qPrintable(knopf->text()));
    QTest::mouseClick(hilfe->findChild<QPushButton *>("cmd_Ueber"), Qt::LeftButton);
    auto *ueber = hilfe->findChild<QMessageBox *>("dlg_Ueber");
    QVERIFY(ueber && QTest::qWaitForWindowExposed(ueber));
    for (QPushButton *knopf : ueber->findChildren<QPushButton *>())
        QVERIFY2(ganzGezeigt(knopf), qPrintable(knopf->text()));
    ueber->close();
    hilfe->close();
}

QTEST_MAIN(tst_Lesbarkeit)

#include "tst_lesbarkeit.moc"
