#pragma once

#include <array>
#include <cstdint>

namespace vantrosk {

// Three dice of six faces each. Dice and faces are counted from 1, as the window names them.
struct Wuerfelsatz {
    std::array<std::array<std::int16_t, 6>, 3> werte{};

    std::int16_t &operator()(int wuerfel, int seite) { return werte[wuerfel - 1][seite - 1]; }
    std::int16_t operator()(int wuerfel, int seite) const { return werte[wuerfel - 1][seite - 1]; }
    bool operator==(const Wuerfelsatz &) const = default;
};

// Flags are 16-bit: 0 is false, -1 is true.
using Flag = std::int16_t;
inline constexpr Flag kWahr = -1;

struct Zustand {
    Wuerfelsatz Augen;
    std::uint8_t Augen_max = 0;
    // 32 bits: six faces near the 16-bit limits must still sum correctly.
    std::array<std::int32_t, 3> Summen{};
    float Wahr_1_2 = 0, Wahr_2_1 = 0, Wahr_2_3 = 0, Wahr_3_2 = 0, Wahr_3_1 = 0, Wahr_1_3 = 0;
    float p_mittel = 0;
    float Siege_1_2 = 0, Siege_2_1 = 0, Siege_2_3 = 0, Siege_3_2 = 0, Siege_3_1 = 0, Siege_1_3 = 0;
    std::array<float, 3> Qual_Quot{};
    std::int16_t Wurfzahl = 0;
    float Ergebnis = 0;
    Flag Abbruch = 0;
    Flag Zyklisch = 0;
    // 64 bits: a running search meets millions of cyclic sets per second.
    std::int64_t Zyklus_Zaehler = 0;
};

// Number of face pairs (i, j) in which die a shows the higher number than die b.
int Siege(const Wuerfelsatz &satz, int a, int b);

std::int32_t Summe(const Wuerfelsatz &satz, int wuerfel);

// Takes the eighteen faces as the current set and compares the dice pairwise: sums, win
// counts, win probabilities with ties left out, quality quotients and p_mittel.
void Paarvergleich(const Wuerfelsatz &augen, Zustand &z);

} // namespace vantrosk
