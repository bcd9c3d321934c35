#include "optimieren.h"

#include "qual.h"
#include "satzvektor.h"

namespace vantrosk {

Optimieren::Optimieren(Zustand &z, Zufall &zufall) : m_zufall(zufall) {
    z.Abbruch = 0;
    z.Zyklus_Zaehler = 0;
    m_bester = m_kandidat = satzvektor::laden(z.Augen);
    m_qb = z.p_mittel;
}

void Optimieren::setzeZaehler(std::int64_t it, std::int64_t v, std::int64_t zyklen) {
    m_it = it;
    m_v = v;
    m_zyklen = zyklen;
}

std::array<std::int32_t, 3> Optimieren::Summen() const {
    return {satzvektor::summe(m_bester.d[0]), satzvektor::summe(m_bester.d[1]),
            satzvektor::summe(m_bester.d[2])};
}

void Optimieren::schritteBerechnen(int augenMax) {
    m_schrittMax = augenMax;
    const Wuerfelsatz bester = alsSatz(m_bester);
    for (int d = 0; d < 3; ++d) {
        for (int c = 0; c < 6; ++c) {
            const int best = bester.werte[d][c];
            const auto schritt = [c](bool ok, int wert) {
                if (!ok)
                    return Schritt{_mm_setzero_si128(), _mm_setzero_si128()};
                alignas(16) std::int16_t maske[8] = {}, lane[8] = {};
                maske[c] = -1;
                lane[c] = static_cast<std::int16_t>(wert);
                return Schritt{_mm_load_si128(reinterpret_cast<const __m128i *>(maske)),
                               _mm_load_si128(reinterpret_cast<const __m128i *>(lane))};
            };
            for (int a = 0; a < 4; ++a) {
                // Raise only while the face stays within Augen_max; lower only to 2 at least.
                m_schritt[d][c * 8 + a * 2 + 0] = schritt(best < augenMax - a + 1, best + a);
                m_schritt[d][c * 8 + a * 2 + 1] = schritt(best > a + 1, best - a);
            }
        }
    }
}

// Eighteen mutations, six per die, each drawing b in 1..10, the direction in 1..2 and the
// face in 1..6 in this order, always measuring from the best set; the last one to a face wins.
void Optimieren::erzeugen() {
    const std::uint32_t *index = m_zufall.mutationen(18);
    for (int d = 0; d < 3; ++d) {
        __m128i k = m_kandidat.d[d];
        for (int m = 0; m < 6; ++m) {
            const Schritt &s = m_schritt[d][*index++];
            k = _mm_or_si128(_mm_andnot_si128(s.maske, k), s.wert);
        }
        m_kandidat.d[d] = k;
    }
    ++m_kandidaten;
}

Optimieren::Stand Optimieren::advance(const Zustand &z, const Optionen &optionen,
                                      const Grenze &grenze) {
    if (m_beendet)
        return Stand::Beendet;
    if (optionen.Augen_max != m_schrittMax)
        schritteBerechnen(optionen.Augen_max);

    const std::int64_t anfang = m_kandidaten;
    const auto erschoepft = [&] {
        const std::int64_t n = m_kandidaten - anfang;
        if (n >= grenze.kandidaten)
            return true;
        // The clock is read every 512 candidates, some microseconds apart.
        return (n & 511) == 0 && n > 0 && std::chrono::steady_clock::now() >= grenze.bis;
    };
    const auto gleich = [this] {
        const std::int32_t s1 = satzvektor::summe(m_kandidat.d[0]);
        return s1 == satzvektor::summe(m_kandidat.d[1]) && s1 == satzvektor::summe(m_kandidat.d[2]);
    };

    std::int64_t zyklen = 0;
    Stand stand = Stand::Laeuft;
    for (;;) {
        if (!m_pruefen) {
            if (erschoepft())
                break;
            // It is raised before the stop test: after a stop it shows completed passes + 2.
            ++m_it;
            if (z.Abbruch) {
                stand = Stand::Beendet;
                break;
            }
            erzeugen();
            m_pruefen = true;
        } else if (z.Abbruch) {
            // Halted while retrying for equal sums: the unfinished candidate is not rated.
            stand = Stand::Beendet;
            break;
        }

        if (optionen.summ) {
            bool unterbrochen = false;
            while (!gleich()) {
                if (erschoepft()) {
                    unterbrochen = true;
                    break;
                }
                erzeugen();
            }
            if (unterbrochen)
                break;
        }
        m_pruefen = false;

        bool zyklisch = false;
        const double qk = Qualitaet(satzvektor::zaehle(m_kandidat), zyklisch);
        zyklen += zyklisch;
        if (qk > m_qb) {
            m_qb = qk;
            ++m_v;
            m_bester = m_kandidat;
            schritteBerechnen(m_schrittMax);
        }
    }

    m_zyklen += zyklen;
    if (stand == Stand::Beendet)
        m_beendet = true;
    return stand;
}

} // namespace vantrosk
