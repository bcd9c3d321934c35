#include "hauptfenster.h"

#include "emblem.h"
#include "optimieren.h"
#include "passform.h"
#include "steuerelemente.h"
#include "wahrscheinlichkeit.h"
#include "zahltext.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

using steuerelemente::Art;
using steuerelemente::Ausrichtung;
using steuerelemente::Zeile;

int px(int twips) {
    return twips / steuerelemente::kTwipsProPixel;
}

// Boxes show the start of their text, as a freshly filled box does. An unchanged text is left
// alone, so that a running search repaints only what changed.
void schreibe(QLineEdit *box, const QString &text) {
    if (box->text() == text)
        return;
    passform::fuelle(box, text);
}

// Where a box holds no usable number: the user sees which one.
void markiere(QLineEdit *box) {
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
}

// Reads the boxes, in this order, as whole numbers. The first box that holds none is marked
// and nothing is returned.
template <std::size_t N>
std::optional<std::array<std::int16_t, N>> liesGanz(const std::array<QLineEdit *, N> &boxen) {
    std::array<std::int16_t, N> werte{};
    for (std::size_t i = 0; i < N; ++i) {
        const auto wert = zahltext::alsInt16(boxen[i]->text());
        if (!wert) {
            markiere(boxen[i]);
            return std::nullopt;
        }
        werte[i] = *wert;
    }
    return werte;
}

QWidget *erzeuge(const Zeile &z, QWidget *eltern) {
    const QString text = steuerelemente::text(z.text);
    switch (z.art) {
    case Art::Label:
        return new QLabel(text, eltern);
    case Art::Text: {
        auto *box = new QLineEdit(text, eltern);
        box->setAlignment(z.ausrichtung == Ausrichtung::Mitte ? Qt::AlignCenter
                          : z.ausrichtung == Ausrichtung::Rechts
                              ? Qt::AlignRight | Qt::AlignVCenter
                              : Qt::AlignLeft | Qt::AlignVCenter);
        box->setCursorPosition(0);
        return box;
    }
    case Art::Knopf:
        return new QPushButton(text, eltern);
    case Art::Option:
        return new QRadioButton(text, eltern);
    case Art::Check:
        return new QCheckBox(text, eltern);
    }
    return nullptr;
}

void gestalte(QWidget *w, const Zeile &z) {
    w->setObjectName(QString::fromLatin1(z.name));
    w->setGeometry(px(z.x), px(z.y), px(z.breite), px(z.hoehe));
    if (z.tipp)
        w->setToolTip(steuerelemente::text(z.tipp));
    if (z.zugang)
        w->setAccessibleName(steuerelemente::text(z.zugang));
    if (z.punkte > 0 || z.fett) {
        QFont font = w->font();
        if (z.punkte > 0)
            font.setPointSizeF(z.punkte);
        font.setBold(z.fett);
        w->setFont(font);
    }
    if (z.hinten || z.vorne) {
        QPalette palette = w->palette();
        const bool eingabe = z.art == Art::Text;
        if (z.hinten) {
            const QColor farbe = QColor::fromRgb(z.hinten);
            palette.setColor(eingabe               ? QPalette::Base
                             : z.art == Art::Knopf ? QPalette::Button
                                                   : QPalette::Window,
                             farbe);
            if (!eingabe && z.art != Art::Knopf) {
                // Buttons of every kind fill with the Button role; a check box's own colour is
                // its background's.
                w->setBackgroundRole(QPalette::Window);
                w->setAutoFillBackground(true);
            }
        }
        if (z.vorne)
            palette.setColor(eingabe ? QPalette::Text : QPalette::WindowText,
                             QColor::fromRgb(z.vorne));
        w->setPalette(palette);
    }
    passform::merke(w);
}

// The light palette the window was drawn for, whatever the desktop's theme.
QPalette hellePalette() {
    const QColor fenster(239, 239, 239);
    QPalette p(fenster, fenster);
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::AlternateBase, QColor(247, 247, 247));
    p.setColor(QPalette::Text, Qt::black);
    p.setColor(QPalette::WindowText, Qt::black);
    p.setColor(QPalette::ButtonText, Qt::black);
    p.setColor(QPalette::ToolTipBase, QColor(255, 255, 220));
    p.setColor(QPalette::ToolTipText, Qt::black);
    p.setColor(QPalette::PlaceholderText, QColor(0, 0, 0, 128));
    p.setColor(QPalette::Highlight, QColor(48, 140, 198));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Link, QColor(0, 0, 255));
    p.setColor(QPalette::LinkVisited, QColor(255, 0, 255));
    for (const auto rolle : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, rolle, QColor(190, 190, 190));
    return p;
}

// A check box drawn no wider than its box (Check_vorgeb) has no room for its caption.
bool ohneBeschriftung(const Zeile &z) {
    return z.art == Art::Check && z.breite <= 255;
}

// Initial texts are fitted like every later one.
void einpassen(QWidget *w, const Zeile &z) {
    if (!z.text || ohneBeschriftung(z))
        return;
    const QString text = steuerelemente::text(z.text);
    if (auto *box = qobject_cast<QLineEdit *>(w))
        passform::fuelle(box, text);
    else
        passform::beschrifte(w, text);
}

// The arrays have one id for all their elements.
bool istFeld(steuerelemente::Id id) {
    using steuerelemente::Id;
    return id == Id::txt_w_1 || id == Id::txt_w_2 || id == Id::txt_w_3 || id == Id::txt_sum;
}

[[noreturn]] void stirb(const char *name, const char *was) {
    qFatal("vantrosk: control %s %s", name, was);
}

} // namespace

void Hauptfenster::stilFestlegen() {
    QApplication::setStyle(QStringLiteral("Fusion"));
}

Hauptfenster::Hauptfenster(QWidget *parent) : QWidget(parent) {
    aufbauen();
    verbinden();
    laden();
}

Hauptfenster::~Hauptfenster() = default;

template <typename T> T *Hauptfenster::el(Id id) const {
    auto *w = qobject_cast<T *>(m_el[static_cast<std::size_t>(id)]);
    if (!w)
        stirb(steuerelemente::name(id), "is not of the kind its handler expects");
    return w;
}

QLineEdit *Hauptfenster::box(Id id) const {
    return el<QLineEdit>(id);
}

void Hauptfenster::aufbauen() {
    setObjectName(QStringLiteral("frm_Vantrosk"));
    setWindowTitle(QStringLiteral("Vantrosk"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(px(steuerelemente::kBreite), px(steuerelemente::kHoehe));
    setWindowIcon(QIcon(QPixmap::fromImage(Emblem_Symbol())));
    // The layout was drawn for a narrow 8-point sans-serif: Liberation Sans has its metrics.
    // Where it is missing, the platform's sans-serif stands in and the captions are fitted.
    QFont schrift(QStringLiteral("Liberation Sans"));
    schrift.setStyleHint(QFont::SansSerif);
    schrift.setPointSizeF(8.25);
    setFont(schrift);
    // The colours were chosen for a light window: a dark desktop theme would put light text on
    // the light green and yellow boxes.
    setPalette(hellePalette());

    QWidget *vorher = nullptr;
    for (const Zeile &z : steuerelemente::tabelle()) {
        QWidget *w = erzeuge(z, this);
        gestalte(w, z);
        einpassen(w, z);
        ablegen(w, z);
        if (w->focusPolicy() & Qt::TabFocus) {
            if (vorher)
                setTabOrder(vorher, w);
            vorher = w;
        }
    }
    // Every id has its control and every array is full, or the program stops here.
    for (std::size_t i = 0; i < m_el.size(); ++i)
        if (!istFeld(Id(i)) && !m_el[i])
            stirb(steuerelemente::name(Id(i)), "is missing");
    for (int d = 0; d < 3; ++d)
        for (int f = 0; f < 6; ++f)
            if (!m_flaeche[d][f])
                stirb(qPrintable(QStringLiteral("txt_w_%1(%2)").arg(d + 1).arg(f + 1)),
                      "is missing");
    for (int d = 0; d < 3; ++d)
        if (!m_summe[d])
            stirb(qPrintable(QStringLiteral("txt_sum(%1)").arg(d + 1)), "is missing");
    el<QRadioButton>(Id::opt_bis_6)->setChecked(true);
}

// Files the control under its id, an array element under its index.
void Hauptfenster::ablegen(QWidget *w, const Zeile &z) {
    if (!istFeld(z.id)) {
        QWidget *&platz = m_el[static_cast<std::size_t>(z.id)];
        if (platz)
            stirb(z.name, "appears twice");
        platz = w;
        return;
    }
    const QString name = QString::fromLatin1(z.name);
    const int index = name.section(QLatin1Char('('), 1).chopped(1).toInt();
    auto *feldBox = qobject_cast<QLineEdit *>(w);
    const auto ablegenIn = [&](auto &feld) {
        if (!feldBox || index < 1 || index > int(feld.size()) || feld[index - 1])
            stirb(z.name, "has no place in its array");
        feld[index - 1] = feldBox;
    };
    if (z.id == Id::txt_sum)
        ablegenIn(m_summe);
    else
        ablegenIn(m_flaeche[static_cast<int>(z.id) - static_cast<int>(Id::txt_w_1)]);
}

void Hauptfenster::verbinden() {
    const auto beiKlick = [this](Id id, auto handler) {
        connect(el<QAbstractButton>(id), &QAbstractButton::clicked, this, handler);
    };
    beiKlick(Id::cmd_Einlesen, &Hauptfenster::einlesenGeklickt);
    for (const Zeile &z : steuerelemente::tabelle())
        if (z.vorgabe)
            beiKlick(z.id,
                     [this, &z] { vorgabeGeklickt(*z.vorgabe, steuerelemente::text(z.typ)); });
    beiKlick(Id::cmd_berech, &Hauptfenster::berechnenGeklickt);
    beiKlick(Id::cmd_optwin, &Hauptfenster::optwinGeklickt);
    beiKlick(Id::cmd_Halt, &Hauptfenster::haltGeklickt);
    beiKlick(Id::opt_bis_6, [this] { m_zustand.Augen_max = 6; });
    beiKlick(Id::opt_bis_9, [this] { m_zustand.Augen_max = 9; });

    // QTimer measures on a monotonic clock: a pause across midnight still ends.
    m_hinweis.setInterval(kHinweisTakt);
    m_hinweis.setTimerType(Qt::PreciseTimer);
    connect(&m_hinweis, &QTimer::timeout, this, &Hauptfenster::hinweisSchritt);
    m_takt.setInterval(0);
    connect(&m_takt, &QTimer::timeout, this, &Hauptfenster::suchscheibe);

    // Enter does what a click does: on a focused button, in a face box ("=>") and in the boxes
    // that "berechnen" reads.
    for (QPushButton *knopf : findChildren<QPushButton *>(Qt::FindDirectChildrenOnly))
        knopf->installEventFilter(this);
    auto *einlesen = el<QPushButton>(Id::cmd_Einlesen);
    for (const auto &reihe : m_flaeche)
        for (QLineEdit *b : reihe) {
            connect(b, &QLineEdit::returnPressed, einlesen, &QPushButton::click);
            // A typed face is fitted as a written one is, and shows its start once left.
            connect(b, &QLineEdit::textEdited, b, [b] { passform::anpassen(b); });
            b->installEventFilter(this);
        }
    auto *berech = el<QPushButton>(Id::cmd_berech);
    for (Id id : {Id::txt_Wurf_anz, Id::txt_Wurf_Treffer, Id::txt_k, Id::txt_p_vorgeb})
        connect(box(id), &QLineEdit::returnPressed, berech, &QPushButton::click);
}

void Hauptfenster::laden() {
    m_zustand.Augen_max = 6;
    el<QCheckBox>(Id::chk_sum)->setChecked(true);
    m_zustand.Zyklus_Zaehler = 0;
    const auto jetzt = std::chrono::system_clock::now().time_since_epoch();
    m_zufall = vantrosk::Zufall(static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(jetzt).count()));
}

bool Hauptfenster::eventFilter(QObject *ziel, QEvent *ereignis) {
    if (ereignis->type() == QEvent::FocusOut) {
        if (auto *box = qobject_cast<QLineEdit *>(ziel))
            box->setCursorPosition(0);
        return QWidget::eventFilter(ziel, ereignis);
    }
    if (ereignis->type() == QEvent::KeyPress && qobject_cast<QPushButton *>(ziel)) {
        const auto *taste = static_cast<QKeyEvent *>(ereignis);
        if ((taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter) &&
            !taste->isAutoRepeat()) {
            static_cast<QPushButton *>(ziel)->click();
            return true;
        }
    }
    return QWidget::eventFilter(ziel, ereignis);
}

void Hauptfenster::closeEvent(QCloseEvent *event) {
    // No search and no hint outlives the window.
    m_takt.stop();
    m_hinweis.stop();
    m_suche.reset();
    QWidget::closeEvent(event);
}

void Hauptfenster::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    Emblem_Zeichnen(painter, kEmblemX, kEmblemY, kEmblemGroesse, 255, 0, 255);
}

void Hauptfenster::zeigeFlaeche(int wuerfel, int seite, std::int16_t wert) {
    schreibe(m_flaeche[wuerfel - 1][seite - 1], zahltext::ganz(wert));
}

void Hauptfenster::einlesenGeklickt() {
    // All eighteen faces are read before anything is written: a half-read set would mix two
    // sets. The order is face by face, each for die 1, 2, 3.
    std::array<QLineEdit *, 18> boxen;
    for (int f = 1; f <= 6; ++f)
        for (int d = 1; d <= 3; ++d)
            boxen[(f - 1) * 3 + d - 1] = m_flaeche[d - 1][f - 1];
    const auto werte = liesGanz(boxen);
    if (!werte)
        return;
    vantrosk::Wuerfelsatz augen;
    for (int f = 1; f <= 6; ++f)
        for (int d = 1; d <= 3; ++d)
            augen(d, f) = (*werte)[(f - 1) * 3 + d - 1];

    vantrosk::Paarvergleich(augen, m_zustand);
    const vantrosk::Zustand &z = m_zustand;
    for (int d = 1; d <= 3; ++d)
        schreibe(m_summe[d - 1], zahltext::ganz(z.Summen[d - 1]));

    using vantrosk::Zustand;
    struct Anzeige {
        Id box;
        float Zustand::*feld;
    };
    // clang-format off
    static constexpr Anzeige kAnzeigen[] = {
        {Id::txt_w_1_2, &Zustand::Siege_1_2}, {Id::txt_w_2_1, &Zustand::Siege_2_1},
        {Id::txt_w_2_3, &Zustand::Siege_2_3}, {Id::txt_w_3_2, &Zustand::Siege_3_2},
        {Id::txt_w_3_1, &Zustand::Siege_3_1}, {Id::txt_w_1_3, &Zustand::Siege_1_3},
        {Id::txt_p_1_2, &Zustand::Wahr_1_2},  {Id::txt_p_2_1, &Zustand::Wahr_2_1},
        {Id::txt_p_2_3, &Zustand::Wahr_2_3},  {Id::txt_p_3_2, &Zustand::Wahr_3_2},
        {Id::txt_p_3_1, &Zustand::Wahr_3_1},  {Id::txt_p_1_3, &Zustand::Wahr_1_3},
    };
    // clang-format on
    for (const Anzeige &a : kAnzeigen)
        schreibe(box(a.box), zahltext::einfach(z.*a.feld));
    const Id quotienten[] = {Id::txt_QQ_1, Id::txt_QQ_2, Id::txt_QQ_3};
    for (int i = 0; i < 3; ++i)
        schreibe(box(quotienten[i]), zahltext::einfach(z.Qual_Quot[i]));
    schreibe(box(Id::txt_p), zahltext::einfach(z.p_mittel));
}

void Hauptfenster::vorgabeGeklickt(vantrosk::Vorgabe vorgabe, const QString &typ) {
    vantrosk::VorgabeLaden(vorgabe, m_zustand);
    for (int d = 1; d <= 3; ++d)
        for (int f = 1; f <= 6; ++f)
            zeigeFlaeche(d, f, m_zustand.Augen(d, f));
    passform::beschrifte(el<QLabel>(Id::lbl_Wuerfel_Typ), typ);
}

// The search runs in slices from the event loop, so that every click is handled at once. A
// second "optwin" while it runs is ignored.
void Hauptfenster::optwinGeklickt() {
    if (m_suche)
        return;
    m_suche = std::make_unique<vantrosk::Optimieren>(m_zustand, m_zufall);
    m_gezeigtV = 0;
    m_gezeigtZyklen = 0;
    schreibe(box(Id::txt_qb), zahltext::einfach(static_cast<float>(m_suche->Qb())));
    schreibe(box(Id::txt_Verbess), QString());
    schreibe(box(Id::txt_Iterat), QString());
    m_takt.start();
}

// The search ends at once, in a last slice that finds Abbruch at the top of its next pass: an
// "optwin" queued behind "Halt" starts a new search.
void Hauptfenster::haltGeklickt() {
    m_zustand.Abbruch = vantrosk::kWahr;
    if (m_suche)
        suchscheibe();
}

void Hauptfenster::suchscheibe() {
    if (!m_suche) {
        m_takt.stop();
        return;
    }
    const vantrosk::Optionen optionen{m_zustand.Augen_max, el<QCheckBox>(Id::chk_sum)->isChecked()};
    const auto stand =
        m_suche->advance(m_zustand, optionen,
                         vantrosk::Grenze{INT64_MAX, std::chrono::steady_clock::now() + kScheibe});
    sucheZeigen();
    if (stand == vantrosk::Optimieren::Stand::Beendet)
        sucheBeenden();
}

// What the passes of the last slice wrote last, in their order: the cycle count, the best
// quality, improvements and passes, and after an improvement the best set and its sums.
void Hauptfenster::sucheZeigen() {
    const vantrosk::Optimieren &s = *m_suche;
    m_zustand.Zyklus_Zaehler = s.Zyklen();
    if (s.Zyklen() != m_gezeigtZyklen) {
        m_gezeigtZyklen = s.Zyklen();
        schreibe(box(Id::txt_Treffer), zahltext::ganz(m_gezeigtZyklen));
    }
    // Single-precision digits while Qb is still the starting p_mittel.
    schreibe(box(Id::txt_qb), s.V() == 0 ? zahltext::einfach(static_cast<float>(s.Qb()))
                                         : zahltext::doppelt(s.Qb()));
    schreibe(box(Id::txt_Verbess), zahltext::ganz(s.V()));
    schreibe(box(Id::txt_Iterat), zahltext::ganz(s.It()));
    if (s.V() != m_gezeigtV) {
        m_gezeigtV = s.V();
        m_zustand.Summen = s.Summen();
        const vantrosk::Wuerfelsatz bester = s.Bester_Satz();
        for (int d = 1; d <= 3; ++d)
            for (int f = 1; f <= 6; ++f)
                zeigeFlaeche(d, f, bester(d, f));
        for (int d = 1; d <= 3; ++d)
            schreibe(m_summe[d - 1], zahltext::ganz(m_zustand.Summen[d - 1]));
    }
}

void Hauptfenster::sucheBeenden() {
    m_takt.stop();
    m_suche.reset();
}

void Hauptfenster::berechnenGeklickt() {
    if (el<QCheckBox>(Id::Check_vorgeb)->isChecked())
        binomialreihe();
    else
        trefferwahrscheinlichkeit();
}

// Wahrsch_Mindest for the typed n and k, with the flashing hint when k exceeds n.
void Hauptfenster::trefferwahrscheinlichkeit() {
    QLineEdit *anzahl = box(Id::txt_Wurf_anz);
    QLineEdit *treffer = box(Id::txt_Wurf_Treffer);
    const auto nk = liesGanz(std::array{anzahl, treffer});
    if (!nk)
        return;
    const auto [n, k] = *nk;
    // k > n comes first, whatever the signs; a negative k below it would give no probability.
    if (k <= n && k < 0)
        return markiere(treffer);

    m_zustand.Wurfzahl = n;
    const QString nText = anzahl->text(), kText = treffer->text();
    passform::beschrifte(el<QLabel>(Id::lbl_W_x_wurf), ueberschrift(kText, nText));
    if (k > n) {
        // A hint that is running starts again with the new n.
        m_hinweisN = nText;
        m_hinweisSchritt = 0;
        passform::beschrifte(el<QLabel>(Id::lbl_treffer), QStringLiteral(">") + m_hinweisN);
        m_hinweis.start();
        return;
    }
    m_zustand.Ergebnis = vantrosk::Wahrsch_Mindest(m_zustand.p_mittel, n, k);
    schreibe(box(Id::txt_WX), zahltext::einfach(m_zustand.Ergebnis));
}

QString Hauptfenster::ueberschrift(const QString &kText, const QString &nText) {
    // Both at once: a typed text holding "%2" stays as typed.
    return tr("Wahrscheinlichkeit für mindestens %1 Treffer bei %2 Würfen:").arg(kText, nText);
}

void Hauptfenster::hinweisSchritt() {
    QLabel *label = el<QLabel>(Id::lbl_treffer);
    ++m_hinweisSchritt;
    if (m_hinweisSchritt < kHinweisSchritte) {
        passform::beschrifte(label,
                             m_hinweisSchritt % 2 ? QString() : QStringLiteral(">") + m_hinweisN);
        return;
    }
    m_hinweis.stop();
    passform::beschrifte(label, tr("Wieviel Treffer?"));
    schreibe(box(Id::txt_Wurf_Treffer), QStringLiteral("1"));
}

// Binom_Verteilung for the typed p, n and k, shown in the bottom row.
void Hauptfenster::binomialreihe() {
    QLineEdit *pBox = box(Id::txt_p_vorgeb);
    const auto p = zahltext::alsSingle(pBox->text());
    if (!p || *p <= 0 || *p >= 1) {
        schreibe(pBox, QString());
        el<QCheckBox>(Id::Check_vorgeb)->setChecked(false);
        return;
    }
    QLineEdit *anzahl = box(Id::txt_Wurf_anz);
    QLineEdit *kBox = box(Id::txt_k);
    const auto nk = liesGanz(std::array{anzahl, kBox});
    if (!nk)
        return;
    const auto [n, k] = *nk;

    m_zustand.Wurfzahl = n;
    schreibe(box(Id::txt_anz), anzahl->text());
    QLineEdit *term = box(Id::txt_n_ueber_k);
    QLineEdit *verteilung = box(Id::txt_F_Ausgabe);
    if (k > n || k < 0) {
        for (QLineEdit *b : {kBox, box(Id::txt_WX), term, verteilung})
            schreibe(b, QString());
        return;
    }
    const vantrosk::Binomergebnis e = vantrosk::Binom_Verteilung(*p, n, k);
    m_zustand.Ergebnis = e.F;
    schreibe(term, zahltext::doppelt(e.P));
    schreibe(verteilung, zahltext::einfach(e.F));
}
