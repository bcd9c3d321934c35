// The search as the window runs it, on the offscreen platform: passes per second next to the
// bare core in the same run, and the time from "optwin" to the optimum 17/27 over 20 seeds.
#include "fensterprobe.h"
#include "hauptfenster.h"
#include "optimieren.h"
#include "vorgaben.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using probe::kOptimum;

// Presses the window's control with that object name through the probe helper, for example
// "cmd_optwin".
void klick(Hauptfenster &f, const char *name) {
    probe::klick(&f, QLatin1String(name));
}

// Loads the standard dice ("cmd_normal", then "cmd_Einlesen"), picks the face range (any augenMax
// other than 9 gives 1..6) and sets the equal-sums box.
void vorbereiten(Hauptfenster &f, int augenMax, bool summ) {
    klick(f, "cmd_normal");
    klick(f, "cmd_Einlesen");
    klick(f, augenMax == 9 ? "opt_bis_9" : "opt_bis_6");
    probe::el<QCheckBox>(&f, "chk_sum")->setChecked(summ);
}

// Runs a local event loop for ms milliseconds, so the window's timers and paints are handled while
// this function waits.
void warte(int ms) {
    QEventLoop schleife;
    QTimer::singleShot(ms, &schleife, &QEventLoop::quit);
    schleife.exec();
}

// Uses the same seed (12345), start set and options as the window run, so the two rates are
// comparable; It starts at 1, hence the minus one in the result.
double bareSucheJeSekunde(int augenMax, bool summ, double sekunden) {
    const vantrosk::Wuerfelsatz &normal = vantrosk::augenVon(vantrosk::Vorgabe::normal);
    vantrosk::Zufall zufall(12345);
    vantrosk::Optimieren o(normal, vantrosk::Paarvergleich(normal).p_mittel, zufall);
    const auto start = std::chrono::steady_clock::now();
    // The pass limit is INT64_MAX, so only the deadline sekunden seconds ahead stops weiter.
    o.weiter(vantrosk::Optionen{std::uint8_t(augenMax), summ},
             vantrosk::Grenze{
                 INT64_MAX, start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                        std::chrono::duration<double>(sekunden))});
    const double s =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return double(o.It() - 1) / s;
}

double fensterJeSekunde(int augenMax, bool summ) {
    Hauptfenster f;
    f.setzeSaat(12345);
    f.show();
    vorbereiten(f, augenMax, summ);
    warte(100); // the window's first paint is not part of the search
    QElapsedTimer uhr;
    uhr.start();
    klick(f, "cmd_optwin");
    warte(1000);
    // The elapsed time covers the click and the full one-second wait, measured just before the
    // counter is read.
    const double s = uhr.nsecsElapsed() / 1e9;
    // The pass count the window shows in txt_Iterat, divided by the measured time.
    const double laeufe = probe::el(&f, "txt_Iterat")->text().toDouble() / s;
    // Halts the search before the window is destroyed on return.
    klick(f, "cmd_Halt");
    warte(20);
    return laeufe;
}

// Window and core in turn, the best of three each: a shared machine only slows a run down.
void durchsatz(int augenMax, bool summ) {
    // Both start at 0, so max keeps the best of the three rounds; a ratio below 1 means the window
    // runs slower than the bare core.
    double fenster = 0, bar = 0;
    for (int lauf = 0; lauf < 3; ++lauf) {
        fenster = std::max(fenster, fensterJeSekunde(augenMax, summ));
        bar = std::max(bar, bareSucheJeSekunde(augenMax, summ, 1.0));
    }
    std::printf("max %d, Summ %-3s  window %7.2f M passes/s   core %7.2f M passes/s   ratio %.2f\n",
                augenMax, summ ? "on" : "off", fenster / 1e6, bar / 1e6, fenster / bar);
}

// Each seed gets a fresh window; the loop ends when txt_qb shows kOptimum or after 20 s, so a run
// that misses the optimum counts as about 20 s and is reported.
void zeitBisOptimum(bool summ) {
    std::vector<double> zeiten;
    for (std::uint64_t saat = 1; saat <= 20; ++saat) {
        Hauptfenster f;
        f.setzeSaat(saat);
        f.show();
        vorbereiten(f, 6, summ);
        warte(50);
        QEventLoop schleife;
        QLineEdit *qb = probe::el(&f, "txt_qb");
        // Connected before the click, so a change that comes right after it is not missed.
        QObject::connect(qb, &QLineEdit::textChanged, &schleife, [&](const QString &t) {
            if (t == kOptimum)
                schleife.quit();
        });
        QTimer::singleShot(20000, &schleife, &QEventLoop::quit);
        QElapsedTimer uhr;
        uhr.start();
        klick(f, "cmd_optwin");
        schleife.exec();
        zeiten.push_back(uhr.nsecsElapsed() / 1e9);
        if (qb->text() != kOptimum)
            std::printf("seed %llu: optimum not reached in 20 s\n", (unsigned long long)saat);
        klick(f, "cmd_Halt");
        warte(10);
    }
    // With 20 sorted times, the median is the mean of the 10th and 11th (indices 9 and 10), and
    // back() is the slowest.
    std::sort(zeiten.begin(), zeiten.end());
    std::printf("time to 17/27, Summ %-3s  median %.3f s   worst %.3f s   (20 seeds)\n",
                summ ? "on" : "off", (zeiten[9] + zeiten[10]) / 2, zeiten.back());
}

} // namespace

int main(int argc, char *argv[]) {
    // The offscreen platform is used unless the caller has set one, so the benchmark runs without
    // a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QApplication app(argc, argv);
    for (int augenMax : {6, 9})
        for (bool summ : {false, true})
            durchsatz(augenMax, summ);
    zeitBisOptimum(false);
    zeitBisOptimum(true);
}
