#include "optimieren.h"

namespace vantrosk {

Optimieren::Optimieren(const Wuerfelsatz &start, float pMittel, Zufall &zufall)
    : m_zufall(zufall), m_bester(start) {
    bool klein = true, neun = true;
    for (const auto &w : m_bester.werte)
        for (std::int16_t f : w) {
            m_bytes = m_bytes && simd::passtInByte(f);
            klein = klein && simd::kleineSumme(f);
            neun = neun && simd::zaehlbar(f);
        }
    // Raises stop at 9 and lowerings at 2: faces stay between the start's extremes and those.
    m_satz8.klein = klein;
    m_satz8.neun = neun;
    for (int d = 0; d < 3; ++d)
        for (int f = 0; f < 6; ++f) {
            const std::int16_t wert = m_bester.werte[d][f];
            if (m_bytes)
                m_satz8.kandidat[d] |= std::uint64_t(std::uint8_t(wert)) << (8 * f);
            else
                m_satz16.kandidat[d][f] = std::uint16_t(wert);
        }
    m_qb = pMittel;
    m_lauf.schwelle = simd::schwelle(m_qb);
}

void Optimieren::setzeZaehler(std::int64_t it, std::int64_t v, std::int64_t zyklen) {
    m_lauf.it = it;
    m_v = v;
    m_lauf.zyklen = zyklen;
}

Wuerfelsatz Optimieren::Kandidat() const {
    Wuerfelsatz k;
    for (int d = 0; d < 3; ++d)
        for (int f = 0; f < 6; ++f)
            k.werte[d][f] = m_bytes ? std::int8_t(m_satz8.kandidat[d] >> (8 * f))
                                    : std::int16_t(m_satz16.kandidat[d][f]);
    return k;
}

bool Optimieren::kandidatHatGleicheSummen() const {
    return m_bytes ? simd::aktiv().gleicheSummen8(m_satz8)
                   : simd::aktiv().gleicheSummen16(m_satz16);
}

std::array<std::int32_t, 3> Optimieren::summen() const {
    return {Summe(m_bester, 1), Summe(m_bester, 2), Summe(m_bester, 3)};
}

void Optimieren::tabellenBauen(int augenMax) {
    m_tabellenAugenMax = augenMax;
    for (int d = 0; d < 3; ++d) {
        for (int code = 0; code < simd::kCodes; ++code) {
            const int c = simd::seite_von(code);
            const int a = simd::schritt_von(simd::b_von(code));
            const int best = m_bester.werte[d][c];
            // Raise only while the face stays within Augen_max; lower only to 2 at least.
            const bool gilt = simd::senkt(code) ? best > a + 1 : best < augenMax - a + 1;
            const int wert = simd::senkt(code) ? best - a : best + a;
            if (m_bytes) {
                const std::uint64_t feld = std::uint64_t{0xFF} << (8 * c);
                m_satz8.und[d][code] = gilt ? ~feld : ~std::uint64_t{0};
                m_satz8.oder[d][code] = gilt ? std::uint64_t(std::uint8_t(wert)) << (8 * c) : 0;
            } else {
                for (int f = 0; f < 8; ++f) {
                    m_satz16.und[d][code][f] = gilt && f == c ? 0 : 0xFFFF;
                    m_satz16.oder[d][code][f] = gilt && f == c ? std::uint16_t(wert) : 0;
                }
            }
        }
    }
}

Optimieren::Stand Optimieren::weiter(const Optionen &optionen, const Grenze &grenze) {
    if (m_beendet)
        return Stand::Beendet;
    if (optionen.Augen_max != m_tabellenAugenMax)
        tabellenBauen(optionen.Augen_max);
    const simd::Kern &kern = simd::aktiv();
    m_lauf.summ = optionen.summ;
    m_lauf.abbruch = &m_abbruch;
    m_lauf.bis = grenze.bis;
    const std::int64_t anfang = m_lauf.kandidaten;
    for (;;) {
        m_lauf.bisKandidat = grenze.kandidaten == INT64_MAX
                                 ? INT64_MAX
                                 : grenze.kandidaten - (m_lauf.kandidaten - anfang);
        const simd::Ergebnis e = m_bytes ? kern.laufen8(m_satz8, m_lauf, m_zufall.block())
                                         : kern.laufen16(m_satz16, m_lauf, m_zufall.block());
        if (e.ende == simd::Ende::Grenze)
            return Stand::Laeuft;
        if (e.ende == simd::Ende::Abbruch) {
            m_beendet = true;
            return Stand::Beendet;
        }
        m_qb = simd::qualitaet(e.punkte);
        ++m_v;
        m_bester = Kandidat();
        m_lauf.schwelle = e.punkte;
        tabellenBauen(m_tabellenAugenMax);
    }
}

} // namespace vantrosk
