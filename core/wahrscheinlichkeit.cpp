#include "wahrscheinlichkeit.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <numbers>

namespace vantrosk {

namespace {

// log(n!) - log(sqrt(2 pi n) (n / e)^n), the error of Stirling's formula.
double stirlerr(int n) {
    static const auto klein = [] {
        std::array<double, 16> t{};
        for (int i = 1; i < 16; ++i) {
            const long double x = i;
            t[i] = static_cast<double>(std::lgamma(x + 1) - (x + 0.5L) * std::log(x) + x -
                                       0.5L * std::log(2 * std::numbers::pi_v<long double>));
        }
        return t;
    }();
    if (n < 16)
        return klein[n];
    const double nn = double(n) * n;
    constexpr double s0 = 1.0 / 12, s1 = 1.0 / 360, s2 = 1.0 / 1260, s3 = 1.0 / 1680,
                     s4 = 1.0 / 1188;
    return (s0 - (s1 - (s2 - (s3 - s4 / nn) / nn) / nn) / nn) / n;
}

// x log(x / m) + m - x without the cancellation of its direct form when x is near m.
double bd0(double x, double m) {
    if (std::fabs(x - m) < 0.1 * (x + m)) {
        double v = (x - m) / (x + m);
        double s = (x - m) * v;
        double ej = 2 * x * v;
        v *= v;
        for (int j = 1; j < 1000; ++j) {
            ej *= v;
            const double s1 = s + ej / (2 * j + 1);
            if (s1 == s)
                return s1;
            s = s1;
        }
        return s;
    }
    return x * std::log(x / m) + m - x;
}

// log(C(n, x) p^x q^(n-x)) by Loader's saddle-point expansion, accurate to a few units in the
// last place of the term even where the term itself is far outside the double range.
double logTerm(int n, int x, double p, double q) {
    // p + q may miss 1 by the rounding of q; the expansion assumes they sum to 1.
    const double rest = n * ((p + q) - 1);
    if (x == 0)
        return n * std::log(q);
    if (x == n)
        return n * std::log(p);
    const double lc =
        stirlerr(n) - stirlerr(x) - stirlerr(n - x) - bd0(x, n * p) - bd0(n - x, n * q) + rest;
    const double lf =
        std::log(2 * std::numbers::pi) + std::log(double(x)) + std::log1p(-double(x) / n);
    return lc - 0.5 * lf;
}

bool normal(double x) {
    return x >= DBL_MIN && x <= DBL_MAX;
}

// The product and divisor of the binomial coefficient for j = 0, 1, 2, ..., each from the last
// by the one multiplication that the full loops would do next.
struct Koeffizient {
    int n;
    int j = 0;
    double produkt = 1, teiler = 1;

    void weiter() {
        ++j;
        produkt = j == 1 ? n : produkt * (n - (j - 1));
        teiler *= j;
    }
    bool endlich() const { return std::isfinite(produkt) && std::isfinite(teiler); }
    double wert() const { return j == 0 ? 1.0 : produkt / teiler; }
};

} // namespace

double Binom_Koeff(std::int16_t n, std::int16_t k) {
    if (k < 0 || k > n)
        return 0;
    Koeffizient c{n};
    while (c.j < k)
        c.weiter();
    if (c.endlich())
        return c.wert();
    // Factor by factor from the nearer end, each step close to the true quotient: it
    // overflows only where the coefficient itself does.
    const int kurz = std::min<int>(k, n - k);
    double wert = 1;
    for (int i = 0; i < kurz && std::isfinite(wert); ++i)
        wert = wert * (n - i) / (i + 1);
    return wert;
}

float Wahrsch_Mindest(float p, std::int16_t n, std::int16_t k) {
    return static_cast<float>(1 - std::pow(1 - std::pow(double(p), k), n));
}

double binomMindestens(double p, std::int16_t n, std::int16_t k) {
    if (k <= 0)
        return 1;
    if (k > n || p <= 0)
        return 0;
    if (p >= 1)
        return 1;
    const double q = 1 - p;
    // The side of the distribution the sum runs over is the one beyond k from the mean: its
    // terms are the small ones, so a tiny tail keeps its digits and a large one is 1 less a
    // small sum.
    const bool oben = k > n * p;
    double summe = 0;
    const int von = oben ? k : 0, bis = oben ? n : k - 1;
    for (int j = von; j <= bis; ++j)
        summe += std::exp(logTerm(n, j, p, q));
    summe = std::min(summe, 1.0);
    return oben ? summe : 1 - summe;
}

std::vector<double> binomTerme(double p, std::int16_t n) {
    std::vector<double> t(std::size_t(std::max<int>(n, 0)) + 1, 0.0);
    if (n < 0)
        return {};
    if (p <= 0 || p >= 1) {
        t[p <= 0 ? 0 : std::size_t(n)] = 1;
        return t;
    }
    for (int j = 0; j <= n; ++j)
        t[std::size_t(j)] = std::exp(logTerm(n, j, p, 1 - p));
    return t;
}

Binomergebnis Binom_Verteilung(float p, std::int16_t n, std::int16_t k) {
    const float q = 1 - p;
    const double dp = p, dq = q;
    const double logPq = std::log(dp / dq);

    Koeffizient c{n};
    double logT = 0; // log of the last term, while outside the directly computed range
    bool logGueltig = false;
    double term = 0;
    float ergebnis = 0;
    for (int j = 0; j <= k; ++j) {
        if (j > 0)
            c.weiter();
        bool direkt = c.endlich();
        if (direkt) {
            const double pj = std::pow(dp, j), qj = std::pow(dq, n - j);
            direkt = normal(pj) && normal(qj);
            term = c.wert() * pj * qj;
        }
        if (direkt) {
            logGueltig = false;
        } else {
            // Outside that range each log term follows from the last by one step, refreshed
            // every 256 terms so that its rounding cannot pile up.
            if (logGueltig && (j & 255) != 0)
                logT += std::log(double(n - j + 1) / j) + logPq;
            else
                logT = logTerm(n, j, dp, dq);
            logGueltig = true;
            term = std::exp(logT);
        }
        ergebnis = static_cast<float>(term + ergebnis);
    }
    // The shown term comes straight from the expansion, not from the steps.
    if (logGueltig)
        term = std::exp(logTerm(n, k, dp, dq));
    // The float sum of all terms can round to a hair above 1.
    return {term, ergebnis > 1.0f ? 1.0f : ergebnis};
}

} // namespace vantrosk
