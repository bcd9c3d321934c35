#pragma once

#include "zustand.h"

#include <array>

namespace vantrosk {

// A preset dice set: the button that loads it, its caption, the faces and the name shown
// above the face grid. Texts are UTF-8.
struct Vorgabe {
    const char *knopf;
    const char *beschriftung;
    Wuerfelsatz augen;
    const char *typ;
};

extern const std::array<Vorgabe, 7> kVorgaben;

// Makes the preset the current set; the derived fields keep the values of the last comparison.
void VorgabeLaden(const Vorgabe &vorgabe, Zustand &z);

} // namespace vantrosk
