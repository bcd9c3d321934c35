#include "suchanzeige.h"

#include "eingabe.h"
#include "satztext.h"
#include "zahltext.h"

#include <QCheckBox>
#include <QRadioButton>

using eingabe::schreibe;
using steuerelemente::Id;

Suchanzeige::Suchanzeige(const Elemente &el, Vergleichsanzeige &vergleich, QObject *parent)
    : QObject(parent), m_el(el), m_vergleich(vergleich), m_suchlauf([this] { return optionen(); }) {
    connect(&m_suchlauf, &Suchlauf::gelaufen, this, &Suchanzeige::zeigen);
    connect(&m_suchlauf, &Suchlauf::beendet, this, &Suchanzeige::verlaufGeaendert);
}

vantrosk::Optionen Suchanzeige::optionen() const {
    return {std::uint8_t(m_el.el<QRadioButton>(Id::opt_bis_9)->isChecked() ? 9 : 6),
            m_el.el<QCheckBox>(Id::chk_sum)->isChecked()};
}

void Suchanzeige::starten(const vantrosk::Wuerfelsatz &augen) {
    // The bar a search must beat belongs to the set it starts from: after a preset or a paste
    // the last comparison's p_mittel may be one no cyclic set can beat. Before any "=>" it is 0.
    vantrosk::Vergleich start = m_vergleich.vergleich();
    if (m_vergleich.verglichen() && start.Augen != augen)
        start = vantrosk::Paarvergleich(augen);
    if (!m_suchlauf.starten(augen, start.p_mittel))
        return;
    m_gezeigtV = 0;
    m_gezeigtZyklen = 0;
    m_gefunden.reset();
    m_anfang = std::chrono::steady_clock::now();
    // The history begins with the start set and its bar.
    const vantrosk::Bruch latte =
        m_vergleich.verglichen() ? vantrosk::pMittelExakt(start) : vantrosk::Bruch{};
    m_durchlaeufe = m_suchlauf.suche()->It();
    m_verlauf.assign({{m_durchlaeufe, 0, latte, augen, true}});
    emit verlaufGeaendert();
    schreibe(m_el.box(Id::txt_qb), zahltext::einfach(static_cast<float>(m_suchlauf.suche()->Qb())));
    m_vergleich.setzeGenau(Id::txt_qb, satztext::bruch(latte));
    schreibe(m_el.box(Id::txt_Verbess), QString());
    schreibe(m_el.box(Id::txt_Iterat), QString());
}

// What the passes of the last slice wrote last, in their order: the cycle count, the best
// quality, improvements and passes, and after an improvement the best set and its sums.
void Suchanzeige::zeigen(const vantrosk::Optimieren &s) {
    if (s.Zyklus_Zaehler() != m_gezeigtZyklen) {
        m_gezeigtZyklen = s.Zyklus_Zaehler();
        schreibe(m_el.box(Id::txt_Treffer), zahltext::ganz(m_gezeigtZyklen));
    }
    const bool verbessert = s.V() != m_gezeigtV;
    if (verbessert) {
        // The search compares single-precision ratios; the box shows the double nearest the
        // exact quality, so that no digit contradicts it. A taken set is cyclic: its quality
        // is the mean of its winners' probabilities.
        const vantrosk::Bruch genau =
            vantrosk::pMittelExakt(vantrosk::Paarvergleich(s.Bester_Satz()));
        m_qbText = zahltext::doppelt(genau.wert());
        m_gefunden = genau;
        m_vergleich.setzeGenau(Id::txt_qb, satztext::bruch(genau));
    }
    // Single-precision digits while Qb is still the starting p_mittel.
    schreibe(m_el.box(Id::txt_qb),
             s.V() == 0 ? zahltext::einfach(static_cast<float>(s.Qb())) : m_qbText);
    schreibe(m_el.box(Id::txt_Verbess), zahltext::ganz(s.V()));
    schreibe(m_el.box(Id::txt_Iterat), zahltext::ganz(s.It()));
    m_durchlaeufe = s.It();
    const auto jetzt = std::chrono::steady_clock::now();
    if (!verbessert) {
        // The history's pass axis follows the passes, a few times a second and after the last
        // slice.
        if (jetzt - m_gemeldet > std::chrono::milliseconds(250)) {
            m_gemeldet = jetzt;
            emit verlaufGeaendert();
        }
        return;
    }
    m_gemeldet = jetzt;
    // Every improvement of the slice, not only its last: the search keeps them. The history's
    // first entry is the start.
    for (std::size_t i = m_verlauf.size() - 1; i < s.verbesserungen().size(); ++i) {
        const vantrosk::Verbesserung &v = s.verbesserungen()[i];
        m_verlauf.push_back({v.It, std::chrono::duration<double>(v.wann - m_anfang).count(),
                             vantrosk::pMittelExakt(vantrosk::Paarvergleich(v.satz)), v.satz});
    }
    emit verlaufGeaendert();
    m_gezeigtV = s.V();
    m_vergleich.zeigeBestenSatz(s.Bester_Satz(), s.summen());
}
