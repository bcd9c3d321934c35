// The portable kernel: plain C++ and GCC's vector extensions, for any processor.
#include "kern.h"

#include <chrono>

namespace vantrosk::simd::portabel {
#define KERN_SATZ KERN_PORTABEL
#include "schleife.inc"
#undef KERN_SATZ
bool vorhanden() {
    return true;
}
} // namespace vantrosk::simd::portabel

namespace vantrosk::simd {
extern const Kern kPortabel = {"portabel",
                               portabel::vorhanden,
                               portabel::nachfuellen,
                               portabel::laufen8,
                               portabel::laufen16,
                               portabel::zaehlen8,
                               portabel::zaehlenNeun,
                               portabel::gleicheSummen8,
                               portabel::gleicheSummen16};
}
