// The kernels' forms and counts: which kernel runs, which faces each form holds, the codes,
// the win counts and the scores, each kernel against the simple computation or the oracle.
#include "hilfen.h"
#include "kernvergleich.h"
#include "optimieren.h"
#include "referenz.h"
#include "simd/kern.h"
#include "simd/pruefung.h"
#include "simd/zufall.h"
#include "vorgaben.h"

#include <QTest>

#include <random>
#include <string_view>
#include <vector>

using namespace vantrosk;

Q_DECLARE_METATYPE(vantrosk::Wuerfelsatz)

using hilfen::satz;

namespace {

// A set of bytes counted as a kernel counts it, against the count face by face.
using Zaehlen = void (*)(const std::uint64_t k[3], int w[6]);
bool zaehltWieEinfach(Zaehlen zaehlen, const Wuerfelsatz &s) {
    std::uint64_t worte[3] = {};
    for (int d = 0; d < 3; ++d)
        for (int f = 0; f < 6; ++f)
            worte[d] |= std::uint64_t(std::uint8_t(s.werte[d][f])) << (8 * f);
    int w[6];
    zaehlen(worte, w);
    return w[0] == siege(s, 1, 2) && w[1] == siege(s, 2, 1) && w[2] == siege(s, 2, 3) &&
           w[3] == siege(s, 3, 2) && w[4] == siege(s, 3, 1) && w[5] == siege(s, 1, 3);
}

} // namespace

class tst_Kern : public QObject {
    Q_OBJECT

    static void kernels_data();
    static const Kern *kern(const QString &name) { return kernvergleich::kern(name.toStdString()); }

private slots:
    void theFastestKernelTheProcessorHasRuns();
    void aKernelLackingAFeatureIsPassedOver_data();
    void aKernelLackingAFeatureIsPassedOver();
    void facesEachFormHolds_data();
    void facesEachFormHolds();
    void equalSumsAsTheHeldFormDecidesThem_data();
    void equalSumsAsTheHeldFormDecidesThem();
    void codeLayout_data();
    void codeLayout();
    void codesAreTheOraclesDigits_data() { kernels_data(); }
    void codesAreTheOraclesDigits();
    void kernelCountsMatchTheSimpleCount_data() { kernels_data(); }
    void kernelCountsMatchTheSimpleCount();
    void fieldCountsMatchTheSimpleCount_data() { kernels_data(); }
    void fieldCountsMatchTheSimpleCount();
    void scoresAndThresholdsAsWorkedOut_data();
    void scoresAndThresholdsAsWorkedOut();
};

// The order of speed, as measured, against what the processor reports of itself: a choice that
// ran a slower kernel would still give the same results, only later.
void tst_Kern::theFastestKernelTheProcessorHasRuns() {
    if (qEnvironmentVariableIsSet("VANTROSK_KERN"))
        QSKIP("VANTROSK_KERN chooses the kernel");
    QString schnellster = QStringLiteral("portabel");
#if defined(__x86_64__)
    __builtin_cpu_init();
    const bool avx2 = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi") &&
                      __builtin_cpu_supports("bmi2") && __builtin_cpu_supports("popcnt");
    const bool bw = avx2 && __builtin_cpu_supports("avx512f") &&
                    __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vl");
    if (bw && __builtin_cpu_supports("avx512vbmi") && __builtin_cpu_supports("avx512ifma"))
        schnellster = QStringLiteral("avx512vbmi");
    else if (bw)
        schnellster = QStringLiteral("avx512bw");
    else if (avx2)
        schnellster = QStringLiteral("avx2");
#endif
    QCOMPARE(QString::fromLatin1(kernName(startKern())), schnellster);
}

// The start-up check on a processor that lacks one feature a kernel is built for: that kernel
// and every one that needs the feature too is passed over, the best of the rest is chosen.
void tst_Kern::aKernelLackingAFeatureIsPassedOver_data() {
    QTest::addColumn<QString>("fehlt");
    QTest::addColumn<QString>("gewaehlt");
#if defined(__x86_64__)
    // clang-format off
    QTest::newRow("nothing missing")   << ""           << "avx512vbmi";
    QTest::newRow("without IFMA")      << "avx512ifma" << "avx512bw";
    QTest::newRow("without VBMI")      << "avx512vbmi" << "avx512bw";
    QTest::newRow("without AVX-512 VL") << "avx512vl"  << "avx2";
    QTest::newRow("without BMI2")      << "bmi2"       << "portabel";
    QTest::newRow("without POPCNT")    << "popcnt"     << "portabel";
    QTest::newRow("without AVX2")      << "avx2"       << "portabel";
    // clang-format on
#else
    QTest::newRow("nothing to check") << ""
                                      << "portabel";
#endif
}

namespace {
QString g_fehlt;
bool hatAllesAusser(std::string_view merkmal) {
    return merkmal != g_fehlt.toStdString();
}
} // namespace

void tst_Kern::aKernelLackingAFeatureIsPassedOver() {
    QFETCH(QString, fehlt);
    QFETCH(QString, gewaehlt);
    g_fehlt = fehlt;
    QCOMPARE(QString::fromLatin1(kernName(waehleKern(hatAllesAusser, nullptr))), gewaehlt);
    // A kernel asked for by name that lacks the feature is refused as well.
    if (!fehlt.isEmpty())
        QCOMPARE(QString::fromLatin1(kernName(waehleKern(hatAllesAusser, "avx512vbmi"))), gewaehlt);
}

// Which faces each form of the hot loop may hold: bytes for -128..127, the carry-free byte sum
// for 0..42 (six of them sum to at most 252), win counts from 6-bit fields for 1..9.
void tst_Kern::facesEachFormHolds_data() {
    QTest::addColumn<int>("seite");
    QTest::addColumn<bool>("byte");
    QTest::addColumn<bool>("kleineSumme");
    QTest::addColumn<bool>("zaehlbar");
    // clang-format off
    QTest::newRow("-129") << -129 << false << false << false;
    QTest::newRow("-128") << -128 << true  << false << false;
    QTest::newRow("-1")   << -1   << true  << false << false;
    QTest::newRow("0")    << 0    << true  << true  << false;
    QTest::newRow("1")    << 1    << true  << true  << true;
    QTest::newRow("9")    << 9    << true  << true  << true;
    QTest::newRow("10")   << 10   << true  << true  << false;
    QTest::newRow("42")   << 42   << true  << true  << false;
    QTest::newRow("43")   << 43   << true  << false << false;
    QTest::newRow("127")  << 127  << true  << false << false;
    QTest::newRow("128")  << 128  << false << false << false;
    // clang-format on
}

void tst_Kern::facesEachFormHolds() {
    QFETCH(int, seite);
    QFETCH(bool, byte);
    QFETCH(bool, kleineSumme);
    QFETCH(bool, zaehlbar);
    QCOMPARE(simd::passtInByte(seite), byte);
    QCOMPARE(simd::kleineSumme(seite), kleineSumme);
    QCOMPARE(simd::zaehlbar(seite), zaehlbar);
}

// A start set as the search holds it, and the equal-sum test of every kernel on it, around the
// edges where a narrower form would wrap or carry.
void tst_Kern::equalSumsAsTheHeldFormDecidesThem_data() {
    QTest::addColumn<QString>("kern");
    QTest::addColumn<Wuerfelsatz>("start");
    struct Fall {
        const char *name;
        Wuerfelsatz start;
    };
    const Fall faelle[] = {
        {"sums 252, faces 42",
         satz({42, 42, 42, 42, 42, 42}, {42, 42, 42, 42, 42, 42}, {42, 42, 42, 42, 42, 42})},
        {"sums 253 and 252",
         satz({43, 42, 42, 42, 42, 42}, {42, 42, 42, 42, 42, 42}, {42, 42, 42, 42, 42, 42})},
        // A sum past 255 carries into the byte the multiply reads: 258 reads as 3, 256 as 1.
        {"sums 258 and 3, faces 43",
         satz({43, 43, 43, 43, 43, 43}, {3, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 3})},
        {"sums 256 and 1, faces 127",
         satz({127, 127, 2, 0, 0, 0}, {1, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 1})},
        {"sums 258 and 2, 256 apart",
         satz({43, 43, 43, 43, 43, 43}, {0, 0, 0, 0, 0, 2}, {2, 0, 0, 0, 0, 0})},
        {"sums 128 and -128, negative faces",
         satz({127, 1, 0, 0, 0, 0}, {-128, 0, 0, 0, 0, 0}, {-100, -28, 0, 0, 0, 0})},
        {"sums 128 and -128, a face of 128",
         satz({128, 0, 0, 0, 0, 0}, {-128, 0, 0, 0, 0, 0}, {-128, 0, 0, 0, 0, 0})},
        {"equal sums across the forms' edges",
         satz({128, -128, 43, -43, 0, 0}, {127, -127, 42, -42, 0, 0}, {0, 0, 0, 0, 0, 0})},
        {"equal negative sums",
         satz({-128, -128, -128, -128, -128, -128}, {-128, -128, -128, -128, -128, -128},
              {-127, -127, -127, -127, -127, -131})},
        {"sums 65536 apart",
         satz({32767, 32767, 2, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0})},
    };
    for (const Kern *k : kerne())
        for (const Fall &f : faelle)
            QTest::addRow("%s: %s", kernName(*k), f.name)
                << QString::fromLatin1(kernName(*k)) << f.start;
}

void tst_Kern::equalSumsAsTheHeldFormDecidesThem() {
    QFETCH(QString, kern);
    QFETCH(Wuerfelsatz, start);
    const Kern *k = this->kern(kern);
    if (!k)
        QSKIP("this processor lacks the kernel");
    Zufall zufall(1);
    const Optimieren o(start, Paarvergleich(start).p_mittel, zufall, *k);
    QCOMPARE(o.Kandidat(), start);
    const bool gleich = summe(start, 1) == summe(start, 2) && summe(start, 2) == summe(start, 3);
    QCOMPARE(Pruefzugang::kandidatHatGleicheSummen(o), gleich);
}

// The mutation layout, worked out by hand from the code = 12 (b - 1) + 6 lowering + face.
void tst_Kern::codeLayout_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("b");
    QTest::addColumn<bool>("senkt");
    QTest::addColumn<int>("seite");
    QTest::addColumn<int>("schritt");
    // clang-format off
    QTest::newRow("first")             << 0   << 1  << false << 1 << 0;
    QTest::newRow("lowering, face 6")  << 11  << 1  << true  << 6 << 0;
    QTest::newRow("b 4, last of 0")    << 47  << 4  << true  << 6 << 0;
    QTest::newRow("b 5, first of 1")   << 48  << 5  << false << 1 << 1;
    QTest::newRow("b 7, last of 1")    << 83  << 7  << true  << 6 << 1;
    QTest::newRow("b 8, first of 2")   << 84  << 8  << false << 1 << 2;
    QTest::newRow("b 9")               << 100 << 9  << false << 5 << 2;
    QTest::newRow("b 10, step 3")      << 108 << 10 << false << 1 << 3;
    QTest::newRow("last")              << 119 << 10 << true  << 6 << 3;
    // clang-format on
}

void tst_Kern::codeLayout() {
    QFETCH(int, code);
    QFETCH(int, b);
    QFETCH(bool, senkt);
    QFETCH(int, seite);
    QFETCH(int, schritt);
    QCOMPARE(simd::bVon(code) + 1, b);
    QCOMPARE(simd::senkt(code), senkt);
    QCOMPARE(simd::seiteVon(code) + 1, seite);
    QCOMPARE(simd::schrittVon(simd::bVon(code)), schritt);
    // 2^52 mod 120^6, worked out with arbitrary precision.
    QCOMPARE(simd::kAblehnung, std::uint64_t{735755370496});
}

void tst_Kern::kernels_data() {
    QTest::addColumn<QString>("kern");
    for (const Kern *k : kerne())
        QTest::newRow(kernName(*k)) << QString::fromLatin1(kernName(*k));
}

// Each kernel's generator peels every draw into the oracle's six codes, rejections included.
void tst_Kern::codesAreTheOraclesDigits() {
    QFETCH(QString, kern);
    const Kern *k = this->kern(kern);
    if (!k)
        QSKIP("this processor lacks the kernel");
    simd::Zufallsblock block;
    simd::saeen(block, 99);
    referenz::Stroeme orakel(99);
    int gelesen = 0;
    std::int64_t abgelehnt = 0;
    for (int runde = 0; runde < 200; ++runde) {
        k->nachfuellen(block);
        abgelehnt += simd::kBlock - int(block.anzahl - simd::kVorne);
        for (unsigned n = simd::kVorne; n < block.anzahl; ++n) {
            int codes[6];
            referenz::sechsCodes(orakel, codes);
            for (int m = 0; m < 6; ++m)
                QCOMPARE(int((block.codes[n] >> (8 * m)) & 0xFF), codes[m]);
            ++gelesen;
        }
    }
    // About one draw in 6,100 is rejected: 200 blocks of 512 meet several.
    QVERIFY(abgelehnt > 10);
    QVERIFY(gelesen > 100000);
}

// Each kernel's win counts on sets of bytes, ties and the extremes of a byte included.
void tst_Kern::kernelCountsMatchTheSimpleCount() {
    QFETCH(QString, kern);
    const Kern *k = this->kern(kern);
    if (!k)
        QSKIP("this processor lacks the kernel");
    std::mt19937 zufall(5);
    for (int runde = 0; runde < 20000; ++runde) {
        Wuerfelsatz s;
        for (auto &w : s.werte)
            for (auto &f : w) {
                // Mostly a few close values, so that ties are common; sometimes the extremes.
                const std::uint32_t r = zufall();
                f = std::int16_t((r & 7) == 0   ? ((r >> 3) & 1 ? 127 : -128)
                                 : (r & 7) == 1 ? std::int8_t(r >> 8)
                                                : int((r >> 3) % 5));
            }
        QVERIFY(zaehltWieEinfach(simd::pruefkern(*k).zaehlen8, s));
    }
}

// Each kernel's win counts from 6-bit fields, on faces in 1..9: the extremes, all faces alike
// (every pair a tie) and one die all 9s against all 1s (every field at its fullest, 36).
void tst_Kern::fieldCountsMatchTheSimpleCount() {
    QFETCH(QString, kern);
    const Kern *k = this->kern(kern);
    if (!k)
        QSKIP("this processor lacks the kernel");
    std::vector<Wuerfelsatz> saetze = {
        satz({1, 1, 1, 1, 1, 1}, {9, 9, 9, 9, 9, 9}, {5, 5, 5, 5, 5, 5}),
        satz({9, 9, 9, 9, 9, 9}, {9, 9, 9, 9, 9, 9}, {1, 1, 1, 1, 1, 1}),
        satz({1, 2, 3, 4, 5, 6}, {4, 5, 6, 7, 8, 9}, {9, 1, 9, 1, 9, 1}),
    };
    std::mt19937 zufall(9);
    for (int runde = 0; runde < 20000; ++runde) {
        Wuerfelsatz s;
        for (auto &w : s.werte)
            for (auto &f : w)
                f = std::int16_t(zufall() % 9 + 1);
        saetze.push_back(s);
    }
    for (const Wuerfelsatz &s : saetze)
        QVERIFY(zaehltWieEinfach(simd::pruefkern(*k).zaehlenNeun, s));
}

// Scores and thresholds worked out once from the single-precision ratios (as whole numbers of
// 2^-24) and the largest score whose quality, score / 2^24 / 3 in double, is not above p.
void tst_Kern::scoresAndThresholdsAsWorkedOut_data() {
    QTest::addColumn<float>("p");
    QTest::addColumn<int>("schwelle");
    // clang-format off
    QTest::newRow("before any comparison") << 0.0f       << 0;
    QTest::newRow("one half, exact")       << 0.5f       << 25165824;
    QTest::newRow("Zolbrecht's p_mittel")  << 0.6094276f << 30673494;
    QTest::newRow("Opt-1-5's p_mittel")    << 0.6296297f << 31690299;
    QTest::newRow("three quarters, exact") << 0.75f      << 37748736;
    // clang-format on
}

void tst_Kern::scoresAndThresholdsAsWorkedOut() {
    QFETCH(float, p);
    QFETCH(int, schwelle);
    QCOMPARE(simd::schwelle(p), schwelle);
    // Zolbrecht scores 20/36 + 2 * 21/33 = 30673496, above its own p_mittel's threshold; the
    // Opt-1-5 set's 2 * 24/36 + 20/36 = 31690298 stays below its own.
    QCOMPARE(simd::kVerhaeltnisTabelle.w[20][16] + 2 * simd::kVerhaeltnisTabelle.w[21][12],
             30673496);
    QCOMPARE(2 * simd::kVerhaeltnisTabelle.w[24][12] + simd::kVerhaeltnisTabelle.w[20][16],
             31690298);
    // Its quality as Qual computes it: 20/36, 21/33, 21/33 each in single precision, their
    // mean in double.
    QVERIFY(simd::qualitaet(30673496) == 0.6094276110331217);
}

QTEST_APPLESS_MAIN(tst_Kern)
#include "tst_kern.moc"
