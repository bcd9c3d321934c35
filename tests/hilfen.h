#pragma once

// Small helpers that the core tests share: dice sets by preset button or by their faces.

#include "vorgaben.h"
#include "zustand.h"

#include <QtGlobal>

#include <string_view>

namespace hilfen {

inline vantrosk::Wuerfelsatz vorgabe(std::string_view knopf) {
    for (const auto &v : vantrosk::kVorgaben)
        if (knopf == v.knopf)
            return v.augen;
    qFatal("no preset %s", knopf.data());
}

inline vantrosk::Wuerfelsatz satz(std::array<std::int16_t, 6> w1, std::array<std::int16_t, 6> w2,
                                  std::array<std::int16_t, 6> w3) {
    return vantrosk::Wuerfelsatz{{w1, w2, w3}};
}

} // namespace hilfen
