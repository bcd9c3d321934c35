// Sets and comparisons in and out as text, exact fractions in the tool tips, the explanations
// and the help: what the window offers beyond its controls.
#include "fensterprobe.h"
#include "hilfe.h"
#include "sprache.h"
#include "vorgaben.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTextBrowser>
#include <QToolTip>

// Registers the set type with the meta-type system so it can serve as a data column through
// QTest::addColumn and be read back with QFETCH in the verdict and fraction tests.
Q_DECLARE_METATYPE(vantrosk::Wuerfelsatz)

namespace {

// German is the default locale for every test. Its decimal separator is the comma, which is why
// "1,2,3,4,5,6" is refused there but accepted as six numbers under kEnglisch.
const QLocale kDeutsch(QLocale::German, QLocale::Germany);
const QLocale kEnglisch(QLocale::English, QLocale::UnitedStates);

// Joins the 18 grid texts with single spaces so a whole grid can be compared against one expected
// string such as "1 2 3 4 5 6 …".
QString alle(const QStringList &zahlen) {
    return zahlen.join(QLatin1Char(' '));
}

} // namespace

// Runs the tests against the main window. The window object and the lookup and click helpers
// (fenster, klick, box, seite, text, texte, oeffnen) come from the Fensterprobe base.
class tst_Austausch : public QObject, public Fensterprobe {
    Q_OBJECT

    QStringList gitter() const {
        // Collects the face texts in reading order: the outer loop runs three times and the inner
        // loop six, giving 18 entries, the first six from seite(1, 1) to seite(1, 6).
        QStringList t;
        for (int d = 1; d <= 3; ++d)
            for (int f = 1; f <= 6; ++f)
                t << seite(d, f)->text();
        return t;
    }
    // The last line of a box's tool tip: where the exact value stands.
    QString genau(const QString &name) const {
        // Keeps only the text after the last newline. A tool tip without any newline is returned
        // whole.
        return box(name)->toolTip().section(QLatin1Char('\n'), -1);
    }

private slots:
    // Each test starts in German with a freshly opened window, so no tool tip, grid or language
    // carries over from the test before.
    void init() {
        QLocale::setDefault(kDeutsch);
        QVERIFY(sprache::setzen(QStringLiteral("de")));
        QVERIFY(oeffnen());
    }
    void cleanup() {
        // Hidden first because several tests end with a tool tip still shown.
        QToolTip::hideText();
        fenster.reset();
        // Restores German because some tests switch the locale or the language. The language call
        // is not verified here, since a failure in cleanup would be blamed on the wrong test.
        QLocale::setDefault(kDeutsch);
        sprache::setzen(QStringLiteral("de"));
    }

    void pasteFillsTheGridOrNothing_data();
    void pasteFillsTheGridOrNothing();
    void copyPasteRoundTrip();
    void copyRefusesAGridWithoutNumbers();
    void ctrlCAndCtrlVStayWithTheBox();
    void faceBoxMenuOffersTheSetInGerman();
    void comparisonCopiesAsTabSeparatedLines();
    void verdictIsShownEverywhere_data();
    void verdictIsShownEverywhere();
    void resultsOfAnotherSetSayWhoseTheyAre_data();
    void resultsOfAnotherSetSayWhoseTheyAre();
    void oneNumberReplacesTheBoxsValue();
    void longToolTipsWrap();
    void fractionsInToolTips_data();
    void fractionsInToolTips();
    void searchShowsItsQualityAsAFraction();
    void everyResultBoxAndOptionExplainsItself_data();
    void everyResultBoxAndOptionExplainsItself();
    void f1OpensHelpAndEscClosesIt_data();
    void f1OpensHelpAndEscClosesIt();
};

void tst_Austausch::pasteFillsTheGridOrNothing_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");
    // The column gives an object name. The test focuses and selects that box before pasting, or
    // focuses cmd_optwin when the name is empty, so that no face box has focus.
    QTest::addColumn<QString>("ziel");   // the box the user works in; empty: none
    QTest::addColumn<QString>("raster"); // the grid after it; empty: unchanged

    // The expected grid for every accepted 18-number row. For the rejected rows it serves as the
    // input that is one number too short ("too many" appends a 19th).
    const QString eins = QStringLiteral("1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18");
    const QString w2 = QStringLiteral("txt_w_2(3)");
    // clang-format off
    QTest::newRow("18 in three lines") << kDeutsch << "1 2 3 4 5 6\n7 8 9 10 11 12\n13 14 15 16 17 18\n" << "" << eins;
    // Tabs with CRLF line ends are accepted, and 18 numbers fill the whole grid even though a face
    // box of die 2 has focus.
    QTest::newRow("18 by tabs") << kDeutsch << "1\t2\t3\t4\t5\t6\r\n7\t8\t9\t10\t11\t12\r\n13\t14\t15\t16\t17\t18" << w2 << eins;
    QTest::newRow("18 by semicolons") << kDeutsch << "1;2;3;4;5;6;7;8;9;10;11;12;13;14;15;16;17;18" << "" << eins;
    QTest::newRow("18 by commas in English") << kEnglisch << "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18" << "" << eins;
    // The range accepted is exactly -32768 to 32767. The two rows that step one past either end
    // are refused.
    QTest::newRow("16-bit limits") << kDeutsch << "-32768 32767 0 0 0 0 1 2 3 4 5 6 1 2 3 4 5 6" << "" << "-32768 32767 0 0 0 0 1 2 3 4 5 6 1 2 3 4 5 6";
    // Six numbers with focus in a die-2 box replace only the second group of six faces. Dies 1 and
    // 3 keep the normal 1 to 6.
    QTest::newRow("6 fill the die of the box") << kDeutsch << "9 9 9 9 9 9" << w2 << "1 2 3 4 5 6 9 9 9 9 9 9 1 2 3 4 5 6";
    QTest::newRow("6 by commas in English") << kEnglisch << "1,2,3,4,5,6" << QStringLiteral("txt_w_3(1)") << "1 2 3 4 5 6 1 2 3 4 5 6 1 2 3 4 5 6";
    // Surrounding blanks and newline are ignored. The 42 lands ninth in the grid, that is die 2,
    // face 3, the box that had focus.
    QTest::newRow("1 into the box") << kDeutsch << " 42\n" << w2 << "1 2 3 4 5 6 1 2 42 4 5 6 1 2 3 4 5 6";
    // U+2212 is taken as an ordinary minus, giving -3.
    QTest::newRow("a typeset minus") << kDeutsch << "\u22123" << w2 << "1 2 3 4 5 6 1 2 -3 4 5 6 1 2 3 4 5 6";
    // Under the German locale the comma is a decimal separator, so this text is not six integers
    // and the grid stays unchanged.
    QTest::newRow("German commas are decimals") << kDeutsch << "1,2,3,4,5,6" << w2 << "";
    QTest::newRow("2.5 in German") << kDeutsch << "2.5" << w2 << "";
    QTest::newRow("one above the limit") << kDeutsch << "32768" << w2 << "";
    QTest::newRow("one below the limit") << kDeutsch << "-32769 1 1 1 1 1" << w2 << "";
    QTest::newRow("too few") << kDeutsch << "1 2 3" << w2 << "";
    QTest::newRow("too many") << kDeutsch << eins + " 19" << w2 << "";
    QTest::newRow("a letter") << kDeutsch << "1 2 3 4 5 x" << w2 << "";
    QTest::newRow("empty clipboard") << kDeutsch << "" << w2 << "";
    QTest::newRow("blanks only") << kDeutsch << " \n\t " << w2 << "";
    // With no face box focused there is no die to receive six numbers or a box to receive one, so
    // both of these rows are refused.
    QTest::newRow("6 without a face box") << kDeutsch << "9 9 9 9 9 9" << "" << "";
    QTest::newRow("1 without a face box") << kDeutsch << "9" << "" << "";
    // clang-format on
}

void tst_Austausch::pasteFillsTheGridOrNothing() {
    QFETCH(QLocale, locale);
    QFETCH(QString, text);
    QFETCH(QString, ziel);
    QFETCH(QString, raster);
    // Set before any paste so that the parsing of separators and decimals follows this row's
    // locale.
    QLocale::setDefault(locale);
    // Loads the normal set and compares it with cmd_Einlesen, so that txt_p has a value whose
    // survival can be checked after the paste.
    klick("cmd_normal");
    klick("cmd_Einlesen");
    const QStringList vorher = gitter();
    const QString pVorher = this->text("txt_p");
    // A key click on a window that is not active can fail to reach the focus widget, so the test
    // waits for activation first.
    fenster->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(fenster.get()));
    if (ziel.isEmpty()) {
        el<QPushButton>("cmd_optwin")->setFocus();
    } else {
        box(ziel)->setFocus();
        box(ziel)->selectAll();
    }
    QGuiApplication::clipboard()->setText(text);
    // Hidden so that a tool tip seen afterwards can only come from this paste.
    QToolTip::hideText();
    // Ctrl+Shift+V is the set paste. It goes to whatever widget holds focus, including the
    // cmd_optwin button.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V,
                    Qt::ControlModifier | Qt::ShiftModifier);
    // An empty expectation means refusal: the grid is unchanged and a non-empty tool tip explains
    // why. An accepted paste shows no tool tip.
    if (raster.isEmpty()) {
        QCOMPARE(gitter(), vorher);
        QVERIFY(QToolTip::isVisible());
        QVERIFY(!QToolTip::text().isEmpty());
    } else {
        QCOMPARE(alle(gitter()), raster);
        QVERIFY(!QToolTip::isVisible());
    }
    // Pasting is typing: it compares nothing.
    QCOMPARE(this->text("txt_p"), pVorher);
    // augen() still returns the normal preset even after the grid changed, so the set last
    // compared is not replaced by pasting.
    QCOMPARE(fenster->augen(), vantrosk::augenVon(vantrosk::Vorgabe::normal));
}

// Copies a compared set, overwrites it, pastes it back and recompares. The seven result texts must
// come back identical.
void tst_Austausch::copyPasteRoundTrip() {
    klick("cmd_Zolbrecht");
    klick("cmd_Einlesen");
    const QStringList ergebnisse = texte(
        {"txt_w_1_2", "txt_p_1_2", "txt_QQ_1", "txt_QQ_2", "txt_QQ_3", "txt_p", "txt_sum(2)"});
    // The copy has one line per die with tab-separated faces and a trailing newline.
    fenster->satzKopierenAktion()->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QStringLiteral("6\t6\t3\t2\t2\t2\n5\t5\t5\t4\t1\t1\n4\t4\t4\t3\t3\t3\n"));
    klick("cmd_normal");
    klick("cmd_Einlesen");
    // Guards the round trip: without this, an unchanged normal comparison would make the final
    // equality prove nothing.
    QVERIFY(texte({"txt_w_1_2", "txt_p_1_2", "txt_QQ_1", "txt_QQ_2", "txt_QQ_3", "txt_p",
                   "txt_sum(2)"}) != ergebnisse);
    // Triggered with the clipboard still holding the copied text, so the paste restores all 18
    // faces.
    fenster->satzEinfuegenAktion()->trigger();
    klick("cmd_Einlesen");
    QCOMPARE(texte({"txt_w_1_2", "txt_p_1_2", "txt_QQ_1", "txt_QQ_2", "txt_QQ_3", "txt_p",
                    "txt_sum(2)"}),
             ergebnisse);
    QCOMPARE(fenster->augen(), vantrosk::augenVon(vantrosk::Vorgabe::Zolbrecht));
}

void tst_Austausch::copyRefusesAGridWithoutNumbers() {
    klick("cmd_Zolbrecht");
    // A face that is not a number makes the grid uncopyable.
    seite(3, 2)->setText(QStringLiteral("zwei"));
    QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
    // The refused copy leaves the earlier clipboard text in place, moves focus to the offending
    // face and explains itself in a tool tip.
    fenster->satzKopierenAktion()->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("vorher"));
    QCOMPARE(fenster->focusWidget(), seite(3, 2));
    QVERIFY(QToolTip::isVisible());
}

void tst_Austausch::ctrlCAndCtrlVStayWithTheBox() {
    klick("cmd_Zolbrecht");
    fenster->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(fenster.get()));
    // Die 1, face 3, which holds "3" under this preset.
    QLineEdit *b = seite(1, 3);
    b->setFocus();
    b->selectAll();
    // Plain Ctrl+C copies only the box's own selection.
    QTest::keyClick(b, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("3"));
    // Ctrl+Shift+C copies the whole set: three lines, each ending in a newline, as in the round
    // trip.
    QTest::keyClick(b, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(QGuiApplication::clipboard()->text().count(QLatin1Char('\n')), 3);
    QGuiApplication::clipboard()->setText(QStringLiteral("1 2 3 4 5 6"));
    b->selectAll();
    // Plain Ctrl+V inserts the clipboard unchanged into this one box. The six numbers are not
    // spread over the die, so face 4 keeps its "2".
    QTest::keyClick(b, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(b->text(), QStringLiteral("1 2 3 4 5 6")); // plain text, as typed
    QCOMPARE(seite(1, 4)->text(), QStringLiteral("2"));
}

// The standard entries in the window's language, then the set's.
void tst_Austausch::faceBoxMenuOffersTheSetInGerman() {
    // Without Qt's German translation files the standard edit entries would stay English, so the
    // test fails with a message naming the missing package rather than a puzzling menu check.
    QVERIFY2(QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                           QStringLiteral("/qtbase_de.qm")),
             "Qt's German translations (qt6-translations-l10n) are missing");
    QLineEdit *b = seite(2, 2);
    // Emitting the signal directly opens the box's context menu without a mouse click, and the
    // menu is then found as the active popup.
    emit b->customContextMenuRequested(QPoint(2, 2));
    auto *menue = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menue);
    // The guard closes the popup even when a later QVERIFY returns early, so the next test does
    // not start with an open menu.
    const auto zu = qScopeGuard([menue] { menue->close(); });
    QStringList eintraege;
    // Each entry's text is cut at the tab that precedes a shortcut and stripped of its '&'
    // mnemonic, giving labels such as "Kopieren".
    for (QAction *a : menue->actions())
        if (!a->isSeparator())
            eintraege << a->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
    // None of the standard entries may appear in English.
    for (const char *englisch : {"Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select All"})
        QVERIFY2(!eintraege.contains(QLatin1String(englisch)), qPrintable(eintraege.join(", ")));
    QVERIFY2(eintraege.contains(QStringLiteral("Kopieren")), qPrintable(eintraege.join(", ")));
    QVERIFY(eintraege.contains(QStringLiteral("Satz kopieren")));
    QVERIFY(eintraege.contains(QStringLiteral("Satz einfügen")));
    // The menu's paste works on the box it was opened on, wherever the focus is.
    QGuiApplication::clipboard()->setText(QStringLiteral("7 7 7 7 7 7"));
    // The clipboard holds six numbers and the menu was opened on a die-2 box, so only die 2 takes
    // the sevens. Die 1's last face keeps "6".
    fenster->satzEinfuegenAktion()->trigger();
    QCOMPARE(seite(2, 6)->text(), QStringLiteral("7"));
    QCOMPARE(seite(1, 6)->text(), QStringLiteral("6"));
}

void tst_Austausch::comparisonCopiesAsTabSeparatedLines() {
    // Before any comparison there is nothing to copy: the clipboard keeps its text and a tool tip
    // appears.
    QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
    fenster->vergleichKopierenAktion()->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("vorher"));
    QVERIFY(QToolTip::isVisible());
    klick("cmd_Zolbrecht");
    klick("cmd_Einlesen");
    // Sets n = 3 throws and k = 2 hits for the hit row that cmd_berech fills in.
    box("txt_Wurf_anz")->setText(QStringLiteral("3"));
    box("txt_Wurf_Treffer")->setText(QStringLiteral("2"));
    klick("cmd_berech");
    // Each call copies afresh and splits on newlines. The expected lines are looked up anywhere in
    // the list, so their order is not checked.
    const auto kopie = [this] {
        fenster->vergleichKopierenAktion()->trigger();
        return QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
    };
    // The counts behind the expected rows: die 1 against die 2 wins 20, loses 16 and ties 0. Die 3
    // against die 2 wins 12, loses 21 and ties 3, and its probability 12/33 leaves the ties out.
    QStringList zeilen = kopie();
    // Worked out by hand: 20/36 = 5/9, 12/33 = 4/11, 21/12 = 7/4, (5/9 + 7/11 + 7/11) / 3 =
    // 181/297; P(X >= 2) for n = 3 and p_mittel's exact value: 3p^2 - 2p^3.
    // clang-format off
    const QStringList erwartet{
        "Satz\tZolbrecht-Würfel",
        "Würfel\tSeite 1\tSeite 2\tSeite 3\tSeite 4\tSeite 5\tSeite 6\tSumme",
        "1\t6\t6\t3\t2\t2\t2\t21",
        "Würfel\tgegen Würfel\tSiege\tNiederlagen\tUnentschieden\tGewinn-Wahrscheinlichkeit\tZähler\tNenner\tangezeigt",
        "1\t2\t20\t16\t0\t0,5555555555555556\t5\t9\t0,5555556",
        "3\t2\t12\t21\t3\t0,36363636363636365\t4\t11\t0,3636364",
        "Würfel\tund Würfel\tQualitätsquotient\tZähler\tNenner\tangezeigt",
        "2\t3\t1,75\t7\t4\t1,75",
        "Mittlere Gewinn-Wahrscheinlichkeit\t0,6094276094276094\t181\t297\t0,6094276",
        "Urteil\tZyklisch: Würfel 1 schlägt 2, 2 schlägt 3 und 3 schlägt 1.",
        "Treffer\tWürfe n\tTreffer k\tp\t1 − (1 − p^k)^n\tP(X ≥ k)"};
    // clang-format on
    for (const QString &z : erwartet)
        QVERIFY2(zeilen.contains(z), qPrintable(z + QStringLiteral("\n--\n") + zeilen.join('\n')));
    // The exact mean. P(X ≥ 2) for three throws is 3p²(1 − p) + p³, which simplifies to 3p² − 2p³.
    const double p = 181.0 / 297;
    const double pMind = 3 * p * p - 2 * p * p * p;
    // The hit header's position. The values row follows it and a row carrying the formula label
    // comes after that.
    const int treffer = int(zeilen.indexOf(erwartet.last()));
    const QStringList werte = zeilen.value(treffer + 1).split(QLatin1Char('\t'));
    // Columns 1 to 3 hold n, k and p as shown with seven decimals. Column 5 holds the
    // full-precision result, compared within 1e-14.
    QCOMPARE(werte.mid(1, 3), (QStringList{"3", "2", "0,6094276"}));
    QVERIFY2(std::fabs(QLocale().toDouble(werte.value(5)) - pMind) < 1e-14,
             qPrintable(werte.value(5)));
    QVERIFY(zeilen.value(treffer + 2).contains(QStringLiteral("1 − (1 − p^k)^n")));
    // Once the grid shows another set the preset's name no longer belongs to the comparison.
    seite(1, 1)->setText(QStringLiteral("5"));
    // The grid now differs from the compared set, so the copy drops the preset's name. It still
    // lists the compared die 1 (6 6 3 2 2 2), not the grid's edited face.
    zeilen = kopie();
    QVERIFY(!zeilen.join('\n').contains(QStringLiteral("Zolbrecht")));
    QVERIFY(zeilen.contains(QStringLiteral("1\t6\t6\t3\t2\t2\t2\t21")));
}

// The verdict after "=>": visible beside the mean, in its tool tip and in the copy.
void tst_Austausch::verdictIsShownEverywhere_data() {
    QTest::addColumn<vantrosk::Wuerfelsatz>("satz");
    QTest::addColumn<QString>("kurz");
    QTest::addColumn<QString>("satzText");
    // clang-format off
    QTest::newRow("cyclic forward") << vantrosk::augenVon(vantrosk::Vorgabe::Zolbrecht)
        << "zyklisch: 1 → 2 → 3 → 1" << "Zyklisch: Würfel 1 schlägt 2, 2 schlägt 3 und 3 schlägt 1.";
    // The cmd_Zolbrecht faces with dice 2 and 3 swapped, so the cycle runs the other way: 1 → 3 →
    // 2 → 1.
    QTest::newRow("cyclic backward") << vantrosk::Wuerfelsatz{{{{6, 6, 3, 2, 2, 2}, {4, 4, 4, 3, 3, 3}, {5, 5, 5, 4, 1, 1}}}}
        << "zyklisch: 1 → 3 → 2 → 1" << "Zyklisch: Würfel 1 schlägt 3, 3 schlägt 2 und 2 schlägt 1.";
    QTest::newRow("not cyclic") << vantrosk::Wuerfelsatz{{{{4, 4, 4, 4, 4, 4}, {5, 4, 4, 4, 4, 3}, {1, 2, 3, 4, 5, 6}}}}
        << "nicht zyklisch: 1 = 2, 2 → 3, 1 → 3"
        << "Nicht zyklisch: Würfel 1 und 2 sind gleich stark; 2 schlägt 3; 1 schlägt 3.";
    QTest::newRow("all tied") << vantrosk::augenVon(vantrosk::Vorgabe::normal)
        << "nicht zyklisch: 1 = 2, 2 = 3, 3 = 1"
        << "Nicht zyklisch: Würfel 1 und 2 sind gleich stark; 2 und 3 sind gleich stark; 3 und 1 sind gleich stark.";
    // clang-format on
}

// The verdict label stays empty until a comparison. After it the short verdict shows, and the long
// sentence appears in txt_p's tool tip and in the copy's "Urteil" line.
void tst_Austausch::verdictIsShownEverywhere() {
    QFETCH(vantrosk::Wuerfelsatz, satz);
    QFETCH(QString, kurz);
    QFETCH(QString, satzText);
    QCOMPARE(el<QLabel>("lbl_Urteil")->text(), QString());
    setzeSeiten(satz);
    klick("cmd_Einlesen");
    QCOMPARE(el<QLabel>("lbl_Urteil")->text(), kurz);
    // Tool tips are wrapped onto several lines, so the newlines are joined back into spaces before
    // the sentence is searched for.
    const auto einzeilig = [](QString t) { return t.replace(QLatin1Char('\n'), QLatin1Char(' ')); };
    QVERIFY2(einzeilig(box("txt_p")->toolTip()).contains(satzText),
             qPrintable(box("txt_p")->toolTip()));
    fenster->vergleichKopierenAktion()->trigger();
    QVERIFY(QGuiApplication::clipboard()->text().split('\n').contains(QStringLiteral("Urteil\t") +
                                                                      satzText));
}

void tst_Austausch::fractionsInToolTips_data() {
    QTest::addColumn<vantrosk::Wuerfelsatz>("satz");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("genau");
    const auto zol = vantrosk::augenVon(vantrosk::Vorgabe::Zolbrecht);
    const auto normal = vantrosk::augenVon(vantrosk::Vorgabe::normal);
    // Dice 1 and 2 tie on every throw, which gives the 0/0 cases.
    const vantrosk::Wuerfelsatz gleich{
        {{{3, 3, 3, 3, 3, 3}, {3, 3, 3, 3, 3, 3}, {1, 1, 1, 5, 5, 5}}}};
    // Each die's single value is higher than the one before it, so die 1 never beats die 2 (0/36)
    // and die 2 always beats die 1 (36/36).
    const vantrosk::Wuerfelsatz nie{{{{1, 1, 1, 1, 1, 1}, {2, 2, 2, 2, 2, 2}, {3, 3, 3, 3, 3, 3}}}};
    // Worked out by hand from the win counts.
    // clang-format off
    QTest::newRow("Zolbrecht, 1 against 2") << zol << "txt_p_1_2" << "20/36 = 5/9 ≈ 0,5555555556";
    QTest::newRow("Zolbrecht, 3 against 2") << zol << "txt_p_3_2" << "12/33 = 4/11 ≈ 0,3636363636";
    QTest::newRow("Zolbrecht, quotient 2 and 3") << zol << "txt_QQ_2" << "21/12 = 7/4 = 1,75";
    QTest::newRow("Zolbrecht, quotient 1 and 2") << zol << "txt_QQ_1" << "20/16 = 5/4 = 1,25";
    QTest::newRow("Zolbrecht, mean") << zol << "txt_p" << "(5/9 + 7/11 + 7/11) / 3 = 181/297 ≈ 0,6094276094";
    // Two normal dice tie 6 times out of 36 and each wins 15, so 15 of the 30 decisive throws
    // gives 1/2.
    QTest::newRow("not cyclic, 1 against 2") << normal << "txt_p_1_2" << "15/30 = 1/2 = 0,5";
    QTest::newRow("not cyclic, quotient") << normal << "txt_QQ_3" << "15/15 = 1";
    QTest::newRow("not cyclic, mean") << normal << "txt_p" << "(1/2 + 1/2 + 1/2) / 3 = 1/2 = 0,5";
    QTest::newRow("tied on every face") << gleich << "txt_p_2_1" << "0/0: keiner der beiden Würfel gewinnt jemals; gilt als 1/2";
    QTest::newRow("tied, quotient") << gleich << "txt_QQ_1" << "0/0: keiner der beiden Würfel gewinnt jemals; gilt als 1";
    QTest::newRow("never wins") << nie << "txt_p_1_2" << "0/36 = 0";
    QTest::newRow("always wins") << nie << "txt_p_2_1" << "36/36 = 1";
    QTest::newRow("divisor 0") << nie << "txt_QQ_1" << "36/0 (Teiler 0: einer der Würfel gewinnt nie; unendlich)";
    QTest::newRow("mean with a sure win") << nie << "txt_p" << "(1 + 1 + 1) / 3 = 1";
    // clang-format on
}

// Compares the fixed explanation from before any comparison with the tool tip afterwards: the
// exact value is appended as a new last line.
void tst_Austausch::fractionsInToolTips() {
    QFETCH(vantrosk::Wuerfelsatz, satz);
    QFETCH(QString, box);
    QFETCH(QString, genau);
    // Taken while the box still shows no results, so it holds only the explanation.
    const QString vorher = this->box(box)->toolTip();
    setzeSeiten(satz);
    klick("cmd_Einlesen");
    QCOMPARE(this->genau(box), genau);
    // The explanation stays in front of it; the mean's verdict stands between the two.
    QVERIFY2(this->box(box)->toolTip().startsWith(vorher + QLatin1Char('\n')),
             qPrintable(this->box(box)->toolTip()));
    // For txt_p the verdict sits between the explanation and the exact value, so only the other
    // boxes must equal explanation plus value exactly.
    if (box != QLatin1String("txt_p"))
        QCOMPARE(this->box(box)->toolTip(), vorher + QLatin1Char('\n') + genau);
}

void tst_Austausch::searchShowsItsQualityAsAFraction() {
    // Called with 5 before the search starts.
    fenster->setzeSaat(5);
    klick("cmd_Zolbrecht");
    klick("cmd_Einlesen");
    klick("cmd_optwin");
    // Directly after the search starts from the compared set, txt_qb's exact line shows that set's
    // mean, 181/297.
    QCOMPARE(genau("txt_qb"), QStringLiteral("181/297 ≈ 0,6094276094"));
    klick("cmd_Halt");
    klick("cmd_normal");
    klick("cmd_Einlesen");
    klick("cmd_optwin");
    // Waits up to 30 seconds for txt_qb to reach probe::kOptimum before stopping the search and
    // reading its fraction.
    QVERIFY(QTest::qWaitFor([this] { return text("txt_qb") == probe::kOptimum; }, 30000));
    klick("cmd_Halt");
    QCOMPARE(genau("txt_qb"), QStringLiteral("17/27 ≈ 0,6296296296"));
}

// Every result box and every option says what it shows, in both languages.
void tst_Austausch::everyResultBoxAndOptionExplainsItself_data() {
    // The names cover sums, results, search fields, quotients and options, plus a w box and a p
    // box for each of the six ordered pairs.
    QTest::addColumn<QString>("name");
    QStringList namen{"txt_sum(1)",    "txt_sum(2)",    "txt_sum(3)",  "txt_p",       "txt_WX",
                      "txt_qb",        "txt_Treffer",   "txt_Verbess", "txt_Iterat",  "txt_anz",
                      "txt_n_ueber_k", "txt_F_Ausgabe", "txt_QQ_1",    "txt_QQ_2",    "txt_QQ_3",
                      "opt_bis_6",     "opt_bis_9",     "chk_sum",     "Check_vorgeb"};
    for (const char *paar : {"1_2", "2_1", "2_3", "3_2", "3_1", "1_3"})
        namen << QStringLiteral("txt_w_%1").arg(QLatin1String(paar))
              << QStringLiteral("txt_p_%1").arg(QLatin1String(paar));
    for (const QString &n : namen)
        QTest::newRow(qPrintable(n)) << n;
}

void tst_Austausch::everyResultBoxAndOptionExplainsItself() {
    QFETCH(QString, name);
    // The lambda looks the widget up again on each call, because oeffnen() creates a new window
    // after the language switch.
    const auto tipp = [this, &name] { return el<QWidget>(name)->toolTip(); };
    const QString deutsch = tipp();
    QVERIFY(sprache::setzen(QStringLiteral("en")));
    QVERIFY(oeffnen());
    const QString englisch = tipp();
    // An explanation beyond any short tool tip the control had, and translated.
    QVERIFY2(deutsch.size() > 30, qPrintable(deutsch));
    QVERIFY2(englisch.size() > 30, qPrintable(englisch));
    QVERIFY2(deutsch != englisch, qPrintable(englisch));
    // German words left in the English tip would point to a missing translation.
    for (const char *deutschesWort : {"Würfel", "Seite", "Siege", "Summe", "Wahrscheinlichkeit"})
        QVERIFY2(!englisch.contains(QLatin1String(deutschesWort)), qPrintable(englisch));
    // A box of the pair table names its pair, in its order.
    if (name.startsWith(QLatin1String("txt_p_")) || name.startsWith(QLatin1String("txt_w_"))) {
        // Sections 2 and 3 of a name split at '_'. For "txt_w_3_1" that gives a = "3" and b = "1",
        // so "Würfel 3" must come before "Würfel 1".
        const QString a = name.section(QLatin1Char('_'), 2, 2), b = name.section('_', 3, 3);
        QVERIFY2(deutsch.contains(QStringLiteral("Würfel %1").arg(a)) &&
                     deutsch.indexOf(QStringLiteral("Würfel %1").arg(a)) <
                         deutsch.indexOf(QStringLiteral("Würfel %1").arg(b)),
                 qPrintable(deutsch));
    }
}

void tst_Austausch::f1OpensHelpAndEscClosesIt_data() {
    QTest::addColumn<QString>("sprache");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<QString>("abschnitt");
    QTest::newRow("German") << "de"
                            << "Vantrosk – Hilfe"
                            << "Sätze kopieren und einfügen";
    QTest::newRow("English") << "en"
                             << "Vantrosk – Help"
                             << "Copying and pasting sets";
}

// Switches language and reopens the window, then opens help with F1 and checks its title, a
// section heading and the Close button. It also checks the about box, Escape for both windows, and
// reopening and closing with the button.
void tst_Austausch::f1OpensHelpAndEscClosesIt() {
    QFETCH(QString, sprache);
    QFETCH(QString, titel);
    QFETCH(QString, abschnitt);
    QVERIFY(sprache::setzen(sprache));
    QVERIFY(oeffnen());
    fenster->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(fenster.get()));
    // Sent to the main window, which must be active for the shortcut to fire.
    QTest::keyClick(fenster.get(), Qt::Key_F1);
    Hilfe *hilfe = fenster->hilfe();
    QVERIFY(hilfe);
    QVERIFY(QTest::qWaitForWindowExposed(hilfe));
    QCOMPARE(hilfe->windowTitle(), titel);
    QVERIFY(hilfe->findChild<QTextBrowser *>()->toPlainText().contains(abschnitt));
    // Qt's own button in the window's language.
    auto *schliessen = hilfe->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Close);
    // Qt labels this standard button itself, so the German text appears only if its translation
    // was loaded for the window's language.
    QCOMPARE(schliessen->text().remove(QLatin1Char('&')), sprache == QLatin1String("de")
                                                              ? QStringLiteral("Schließen")
                                                              : QStringLiteral("Close"));

    // Opens the about box as a child of the help window, found by its object name.
    QTest::mouseClick(hilfe->findChild<QPushButton *>("cmd_Ueber"), Qt::LeftButton);
    auto *ueber = hilfe->findChild<QMessageBox *>("dlg_Ueber");
    QVERIFY(ueber);
    QVERIFY(QTest::qWaitForWindowExposed(ueber));
    QVERIFY(ueber->text().contains(QStringLiteral("1.0")));
    QVERIFY(ueber->text().contains(QStringLiteral("org.vantrosk.Vantrosk")));
    QVERIFY(ueber->text().contains(QStringLiteral("MIT")));
    // The licence by its own name, "MIT License", in every English.
    QVERIFY(!ueber->text().contains(QStringLiteral("Licence")));
    // Escape must delete the box and not merely hide it: QTRY_VERIFY waits until no child with
    // that name remains.
    QTest::keyClick(ueber, Qt::Key_Escape);
    QTRY_VERIFY(!hilfe->findChild<QMessageBox *>("dlg_Ueber"));
    QVERIFY(hilfe->isVisible());
    // The help window is hidden, not destroyed, so the same pointer and the earlier Close button
    // serve on the second opening.
    QTest::keyClick(hilfe, Qt::Key_Escape);
    QVERIFY(!hilfe->isVisible());
    // Its own close button closes it too.
    fenster->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(fenster.get()));
    // A second F1 reshows the same help object, which is why waiting on hilfe works.
    QTest::keyClick(fenster.get(), Qt::Key_F1);
    QVERIFY(QTest::qWaitForWindowExposed(hilfe));
    QTest::mouseClick(schliessen, Qt::LeftButton);
    QVERIFY(!hilfe->isVisible());
}

// The cue: results of the last "=>" in italics, their tool tips leading with whose they are,
// while the grid shows another set; gone when the grid shows that set again.
void tst_Austausch::resultsOfAnotherSetSayWhoseTheyAre_data() {
    QTest::addColumn<QString>("wie");
    QTest::newRow("preset") << "preset";
    QTest::newRow("paste") << "paste";
    QTest::newRow("typing") << "typing";
    QTest::newRow("search") << "search";
}

void tst_Austausch::resultsOfAnotherSetSayWhoseTheyAre() {
    QFETCH(QString, wie);
    // The tool tip prefix marking results that belong to the last "=>" comparison rather than to
    // the grid.
    const QString hinweis = QStringLiteral("Gehört zum zuletzt mit „=>“ verglichenen Satz");
    const QStringList ergebnisse{"txt_w_1_2", "txt_p_3_1", "txt_QQ_2", "txt_p", "txt_sum(2)"};
    // Both marks must be present together: an italic font and the hint at the start of the tool
    // tip.
    const auto zeigtHinweis = [&](const QString &name) {
        QWidget *w = el<QWidget>(name);
        return w->font().italic() && w->toolTip().startsWith(hinweis);
    };
    // The negation checks each result and the verdict label. Neither the italic font nor the hint
    // may appear anywhere in a tool tip.
    const auto keiner = [&] {
        for (const QString &n : ergebnisse)
            if (el<QWidget>(n)->font().italic() || el<QWidget>(n)->toolTip().contains(hinweis))
                return false;
        return !el<QWidget>("lbl_Urteil")->font().italic();
    };
    // Neither loading a preset nor a first comparison of it marks anything, since the grid matches
    // what was compared.
    QVERIFY(keiner()); // before any "=>" the boxes show their names
    klick("cmd_Zolbrecht");
    QVERIFY(keiner());
    klick("cmd_Einlesen");
    QVERIFY(keiner());
    // Whether the sum boxes still hold the comparison's sums. Only the search replaces them.
    bool summenVomVergleich = true;
    if (wie == QLatin1String("preset")) {
        klick("cmd_top");
    } else if (wie == QLatin1String("paste")) {
        fenster->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fenster.get()));
        seite(3, 2)->setFocus();
        QGuiApplication::clipboard()->setText(QStringLiteral("1"));
        QTest::keyClick(seite(3, 2), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    } else if (wie == QLatin1String("typing")) {
        seite(2, 6)->clear();
        QTest::keyClicks(seite(2, 6), QStringLiteral("9"));
    } else {
        // Unchecked before the search starts. The wait ends once txt_Verbess shows a count above
        // zero, at most five seconds.
        el<QCheckBox>("chk_sum")->setChecked(false);
        klick("cmd_optwin");
        QVERIFY(QTest::qWaitFor([this] { return text("txt_Verbess").toInt() > 0; }, 5000));
        klick("cmd_Halt");
        summenVomVergleich = false; // the search wrote its best set's sums
    }
    // Every result box carries the cue, except the sum boxes after a search.
    for (const QString &n : ergebnisse)
        QVERIFY2(zeigtHinweis(n) == (summenVomVergleich || !n.startsWith("txt_sum")),
                 qPrintable(n + ": " + el<QWidget>(n)->toolTip()));
    // The verdict belongs to the comparison too, so it turns italic as well.
    QVERIFY(el<QWidget>("lbl_Urteil")->font().italic());
    // The exact value stays the tool tip's last line.
    QCOMPARE(genau("txt_p_1_2"), QStringLiteral("20/36 = 5/9 ≈ 0,5555555556"));
    // "=>" on the grid's set: the results are its own again.
    klick("cmd_Einlesen");
    // A new comparison of the grid's set makes the results the grid's own again.
    QVERIFY(keiner());
    // Back to the compared set by typing: the cue goes as well.
    const QString alt = seite(1, 1)->text();
    // Any change of a face brings the cue back, and restoring the old text removes it. The cue
    // follows whether the grid equals the compared set, not whether it was edited.
    seite(1, 1)->setText(QStringLiteral("7"));
    QVERIFY(zeigtHinweis("txt_p"));
    seite(1, 1)->setText(alt);
    QVERIFY(keiner());
}

// One number pasted replaces the box's value, selected or not; Ctrl+V still inserts.
void tst_Austausch::oneNumberReplacesTheBoxsValue() {
    fenster->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(fenster.get()));
    QLineEdit *ziel = seite(1, 2);
    ziel->setFocus();
    ziel->deselect();
    // The cursor is placed inside the text with no selection, to show that the set paste replaces
    // the whole value anyway.
    ziel->setCursorPosition(1);
    QGuiApplication::clipboard()->setText(QStringLiteral("5"));
    QTest::keyClick(ziel, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(ziel->text(), QStringLiteral("5"));
    ziel->setCursorPosition(1);
    // Plain Ctrl+V inserts at the cursor, after the first "5", giving "55".
    QTest::keyClick(ziel, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(ziel->text(), QStringLiteral("55"));
}

// No tool tip runs on in one long line: the widest line of every control's tip, and of the
// tips written after "=>" and "berechnen", stays readable.
void tst_Austausch::longToolTipsWrap() {
    // The four clicks fill in the tips that are only written after a comparison, a preset change
    // and a calculation.
    klick("cmd_Zolbrecht");
    klick("cmd_Einlesen");
    klick("cmd_top");
    klick("cmd_berech");
    // Widths are measured in the tool tip font, since that is the font the tips are drawn in.
    const QFontMetrics schrift(QToolTip::font());
    for (QWidget *w : fenster->findChildren<QWidget *>()) {
        // Each newline-separated line must stay within 600 pixels. A tip without newlines counts
        // as one line, and empty tips pass.
        for (const QString &zeile : w->toolTip().split(QLatin1Char('\n')))
            QVERIFY2(schrift.horizontalAdvance(zeile) <= 600,
                     qPrintable(w->objectName() + ": " + zeile));
    }
}

QTEST_MAIN(tst_Austausch)
#include "tst_austausch.moc"
