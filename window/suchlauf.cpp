/*
 * Runs one Optimieren at a time in slices from a zero-interval timer: each timeout calls scheibe,
 * which runs it until kScheibe has passed under the options read then, and emits gelaufen. Once it
 * reports Beendet, verwerfen drops it before beendet is emitted.
 */
#include "suchlauf.h"

Suchlauf::Suchlauf(Optionenquelle optionen, QObject *parent)
    : QObject(parent), m_optionen(std::move(optionen)) {
    m_takt.setInterval(0);
    connect(&m_takt, &QTimer::timeout, this, &Suchlauf::scheibe);
}

Suchlauf::~Suchlauf() = default;

bool Suchlauf::starten(const vantrosk::Wuerfelsatz &start, float pMittel) {
    if (m_suche)
        return false;
    m_suche = std::make_unique<vantrosk::Optimieren>(start, pMittel, m_zufall);
    m_takt.start();
    return true;
}

void Suchlauf::anhalten() {
    if (!m_suche)
        return;
    m_suche->anhalten();
    // The last slice runs at once, not at the next timeout.
    scheibe();
}

void Suchlauf::verwerfen() {
    m_takt.stop();
    m_suche.reset();
}

void Suchlauf::scheibe() {
    if (!m_suche) {
        m_takt.stop();
        return;
    }
    const auto stand = m_suche->weiter(
        m_optionen(), vantrosk::Grenze{INT64_MAX, std::chrono::steady_clock::now() + kScheibe});
    emit gelaufen(*m_suche);
    if (stand == vantrosk::Optimieren::Stand::Beendet) {
        verwerfen();
        emit beendet();
    }
}
