#pragma once

// The hot part of the search: a dice set held as three vectors of eight 16-bit lanes (faces
// in lanes 0..5, lanes 6 and 7 zero), its win counts and its face sums without a loop.

#include "qual.h"
#include "zustand.h"

#include <emmintrin.h>

namespace vantrosk::satzvektor {

struct Satz {
    __m128i d[3];
};

inline Satz laden(const Wuerfelsatz &s) {
    Satz v;
    for (int i = 0; i < 3; ++i) {
        const auto &w = s.werte[i];
        v.d[i] = _mm_setr_epi16(w[0], w[1], w[2], w[3], w[4], w[5], 0, 0);
    }
    return v;
}

inline Wuerfelsatz speichern(const Satz &v) {
    alignas(16) std::int16_t lanes[3][8];
    Wuerfelsatz s;
    for (int i = 0; i < 3; ++i) {
        _mm_store_si128(reinterpret_cast<__m128i *>(lanes[i]), v.d[i]);
        for (int f = 0; f < 6; ++f)
            s.werte[i][f] = lanes[i][f];
    }
    return s;
}

template <int L> inline __m128i splat(__m128i v) {
    if constexpr (L < 4) {
        const __m128i t = _mm_shufflelo_epi16(v, L * 0x55);
        return _mm_shuffle_epi32(t, 0x00);
    } else {
        const __m128i t = _mm_shufflehi_epi16(v, (L - 4) * 0x55);
        return _mm_shuffle_epi32(t, 0xAA);
    }
}

// Adds [a_i > b_j] and [b_j > a_i] over all lanes i of a and faces j of b.
template <int J> inline void vergleiche(__m128i a, __m128i b, __m128i &ab, __m128i &ba) {
    const __m128i bj = splat<J>(b);
    ab = _mm_sub_epi16(ab, _mm_cmpgt_epi16(a, bj));
    ba = _mm_sub_epi16(ba, _mm_cmpgt_epi16(bj, a));
}

// Lanes 0..5 summed into two counts, each below 256: one psadbw does both sums.
inline void summiere(__m128i ab, __m128i ba, int &wab, int &wba) {
    const __m128i maske = _mm_setr_epi16(-1, -1, -1, -1, -1, -1, 0, 0);
    const __m128i bytes = _mm_packs_epi16(_mm_and_si128(ab, maske), _mm_and_si128(ba, maske));
    const __m128i sad = _mm_sad_epu8(bytes, _mm_setzero_si128());
    wab = _mm_cvtsi128_si32(sad);
    wba = _mm_extract_epi16(sad, 4);
}

inline void paar(__m128i a, __m128i b, int &wab, int &wba) {
    __m128i ab = _mm_setzero_si128(), ba = _mm_setzero_si128();
    vergleiche<0>(a, b, ab, ba);
    vergleiche<1>(a, b, ab, ba);
    vergleiche<2>(a, b, ab, ba);
    vergleiche<3>(a, b, ab, ba);
    vergleiche<4>(a, b, ab, ba);
    vergleiche<5>(a, b, ab, ba);
    summiere(ab, ba, wab, wba);
}

inline Siegzahlen zaehle(const Satz &v) {
    Siegzahlen w;
    paar(v.d[0], v.d[1], w.w12, w.w21);
    paar(v.d[1], v.d[2], w.w23, w.w32);
    paar(v.d[2], v.d[0], w.w31, w.w13);
    return w;
}

// Face sums in 32 bits: faces near the 16-bit limits must not wrap.
inline std::int32_t summe(__m128i d) {
    __m128i s = _mm_madd_epi16(d, _mm_set1_epi16(1));
    s = _mm_add_epi32(s, _mm_shuffle_epi32(s, 0x4E));
    s = _mm_add_epi32(s, _mm_shuffle_epi32(s, 0xB1));
    return _mm_cvtsi128_si32(s);
}

} // namespace vantrosk::satzvektor
