#pragma once

// The search's hot loop behind one small interface, for the core alone. Only this folder knows
// instruction sets: each implementation is the same loop (schleife.inc) compiled for one set.
// Which one runs is chosen in kern.cpp (see ../kern.h); it changes the speed, never a result.

#include "../kern.h"
#include "paare.h"
#include "punkte.h"
#include "zufall.h"

#include <bit>
#include <chrono>
#include <cstdint>
#include <span>
#include <string_view>

namespace vantrosk::simd {

// One mutation is one code in 0..119, read as b (0..9, one less than the step draw b of
// 1..10), direction (raise, lower) and face (0..5), in that order: code = 12 b + 6 lowering +
// face.
inline constexpr int kCodes = 120;
constexpr int bVon(int code) {
    return code / 12;
}
constexpr bool senkt(int code) {
    return (code / 6) % 2 == 1;
}
constexpr int seiteVon(int code) {
    return code % 6;
}
// The step a for b: 0 for a draw b of 1..4, 1 for 5..7, 2 for 8 and 9, 3 for 10.
constexpr int schrittVon(int b) {
    return (b >= 4) + (b >= 7) + (b >= 9);
}

// The hot loop reads a word's bytes through a byte pointer and as vector lanes, byte m being
// bits 8m..8m+7: true of little-endian machines only.
static_assert(std::endian::native == std::endian::little, "the kernels assume little-endian");

// What the hot loop works on. A set whose faces all fit a signed byte (the presets, and every
// set reached from them) is held as three 64-bit words, a face per byte; any other as three
// vectors of 16-bit faces. Both keep for each die and code the mutation as an AND and an OR.
// Each form is exact only where its predicate holds for every face of the start; a mutation
// never takes a face outside the start's extremes and 2..9.
constexpr bool passtInByte(int seite) {
    return seite >= -128 && seite <= 127;
}
// Six faces in 0..42 sum to at most 252: a die's sum fits a byte.
constexpr bool kleineSumme(int seite) {
    return seite >= 0 && seite <= 42;
}
// Faces in 1..9 are counted by value in 6-bit fields, which win counts take without shuffles.
constexpr bool zaehlbar(int seite) {
    return seite >= 1 && seite <= 9;
}
struct Bytesatz {
    alignas(32) std::uint64_t kandidat[3];
    bool klein = false; // kleineSumme holds for every face
    bool neun = false;  // zaehlbar holds for every face
    std::uint64_t und[3][kCodes], oder[3][kCodes];
};
struct Wortsatz {
    alignas(16) std::uint16_t kandidat[3][8];
    alignas(16) std::uint16_t und[3][kCodes][8], oder[3][kCodes][8];
};

struct Lauf {
    // Quality as an integer: the sum of the three winners' single-precision ratios, an exact
    // multiple of 2^-24, times 2^24. A candidate is taken when its score exceeds schwelle.
    std::int32_t schwelle = 0;
    bool summ = false;
    bool pruefen = false; // a candidate is made and waits for the equal-sum test
    std::int64_t it = 1, kandidaten = 0, zyklen = 0;
    // Limits of one call. Nothing runs beside a call to set the stop request meanwhile: it is
    // what it was when the call began, read at the top of each pass.
    bool abbruch = false;
    std::int64_t bisKandidat = INT64_MAX;
    std::chrono::steady_clock::time_point bis = std::chrono::steady_clock::time_point::max();
};

// Why a run of passes ended, and the score of the candidate taken where it was taken.
enum class Grund { Grenze, Abbruch, Verbessert };
struct Laufende {
    Grund grund;
    std::int32_t punkte;
};

} // namespace vantrosk::simd

namespace vantrosk {

// One build of the hot loop: its name, the processor features it is compiled for, its loops.
struct Kern {
    const char *name;
    std::span<const char *const> merkmale;
    void (*nachfuellen)(simd::Zufallsblock &z);
    simd::Laufende (*laufen8)(simd::Bytesatz &s, simd::Lauf &l, simd::Zufallsblock &z);
    simd::Laufende (*laufen16)(simd::Wortsatz &s, simd::Lauf &l, simd::Zufallsblock &z);
};

} // namespace vantrosk
