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

// "berechnen": the hit probability from p_mittel with the flashing hint when k exceeds n, and
// beside it the binomial tail P(X >= k); or, with a probability given, the binomial row. Each
// result knows the p, n and k it came from: once the window shows others, it turns italic and
// its tool tip begins with whose it is.
class Trefferanzeige : public QObject {
    Q_OBJECT

public:
    Trefferanzeige(const Elemente &el, Vergleichsanzeige &vergleich, QObject *parent);

    void berechnen();
    bool hinweisLaeuft() const { return m_hinweis.isActive(); }
    // No hint outlives the window.
    void beenden() { m_hinweis.stop(); }

    // The last hit probability shown: p_mittel exactly and as the box used it, n and k.
    struct Mindestens {
        vantrosk::Bruch pGenau;
        float p;
        std::int16_t n, k;
    };
    std::optional<Mindestens> mindestens() const { return m_mindestens; }
    // p, n and k of the last "berechnen" that computed something, either way: p exactly as
    // typed, or p_mittel's exact value.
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
    // Whose each result is, against the p, n and k the window shows now; where that is as at
    // the last check, nothing is written unless asked to renew.
    void pruefen(bool erneuern = false);

    const Elemente &m_el;
    Vergleichsanzeige &m_vergleich;
    QTimer m_hinweis;
    int m_hinweisSchritt = 0;
    QString m_hinweisN;
    std::optional<Mindestens> m_mindestens;
    // A "berechnen" of the hit probability was refused since it was shown.
    bool m_mindestensAbgelehnt = false;
    // The binomial row's p as typed, n and k.
    std::optional<Rechnung> m_binomial;
    std::optional<Rechnung> m_letzte;
    // Whether the top result and the binomial row were another's at the last check.
    std::optional<std::array<bool, 2>> m_stand;
};
