/*
 * Reference search in plain loops. Qual counts wins over all 36 face pairs per ordered pair and
 * averages three single-precision ratios. Stroeme interleaves eight generator states, and
 * sechsCodes turns 52-bit draws into six unbiased base-120 codes. Schrittsuche::laufe runs passes
 * of mutieren, equal-sum retries and Qual, keeping a candidate still in its retries for the next
 * call.
 */
#include "referenz.h"

namespace vantrosk::referenz {

using vantrosk::Wuerfelsatz;
Bewertung Qual(const Wuerfelsatz &param) {
    Bewertung ergebnis{0, false};
    // Indexed by die number 1..3, so row and column 0 stay unused; no count exceeds 36.
    std::int16_t W[4][4] = {};
    for (int i = 1; i <= 6; ++i)
        for (int j = 1; j <= 6; ++j)
            for (const vantrosk::Paar &p : vantrosk::kPaare)
                if (param(p.a, i) > param(p.b, j))
                    ++W[p.a][p.b];
    float R[4][4] = {};
    // The even entries are the three pairs of the circle, and each one fills both of its
    // directions.
    for (std::size_t i = 0; i < 6; i += 2) {
        const int a = vantrosk::kPaare[i].a, b = vantrosk::kPaare[i].b;
        const int summe = W[a][b] + W[b][a];
        if (summe == 0)
            continue; // tied on every face: equal counts, never cyclic
        R[a][b] = static_cast<float>(double(W[a][b]) / summe);
        R[b][a] = static_cast<float>(double(W[b][a]) / summe);
    }
    int richtung = 0;
    // The two tests cannot both hold; when neither does, including when any pair has equal counts,
    // the set rates 0.
    if (W[1][2] > W[2][1] && W[2][3] > W[3][2] && W[3][1] > W[1][3]) {
        ergebnis.zyklisch = true;
        richtung = 1;
    }
    if (W[1][2] < W[2][1] && W[2][3] < W[3][2] && W[3][1] < W[1][3]) {
        ergebnis.zyklisch = true;
        richtung = 2;
    }
    if (!ergebnis.zyklisch)
        return ergebnis;
    if (richtung == 1)
        ergebnis.qualitaet = (double(R[1][2]) + double(R[2][3]) + double(R[3][1])) / 3;
    else
        ergebnis.qualitaet = (double(R[2][1]) + double(R[3][2]) + double(R[1][3])) / 3;
    return ergebnis;
}

namespace {
// The kernels' seeding written again on purpose: a second opinion must not share the code it
// checks.
std::uint64_t splitmix64(std::uint64_t &x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
} // namespace

Stroeme::Stroeme(std::uint64_t saat) {
    for (int strom = 0; strom < 8; ++strom) {
        for (int w = 0; w < 4; ++w)
            m_s[w][strom] = splitmix64(saat);
        if ((m_s[0][strom] | m_s[1][strom] | m_s[2][strom] | m_s[3][strom]) == 0)
            m_s[0][strom] = 1;
    }
}

std::uint64_t Stroeme::bruch52() {
    std::uint64_t *s0 = &m_s[0][m_strom], *s1 = &m_s[1][m_strom], *s2 = &m_s[2][m_strom],
                  *s3 = &m_s[3][m_strom];
    // The output is the sum taken before the state moves on.
    const std::uint64_t ergebnis = *s0 + *s3;
    const std::uint64_t t = *s1 << 17;
    *s2 ^= *s0;
    *s3 ^= *s1;
    *s1 ^= *s2;
    *s0 ^= *s3;
    *s2 ^= t;
    *s3 = (*s3 << 45) | (*s3 >> 19);
    m_strom = (m_strom + 1) % 8;
    return ergebnis >> 12;
}

Schrittsuche::Schrittsuche(const Wuerfelsatz &start, float pMittel, std::uint64_t saat)
    : m_zufall(saat) {
    for (int f = 1; f <= 6; ++f)
        for (int d = 1; d <= 3; ++d)
            Bester_Satz(d, f) = Kandidat(d, f) = start(d, f);
    V = 0;
    Qb = pMittel;
    It = 1;
}

// The codes are the six base-120 digits of floor(x * 120^6 / 2^52) for a 52-bit x, most
// significant first; x is drawn again while the remainder of x * 120^6 modulo 2^52 is below
// 2^52 mod 120^6, which leaves every six-digit number equally likely.
void sechsCodes(Stroeme &zufall, int codes[6]) {
    using u128 = unsigned __int128;
    // 120^6 is below 2^52, so zahl lies in 0..120^6 - 1 and the product fits in 128 bits.
    constexpr std::uint64_t sechs = 120ull * 120 * 120 * 120 * 120 * 120;
    constexpr std::uint64_t eins = std::uint64_t{1} << 52;
    std::uint64_t zahl;
    for (;;) {
        const u128 produkt = u128(zufall.bruch52()) * sechs;
        if (std::uint64_t(produkt % eins) >= eins % sechs) {
            zahl = std::uint64_t(produkt / eins);
            break;
        }
    }
    // Peeled least significant first, into codes[5] down to codes[0]: zahl 121 gives codes[5] = 1,
    // codes[4] = 1 and zeros elsewhere.
    for (int m = 5; m >= 0; --m) {
        codes[m] = int(zahl % 120);
        zahl /= 120;
    }
}

// Six mutations a die, one code each.
void Schrittsuche::mutieren(int augenMax) {
    for (int d = 1; d <= 3; ++d) {
        Summen[d - 1] = 0;
        int codes[6];
        sechsCodes(m_zufall, codes);
        for (int m = 0; m < 6; ++m) {
            // Code = 12 (b - 1) + 6 (direction - 1) + (c - 1).
            const int b = codes[m] / 12 + 1;
            // b runs 1..10: b 1..4 give step 0, 5..7 give step 1, 8..9 give step 2, and 10 gives
            // step 3.
            const int a = b <= 4 ? 0 : b <= 7 ? 1 : b <= 9 ? 2 : 3;
            const int richtung = (codes[m] / 6) % 2 + 1;
            const int c = codes[m] % 6 + 1;
            // Each test reads the best set and writes the candidate, so a later code on the same
            // face overwrites an earlier one, and a face that no passing code touches keeps its
            // current candidate value.
            if (richtung == 1 && Bester_Satz(d, c) < augenMax - a + 1)
                Kandidat(d, c) = static_cast<std::int16_t>(Bester_Satz(d, c) + a);
            else if (richtung == 2 && Bester_Satz(d, c) > a + 1)
                Kandidat(d, c) = static_cast<std::int16_t>(Bester_Satz(d, c) - a);
        }
        Summen[d - 1] = vantrosk::summe(Kandidat, d);
    }
    // Counted once per call, retries included.
    ++kandidaten;
}

Schrittsuche::Ende Schrittsuche::laufe(int augenMax, bool summ, std::int64_t bisKandidat,
                                       std::int64_t durchlaeufe) {
    for (std::int64_t n = 0; n < durchlaeufe; ++n) {
        // A fresh pass checks the limit before It counts the pass, and counts it before the stop
        // test.
        if (!m_offen) {
            if (kandidaten >= bisKandidat)
                return Ende::Grenze;
            ++It;
            if (m_abbruch)
                return Ende::Abbruch;
            mutieren(augenMax);
            m_offen = true;
        } else if (m_abbruch) {
            return Ende::Abbruch;
        }
        // Each retry counts against bisKandidat; returning here leaves m_offen set, so the next
        // call resumes this pass without a new It.
        while (summ && !(Summen[0] == Summen[1] && Summen[1] == Summen[2])) {
            if (kandidaten >= bisKandidat)
                return Ende::Grenze;
            mutieren(augenMax);
        }
        m_offen = false;
        const Bewertung b = referenz::Qual(Kandidat);
        Zyklus_Zaehler += b.zyklisch;
        const double Qk = b.qualitaet;
        // Only a strictly higher rating is taken; a tie keeps the old best set.
        if (Qk > Qb) {
            Qb = Qk;
            ++V;
            for (int d = 1; d <= 3; ++d) {
                for (int f = 1; f <= 6; ++f)
                    Bester_Satz(d, f) = Kandidat(d, f);
                // From here Summen holds the best set's sums until the next mutieren.
                Summen[d - 1] = vantrosk::summe(Bester_Satz, d);
            }
        }
    }
    return Ende::Grenze;
}

} // namespace vantrosk::referenz
