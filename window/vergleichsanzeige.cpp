#include "vergleichsanzeige.h"

#include "eingabe.h"
#include "hauptfenster.h"
#include "passform.h"
#include "satztext.h"
#include "tipp.h"
#include "zahltext.h"

#include <QLabel>

#include <algorithm>

using steuerelemente::Id;
using steuerelemente::Inhalt;

namespace {
const char *const kTipp = "vantrosk_tipp";
}

Vergleichsanzeige::Vergleichsanzeige(const Elemente &el, QObject *parent)
    : QObject(parent), m_el(el) {}

void Vergleichsanzeige::zeigen(const vantrosk::Vergleich &v) {
    m_vergleich = v;
    m_verglichen = true;
    m_veraltet = false;
    for (int d = 1; d <= 3; ++d)
        eingabe::schreibe(m_el.box(Id::txt_sum, d), zahltext::ganz(v.Summen[d - 1]));
    // The pair table's boxes know their pair and what they show of it.
    for (const steuerelemente::Zeile &z : steuerelemente::tabelle()) {
        if (z.inhalt == Inhalt::Keiner)
            continue;
        const auto i = std::size_t(vantrosk::paarIndex(z.paar[0], z.paar[1]));
        const int x = v.siege[i], y = v.siege[i ^ 1];
        QLineEdit *box = m_el.box(z.id);
        switch (z.inhalt) {
        case Inhalt::Siege:
            eingabe::schreibe(box, zahltext::ganz(x));
            break;
        case Inhalt::Wahr:
            eingabe::schreibe(box, zahltext::einfach(v.wahr[i]));
            setzeGenau(z.id, satztext::wahrBruch(x, y));
            break;
        case Inhalt::Quot:
            eingabe::schreibe(box, zahltext::einfach(v.Qual_Quot[i / 2]));
            setzeGenau(z.id, satztext::quotBruch(x, y));
            break;
        case Inhalt::Keiner:
            break;
        }
    }
    eingabe::schreibe(m_el.box(Id::txt_p), zahltext::einfach(v.p_mittel));
    const vantrosk::Urteil urteil = vantrosk::urteilen(v);
    setzeGenau(Id::txt_p,
               satztext::urteilSatz(urteil) + QLatin1Char('\n') + satztext::mittelBruch(v));
    auto *urteilLabel = m_el.el<QLabel>(Id::lbl_Urteil);
    passform::beschrifte(urteilLabel, satztext::urteilKurz(urteil));
    setzeTipp(urteilLabel, satztext::urteilSatz(urteil) + QLatin1Char('\n') +
                               Hauptfenster::tr("→ heißt „schlägt“, = heißt „gleich stark“."));
    m_summenVomVergleich = true;
    veraltetPruefen(true);
    emit neuerVergleich();
}

void Vergleichsanzeige::zeigeSatz(const vantrosk::Wuerfelsatz &satz, bool summenVonSuche) {
    const bool summenWaren = m_summenVomVergleich;
    m_summenVomVergleich = m_summenVomVergleich && !summenVonSuche;
    // One check of whose the results are once all eighteen are written, not one a box.
    m_seitenSchreiben = true;
    for (const Elemente::Seite &s : m_el.seiten())
        eingabe::schreibe(s.box, zahltext::ganz(satz(s.wuerfel, s.seite)));
    m_seitenSchreiben = false;
    veraltetPruefen(summenWaren != m_summenVomVergleich);
}

void Vergleichsanzeige::zeigeWuerfel(int wuerfel, const std::array<std::int16_t, 6> &seiten) {
    m_seitenSchreiben = true;
    for (int f = 1; f <= 6; ++f)
        eingabe::schreibe(m_el.box(steuerelemente::kWuerfelboxen[wuerfel - 1], f),
                          zahltext::ganz(seiten[std::size_t(f - 1)]));
    m_seitenSchreiben = false;
    veraltetPruefen(false);
}

void Vergleichsanzeige::seiteGeaendert() {
    if (!m_seitenSchreiben)
        veraltetPruefen(false);
}

void Vergleichsanzeige::setzeGenau(Id id, const QString &genau) {
    const QString tipp = steuerelemente::tipptext(steuerelemente::zeile(id));
    setzeTipp(m_el.box(id), tipp.isEmpty() ? genau : tipp + QLatin1Char('\n') + genau);
}

void Vergleichsanzeige::setzeTipp(QWidget *w, const QString &tipp) {
    w->setProperty(kTipp, tipp);
    QString gezeigt = tipp;
    if (veraltet(w))
        gezeigt = Hauptfenster::tr("Gehört zum zuletzt mit „=>“ verglichenen Satz, nicht zu "
                                   "dem im Würfelfeld.") +
                  QLatin1Char('\n') + tipp;
    gezeigt = tipp::umbrochen(gezeigt);
    if (qobject_cast<QLabel *>(w))
        passform::setzeGrundtipp(w, gezeigt);
    else if (w->toolTip() != gezeigt)
        w->setToolTip(gezeigt);
}

std::vector<QWidget *> Vergleichsanzeige::ergebnisse() const {
    std::vector<QWidget *> w;
    for (int d = 1; d <= 3; ++d)
        w.push_back(m_el.element(Id::txt_sum, d));
    for (const steuerelemente::Zeile &z : steuerelemente::tabelle())
        if (z.inhalt != Inhalt::Keiner)
            w.push_back(m_el.element(z.id));
    w.push_back(m_el.element(Id::txt_p));
    w.push_back(m_el.element(Id::lbl_Urteil));
    return w;
}

bool Vergleichsanzeige::veraltet(const QWidget *w) const {
    if (!m_veraltet)
        return false;
    // Sums the search wrote are its best set's, which the grid shows.
    for (int d = 1; d <= 3; ++d)
        if (w == m_el.element(Id::txt_sum, d))
            return m_summenVomVergleich;
    const auto alle = ergebnisse();
    return std::find(alle.begin(), alle.end(), w) != alle.end();
}

void Vergleichsanzeige::veraltetPruefen(bool erneuern) {
    bool veraltet = false;
    if (m_verglichen) {
        const auto satz = eingabe::gezeigterSatz(m_el);
        veraltet = !satz || *satz != m_vergleich.Augen;
    }
    if (veraltet == m_veraltet && !erneuern)
        return;
    m_veraltet = veraltet;
    for (QWidget *w : ergebnisse()) {
        passform::setzeKursiv(w, this->veraltet(w));
        // Until a result was written the tool tip is the one the control was built with.
        const QVariant tipp = w->property(kTipp);
        setzeTipp(w, tipp.isValid() ? tipp.toString() : w->toolTip());
    }
}
