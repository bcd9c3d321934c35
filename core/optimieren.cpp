/*
 * Runs the random search through a kernel. The constructor fixes the set's form: bytes, six faces
 * packed into one 64-bit word per die, or else 16-bit lanes. weiter builds per-die AND/OR mutation
 * tables from the best set and Augen_max, then calls laufen8 or laufen16 in a loop. Any return
 * that is neither a limit nor a stop is an improvement: it is recorded, its points become the new
 * threshold, and the tables are rebuilt. Pruefzugang lets tests reach the counters, the equal-sum
 * check and the random block.
 */
#include "optimieren.h"

#include "simd/kern.h"
#include "simd/pruefung.h"

namespace vantrosk {

struct Optimieren::Zustand {
    // Faces held as bytes while every face of the start fits one: a mutation moves a face at
    // most 3 and never above Augen_max (at most 9) nor below 2, so none leaves that range.
    bool bytes = true;
    simd::Bytesatz satz8{};
    simd::Wortsatz satz16{};
    simd::Lauf lauf;
    int tabellenAugenMax = -1; // the Augen_max the tables were built for
};

Optimieren::~Optimieren() = default;
Optimieren::Optimieren(Optimieren &&) noexcept = default;

Optimieren::Optimieren(const Wuerfelsatz &start, float pMittel, Zufall &zufall, const Kern &kern)
    : m_zufall(zufall), m_kern(&kern), m_z(std::make_unique<Zustand>()), m_bester(start) {
    bool &bytes = m_z->bytes;
    simd::Bytesatz &satz8 = m_z->satz8;
    simd::Wortsatz &satz16 = m_z->satz16;
    bool klein = true, neun = true;
    for (const auto &w : m_bester.werte)
        for (std::int16_t f : w) {
            // The form is fixed here for the whole search: a single face that does not fit in a
            // byte puts every face into 16 bits.
            bytes = bytes && simd::passtInByte(f);
            klein = klein && simd::kleineSumme(f);
            neun = neun && simd::zaehlbar(f);
        }
    // Raises stop at 9 and lowerings at 2: faces stay between the start's extremes and those.
    satz8.klein = klein;
    satz8.neun = neun;
    for (int d = 0; d < 3; ++d)
        for (int f = 0; f < 6; ++f) {
            const std::int16_t wert = m_bester.werte[d][f];
            if (bytes)
                satz8.kandidat[d] |= std::uint64_t(std::uint8_t(wert)) << (8 * f);
            else
                satz16.kandidat[d][f] = std::uint16_t(wert);
        }
    m_qb = pMittel;
    // The threshold starts from the start's p_mittel; weiter later sets it to the points of each
    // improvement.
    m_z->lauf.schwelle = simd::schwelle(m_qb);
}

std::int64_t Optimieren::It() const {
    return m_z->lauf.it;
}
std::int64_t Optimieren::Zyklus_Zaehler() const {
    return m_z->lauf.zyklen;
}
std::int64_t Optimieren::erzeugteKandidaten() const {
    return m_z->lauf.kandidaten;
}

Wuerfelsatz Optimieren::Kandidat() const {
    Wuerfelsatz k;
    for (int d = 0; d < 3; ++d)
        for (int f = 0; f < 6; ++f)
            k.werte[d][f] = m_z->bytes ? std::int8_t(m_z->satz8.kandidat[d] >> (8 * f))
                                       : std::int16_t(m_z->satz16.kandidat[d][f]);
    return k;
}

void Pruefzugang::setzeZaehler(Optimieren &o, std::int64_t it, std::int64_t v,
                               std::int64_t zyklen) {
    o.m_z->lauf.it = it;
    o.m_v = v;
    o.m_z->lauf.zyklen = zyklen;
}

bool Pruefzugang::kandidatHatGleicheSummen(const Optimieren &o) {
    const simd::Pruefkern &k = simd::pruefkern(*o.m_kern);
    return o.m_z->bytes ? k.gleicheSummen8(o.m_z->satz8) : k.gleicheSummen16(o.m_z->satz16);
}

simd::Zufallsblock &Pruefzugang::block(Zufall &z) {
    return z.m_z->block;
}

std::array<std::int32_t, 3> Optimieren::summen() const {
    return {summe(m_bester, 1), summe(m_bester, 2), summe(m_bester, 3)};
}

void Optimieren::tabellenBauen(int augenMax) {
    m_z->tabellenAugenMax = augenMax;
    const bool bytes = m_z->bytes;
    simd::Bytesatz &satz8 = m_z->satz8;
    simd::Wortsatz &satz16 = m_z->satz16;
    for (int d = 0; d < 3; ++d) {
        for (int code = 0; code < simd::kCodes; ++code) {
            const int c = simd::seiteVon(code);
            const int a = simd::schrittVon(simd::bVon(code));
            const int best = m_bester.werte[d][c];
            // Raise only while the face stays within Augen_max; lower only to 2 at least.
            const bool gilt = simd::senkt(code) ? best > a + 1 : best < augenMax - a + 1;
            const int wert = simd::senkt(code) ? best - a : best + a;
            if (bytes) {
                const std::uint64_t feld = std::uint64_t{0xFF} << (8 * c);
                // A failing code gets an all-ones AND and a zero OR, so applying it leaves the die
                // unchanged.
                satz8.und[d][code] = gilt ? ~feld : ~std::uint64_t{0};
                satz8.oder[d][code] = gilt ? std::uint64_t(std::uint8_t(wert)) << (8 * c) : 0;
            } else {
                for (int f = 0; f < 8; ++f) {
                    // Only lane c of a passing code is cleared and replaced; every other lane
                    // keeps its value.
                    satz16.und[d][code][f] = gilt && f == c ? 0 : 0xFFFF;
                    satz16.oder[d][code][f] = gilt && f == c ? std::uint16_t(wert) : 0;
                }
            }
        }
    }
}

Optimieren::Stand Optimieren::weiter(const Optionen &optionen, const Grenze &grenze) {
    if (m_beendet)
        return Stand::Beendet;
    Zustand &z = *m_z;
    // tabellenAugenMax starts at -1, so the first call always builds the tables, and a changed
    // Augen_max rebuilds them.
    if (optionen.Augen_max != z.tabellenAugenMax)
        tabellenBauen(optionen.Augen_max);
    simd::Lauf &lauf = z.lauf;
    lauf.summ = optionen.summ;
    // Copied on every call, so an anhalten made between calls is seen by the next one.
    lauf.abbruch = m_abbruch;
    lauf.bis = grenze.bis;
    simd::Zufallsblock &block = m_zufall.m_z->block;
    const std::int64_t anfang = lauf.kandidaten;
    for (;;) {
        // The budget is what remains of grenze.kandidaten since this call began, recomputed after
        // each improvement; INT64_MAX is passed through as no limit.
        lauf.bisKandidat = grenze.kandidaten == INT64_MAX
                               ? INT64_MAX
                               : grenze.kandidaten - (lauf.kandidaten - anfang);
        const simd::Laufende e = z.bytes ? m_kern->laufen8(z.satz8, lauf, block)
                                         : m_kern->laufen16(z.satz16, lauf, block);
        if (e.grund == simd::Grund::Grenze)
            return Stand::Laeuft;
        if (e.grund == simd::Grund::Abbruch) {
            m_beendet = true;
            return Stand::Beendet;
        }
        m_qb = simd::qualitaet(e.punkte);
        ++m_v;
        // Taken from the kernel's candidate as it stood when the improvement was reported.
        m_bester = Kandidat();
        m_verbesserungen.push_back({lauf.it, std::chrono::steady_clock::now(), m_qb, m_bester});
        // The next improvement is measured against these points, and the tables have to follow the
        // new best set.
        lauf.schwelle = e.punkte;
        tabellenBauen(z.tabellenAugenMax);
    }
}

} // namespace vantrosk
