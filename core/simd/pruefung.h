#pragma once

// What only the tests reach: each kernel's counts and equal-sum tests on their own, and the
// inside of a running search (its counters, its candidate's form, its generator's block).

#include "../optimieren.h"
#include "kern.h"

#include <cstdint>

namespace vantrosk::simd {

struct Pruefkern {
    // The six win counts of a set held as bytes, in kPaare's order.
    void (*zaehlen8)(const std::uint64_t k[3], int w[6]);
    // The same for faces in 1..9, counted in fields.
    void (*zaehlenNeun)(const std::uint64_t k[3], int w[6]);
    // Whether the candidate's three dice have equal sums, as the hot loop tests it.
    bool (*gleicheSummen8)(const Bytesatz &s);
    bool (*gleicheSummen16)(const Wortsatz &s);
};
const Pruefkern &pruefkern(const Kern &kern);

} // namespace vantrosk::simd

namespace vantrosk {

struct Pruefzugang {
    // Counters may start anywhere, so that their behaviour past any limit can be tested.
    static void setzeZaehler(Optimieren &o, std::int64_t it, std::int64_t v, std::int64_t zyklen);
    // Whether the candidate's dice have equal sums, as the search's kernel decides it on the
    // form the set is held in.
    static bool kandidatHatGleicheSummen(const Optimieren &o);
    static simd::Zufallsblock &block(Zufall &z);
};

} // namespace vantrosk
