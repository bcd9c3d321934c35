// AVX-512 VBMI (with IFMA, which every processor with VBMI has): win counts by byte permutes
// across the whole vector, the codes peeled by 52-bit multiply-adds. x86-64 only.
#include "kern.h"
#include "pruefung.h"

#include <immintrin.h>

#include <chrono>

// What this kernel is compiled for is what the processor must have to run it.
// clang-format off
#define KERN_MERKMALE(X) X("avx512f") X("avx512bw") X("avx512vl") X("avx512vbmi") X("avx512ifma") \
    X("avx2") X("bmi") X("bmi2") X("popcnt")
// clang-format on
#include "ziel.h"

KERN_ZIEL_BEGINN
namespace vantrosk::simd::avx512vbmi {
#define KERN_SATZ KERN_AVX512VBMI
#include "schleife.inc"
#undef KERN_SATZ
} // namespace vantrosk::simd::avx512vbmi
KERN_ZIEL_ENDE

namespace vantrosk::simd {
namespace {
constexpr const char *kMerkmale[] = {KERN_MERKMALE(KERN_ALS_TEXT)};
} // namespace
extern const Kern kAvx512vbmi = {"avx512vbmi", kMerkmale, avx512vbmi::nachfuellen,
                                 avx512vbmi::laufen8, avx512vbmi::laufen16};
extern const Pruefkern kAvx512vbmiPruefung = {avx512vbmi::zaehlen8, avx512vbmi::zaehlenNeun,
                                              avx512vbmi::gleicheSummen8,
                                              avx512vbmi::gleicheSummen16};
} // namespace vantrosk::simd
