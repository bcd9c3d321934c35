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

// The window's state record. Each field says who writes it and who reads it; "the window"
// means its handlers, which call the core's operations named here.
struct Zustand {
    // The current set. Written by Paarvergleich and VorgabeLaden; read by the search's start.
    Wuerfelsatz Augen;
    // Highest face a raise may produce. Written by the window (load, "max 6", "max 9"); given
    // to the search with every slice.
    std::uint8_t Augen_max = 0;
    // Face sums: written by Paarvergleich, and by the window from the search's best set while
    // one runs. 32 bits: six faces near the 16-bit limits must still sum correctly.
    std::array<std::int32_t, 3> Summen{};
    // Written by Paarvergleich; read by it and by the window, which shows them.
    float Wahr_1_2 = 0, Wahr_2_1 = 0, Wahr_2_3 = 0, Wahr_3_2 = 0, Wahr_3_1 = 0, Wahr_1_3 = 0;
    // Written by Paarvergleich; read by Wahrsch_Mindest's caller and the search's start.
    float p_mittel = 0;
    // Written by Paarvergleich; read by it and by the window.
    float Siege_1_2 = 0, Siege_2_1 = 0, Siege_2_3 = 0, Siege_3_2 = 0, Siege_3_1 = 0, Siege_1_3 = 0;
    std::array<float, 3> Qual_Quot{};
    // n last read and the last probability shown: written by the window's "berechnen".
    std::int16_t Wurfzahl = 0;
    float Ergebnis = 0;
    // Stop request. Written by "Halt" (true, whether or not a search runs) and the search's
    // start (false); read by the search at the top of each pass.
    Flag Abbruch = 0;
    // Whether the set last rated by the oracle's Qual is cyclic: written and read by it.
    Flag Zyklisch = 0;
    // Cyclic sets met since the last reset. Written by load and the search's start (0), by
    // the oracle's Qual (+1) and by the window from the search's count after each slice.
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
