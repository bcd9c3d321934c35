#pragma once

#include "elemente.h"
#include "vergleich.h"

#include <QObject>
#include <QString>

#include <optional>
#include <vector>

// The face grid and what belongs to a set: the comparison "=>" shows (the sums, the pair table,
// the mean and the verdict, with the exact values in their tool tips), the set a search starts
// from, the preset's name and the sums a search wrote. Whatever belongs to another set than the
// grid shows turns italic, and its tool tip begins by saying whose it is.
class Vergleichsanzeige : public QObject {
    Q_OBJECT

public:
    Vergleichsanzeige(const Elemente &el, QObject *parent);

    // The current set, Augen: where a search starts. "=>" and the presets write it.
    const vantrosk::Wuerfelsatz &augen() const { return m_augen; }
    // "=>": the set read from the grid, compared; its results into the boxes.
    void einlesen(const vantrosk::Wuerfelsatz &satz);
    // A preset: the current set, shown in the grid, its name above it.
    void vorgabeLaden(const vantrosk::Wuerfelsatz &satz, const QString &name);
    // The preset's name while the grid still shows its set, else empty.
    QString vorgabeImRaster() const;

    // The last comparison "=>" made; before any, zeroed.
    const vantrosk::Vergleich &vergleich() const { return m_vergleich; }
    bool verglichen() const { return m_verglichen; }
    // p_mittel exactly; 0 before any "=>".
    vantrosk::Bruch pMittel() const;

    // Writes all eighteen face boxes, then checks whose the results are.
    void zeigeSatz(const vantrosk::Wuerfelsatz &satz);
    // The search's best set into the grid with its sums.
    void zeigeBestenSatz(const vantrosk::Wuerfelsatz &satz,
                         const std::array<std::int32_t, 3> &summen);
    // Writes one die's six face boxes.
    void zeigeWuerfel(int wuerfel, const std::array<std::int16_t, 6> &seiten);
    // A face box changed by typing or pasting.
    void seiteGeaendert();

    // A box's tool tip: its explanation, then the exact value of what it shows.
    void setzeGenau(steuerelemente::Id id, const QString &genau);

    // Whether the grid shows another set than the last compared one.
    bool anderesImRaster() const { return m_verglichen && m_stand && !(*m_stand)[0]; }

signals:
    // "=>" has compared a set: what follows the comparison draws again.
    void neuerVergleich();
    // Whose a value is changed: the grid came to show another set, or the compared one again.
    void zugehoerigkeitGeaendert();

private:
    void zeigen(const vantrosk::Vergleich &v);
    std::vector<QWidget *> ergebnisse() const;
    void schreibeSatz(const vantrosk::Wuerfelsatz &satz);
    // Whose each value is, against the set the grid shows now; where that is as at the last
    // check, nothing is written unless asked to renew (a value or whose it is changed).
    void pruefen(bool erneuern);

    const Elemente &m_el;
    vantrosk::Wuerfelsatz m_augen;
    vantrosk::Vergleich m_vergleich;
    bool m_verglichen = false;
    // The set whose sums the sum boxes show, and whether the search wrote them.
    std::optional<vantrosk::Wuerfelsatz> m_summenSatz;
    bool m_summenVonSuche = false;
    // The last preset loaded, and its name.
    std::optional<vantrosk::Wuerfelsatz> m_vorgabe;
    QString m_vorgabeName;
    // Face boxes are being written one by one: whose the results are is checked afterwards.
    bool m_seitenSchreiben = false;
    // Whether the grid showed the compared set, the sums' set, the preset and the current set
    // at the last check.
    std::optional<std::array<bool, 4>> m_stand;
};
