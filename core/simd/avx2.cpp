// AVX2: 32-byte vectors. x86-64 only.
#include "kern.h"
#include "pruefung.h"

#include <immintrin.h>

#include <chrono>

// What this kernel is compiled for is what the processor must have to run it.
// clang-format off
#define KERN_MERKMALE(X) X("avx2") X("bmi") X("bmi2") X("popcnt")
// clang-format on
#include "ziel.h"

KERN_ZIEL_BEGINN
namespace vantrosk::simd::avx2 {
#define KERN_SATZ KERN_AVX2
#include "schleife.inc"
#undef KERN_SATZ
} // namespace vantrosk::simd::avx2
KERN_ZIEL_ENDE

namespace vantrosk::simd {
namespace {
constexpr const char *kMerkmale[] = {KERN_MERKMALE(KERN_ALS_TEXT)};
} // namespace
extern const Kern kAvx2 = {"avx2", kMerkmale, avx2::nachfuellen, avx2::laufen8, avx2::laufen16};
extern const Pruefkern kAvx2Pruefung = {avx2::zaehlen8, avx2::zaehlenNeun, avx2::gleicheSummen8,
                                        avx2::gleicheSummen16};
} // namespace vantrosk::simd
