// The portable kernel: plain C++ and GCC's vector extensions, for any processor.
#include "kern.h"
#include "pruefung.h"

#include <chrono>

namespace vantrosk::simd::portabel {
#define KERN_SATZ KERN_PORTABEL
#include "schleife.inc"
#undef KERN_SATZ
} // namespace vantrosk::simd::portabel

namespace vantrosk::simd {
namespace {
// Nothing beyond what every processor of the architecture has.
constexpr std::span<const char *const> kMerkmale{};
} // namespace
extern const Kern kPortabel = {"portabel", kMerkmale, portabel::nachfuellen, portabel::laufen8,
                               portabel::laufen16};
extern const Pruefkern kPortabelPruefung = {portabel::zaehlen8, portabel::zaehlenNeun,
                                            portabel::gleicheSummen8, portabel::gleicheSummen16};
} // namespace vantrosk::simd
