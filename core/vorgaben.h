#pragma once

#include "vergleich.h"

#include <array>

namespace vantrosk {

// The seven preset dice sets. What the window shows for them (buttons, captions, the name
// above the face grid) is the window's; the core knows the faces.
enum class Vorgabe { normal, Zolbrecht, tolvar, gorv, opt_1_5, opt_2_6, top };

inline constexpr std::array kAlleVorgaben{Vorgabe::normal, Vorgabe::Zolbrecht, Vorgabe::tolvar,
                                          Vorgabe::gorv,   Vorgabe::opt_1_5,   Vorgabe::opt_2_6,
                                          Vorgabe::top};

const Wuerfelsatz &augenVon(Vorgabe vorgabe);

} // namespace vantrosk
