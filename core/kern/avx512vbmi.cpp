// AVX-512 VBMI (with IFMA, which every processor with VBMI has): win counts by byte permutes
// across the whole vector, the codes peeled by 52-bit multiply-adds. x86-64 only.
#include "kern.h"

#include <immintrin.h>

#include <chrono>

#if defined(__clang__)
#pragma clang attribute push(                                                                      \
    __attribute__((                                                                                \
        target("avx512f,avx512bw,avx512vl,avx512vbmi,avx512ifma,avx2,bmi,bmi2,popcnt"))),          \
    apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx512f,avx512bw,avx512vl,avx512vbmi,avx512ifma,avx2,bmi,bmi2,popcnt")
#endif
namespace vantrosk::kern::avx512vbmi {
#define KERN_VBMI 1
#define KERN_NEUN 0
#define KERN_PORTABEL 0
#include "schleife.inc"
#undef KERN_PORTABEL
#undef KERN_NEUN
#undef KERN_VBMI
} // namespace vantrosk::kern::avx512vbmi
#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif

namespace vantrosk::kern {
namespace {
bool vorhanden() {
    return __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vl") &&
           __builtin_cpu_supports("avx512vbmi") && __builtin_cpu_supports("avx512ifma");
}
} // namespace
extern const Kern kAvx512vbmi = {"avx512vbmi",
                                 vorhanden,
                                 avx512vbmi::nachfuellen,
                                 avx512vbmi::laufen8,
                                 avx512vbmi::laufen16,
                                 avx512vbmi::zaehlen8,
                                 avx512vbmi::zaehlenNeun,
                                 avx512vbmi::gleicheSummen8,
                                 avx512vbmi::gleicheSummen16};
} // namespace vantrosk::kern
