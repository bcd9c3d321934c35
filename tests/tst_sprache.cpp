#include "fensterprobe.h"
#include "hauptfenster.h"
#include "sprache.h"

#include <QCheckBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTest>

// The window in German and in English: a few captions, tool tips, accessible names and the
// texts the program writes. VANTROSK_ERWARTET names the language the environment asks for.
class tst_Sprache : public QObject, private Fensterprobe {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    void cleanup() {
        fenster.reset();
        sprache::setzen(QStringLiteral("de"));
    }

    void languageTheSystemAsksFor();
    void windowInEachLanguage_data();
    void windowInEachLanguage();
};

void tst_Sprache::languageTheSystemAsksFor() {
    const QString erwartet = qEnvironmentVariable("VANTROSK_ERWARTET", QStringLiteral("de"));
    QCOMPARE(sprache::gewuenscht(), erwartet);
}

void tst_Sprache::windowInEachLanguage_data() {
    QTest::addColumn<QString>("sprache");
    QTest::addColumn<QStringList>("texte");
    // cmd_berech, lbl_p, cmd_Halt, txt_Iterat, txt_Wurf_anz's tool tip, txt_w_2(3)'s
    // accessible name, the Zolbrecht preset's name, the heading, the numbers as before, a pair
    // label and a pair box's accessible name.
    // clang-format off
    QTest::newRow("German") << "de" << QStringList{
        "berechnen", "mittlere Gewinn-Wahrscheinlichkeit:", "Halt", "Iterationen",
        "Anzahl der Versuche", "Würfel 2, Seite 3", "Zolbrecht-Würfel",
        "Wahrscheinlichkeit für mindestens 1 Treffer bei 10 Würfen:", "0,9999174",
        "w3 / w1", "Wahrscheinlichkeit Würfel 3 gegen Würfel 1"};
    QTest::newRow("English") << "en" << QStringList{
        "Compute", "Mean win probability:", "Stop", "Passes",
        "Number of throws", "Die 2, face 3", "Zolbrecht dice",
        "Probability of at least 1 hit in 10 throws:", "0,9999174",
        "d3 / d1", "Probability that die 3 beats die 1"};
    // Any other language keeps the German window.
    QTest::newRow("French") << "fr" << QStringList{
        "berechnen", "mittlere Gewinn-Wahrscheinlichkeit:", "Halt", "Iterationen",
        "Anzahl der Versuche", "Würfel 2, Seite 3", "Zolbrecht-Würfel",
        "Wahrscheinlichkeit für mindestens 1 Treffer bei 10 Würfen:", "0,9999174",
        "w3 / w1", "Wahrscheinlichkeit Würfel 3 gegen Würfel 1"};
    // clang-format on
}

void tst_Sprache::windowInEachLanguage() {
    QFETCH(QString, sprache);
    QFETCH(QStringList, texte);
    QVERIFY(sprache::setzen(sprache));
    QVERIFY(oeffnen());
    klick("cmd_Zolbrecht");
    klick("cmd_Einlesen");
    klick("cmd_berech");
    const QStringList gezeigt{el<QPushButton>("cmd_berech")->text(),
                              el<QLabel>("lbl_p")->text(),
                              el<QPushButton>("cmd_Halt")->text(),
                              text("txt_Iterat"),
                              box("txt_Wurf_anz")->toolTip(),
                              seite(2, 3)->accessibleName(),
                              el<QLabel>("lbl_Wuerfel_Typ")->text(),
                              el<QLabel>("lbl_W_x_wurf")->text(),
                              text("txt_WX"),
                              el<QLabel>("lbl_w_3_1")->text(),
                              box("txt_p_3_1")->accessibleName()};
    QCOMPARE(gezeigt, texte);
    // The control names stay what they are.
    QVERIFY(fenster->findChild<QCheckBox *>("chk_sum"));
}

QTEST_MAIN(tst_Sprache)
#include "tst_sprache.moc"
