#pragma once

// Small helpers that the core tests share: dice sets by their faces.

#include "vergleich.h"

#include <array>

namespace hilfen {

inline vantrosk::Wuerfelsatz satz(std::array<std::int16_t, 6> w1, std::array<std::int16_t, 6> w2,
                                  std::array<std::int16_t, 6> w3) {
    return vantrosk::Wuerfelsatz{{w1, w2, w3}};
}

} // namespace hilfen
