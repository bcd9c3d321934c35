// AVX-512 BW: the portable loop with AVX-512 byte instructions and mask registers. x86-64 only.
#include "kern.h"

#include <immintrin.h>

#include <chrono>

#if defined(__clang__)
#pragma clang attribute push(                                                                      \
    __attribute__((target("avx512f,avx512bw,avx512vl,avx2,bmi,bmi2,popcnt"))),                     \
    apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx512f,avx512bw,avx512vl,avx2,bmi,bmi2,popcnt")
#endif
namespace vantrosk::kern::avx512bw {
// These switches choose what schleife.inc compiles into this namespace: no VBMI paths, KERN_NEUN
// off and not the portable form. Each is undefined right after the include, so the next file that
// includes it sets its own.
#define KERN_VBMI 0
#define KERN_NEUN 0
#define KERN_PORTABEL 0
#include "schleife.inc"
#undef KERN_PORTABEL
#undef KERN_NEUN
#undef KERN_VBMI
} // namespace vantrosk::kern::avx512bw
#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif

namespace vantrosk::kern {
namespace {
// Tests at run time for avx512bw and avx512vl only; bester, anfangsKern and waehle call it before
// the kernel may be used.
bool vorhanden() {
    return __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vl");
}
} // namespace
// The name is what finde and VANTROSK_KERN match against.
extern const Kern kAvx512bw = {"avx512bw",
                               vorhanden,
                               avx512bw::nachfuellen,
                               avx512bw::laufen8,
                               avx512bw::laufen16,
                               avx512bw::zaehlen8,
                               avx512bw::zaehlenNeun,
                               avx512bw::gleicheSummen8,
                               avx512bw::gleicheSummen16};
} // namespace vantrosk::kern
