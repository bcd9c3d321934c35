// The proof of the optimum in the window: its dialog's figures and list for max 6, with and
// without equal sums; a row into the grid; Esc while it runs; the search beside the optimum.
#include "fensterprobe.h"
#include "sprache.h"
#include "vorgaben.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTableWidget>

using vantrosk::Wuerfelsatz;

// Each test gets a fresh main window from init and loses it in cleanup, so a checked box, a seed
// or a language set in one test does not reach the next. The unqualified helpers used below
// (fenster, oeffnen, klick, el, text, box, texte, gezeigterSatz) come from the privately inherited
// Fensterprobe.
class tst_Beweisfenster : public QObject, private Fensterprobe {
    Q_OBJECT

    Beweisfenster *beweisen() {
        // Starts the proof through the window's action and waits up to 20 s for the dialog's run
        // to end. If no dialog came up, it returns null without waiting. A run that does not end
        // only gives a warning, and the caller's own checks then fail on a dialog that still runs.
        fenster->beweisAktion()->trigger();
        Beweisfenster *b = fenster->beweisfenster();
        if (b && !QTest::qWaitFor([b] { return !b->laeuft(); }, 20000))
            qWarning("the proof did not end");
        return b;
    }
    // The summary label's text with its line breaks turned into spaces, so that a test can look
    // for a sentence the label wraps across lines.
    static QString inhalt(Beweisfenster *b) {
        return b->findChild<QLabel *>("lbl_Beweis")->text().replace(QLatin1Char('\n'), ' ');
    }
    // Reads row i back into a set: columns 0 to 2 hold dice 1 to 3, each as six faces split on
    // spaces. A missing or non-numeric face becomes 0 through value() and toInt().
    static Wuerfelsatz zeile(QTableWidget *t, int i) {
        Wuerfelsatz s;
        for (int d = 1; d <= 3; ++d) {
            const QStringList f = t->item(i, d - 1)->text().split(QLatin1Char(' '));
            for (int j = 1; j <= 6; ++j)
                s(d, j) = std::int16_t(f.value(j - 1).toInt());
        }
        return s;
    }

private slots:
    // German locale for every test here, so figures show with a decimal comma, as in 0,6296296296
    // in the expected texts.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    void init() { QVERIFY(oeffnen()); }
    void cleanup() { fenster.reset(); }

    void figuresAndListForMaxSix_data();
    void figuresAndListForMaxSix();
    void aRowGoesIntoTheGridAsAPasteDoes();
    void escEndsARunningProofAndTheWindowGoesOn();
    void theSearchBesideTheOptimum();
    void aStartOutsideTheRangeIsSaid();
    void inEnglish();
    void listFirstInAscendingOrderOfDieOne();
    void aSearchAboveTheRangesOptimumIsSaid();
    void ctrlWClosesIt();
    void aNewSearchForgetsTheOldOnesBest();
};

// Worked out by the brute force of tst_beweis: 17/27, reached by 19 sets up to order.
void tst_Beweisfenster::figuresAndListForMaxSix_data() {
    // zahlen is a sentence the summary must contain. zeilen is the expected row count, which
    // equals the count up to rotation, because the list shows each set once up to rotation.
    QTest::addColumn<bool>("summ");
    QTest::addColumn<QString>("zahlen");
    QTest::addColumn<int>("zeilen");
    QTest::newRow("any sums")
        << false
        << "Sie erreichen 114 Sätze als geordnete Tripel, 38 bis "
           "auf Drehung der drei Würfel und 19 bis auf jede Reihenfolge (ein "
           "Zyklus und sein Spiegelbild als einer). Die Liste zeigt jeden bis "
           "auf Drehung einmal."
        << 38;
    // This text stops mid-sentence, so only its three counts are matched. Every set up to rotation
    // gives three ordered triples: 4 × 3 = 12, as 38 × 3 = 114 in the row above.
    QTest::newRow("equal sums") << true
                                << "Sie erreichen 12 Sätze als geordnete Tripel, 4 bis "
                                   "auf Drehung der drei Würfel und 2 bis auf jede"
                                << 4;
}

void tst_Beweisfenster::figuresAndListForMaxSix() {
    QFETCH(bool, summ);
    QFETCH(QString, zahlen);
    QFETCH(int, zeilen);
    // Set before the proof is started, so that the proof runs with this choice.
    el<QCheckBox>("chk_sum")->setChecked(summ);
    Beweisfenster *b = beweisen();
    QVERIFY(b && !b->laeuft());
    QVERIFY2(inhalt(b).contains(QStringLiteral("die beste Qualität ist 17/27 ≈ 0,6296296296")),
             qPrintable(inhalt(b)));
    QVERIFY2(inhalt(b).contains(zahlen), qPrintable(inhalt(b)));
    auto *t = b->findChild<QTableWidget *>("tab_Beweis");
    QCOMPARE(t->rowCount(), zeilen);
    // Every row a set of the range at the optimum, cyclic the way its last column says.
    for (int i = 0; i < t->rowCount(); ++i) {
        const Wuerfelsatz s = zeile(t, i);
        // Each row is checked again on its own: its exact mean quality must be 17/27.
        const vantrosk::Vergleich v = vantrosk::Paarvergleich(s);
        QCOMPARE(vantrosk::pMittelExakt(v), (vantrosk::Bruch{17, 27}));
        // vor holds when die 1 beats die 2 and die 2 beats die 3. Otherwise the row is expected to
        // show the reverse cycle, since only cyclic sets are listed.
        const bool vor = v.Siege_1_2() > v.Siege_2_1() && v.Siege_2_3() > v.Siege_3_2();
        QCOMPARE(t->item(i, 3)->text(),
                 vor ? QStringLiteral("1 → 2 → 3 → 1") : QStringLiteral("1 → 3 → 2 → 1"));
        if (summ)
            QVERIFY(vantrosk::summe(s, 1) == vantrosk::summe(s, 2) &&
                    vantrosk::summe(s, 2) == vantrosk::summe(s, 3));
    }
    // The copied list has one line per row, each ending in a newline, so the newline count equals
    // the row count.
    b->findChild<QPushButton *>("cmd_Liste")->click();
    QCOMPARE(QGuiApplication::clipboard()->text().count(QLatin1Char('\n')), zeilen);
}

void tst_Beweisfenster::aRowGoesIntoTheGridAsAPasteDoes() {
    klick("cmd_Zolbrecht");
    klick("cmd_Einlesen");
    Beweisfenster *b = beweisen();
    auto *t = b->findChild<QTableWidget *>("tab_Beweis");
    // The dialog is activated first, so that the Return key reaches its table.
    b->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(b));
    t->setFocus();
    t->setCurrentCell(2, 0);
    QTest::keyClick(t, Qt::Key_Return);
    QCOMPARE(gezeigterSatz(), zeile(t, 2));
    QVERIFY(b->isVisible()); // Enter loads, it closes nothing
    // Nothing is compared: the results are the Zolbrecht set's, and say so.
    QCOMPARE(text("txt_p"), QStringLiteral("0,6094276"));
    QVERIFY(box("txt_p")->font().italic());
}

void tst_Beweisfenster::escEndsARunningProofAndTheWindowGoesOn() {
    // Faces up to 9 and no equal sums make the proof long enough that Esc arrives while it still
    // runs.
    el<QRadioButton>("opt_bis_9")->setChecked(true);
    el<QCheckBox>("chk_sum")->setChecked(false);
    fenster->beweisAktion()->trigger();
    QPointer<Beweisfenster> b = fenster->beweisfenster();
    QVERIFY(b && b->laeuft());
    QTest::keyClick(b, Qt::Key_Escape);
    // The QPointer turns null once the dialog is destroyed, so this checks that Esc both stopped
    // the run and removed the dialog.
    QTRY_VERIFY(!b);
    // Afterwards the main window still loads a preset and computes its mean.
    klick("cmd_top");
    klick("cmd_Einlesen");
    QCOMPARE(text("txt_p"), QStringLiteral("0,6203703"));
}

void tst_Beweisfenster::theSearchBesideTheOptimum() {
    Beweisfenster *b = beweisen();
    // Before any search has run, the proof reports that the search has no cyclic set yet.
    QVERIFY(inhalt(b).contains(QStringLiteral("Die Suche hat noch keinen zyklischen Satz")));
    b->reject();
    // A fixed seed makes the search repeat the same path, so that it reaches probe::kOptimum
    // within the 30 s wait.
    fenster->setzeSaat(20261213);
    klick("cmd_normal");
    klick("cmd_Einlesen");
    klick("cmd_optwin");
    QVERIFY(QTest::qWaitFor([this] { return text("txt_qb") == probe::kOptimum; }, 30000));
    klick("cmd_Halt");
    b = beweisen();
    QVERIFY2(inhalt(b).contains(QStringLiteral("Die Suche hat das Optimum erreicht.")),
             qPrintable(inhalt(b)));
}

void tst_Beweisfenster::aStartOutsideTheRangeIsSaid() {
    klick("cmd_gorv"); // faces up to 9 under max 6
    Beweisfenster *b = beweisen();
    // The range label exists only while the shown set lies outside the proof's range; after
    // cmd_top it is gone.
    QVERIFY(b->findChild<QLabel *>("lbl_Bereich"));
    b->reject();
    klick("cmd_top");
    b = beweisen();
    QVERIFY(!b->findChild<QLabel *>("lbl_Bereich"));
}

void tst_Beweisfenster::inEnglish() {
    // The window is dropped before switching the language and opened again afterwards, so its
    // texts are built in English. The scope guard switches back to German even when a check
    // returns early.
    fenster.reset();
    QVERIFY(sprache::setzen(QStringLiteral("en")));
    const auto zurueck = qScopeGuard([] { sprache::setzen(QStringLiteral("de")); });
    QVERIFY(oeffnen());
    QCOMPARE(fenster->beweisAktion()->text(), QStringLiteral("Prove the optimum …"));
    Beweisfenster *b = beweisen();
    QCOMPARE(b->windowTitle(), QStringLiteral("Prove the optimum"));
    QVERIFY2(inhalt(b).contains(
                 QStringLiteral("Faces from 1 to 6, equal sums: the best quality is 17/27")),
             qPrintable(inhalt(b)));
}

// Die 1's column ascending, and the header's arrow on it pointing up.
void tst_Beweisfenster::listFirstInAscendingOrderOfDieOne() {
    el<QCheckBox>("chk_sum")->setChecked(false);
    Beweisfenster *b = beweisen();
    auto *t = b->findChild<QTableWidget *>("tab_Beweis");
    QVERIFY(t->rowCount() > 2);
    QCOMPARE(t->horizontalHeader()->sortIndicatorSection(), 0);
    QCOMPARE(t->horizontalHeader()->sortIndicatorOrder(), Qt::AscendingOrder);
    // Compared as strings: the die-1 texts of neighbouring rows must not fall.
    for (int i = 1; i < t->rowCount(); ++i)
        QVERIFY2(t->item(i - 1, 0)->text() <= t->item(i, 0)->text(),
                 qPrintable(t->item(i - 1, 0)->text() + " before " + t->item(i, 0)->text()));
    QVERIFY(t->item(0, 0)->text() < t->item(t->rowCount() - 1, 0)->text());
}

// A search started with faces outside the range can stand above the range's optimum: said so,
// with no negative distance.
void tst_Beweisfenster::aSearchAboveTheRangesOptimumIsSaid() {
    // Built directly rather than through the action, with a search value of 2/3, which lies above
    // the range's 17/27 (0,667 against 0,630). The main window as parent removes the dialog
    // together with the window.
    auto *b = new Beweisfenster(6, true, vantrosk::Bruch{2, 3}, true, fenster.get());
    QVERIFY(QTest::qWaitFor([b] { return !b->laeuft(); }, 20000));
    QVERIFY2(inhalt(b).contains(QStringLiteral("Die Suche steht bei 2/3 ≈ 0,6666666667, über dem "
                                               "Optimum dieses Bereichs: ihr Satz hat Seiten "
                                               "außerhalb von 1 bis 6.")),
             qPrintable(inhalt(b)));
    QVERIFY(!inhalt(b).contains(QStringLiteral("unter dem Optimum")));
    // No minus sign anywhere in the text, so the distance 17/27 − 2/3 = −1/27 is never printed.
    QVERIFY(!inhalt(b).contains(QStringLiteral("-")));
    b->reject();
}

void tst_Beweisfenster::ctrlWClosesIt() {
    Beweisfenster *b = beweisen();
    QPointer<Beweisfenster> offen(b);
    b->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(b));
    QTest::keyClick(b, Qt::Key_W, Qt::ControlModifier);
    // Either outcome passes: the dialog destroyed, or only hidden.
    QTRY_VERIFY(!offen || !offen->isVisible());
    QVERIFY(fenster->isVisible());
}

// After a search that reached 17/27, a second "optwin": until the new search takes a set, no
// value of the old one shows as its own, neither in the column, nor in the history, nor in the
// proof's comparison.
void tst_Beweisfenster::aNewSearchForgetsTheOldOnesBest() {
    fenster->setzeSaat(20261213);
    klick("cmd_normal");
    klick("cmd_Einlesen");
    fenster->ansichtAktion()->trigger();
    // The view window's history list and its drawing, both looked at again after the second search
    // starts.
    auto *liste = fenster->ansichtsfenster()->findChild<QListWidget *>("lst_Verlauf");
    auto *verlauf = fenster->ansichtsfenster()->findChild<QWidget *>("bild_Verlauf");
    klick("cmd_optwin");
    QVERIFY(QTest::qWaitFor([this] { return text("txt_qb") == probe::kOptimum; }, 30000));
    klick("cmd_Halt");
    QTRY_VERIFY(!fenster->sucht());
    QVERIFY(liste->count() > 2);
    // The second search, looked at before it has run a slice.
    klick("cmd_optwin");
    // Looked at right after the click, before any slice of the second search has run: its best
    // value is the start's 1/2, and the improvement and iteration boxes are empty.
    QVERIFY(fenster->sucht());
    QCOMPARE(texte({"txt_qb", "txt_Verbess", "txt_Iterat"}), (QStringList{"0,5", "", ""}));
    QVERIFY2(box("txt_qb")->toolTip().endsWith(QStringLiteral("\n1/2 = 0,5")),
             qPrintable(box("txt_qb")->toolTip()));
    QCOMPARE(liste->count(), 1);
    QVERIFY(liste->item(0)->text().startsWith(QStringLiteral("Start: 1/2 = 0,5")));
    QVERIFY2(verlauf->accessibleDescription().startsWith(QStringLiteral("Verbesserungen: 0 in 1 ")),
             qPrintable(verlauf->accessibleDescription()));
    fenster->beweisAktion()->trigger();
    Beweisfenster *b = fenster->beweisfenster();
    QVERIFY(b);
    QVERIFY(QTest::qWaitFor([b] { return !b->laeuft(); }, 20000));
    QVERIFY2(inhalt(b).contains(QStringLiteral("Die Suche hat noch keinen zyklischen Satz")),
             qPrintable(inhalt(b)));
    b->reject();
    klick("cmd_Halt");
}

QTEST_MAIN(tst_Beweisfenster)
#include "tst_beweisfenster.moc"
