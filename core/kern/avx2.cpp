// AVX2: 32-byte vectors. x86-64 only.
#include "kern.h"

#include <immintrin.h>

#include <chrono>

#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx2,bmi,bmi2,popcnt"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx2,bmi,bmi2,popcnt")
#endif
namespace vantrosk::kern::avx2 {
// These switches, all 0 here, choose which variants of the shared loop source compile into this
// namespace; they are undefined again right after, so other kernels can set their own.
#define KERN_VBMI 0
#define KERN_NEUN 0
#define KERN_PORTABEL 0
#include "schleife.inc"
#undef KERN_PORTABEL
#undef KERN_NEUN
#undef KERN_VBMI
} // namespace vantrosk::kern::avx2
#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif

namespace vantrosk::kern {
namespace {
// A run-time check through the compiler builtin for AVX2 on this processor; the kernel's entry
// holds it as its feature test.
bool vorhanden() {
    return __builtin_cpu_supports("avx2");
}
} // namespace
// extern gives the constant external linkage so the kernel list can refer to it; its entries
// follow the field order of Kern.
extern const Kern kAvx2 = {
    "avx2",         vorhanden,         avx2::nachfuellen,    avx2::laufen8,        avx2::laufen16,
    avx2::zaehlen8, avx2::zaehlenNeun, avx2::gleicheSummen8, avx2::gleicheSummen16};
} // namespace vantrosk::kern
