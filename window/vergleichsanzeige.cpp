/*
 * Shows the pair comparison of a set of three dice and tracks whose values the window's boxes
 * hold. zeigen writes the sums, pair table, p_mittel and verdict, while the other setters write
 * faces into the grid. After each of these, pruefen compares the grid with four remembered sets
 * (the compared one, the sums' one, the loaded preset and the current set) and sets each result's
 * origin line and italics and optwin's tip. m_seitenSchreiben keeps seiteGeaendert from checking
 * during a bulk write.
 */
#include "vergleichsanzeige.h"

#include "eingabe.h"
#include "hauptfenster.h"
#include "passform.h"
#include "satztext.h"
#include "tipp.h"
#include "zahltext.h"

#include <QLabel>

using steuerelemente::Id;
using steuerelemente::Inhalt;

Vergleichsanzeige::Vergleichsanzeige(const Elemente &el, QObject *parent)
    : QObject(parent), m_el(el) {
    // Renewed at construction so origins and optwin's tip are written once before any comparison;
    // with m_verglichen false no result has an origin line.
    pruefen(true);
}

vantrosk::Bruch Vergleichsanzeige::pMittel() const {
    return m_verglichen ? vantrosk::pMittelExakt(m_vergleich) : vantrosk::Bruch{};
}

void Vergleichsanzeige::einlesen(const vantrosk::Wuerfelsatz &satz) {
    m_augen = satz;
    // Unlike vorgabeLaden, the set is compared here and not written into the grid.
    zeigen(vantrosk::Paarvergleich(satz));
}

void Vergleichsanzeige::vorgabeLaden(const vantrosk::Wuerfelsatz &satz, const QString &name) {
    m_augen = satz;
    // Remembered so that later checks can tell whether the grid still shows the preset and name it
    // in the cue.
    m_vorgabe = satz;
    m_vorgabeName = name;
    passform::beschrifte(m_el.el<QLabel>(Id::lbl_Wuerfel_Typ), name);
    schreibeSatz(satz);
    pruefen(true);
}

QString Vergleichsanzeige::vorgabeImRaster() const {
    const auto satz = eingabe::gezeigterSatz(m_el);
    return m_vorgabe && satz && *satz == *m_vorgabe ? m_vorgabeName : QString();
}

void Vergleichsanzeige::zeigen(const vantrosk::Vergleich &v) {
    m_vergleich = v;
    // From now on pMittel and the cues refer to this comparison.
    m_verglichen = true;
    for (int d = 1; d <= 3; ++d)
        eingabe::schreibe(m_el.box(Id::txt_sum, d), zahltext::ganz(v.Summen[d - 1]));
    m_summenSatz = v.Augen;
    m_summenVonSuche = false;
    // The pair table's boxes know their pair and what they show of it.
    for (const steuerelemente::Zeile &z : steuerelemente::tabelle()) {
        if (z.inhalt == Inhalt::Keiner)
            continue;
        // x is read at the pair's own index and y at its partner i ^ 1 (4 and 5, say); Qual_Quot
        // holds one entry per such partner pair, at i / 2, here 2.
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
    // The exact mean stays the tool tip's last line, the weakest link beside it.
    setzeGenau(Id::txt_p, satztext::urteilSatz(urteil) + QLatin1Char('\n') +
                              satztext::schwaechstesGliedText(vantrosk::schwaechstesGlied(v)) +
                              QLatin1Char('\n') + satztext::mittelBruch(v));
    auto *urteilLabel = m_el.el<QLabel>(Id::lbl_Urteil);
    passform::beschrifte(urteilLabel, satztext::urteilKurz(urteil));
    // What else the set does: two throws each, all three at once.
    const vantrosk::ZweiWuerfe zwei = vantrosk::zweiWuerfe(v.Augen);
    QStringList mehr{satztext::urteilSatz(urteil),
                     Hauptfenster::tr("→ heißt „schlägt“, = heißt „gleich stark“."),
                     satztext::zweiWuerfeUrteil(zwei, urteil)};
    for (std::size_t i = 0; i < 6; i += 2)
        mehr << satztext::zweiWuerfePaar(zwei, i);
    mehr << satztext::alleDreiText(vantrosk::alleDrei(v.Augen));
    tipp::setzeText(urteilLabel, mehr.join(QLatin1Char('\n')));
    // Forced, since the flags can read the same while the compared set behind them has changed;
    // neuerVergleich follows with the cues already written.
    pruefen(true);
    emit neuerVergleich();
}

void Vergleichsanzeige::zeigeSatz(const vantrosk::Wuerfelsatz &satz) {
    schreibeSatz(satz);
    pruefen(false);
}

void Vergleichsanzeige::schreibeSatz(const vantrosk::Wuerfelsatz &satz) {
    // One check of whose the results are once all eighteen are written, not one a box.
    m_seitenSchreiben = true;
    for (const Elemente::Seite &s : m_el.seiten())
        eingabe::schreibe(s.box, zahltext::ganz(satz(s.wuerfel, s.seite)));
    m_seitenSchreiben = false;
}

void Vergleichsanzeige::zeigeBestenSatz(const vantrosk::Wuerfelsatz &satz,
                                        const std::array<std::int32_t, 3> &summen) {
    for (int d = 1; d <= 3; ++d)
        eingabe::schreibe(m_el.box(Id::txt_sum, d), zahltext::ganz(summen[std::size_t(d - 1)]));
    m_summenSatz = satz;
    // Marks the sums as the search's, so their cue names the search rather than the last
    // comparison.
    m_summenVonSuche = true;
    schreibeSatz(satz);
    pruefen(true);
}

void Vergleichsanzeige::zeigeWuerfel(int wuerfel, const std::array<std::int16_t, 6> &seiten) {
    m_seitenSchreiben = true;
    for (int f = 1; f <= 6; ++f)
        eingabe::schreibe(m_el.box(steuerelemente::kWuerfelboxen[wuerfel - 1], f),
                          zahltext::ganz(seiten[std::size_t(f - 1)]));
    m_seitenSchreiben = false;
    pruefen(false);
}

void Vergleichsanzeige::seiteGeaendert() {
    // Ignored while schreibeSatz or zeigeWuerfel write faces; they check once themselves
    // afterwards.
    if (!m_seitenSchreiben)
        pruefen(false);
}

void Vergleichsanzeige::setzeGenau(Id id, const QString &genau) {
    // The control's table tip leads and the exact value follows on its own line; a control without
    // a table tip shows the value alone.
    const QString tipp = steuerelemente::tipptext(steuerelemente::zeile(id));
    tipp::setzeText(m_el.box(id), tipp.isEmpty() ? genau : tipp + QLatin1Char('\n') + genau);
}

std::vector<QWidget *> Vergleichsanzeige::ergebnisse() const {
    // The pair-table boxes that show something, then p_mittel and the verdict label: the results
    // that belong to the compared set.
    std::vector<QWidget *> w;
    for (const steuerelemente::Zeile &z : steuerelemente::tabelle())
        if (z.inhalt != Inhalt::Keiner)
            w.push_back(m_el.element(z.id));
    w.push_back(m_el.element(Id::txt_p));
    w.push_back(m_el.element(Id::lbl_Urteil));
    return w;
}

void Vergleichsanzeige::pruefen(bool erneuern) {
    const auto raster = eingabe::gezeigterSatz(m_el);
    const auto zeigt = [&raster](const vantrosk::Wuerfelsatz &s) { return raster && *raster == s; };
    // Typing changes the grid a character at a time; most of those change nobody's cue.
    const std::array<bool, 4> stand{zeigt(m_vergleich.Augen), m_summenSatz && zeigt(*m_summenSatz),
                                    m_vorgabe && zeigt(*m_vorgabe), zeigt(m_augen)};
    if (!erneuern && m_stand == stand)
        return;
    // Taken before m_stand is overwritten, so a renewed call with equal flags rewrites the cues
    // but emits no zugehoerigkeitGeaendert.
    const bool geaendert = m_stand != stand;
    m_stand = stand;

    const QString vomVergleich =
        m_verglichen && !zeigt(m_vergleich.Augen)
            ? Hauptfenster::tr("Gehört zum zuletzt mit „=>“ verglichenen Satz, nicht zu dem im "
                               "Würfelfeld.")
            : QString();
    for (QWidget *w : ergebnisse())
        tipp::setzeHerkunft(w, vomVergleich);

    QString summen;
    // Sums from the search name the search; sums from a comparison share its cue, which is empty
    // when that comparison is in the grid.
    if (m_summenSatz && !zeigt(*m_summenSatz))
        summen = m_summenVonSuche ? Hauptfenster::tr("Gehört zum besten Satz der Suche, nicht zu "
                                                     "dem im Würfelfeld.")
                                  : vomVergleich;
    for (int d = 1; d <= 3; ++d)
        tipp::setzeHerkunft(m_el.element(Id::txt_sum, d), summen);

    tipp::setzeHerkunft(m_el.element(Id::lbl_Wuerfel_Typ),
                        m_vorgabe && !zeigt(*m_vorgabe)
                            ? Hauptfenster::tr("geändert gegenüber %1").arg(m_vorgabeName.trimmed())
                            : QString());

    // "optwin" starts from the current set, which the grid need not show.
    QString start = passform::gebautesTipp(m_el.element(Id::cmd_optwin));
    // The extra line appears only when the grid does not show the current set, and it names the
    // preset too when the current set is the loaded one.
    if (!zeigt(m_augen)) {
        const QString satz = satztext::kurz(m_augen);
        start += QLatin1Char('\n') +
                 (m_vorgabe && *m_vorgabe == m_augen
                      ? Hauptfenster::tr("Startet vom zuletzt geladenen oder verglichenen Satz, "
                                         "nicht vom Würfelfeld: %1 (%2).")
                            .arg(satz, m_vorgabeName.trimmed())
                      : Hauptfenster::tr("Startet vom zuletzt geladenen oder verglichenen Satz, "
                                         "nicht vom Würfelfeld: %1.")
                            .arg(satz));
    }
    tipp::setzeText(m_el.element(Id::cmd_optwin), start);
    if (geaendert)
        emit zugehoerigkeitGeaendert();
}
