#include "trefferanzeige.h"

#include "eingabe.h"
#include "hauptfenster.h"
#include "passform.h"
#include "satztext.h"
#include "tipp.h"
#include "wahrscheinlichkeit.h"
#include "zahltext.h"

#include <QCheckBox>
#include <QLabel>

using eingabe::schreibe;
using steuerelemente::Id;

Trefferanzeige::Trefferanzeige(const Elemente &el, Vergleichsanzeige &vergleich, QObject *parent)
    : QObject(parent), m_el(el), m_vergleich(vergleich) {
    // QTimer measures on a monotonic clock: a pause across midnight still ends.
    m_hinweis.setInterval(kHinweisTakt);
    m_hinweis.setTimerType(Qt::PreciseTimer);
    connect(&m_hinweis, &QTimer::timeout, this, &Trefferanzeige::hinweisSchritt);
    for (Id id : {Id::txt_Wurf_anz, Id::txt_Wurf_Treffer, Id::txt_k, Id::txt_p_vorgeb})
        connect(m_el.box(id), &QLineEdit::textChanged, this, [this] { pruefen(); });
    connect(&m_vergleich, &Vergleichsanzeige::neuerVergleich, this, [this] { pruefen(); });
}

std::optional<std::array<std::int16_t, 2>> Trefferanzeige::liesNK(QLineEdit *kBox) {
    QLineEdit *anzahl = m_el.box(Id::txt_Wurf_anz);
    const auto nk = eingabe::liesGanz(std::array{anzahl, kBox});
    if (nk && (*nk)[0] < 0) {
        eingabe::weise(anzahl, Hauptfenster::tr("Die Zahl der Würfe n kann nicht negativ sein."));
        return std::nullopt;
    }
    return nk;
}

void Trefferanzeige::berechnen() {
    if (m_el.el<QCheckBox>(Id::Check_vorgeb)->isChecked())
        binomialreihe();
    else
        trefferwahrscheinlichkeit();
    pruefen(true);
}

// Wahrsch_Mindest for the typed n and k, with the flashing hint when k exceeds n.
void Trefferanzeige::trefferwahrscheinlichkeit() {
    QLineEdit *anzahl = m_el.box(Id::txt_Wurf_anz);
    QLineEdit *treffer = m_el.box(Id::txt_Wurf_Treffer);
    // Whatever is refused below, the result shown is no longer this click's.
    m_mindestensAbgelehnt = true;
    const auto nk = liesNK(treffer);
    if (!nk)
        return;
    const auto [n, k] = *nk;
    // k > n comes first; a negative k below it would give no probability.
    if (k <= n && k < 0)
        return eingabe::weise(treffer, Hauptfenster::tr("Die Zahl der Treffer k kann nicht "
                                                        "negativ sein."));

    const QString nText = anzahl->text(), kText = treffer->text();
    passform::beschrifte(m_el.el<QLabel>(Id::lbl_W_x_wurf), ueberschrift(kText, nText, k, n));
    if (k > n) {
        // A hint that is running starts again with the new n.
        m_hinweisN = nText;
        m_hinweisSchritt = 0;
        passform::beschrifte(m_el.el<QLabel>(Id::lbl_treffer), QStringLiteral(">") + m_hinweisN);
        m_hinweis.start();
        eingabe::melde(
            treffer,
            Hauptfenster::tr("Mehr Treffer als Würfe: k darf höchstens n = %1 sein.").arg(n));
        return;
    }
    m_mindestensAbgelehnt = false;
    const float p = m_vergleich.vergleich().p_mittel;
    const vantrosk::Bruch pGenau = m_vergleich.pMittel();
    QLineEdit *wx = m_el.box(Id::txt_WX);
    schreibe(wx, zahltext::einfach(vantrosk::Wahrsch_Mindest(p, n, k)));
    // The tail the heading names, for the same p, n and k: with p_mittel's exact value.
    const double schwanz = vantrosk::binomMindestens(pGenau.wert(), n, k);
    const QString worte = satztext::binomMindestensText(n, k, schwanz);
    m_vergleich.setzeGenau(Id::txt_WX, worte);
    auto *label = m_el.el<QLabel>(Id::lbl_P_mindestens);
    passform::beschrifte(label, satztext::binomMindestensKurz(k, schwanz));
    tipp::setzeText(label, steuerelemente::tipptext(steuerelemente::zeile(Id::lbl_P_mindestens)) +
                               QLatin1Char('\n') + worte);

    m_mindestens = Mindestens{pGenau, p, n, k};
    m_letzte = Rechnung{pGenau.wert(), n, k};
    emit berechnet();
}

QString Trefferanzeige::ueberschrift(const QString &kText, const QString &nText, int k, int n) {
    // English counts both: the translation of each variant chooses by n.
    const QString text =
        k == 1 ? Hauptfenster::tr(
                     "Wahrscheinlichkeit für mindestens %1 Treffer bei %2 Würfen:", "one hit", n)
               : Hauptfenster::tr(
                     "Wahrscheinlichkeit für mindestens %1 Treffer bei %2 Würfen:", "hits", n);
    // Both at once: a typed text holding "%2" stays as typed.
    return text.arg(kText, nText);
}

void Trefferanzeige::hinweisSchritt() {
    QLabel *label = m_el.el<QLabel>(Id::lbl_treffer);
    ++m_hinweisSchritt;
    if (m_hinweisSchritt < kHinweisSchritte) {
        passform::beschrifte(label,
                             m_hinweisSchritt % 2 ? QString() : QStringLiteral(">") + m_hinweisN);
        return;
    }
    m_hinweis.stop();
    passform::beschrifte(label, Hauptfenster::tr("Wieviel Treffer?"));
    schreibe(m_el.box(Id::txt_Wurf_Treffer), QStringLiteral("1"));
}

// Binom_Verteilung for the typed p, n and k, shown in the bottom row.
void Trefferanzeige::binomialreihe() {
    QLineEdit *pBox = m_el.box(Id::txt_p_vorgeb);
    const QString pText = pBox->text();
    const auto p = zahltext::alsSingle(pText);
    if (!p || *p <= 0 || *p >= 1) {
        schreibe(pBox, QString());
        m_el.el<QCheckBox>(Id::Check_vorgeb)->setChecked(false);
        return eingabe::melde(pBox, eingabe::keineWahrscheinlichkeit(pText));
    }
    QLineEdit *anzahl = m_el.box(Id::txt_Wurf_anz);
    QLineEdit *kBox = m_el.box(Id::txt_k);
    const auto nk = liesNK(kBox);
    if (!nk)
        return;
    const auto [n, k] = *nk;

    schreibe(m_el.box(Id::txt_anz), anzahl->text());
    QLineEdit *term = m_el.box(Id::txt_n_ueber_k);
    QLineEdit *verteilung = m_el.box(Id::txt_F_Ausgabe);
    if (k > n || k < 0) {
        for (QLineEdit *b : {kBox, m_el.box(Id::txt_WX), term, verteilung})
            schreibe(b, QString());
        // Emptied: no result is left to belong to anything.
        m_binomial.reset();
        m_mindestens.reset();
        passform::beschrifte(m_el.el<QLabel>(Id::lbl_P_mindestens), QString());
        return eingabe::melde(kBox,
                              Hauptfenster::tr("k muss zwischen 0 und n = %1 liegen.").arg(n));
    }
    const vantrosk::Binomergebnis e = vantrosk::Binom_Verteilung(*p, n, k);
    schreibe(term, zahltext::doppelt(e.P));
    schreibe(verteilung, zahltext::einfach(e.F));
    // The boxes compute in single precision; what is added to them, with p as typed.
    m_binomial = Rechnung{*zahltext::alsDouble(pText), n, k};
    m_letzte = m_binomial;
    emit berechnet();
}

void Trefferanzeige::pruefen(bool erneuern) {
    const auto n = zahltext::alsInt16(m_el.box(Id::txt_Wurf_anz)->text());
    const auto gehoert = [](const QString &p, std::int16_t n, std::int16_t k) {
        return Hauptfenster::tr("Gehört zu p = %1, n = %2, k = %3 des letzten „berechnen“.")
            .arg(p, zahltext::ganz(n), zahltext::ganz(k));
    };

    const auto &m = m_mindestens;
    const auto &b = m_binomial;
    const std::array<bool, 2> stand{
        m && (m_mindestensAbgelehnt || m_vergleich.pMittel() != m->pGenau || n != m->n ||
              zahltext::alsInt16(m_el.box(Id::txt_Wurf_Treffer)->text()) != m->k),
        b && (zahltext::alsDouble(m_el.box(Id::txt_p_vorgeb)->text()) != b->p || n != b->n ||
              zahltext::alsInt16(m_el.box(Id::txt_k)->text()) != b->k)};
    if (!erneuern && m_stand == stand)
        return;
    m_stand = stand;
    const QString oben = stand[0] ? gehoert(zahltext::einfach(m->p), m->n, m->k) : QString();
    for (Id id : {Id::txt_WX, Id::lbl_P_mindestens})
        tipp::setzeHerkunft(m_el.element(id), oben);
    const QString unten = stand[1] ? gehoert(zahltext::doppelt(b->p), b->n, b->k) : QString();
    for (Id id : {Id::txt_n_ueber_k, Id::txt_F_Ausgabe})
        tipp::setzeHerkunft(m_el.element(id), unten);
}
