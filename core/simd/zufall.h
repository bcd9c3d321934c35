#pragma once

// The search's random generator inside: its state and its seeding. Each kernel refills the block
// in its own instruction set (nachfuellen in schleife.inc); the same seed gives the same codes
// with every kernel.

#include "../zufall.h"

#include <cstdint>

namespace vantrosk::simd {

// A die's six mutations come from one 52-bit random fraction as its first six base-120
// digits. A fraction whose remainder after them falls below kAblehnung is drawn again
// (Lemire's rejection), so that every code is exactly uniform.
inline constexpr std::uint64_t kBruchEins = std::uint64_t{1} << 52;
inline constexpr std::uint64_t kSechsCodes = 120ull * 120 * 120 * 120 * 120 * 120;
inline constexpr std::uint64_t kAblehnung = kBruchEins % kSechsCodes;

// The generator: eight interleaved xoshiro256+ streams, draw n from stream n mod 8; the top
// 52 bits of each output are the fraction. Refilled a block at a time, already peeled: byte m
// of codes[n] is the code of mutation m of draw n. Rejected draws are taken out.
inline constexpr int kStroeme = 8;
inline constexpr int kBlock = 512; // draws
// Two slots before the block take the draws left over from the last one, so that a candidate
// always finds its three draws in a row.
inline constexpr unsigned kVorne = 2;
struct Zufallsblock {
    std::uint64_t s[4][kStroeme];
    alignas(64) std::uint64_t codes[kVorne + kBlock];
    unsigned pos = kVorne + kBlock, anzahl = kVorne + kBlock;
};
// Every stream from splitmix64 of the seed, none all zero; the block empty.
void saeen(Zufallsblock &z, std::uint64_t saat);

} // namespace vantrosk::simd

namespace vantrosk {

struct Zufall::Zustand {
    simd::Zufallsblock block;
};

} // namespace vantrosk
