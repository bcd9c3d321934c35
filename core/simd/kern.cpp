#include "kern.h"

#include <cstdio>
#include <cstdlib>

namespace vantrosk::simd {

extern const Kern kPortabel;
#if defined(__x86_64__)
extern const Kern kAvx2, kAvx512bw, kAvx512vbmi;
#endif

namespace {

// Best last.
const Kern *const kAlle[] = {
    &kPortabel,
#if defined(__x86_64__)
    &kAvx2,
    &kAvx512bw,
    &kAvx512vbmi,
#endif
};

const Kern *bester() {
    const Kern *b = &kPortabel;
    for (const Kern *k : kAlle)
        if (k->vorhanden())
            b = k;
    return b;
}

const Kern *anfangsKern() {
    const Kern *b = bester();
    const char *wunsch = std::getenv("VANTROSK_KERN");
    if (!wunsch || !*wunsch)
        return b;
    const Kern *k = finde(wunsch);
    if (!k)
        std::fprintf(stderr, "VANTROSK_KERN=%s: no such kernel; using %s\n", wunsch, b->name);
    else if (!k->vorhanden())
        std::fprintf(stderr, "VANTROSK_KERN=%s: this processor lacks it; using %s\n", wunsch,
                     b->name);
    else
        return k;
    return b;
}

const Kern *gewaehlt = nullptr;

} // namespace

std::span<const Kern *const> alle() {
    return kAlle;
}

const Kern &aktiv() {
    if (!gewaehlt)
        gewaehlt = anfangsKern();
    return *gewaehlt;
}

const Kern *finde(std::string_view name) {
    for (const Kern *k : kAlle)
        if (name == k->name)
            return k;
    return nullptr;
}

bool waehle(const Kern &kern) {
    if (!kern.vorhanden())
        return false;
    gewaehlt = &kern;
    return true;
}

} // namespace vantrosk::simd
