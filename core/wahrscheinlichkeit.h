#pragma once

#include <cstdint>
#include <vector>

namespace vantrosk {

// n(n - 1)...(n - k + 1) / k!, formed as that product over that divisor wherever both stay
// finite, so that their rounding decides the digits; beyond, factor by factor. Coefficients
// above the largest double are +infinity, outside 0 <= k <= n they are 0.
double Binom_Koeff(std::int16_t n, std::int16_t k);

// 1 - (1 - p^k)^n for 0 <= k <= n, in double, stored in single precision.
float Wahrsch_Mindest(float p, std::int16_t n, std::int16_t k);

// The binomial tail P(X >= k) = 1 - F(k - 1) for n trials with hit probability p, in double:
// the probability of at least k hits that 1 - (1 - p^k)^n is not for k >= 2. 1 for k <= 0,
// 0 for k > n.
double binomMindestens(double p, std::int16_t n, std::int16_t k);

// Every term P(X = j), j = 0..n, of the binomial distribution for n trials with hit
// probability p, in double; terms below the smallest double are 0.
std::vector<double> binomTerme(double p, std::int16_t n);

struct Binomergebnis {
    double P; // C(n, k) p^k q^(n-k)
    float F;  // P(X <= k), summed term by term in single precision
};

// The binomial probability of exactly k hits in n trials with hit probability p, and the
// distribution function up to k. Requires 0 < p < 1 and 0 <= k <= n. q is 1 - p in single
// precision. Terms too small for a double are 0.
Binomergebnis Binom_Verteilung(float p, std::int16_t n, std::int16_t k);

} // namespace vantrosk
