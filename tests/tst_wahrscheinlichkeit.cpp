#include "wahrscheinlichkeit.h"

#include <QTest>

#include <cfloat>
#include <cmath>

using namespace vantrosk;

namespace {

// The term in long double: a yardstick about a hundred times finer than the results.
long double genau(int n, int k, long double p, long double q) {
    return std::exp(std::lgamma((long double)n + 1) - std::lgamma((long double)k + 1) -
                    std::lgamma((long double)(n - k) + 1) + k * std::log(p) +
                    (n - k) * std::log(q));
}

bool nahe(double a, long double b, double relativ) {
    return std::fabs((long double)a - b) <= relativ * std::fabs(b);
}

} // namespace

class tst_Wahrscheinlichkeit : public QObject {
    Q_OBJECT

private slots:
    void wahrschMindest_data();
    void wahrschMindest();
    void binomMindestens_data();
    void binomMindestens();
    void binomKoeff_data();
    void binomKoeff();
    void binomVerteilung_data();
    void binomVerteilung();
    void directComputationDecidesTheDigitsWhereItStaysInRange();
    void termsAcrossTheEdgeOfTheDoubleRange();
};

void tst_Wahrscheinlichkeit::wahrschMindest_data() {
    QTest::addColumn<float>("p");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("k");
    QTest::addColumn<float>("ergebnis");
    QTest::newRow("n 10, k 1") << 0.5f << 10 << 1 << float(1 - std::pow(0.5, 10));
    QTest::newRow("n 1, k 1") << 0.5f << 1 << 1 << 0.5f;
    QTest::newRow("n 3, k 2") << 0.5f << 3 << 2 << 0.578125f;
    QTest::newRow("p 0, k 0") << 0.0f << 10 << 0 << 1.0f;
    QTest::newRow("p 0, k 1") << 0.0f << 10 << 1 << 0.0f;
    QTest::newRow("n 0, k 0") << 0.6f << 0 << 0 << 0.0f;
    QTest::newRow("largest n") << 0.6296297f << 32767 << 5 << 1.0f;
}

void tst_Wahrscheinlichkeit::wahrschMindest() {
    QFETCH(float, p);
    QFETCH(int, n);
    QFETCH(int, k);
    QFETCH(float, ergebnis);
    const float x = Wahrsch_Mindest(p, std::int16_t(n), std::int16_t(k));
    QVERIFY2(x == ergebnis, qPrintable(QString::number(x, 'g', 9)));
}

// P(X >= k), worked out by hand: sums of C(n, j) / 2^n and the like.
void tst_Wahrscheinlichkeit::binomMindestens_data() {
    QTest::addColumn<double>("p");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("k");
    QTest::addColumn<double>("ergebnis");
    // clang-format off
    QTest::newRow("n 10, k 2: 1 - 11/1024")         << 0.5  << 10    << 2     << 1013.0 / 1024;
    QTest::newRow("n 3, k 2: 4/8")                  << 0.5  << 3     << 2     << 0.5;
    QTest::newRow("n 10, k 1: 1 - 1/1024")          << 0.5  << 10    << 1     << 1023.0 / 1024;
    QTest::newRow("n 10, k 10: 1/1024")             << 0.5  << 10    << 10    << 1.0 / 1024;
    QTest::newRow("p 1/4, n 4, k 3: 13/256")        << 0.25 << 4     << 3     << 13.0 / 256;
    QTest::newRow("k 0 is certain")                 << 0.3  << 5     << 0     << 1.0;
    QTest::newRow("k above n never")                << 0.3  << 5     << 6     << 0.0;
    QTest::newRow("p 0 before any comparison")      << 0.0  << 10    << 1     << 0.0;
    QTest::newRow("largest odd n, upper half: 1/2") << 0.5  << 32767 << 16384 << 0.5;
    QTest::newRow("tiny tail keeps its digits: 2^-1000") << 0.5 << 1000 << 1000 << std::ldexp(1.0, -1000);
    // clang-format on
}

void tst_Wahrscheinlichkeit::binomMindestens() {
    QFETCH(double, p);
    QFETCH(int, n);
    QFETCH(int, k);
    QFETCH(double, ergebnis);
    const double x = vantrosk::binomMindestens(p, std::int16_t(n), std::int16_t(k));
    QVERIFY2(std::fabs(x - ergebnis) <= 1e-13 * ergebnis, qPrintable(QString::number(x, 'g', 17)));
}

void tst_Wahrscheinlichkeit::binomKoeff_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("k");
    QTest::addColumn<double>("wert");
    QTest::addColumn<bool>("genau"); // to the last bit, or to 1e-12 relative
    QTest::newRow("10 over 3") << 10 << 3 << 120.0 << true;
    QTest::newRow("n over 0") << 17 << 0 << 1.0 << true;
    QTest::newRow("5 over 5") << 5 << 5 << 1.0 << true;
    // The product 55 * 54 * ... * 33 over 23!, each in double as the direct computation forms
    // them, worked out once: 1866442158555974.8, where the coefficient is ...975.
    QTest::newRow("55 over 23") << 55 << 23 << 0x1.a8613b76b0d1bp+50 << true;
    QTest::newRow("largest n over 1") << 32767 << 1 << 32767.0 << true;
    QTest::newRow("largest n over itself") << 32767 << 32767 << 1.0 << true;
    QTest::newRow("largest n over all but one") << 32767 << 32766 << 32767.0 << true;
    QTest::newRow("product overflows, coefficient does not")
        << 1020 << 510 << double(genau(1020, 510, 1, 1)) << false;
    QTest::newRow("beyond the double range") << 32767 << 16383 << double(INFINITY) << true;
    QTest::newRow("k above n") << 3 << 4 << 0.0 << true;
}

void tst_Wahrscheinlichkeit::binomKoeff() {
    QFETCH(int, n);
    QFETCH(int, k);
    QFETCH(double, wert);
    QFETCH(bool, genau);
    const double c = Binom_Koeff(std::int16_t(n), std::int16_t(k));
    if (genau)
        QVERIFY2(c == wert, qPrintable(QString::number(c, 'g', 17)));
    else
        QVERIFY2(nahe(c, wert, 1e-12), qPrintable(QString::number(c, 'g', 17)));
}

void tst_Wahrscheinlichkeit::binomVerteilung_data() {
    QTest::addColumn<float>("p");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("k");
    QTest::addColumn<double>("P");
    QTest::addColumn<float>("F");
    QTest::newRow("no hit in 10") << 0.5f << 10 << 0 << 0.0009765625 << 0.0009765625f;
    QTest::newRow("all 10 hit") << 0.5f << 10 << 10 << 0.0009765625 << 1.0f;
    QTest::newRow("n 0") << 0.3f << 0 << 0 << 1.0 << 1.0f;
    // 2^-32767 is far below the smallest double: the term shows 0.
    QTest::newRow("largest n, k 0") << 0.5f << 32767 << 0 << 0.0 << 0.0f;
    QTest::newRow("largest n, every hit") << 0.5f << 32767 << 32767 << 0.0 << 1.0f;
    QTest::newRow("tiny p, every hit") << 0.001f << 32767 << 32767 << 0.0 << 1.0f;
    // The single-precision sum of the 21 terms rounds to 1.000001: F is capped at 1.
    QTest::newRow("sum rounds above 1") << 0.16f << 20 << 20 << 1.2089252791827887e-16 << 1.0f;
}

void tst_Wahrscheinlichkeit::binomVerteilung() {
    QFETCH(float, p);
    QFETCH(int, n);
    QFETCH(int, k);
    QFETCH(double, P);
    QFETCH(float, F);
    const Binomergebnis e = Binom_Verteilung(p, std::int16_t(n), std::int16_t(k));
    QVERIFY2(e.P == P, qPrintable(QString::number(e.P, 'g', 17)));
    QVERIFY2(e.F == F, qPrintable(QString::number(e.F, 'g', 9)));
}

void tst_Wahrscheinlichkeit::directComputationDecidesTheDigitsWhereItStaysInRange() {
    // n 55, k 23: the coefficient's own rounding shows in the term.
    const float p = 0.25f;
    const Binomergebnis e = Binom_Verteilung(p, 55, 23);
    // Worked out once in double and single precision, step for step: the coefficient above
    // times 0.25^23 times 0.75^32, and the single-precision sum of the 24 terms.
    QVERIFY(e.P == 0x1.5d398d27b19ecp-9);
    QVERIFY(e.F == 0x1.fefeeep-1f);
}

void tst_Wahrscheinlichkeit::termsAcrossTheEdgeOfTheDoubleRange() {
    // Around k 106 the product n (n - 1) ... of n 1000 passes the largest double; on both
    // sides the term matches the fine yardstick.
    for (int k = 95; k <= 115; ++k) {
        const Binomergebnis e = Binom_Verteilung(0.125f, 1000, std::int16_t(k));
        QVERIFY2(nahe(e.P, genau(1000, k, 0.125L, 0.875L), 1e-12), qPrintable(QString::number(k)));
    }
    // The largest n: the middle, the ends and where q^(n-k) stops being a normal double.
    for (int k : {1, 2, 500, 16383, 16384, 31744, 31745, 31746, 32766}) {
        const Binomergebnis e = Binom_Verteilung(0.5f, 32767, std::int16_t(k));
        const long double g = genau(32767, k, 0.5L, 0.5L);
        if (g < DBL_MIN)
            QVERIFY2(e.P < 2 * DBL_MIN, qPrintable(QString::number(k)));
        else
            QVERIFY2(nahe(e.P, g, 1e-10), qPrintable(QString::number(k)));
        QVERIFY(e.F >= 0 && e.F <= 1);
    }
    const Binomergebnis mitte = Binom_Verteilung(0.5f, 32767, 16383);
    QVERIFY(std::fabs(mitte.F - 0.5f) < 1e-3f);
    // A p that is not 1/2, where q = 1 - p carries its own rounding.
    const Binomergebnis schief = Binom_Verteilung(0.3f, 32767, 9830);
    QVERIFY(nahe(schief.P, genau(32767, 9830, 0.3f, 1 - 0.3f), 1e-10));
}

QTEST_APPLESS_MAIN(tst_Wahrscheinlichkeit)
#include "tst_wahrscheinlichkeit.moc"
