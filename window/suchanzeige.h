#pragma once

#include "elemente.h"
#include "optimieren.h"
#include "suchlauf.h"
#include "vergleichsanzeige.h"
#include "verlaufsbild.h"

#include <QObject>

#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

// "optwin", "Halt" and what the running search shows: the right-hand column's counters and
// quality, and each improvement's set in the grid.
class Suchanzeige : public QObject {
    Q_OBJECT

public:
    Suchanzeige(const Elemente &el, Vergleichsanzeige &vergleich, QObject *parent);

    // A search from the current set; a second "optwin" while one runs is ignored.
    void starten(const vantrosk::Wuerfelsatz &augen);
    void anhalten() { m_suchlauf.anhalten(); }
    // Ends the search without a last slice: the window closes.
    void verwerfen() { m_suchlauf.verwerfen(); }
    bool sucht() const { return m_suchlauf.laeuft(); }
    void setzeSaat(std::uint64_t saat) { m_suchlauf.setzeSaat(saat); }

    // "max 6"/"max 9" and "Summ" as the controls stand.
    vantrosk::Optionen optionen() const;
    // The exact quality of the best set the running or last search has taken, if any.
    std::optional<vantrosk::Bruch> gefunden() const { return m_gefunden; }

    // Every improvement of the running or last search, in order.
    using Eintrag = verlaufsbild::Punkt;
    const std::vector<Eintrag> &verlauf() const { return m_verlauf; }
    // The passes the running or last search has run.
    std::int64_t durchlaeufe() const { return m_durchlaeufe; }

signals:
    // The history grew, or a new search began it anew, or its passes went on (a few times a
    // second).
    void verlaufGeaendert();

private:
    void zeigen(const vantrosk::Optimieren &s);

    const Elemente &m_el;
    Vergleichsanzeige &m_vergleich;
    Suchlauf m_suchlauf;
    std::int64_t m_gezeigtV = 0;      // improvements whose set the face boxes show
    std::int64_t m_gezeigtZyklen = 0; // cyclic sets counted in txt_Treffer
    // txt_qb after an improvement: the double nearest the exact quality of the best set.
    QString m_qbText;
    std::optional<vantrosk::Bruch> m_gefunden;
    std::vector<Eintrag> m_verlauf;
    std::chrono::steady_clock::time_point m_anfang;
    std::int64_t m_durchlaeufe = 0;
    std::chrono::steady_clock::time_point m_gemeldet;
};
