// The portable kernel: plain C++ and GCC's vector extensions, for any processor.
#include "kern.h"

#include <chrono>

namespace vantrosk::kern::portabel {
#define KERN_VBMI 0
#define KERN_BREITE 16
// Unlike the avx512bw kernel, this one compiles schleife.inc with KERN_NEUN set and with the
// portable form selected.
#define KERN_NEUN 1
#define KERN_PORTABEL 1
#include "schleife.inc"
#undef KERN_PORTABEL
#undef KERN_NEUN
#undef KERN_BREITE
#undef KERN_VBMI
// Always true, which lets bester start from kPortabel and return it when no other kernel is
// present.
bool vorhanden() {
    return true;
}
} // namespace vantrosk::kern::portabel

namespace vantrosk::kern {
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
