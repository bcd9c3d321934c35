#pragma once

#include <cstdint>
#include <memory>

namespace vantrosk {

// The program's one random generator, seeded once; the search reads it a block of ready-made
// mutation codes at a time. The same seed gives the same codes with every kernel.
class Zufall {
public:
    explicit Zufall(std::uint64_t saat);
    ~Zufall();
    Zufall(Zufall &&) noexcept;
    Zufall &operator=(Zufall &&) noexcept;

private:
    friend class Optimieren;
    friend struct Pruefzugang;
    // The streams and their block of codes, in the form the kernels refill (simd/zufall.h).
    struct Zustand;
    std::unique_ptr<Zustand> m_z;
};

} // namespace vantrosk
