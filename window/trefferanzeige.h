#pragma once

#include "elemente.h"
#include "vergleichsanzeige.h"

#include <QLineEdit>
#include <QObject>
#include <QTimer>

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <utility>

// "berechnen": the hit probability from p_mittel with the flashing hint when k exceeds n, or,
// with a probability given, the binomial row.
class Trefferanzeige : public QObject {
    Q_OBJECT

public:
    Trefferanzeige(const Elemente &el, Vergleichsanzeige &vergleich, QObject *parent);

    void berechnen();
    bool hinweisLaeuft() const { return m_hinweis.isActive(); }
    // No hint outlives the window.
    void beenden() { m_hinweis.stop(); }
    // n and k of the last hit probability shown.
    std::optional<std::pair<std::int16_t, std::int16_t>> nk() const { return m_nk; }
    // p, n and k of the last "berechnen" that computed something, either way.
    struct Rechnung {
        double p;
        std::int16_t n, k;
    };
    std::optional<Rechnung> letzte() const { return m_letzte; }

signals:
    void berechnet();

public:
    // The heading "berechnen" writes, in the window's language, with k and n as typed; k and n
    // as read choose the grammatical number.
    static QString ueberschrift(const QString &kText, const QString &nText, int k, int n);

    // The hint for k > n: ">" + n and the empty caption in turn, twenty tenths of a second.
    static constexpr std::chrono::milliseconds kHinweisTakt{100};
    static constexpr int kHinweisSchritte = 20;

private:
    // n and the k of the given box as typed; a box without a whole number, or a negative n, is
    // refused.
    std::optional<std::array<std::int16_t, 2>> liesNK(QLineEdit *kBox);
    void trefferwahrscheinlichkeit();
    void binomialreihe();
    void hinweisSchritt();

    const Elemente &m_el;
    Vergleichsanzeige &m_vergleich;
    QTimer m_hinweis;
    int m_hinweisSchritt = 0;
    QString m_hinweisN;
    std::optional<std::pair<std::int16_t, std::int16_t>> m_nk;
    std::optional<Rechnung> m_letzte;
};
