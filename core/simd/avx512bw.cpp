// AVX-512 BW: the byte-shuffle loop of AVX2 with AVX-512 byte instructions and mask registers.
// x86-64 only.
#include "kern.h"
#include "pruefung.h"

#include <immintrin.h>

#include <chrono>

// What this kernel is compiled for is what the processor must have to run it.
// clang-format off
#define KERN_MERKMALE(X) X("avx512f") X("avx512bw") X("avx512vl") X("avx2") X("bmi") X("bmi2") X("popcnt")
// clang-format on
#include "ziel.h"

KERN_ZIEL_BEGINN
namespace vantrosk::simd::avx512bw {
#define KERN_SATZ KERN_AVX512BW
#include "schleife.inc"
#undef KERN_SATZ
} // namespace vantrosk::simd::avx512bw
KERN_ZIEL_ENDE

namespace vantrosk::simd {
namespace {
constexpr const char *kMerkmale[] = {KERN_MERKMALE(KERN_ALS_TEXT)};
} // namespace
extern const Kern kAvx512bw = {"avx512bw", kMerkmale, avx512bw::nachfuellen, avx512bw::laufen8,
                               avx512bw::laufen16};
extern const Pruefkern kAvx512bwPruefung = {avx512bw::zaehlen8, avx512bw::zaehlenNeun,
                                            avx512bw::gleicheSummen8, avx512bw::gleicheSummen16};
} // namespace vantrosk::simd
