/*
 * Drives the real main window through a seeded series of steps: typing random text into boxes,
 * reading the faces in, computing, halting, waiting and clicking any button. After each step,
 * every box the program wrote must show no NaN or infinity. The map getippt keeps what the test
 * typed per box; a box whose text still matches is treated as the test's own and skipped, and
 * steps that see the program rewrite a box drop it from the map. At the end, the counters of
 * reads, seen improvements and halts must all be above zero.
 */
#include "fensterprobe.h"
#include "hauptfenster.h"
#include "zahltext.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QLocale>
#include <QMap>
#include <QTest>

#include <cmath>
#include <memory>
#include <optional>
#include <random>

// Thousands of random actions on the real window, with the invariants checked after each one on
// what the program itself last wrote. VANTROSK_SEED and VANTROSK_SCHRITTE repeat or lengthen a
// run; every failure names the seed and the step.
class tst_Dauerlauf : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<Hauptfenster> fenster;
    // Seeded from saat, so the same seed repeats the same series of steps.
    std::unique_ptr<std::mt19937_64> zufall;
    quint64 saat = 1;
    int schritt = 0;
    QMap<QLineEdit *, QString> getippt; // what this test typed, per box
    // What the run got to check, so that a run that checks nothing fails.
    int gelesen = 0, verbessert = 0, angehalten = 0;

    QString wo() const { return QStringLiteral("seed %1, step %2: ").arg(saat).arg(schritt); }
    // A draw in 0 to n − 1, taken by modulo from the 64-bit generator.
    int zahl(int n) { return int((*zufall)() % std::uint64_t(n)); }
    QLineEdit *box(const QString &name) const { return probe::el(fenster.get(), name); }
    QLineEdit *seite(int d, int f) const { return probe::seite(fenster.get(), d, f); }
    // A box counts as the test's own only while its text is exactly what was typed. Once the
    // program overwrites it, its checks apply again.
    bool vonUns(QLineEdit *b) const { return getippt.contains(b) && getippt[b] == b->text(); }

    QString zufallsText() {
        static const QStringList besondere = {"",       " ",      "nan",
                                              "inf",    "-inf",   "∞",
                                              "0x10",   "1e309",  "1,5e-40",
                                              "abc",    "32767",  "-32768",
                                              "32768",  "-32769", "0,5",
                                              "0,0001", "0,999",  "1",
                                              "0",      "2,5",    "3,5",
                                              "1.234",  "١٢",     "+7",
                                              "--1",    "6 6",    QString(300, QLatin1Char('9'))};
        // Four kinds with equal weight: a special string, an integer 0..12, an integer
        // −40000..40000, or a locale decimal from −5 to 14,999 with 0 to 3 places. For example, a
        // draw of 7500 gives 2.5, shown with the drawn number of places.
        switch (zahl(4)) {
        case 0:
            return besondere[zahl(besondere.size())];
        case 1:
            return QString::number(zahl(13));
        case 2:
            return QString::number(zahl(80001) - 40000);
        default:
            return QLocale().toString(zahl(20000) / 1000.0 - 5, 'f', zahl(4));
        }
    }

    void tippe() {
        const auto boxen = fenster->findChildren<QLineEdit *>();
        QLineEdit *b = boxen[zahl(boxen.size())];
        // Mostly the boxes the program reads, so that its operations get to run.
        if (zahl(3) != 0) {
            static const QStringList gelesen = probe::geleseneBoxen();
            b = box(gelesen[zahl(gelesen.size())]);
        }
        const QString t = zufallsText();
        b->setText(t);
        getippt[b] = t;
    }

    void klickeEinlesen() {
        // The faces the program should read: set up field by field, and dropped at the first box
        // that does not read as int16.
        std::optional<vantrosk::Wuerfelsatz> erwartet = vantrosk::Wuerfelsatz{};
        for (int d = 1; d <= 3 && erwartet; ++d)
            for (int f = 1; f <= 6 && erwartet; ++f) {
                const auto w = zahltext::alsInt16(seite(d, f)->text());
                if (w)
                    (*erwartet)(d, f) = *w;
                else
                    erwartet.reset();
            }
        const vantrosk::Wuerfelsatz vorher = fenster->augen();
        const float pVorher = fenster->vergleich().p_mittel;
        QTest::mouseClick(probe::el<QAbstractButton>(fenster.get(), "cmd_Einlesen"),
                          Qt::LeftButton);
        // A read that fails must leave both the faces and the mean as they were.
        if (!erwartet) {
            QVERIFY2(fenster->augen() == vorher && fenster->vergleich().p_mittel == pVorher,
                     qPrintable(wo() + "a failed => changed the state"));
            return;
        }
        QVERIFY2(fenster->augen() == *erwartet, qPrintable(wo() + "=> read other faces"));
        ++gelesen;
        for (int d = 1; d <= 3; ++d) {
            QLineEdit *summe = box(QStringLiteral("txt_sum(%1)").arg(d));
            // The program wrote these sum boxes, so they are no longer the test's own.
            getippt.remove(summe);
            QVERIFY2(summe->text() == QString::number(vantrosk::summe(*erwartet, d)),
                     qPrintable(wo() + "sum " + summe->text()));
        }
        for (const char *n : {"txt_p_1_2", "txt_p_2_1", "txt_p_2_3", "txt_p_3_2", "txt_p_3_1",
                              "txt_p_1_3", "txt_p"}) {
            QLineEdit *b = box(QLatin1String(n));
            getippt.remove(b);
            const auto p = zahltext::alsSingle(b->text());
            // The overall mean txt_p must lie in 0.5..1; each pairwise value must lie in 0..1.
            const float unten = QLatin1String(n) == QLatin1String("txt_p") ? 0.5f : 0.0f;
            QVERIFY2(p && *p >= unten && *p <= 1, qPrintable(wo() + n + " shows " + b->text()));
        }
    }

    void klickeBerechnen() {
        QTest::mouseClick(probe::el<QAbstractButton>(fenster.get(), "cmd_berech"), Qt::LeftButton);
        for (const char *n : {"txt_WX", "txt_n_ueber_k", "txt_F_Ausgabe"}) {
            QLineEdit *b = box(QLatin1String(n));
            // Boxes the test typed, and empty boxes, are skipped.
            if (vonUns(b) || b->text().isEmpty())
                continue;
            const auto p = zahltext::alsSingle(b->text());
            if (p) // an untouched start text such as "n über k * ..." is no number
                QVERIFY2(*p >= 0 && *p <= 1, qPrintable(wo() + n + " shows " + b->text()));
        }
    }

    void halt() {
        const bool lief = fenster->sucht();
        QTest::mouseClick(probe::el<QAbstractButton>(fenster.get(), "cmd_Halt"), Qt::LeftButton);
        // Only a search that was running counts; it must stop within 1 s.
        if (lief) {
            QVERIFY2(QTest::qWaitFor([this] { return !fenster->sucht(); }, 1000),
                     qPrintable(wo() + "the search ran on after Halt"));
            ++angehalten;
        }
    }

    void warte() {
        QLineEdit *verbess = box("txt_Verbess");
        const bool getipptV = vonUns(verbess);
        const qlonglong v = verbess->text().toLongLong();
        // Waits 0, 3, 6 or 9 ms. A rise in the improvement count, in a box the test did not type,
        // means the search wrote a new best set.
        QTest::qWait(zahl(4) * 3);
        if (fenster->sucht() && !getipptV && verbess->text().toLongLong() > v) {
            // The search just wrote a best set: the faces and the sums shown belong together.
            ++verbessert;
            for (int d = 1; d <= 3; ++d) {
                int summe = 0;
                for (int f = 1; f <= 6; ++f) {
                    const auto w = zahltext::alsInt16(seite(d, f)->text());
                    QVERIFY2(w, qPrintable(wo() + "the search wrote no number"));
                    summe += *w;
                    // The search wrote these faces, so the test no longer owns them.
                    getippt.remove(seite(d, f));
                }
                QVERIFY2(box(QStringLiteral("txt_sum(%1)").arg(d))->text() ==
                             QString::number(summe),
                         qPrintable(wo() + "sums do not match the best set"));
            }
        }
    }

    void pruefeAlleBoxen() {
        for (QLineEdit *b : fenster->findChildren<QLineEdit *>()) {
            if (vonUns(b))
                continue;
            const QString t = b->text();
            QVERIFY2(!probe::nanOderInf(t), qPrintable(wo() + b->objectName() + " shows " + t));
        }
    }

private slots:
    void initTestCase() {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        if (qEnvironmentVariableIsSet("VANTROSK_SEED"))
            saat = qEnvironmentVariable("VANTROSK_SEED").toULongLong();
    }

    void randomActionsKeepTheInvariants() {
        // 3000 steps unless VANTROSK_SCHRITTE gives another count.
        const int schritte = qEnvironmentVariableIsSet("VANTROSK_SCHRITTE")
                                 ? qEnvironmentVariableIntValue("VANTROSK_SCHRITTE")
                                 : 3000;
        zufall = std::make_unique<std::mt19937_64>(saat);
        fenster = std::make_unique<Hauptfenster>();
        // The window's search gets the same seed, so the whole run repeats from it.
        fenster->setzeSaat(saat);
        fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(fenster.get()));
        const auto knoepfe = fenster->findChildren<QAbstractButton *>();

        for (schritt = 0; schritt < schritte; ++schritt) {
            // Out of ten: three typings, one each for read, compute, halt and wait, and three
            // clicks on any button.
            switch (zahl(10)) {
            case 0:
            case 1:
            case 2:
                tippe();
                break;
            case 3:
                klickeEinlesen();
                break;
            case 4:
                klickeBerechnen();
                break;
            case 5:
                halt();
                break;
            case 6:
                warte();
                break;
            default: {
                QAbstractButton *k = knoepfe[zahl(knoepfe.size())];
                const QString name = k->objectName();
                if (name == QLatin1String("cmd_Einlesen"))
                    klickeEinlesen();
                else if (name == QLatin1String("cmd_berech"))
                    klickeBerechnen();
                else if (name == QLatin1String("cmd_Halt"))
                    halt();
                else
                    QTest::mouseClick(k, Qt::LeftButton);
                // After any cmd_ button except cmd_optwin, faces whose text no longer matches the
                // typed text are dropped from the map.
                if (name.startsWith(QLatin1String("cmd_")) && name != QLatin1String("cmd_optwin"))
                    for (int d = 1; d <= 3; ++d) // a preset rewrote the faces
                        for (int f = 1; f <= 6; ++f)
                            if (seite(d, f)->text() != getippt.value(seite(d, f)))
                                getippt.remove(seite(d, f));
                break;
            }
            }
            // Stops at the first failure, so the message names this seed and step.
            if (QTest::currentTestFailed())
                return;
            pruefeAlleBoxen();
            if (QTest::currentTestFailed())
                return;
        }
        qInfo("seed %llu: %d steps, %d comparisons, %d improvements seen, %d searches halted", saat,
              schritte, gelesen, verbessert, angehalten);
        // A run that never read, never saw an improvement or never halted a search fails.
        QVERIFY(gelesen > 0 && verbessert > 0 && angehalten > 0);
        // Closing in the middle of whatever runs ends it.
        QTest::mouseClick(probe::el<QAbstractButton>(fenster.get(), "cmd_optwin"), Qt::LeftButton);
        QVERIFY(fenster->close());
        // After the close, neither the search nor hinweisLaeuft may still run.
        QVERIFY2(!fenster->sucht() && !fenster->hinweisLaeuft(), qPrintable(wo()));
        fenster.reset();
    }
};

QTEST_MAIN(tst_Dauerlauf)
#include "tst_dauerlauf.moc"
