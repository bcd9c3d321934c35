#pragma once

#include "optimieren.h"
#include "zufall.h"

#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>

// The running search: an Optimieren run in slices from the event loop, so that every click is
// handled at once. It owns the program's one generator and knows no widgets: the window shows
// what each slice reports.
class Suchlauf : public QObject {
    Q_OBJECT

public:
    // Reads the options at the start of every slice: the user may switch them while it runs.
    using Optionenquelle = std::function<vantrosk::Optionen()>;

    explicit Suchlauf(Optionenquelle optionen, QObject *parent = nullptr);
    ~Suchlauf() override;

    void setzeSaat(std::uint64_t saat) { m_zufall = vantrosk::Zufall(saat); }

    // A search from the set and its p_mittel; none while one runs (a second "optwin" is
    // ignored).
    bool starten(const vantrosk::Wuerfelsatz &start, float pMittel);
    // "Halt": the search ends at once, in a last slice that finds the stop request at the top
    // of its next pass, so that a start queued behind it begins a new one. Nothing without a
    // search.
    void anhalten();
    // Ends the search without a last slice: the window closes.
    void verwerfen();

    bool laeuft() const { return m_suche != nullptr; }
    // The running search; nullptr when none runs.
    const vantrosk::Optimieren *suche() const { return m_suche.get(); }

    // How long the search runs between two rounds of the event loop.
    static constexpr std::chrono::milliseconds kScheibe{8};

signals:
    // After every slice, the last one included.
    void gelaufen(const vantrosk::Optimieren &suche);
    void beendet();

private:
    void scheibe();

    Optionenquelle m_optionen;
    vantrosk::Zufall m_zufall{0};
    std::unique_ptr<vantrosk::Optimieren> m_suche;
    QTimer m_takt;
};
