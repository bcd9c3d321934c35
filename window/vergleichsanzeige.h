#pragma once

#include "elemente.h"
#include "vergleich.h"

#include <QObject>
#include <QString>

#include <vector>

// The face grid and the comparison "=>" shows: the sums, the pair table, the mean and the
// verdict, with the exact values in their tool tips. It keeps the last comparison, and shows
// whether the grid still holds that set: results of another set turn italic and their tool
// tips begin by saying whose they are.
class Vergleichsanzeige : public QObject {
    Q_OBJECT

public:
    Vergleichsanzeige(const Elemente &el, QObject *parent);

    // The set's comparison into the boxes: it is the grid's set now.
    void zeigen(const vantrosk::Vergleich &v);
    // The last comparison "=>" made; before any, zeroed.
    const vantrosk::Vergleich &vergleich() const { return m_vergleich; }
    bool verglichen() const { return m_verglichen; }

    // Writes all eighteen face boxes, then checks whose the results are. Sums from the search
    // belong to its best set, which the grid shows.
    void zeigeSatz(const vantrosk::Wuerfelsatz &satz, bool summenVonSuche = false);
    // Writes one die's six face boxes.
    void zeigeWuerfel(int wuerfel, const std::array<std::int16_t, 6> &seiten);
    // A face box changed by typing or pasting.
    void seiteGeaendert();

    // A box's tool tip: its explanation, then the exact value of what it shows.
    void setzeGenau(steuerelemente::Id id, const QString &genau);

signals:
    // "=>" has compared a set: what follows the comparison draws again.
    void neuerVergleich();

private:
    void setzeTipp(QWidget *w, const QString &tipp);
    std::vector<QWidget *> ergebnisse() const;
    bool veraltet(const QWidget *w) const;
    // Whether the grid still shows the set of the last "=>"; the cue follows where that
    // changed, or everywhere when asked to renew it.
    void veraltetPruefen(bool erneuern);

    const Elemente &m_el;
    vantrosk::Vergleich m_vergleich;
    bool m_verglichen = false;
    // The grid shows another set than the last compared one.
    bool m_veraltet = false;
    // The sum boxes show the last comparison's sums, not a search's best set's.
    bool m_summenVomVergleich = false;
    // Face boxes are being written one by one: whose the results are is checked afterwards.
    bool m_seitenSchreiben = false;
};
