#pragma once

#include <cstdint>
#include <numeric>
#include <optional>

namespace vantrosk {

// An exact fraction in lowest terms, the denominator positive: the values behind the window's
// single-precision ones, computed from win counts with integers only.
struct Bruch {
    std::int64_t zaehler = 0, nenner = 1;

    static constexpr Bruch gekuerzt(std::int64_t z, std::int64_t n) {
        if (n < 0)
            z = -z, n = -n;
        const std::int64_t t = std::gcd(z, n);
        return t > 1 ? Bruch{z / t, n / t} : Bruch{z, n};
    }
    constexpr bool ganz() const { return nenner == 1; }
    constexpr double wert() const { return double(zaehler) / double(nenner); }
    friend constexpr bool operator==(const Bruch &, const Bruch &) = default;
};

constexpr Bruch operator+(const Bruch &a, const Bruch &b) {
    return Bruch::gekuerzt(a.zaehler * b.nenner + b.zaehler * a.nenner, a.nenner * b.nenner);
}
constexpr Bruch operator/(const Bruch &a, std::int64_t n) {
    return Bruch::gekuerzt(a.zaehler, a.nenner * n);
}

} // namespace vantrosk
