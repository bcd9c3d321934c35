/*
 * Keeps the compiled kernels in order of preference and picks the one the search runs. waehleKern
 * walks kAlle and keeps the last kernel whose every listed feature the query confirms, then
 * honours a requested name only if it names a kernel that can run. startKern makes that choice
 * once, from the real processor and the VANTROSK_KERN variable. pruefkern maps a kernel to its
 * test entry points by address.
 */
#include "kern.h"

#include "pruefung.h"

#include <cstdio>
#include <cstdlib>

namespace vantrosk {

namespace simd {
extern const Kern kPortabel;
extern const Pruefkern kPortabelPruefung;
#if defined(__x86_64__)
extern const Kern kAvx2, kAvx512bw, kAvx512vbmi;
extern const Pruefkern kAvx2Pruefung, kAvx512bwPruefung, kAvx512vbmiPruefung;
#endif
} // namespace simd

namespace {

// Best last.
const Kern *const kAlle[] = {
    &simd::kPortabel,
#if defined(__x86_64__)
    &simd::kAvx2,
    &simd::kAvx512bw,
    &simd::kAvx512vbmi,
#endif
};

} // namespace

// On other architectures no feature is reported, so only kernels listing no features can be
// chosen.
bool prozessorHat(std::string_view merkmal) {
#if defined(__x86_64__)
    // __builtin_cpu_supports takes its name as a literal: each feature a kernel lists is here.
    __builtin_cpu_init();
#define VANTROSK_MERKMAL(name)                                                                     \
    if (merkmal == name)                                                                           \
        return __builtin_cpu_supports(name);
    VANTROSK_MERKMAL("avx2")
    VANTROSK_MERKMAL("bmi")
    VANTROSK_MERKMAL("bmi2")
    VANTROSK_MERKMAL("popcnt")
    VANTROSK_MERKMAL("avx512f")
    VANTROSK_MERKMAL("avx512bw")
    VANTROSK_MERKMAL("avx512vl")
    VANTROSK_MERKMAL("avx512vbmi")
    VANTROSK_MERKMAL("avx512ifma")
#undef VANTROSK_MERKMAL
#endif
    // A feature not known here is taken as missing: its kernel never runs unchecked.
    (void)merkmal;
    return false;
}

std::span<const Kern *const> kerne() {
    return kAlle;
}

const char *kernName(const Kern &kern) {
    return kern.name;
}

const Kern *findeKern(std::string_view name) {
    for (const Kern *k : kAlle)
        if (name == k->name)
            return k;
    return nullptr;
}

// A kernel with an empty feature list, as the portable one has, always passes.
bool kernLaeuft(const Kern &kern, Merkmalabfrage hat) {
    for (const char *merkmal : kern.merkmale)
        if (!hat(merkmal))
            return false;
    return true;
}

// Because kAlle is ordered best last, the loop ends on the best runnable kernel; starting from the
// portable one gives a result even when the query rejects every feature.
const Kern &waehleKern(Merkmalabfrage hat, const char *wunsch) {
    const Kern *bester = &simd::kPortabel;
    for (const Kern *k : kAlle)
        if (kernLaeuft(*k, hat))
            bester = k;
    // A null or empty request means no request at all.
    if (!wunsch || !*wunsch)
        return *bester;
    // An unknown or unrunnable request is reported on stderr and falls back to the best kernel
    // rather than failing.
    const Kern *k = findeKern(wunsch);
    if (!k)
        std::fprintf(stderr, "VANTROSK_KERN=%s: no such kernel; using %s\n", wunsch, bester->name);
    else if (!kernLaeuft(*k, hat))
        std::fprintf(stderr, "VANTROSK_KERN=%s: this processor lacks it; using %s\n", wunsch,
                     bester->name);
    else
        return *k;
    return *bester;
}

const Kern &startKern() {
    // A function-local static: the choice is made on the first call only, so later changes to the
    // variable have no effect.
    static const Kern &kern = waehleKern(prozessorHat, std::getenv("VANTROSK_KERN"));
    return kern;
}

namespace simd {
const Pruefkern &pruefkern(const Kern &kern) {
#if defined(__x86_64__)
    // Matched by address, so only the kernel objects defined here are recognised; any other falls
    // through to the portable test functions.
    if (&kern == &kAvx2)
        return kAvx2Pruefung;
    if (&kern == &kAvx512bw)
        return kAvx512bwPruefung;
    if (&kern == &kAvx512vbmi)
        return kAvx512vbmiPruefung;
#endif
    (void)kern;
    return kPortabelPruefung;
}
} // namespace simd

} // namespace vantrosk
