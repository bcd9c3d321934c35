#include "hauptfenster.h"

#include "emblem.h"
#include "optimieren.h"
#include "passform.h"
#include "steuerelemente.h"
#include "vorgaben.h"
#include "wahrscheinlichkeit.h"
#include "zahltext.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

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
    const QString text = QString::fromUtf8(z.text ? z.text : "");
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
        w->setToolTip(QString::fromUtf8(z.tipp));
    if (z.zugang)
        w->setAccessibleName(QString::fromUtf8(z.zugang));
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
    const QString text = QString::fromUtf8(z.text);
    if (auto *box = qobject_cast<QLineEdit *>(w))
        passform::fuelle(box, text);
    else
        passform::beschrifte(w, text);
}

} // namespace

Hauptfenster::Hauptfenster(QWidget *parent) : QWidget(parent) {
    aufbauen();
    verbinden();
    laden();
}

Hauptfenster::~Hauptfenster() = default;

template <typename T> T *Hauptfenster::element(const QString &name) const {
    auto *w = findChild<T *>(name, Qt::FindDirectChildrenOnly);
    Q_ASSERT_X(w, "Hauptfenster::element", qPrintable(name));
    return w;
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
        if (w->focusPolicy() & Qt::TabFocus) {
            if (vorher)
                setTabOrder(vorher, w);
            vorher = w;
        }
    }
    for (const auto &v : vantrosk::kVorgaben)
        passform::beschrifte(element<QPushButton>(QString::fromLatin1(v.knopf)),
                             QString::fromUtf8(v.beschriftung));

    for (int d = 1; d <= 3; ++d) {
        for (int f = 1; f <= 6; ++f)
            m_flaeche[d - 1][f - 1] =
                element<QLineEdit>(QStringLiteral("txt_w_%1(%2)").arg(d).arg(f));
        m_summe[d - 1] = element<QLineEdit>(QStringLiteral("txt_sum(%1)").arg(d));
    }
    m_wuerfelTyp = element<QLabel>(QStringLiteral("lbl_Wuerfel_Typ"));
    m_chkSum = element<QCheckBox>(QStringLiteral("chk_sum"));
    m_qb = element<QLineEdit>(QStringLiteral("txt_qb"));
    m_treffer = element<QLineEdit>(QStringLiteral("txt_Treffer"));
    m_verbess = element<QLineEdit>(QStringLiteral("txt_Verbess"));
    m_iterat = element<QLineEdit>(QStringLiteral("txt_Iterat"));
    m_lblTreffer = element<QLabel>(QStringLiteral("lbl_treffer"));
    element<QRadioButton>(QStringLiteral("opt_bis_6"))->setChecked(true);
}

void Hauptfenster::verbinden() {
    // Enter does what a click does: on a focused button, in a face box ("=>") and in the boxes
    // that "berechnen" reads.
    for (QPushButton *knopf : findChildren<QPushButton *>(Qt::FindDirectChildrenOnly))
        knopf->installEventFilter(this);
    auto *einlesen = element<QPushButton>(QStringLiteral("cmd_Einlesen"));
    for (const auto &reihe : m_flaeche)
        for (QLineEdit *box : reihe)
            connect(box, &QLineEdit::returnPressed, einlesen, &QPushButton::click);
    auto *berech = element<QPushButton>(QStringLiteral("cmd_berech"));
    for (const char *name : {"txt_Wurf_anz", "txt_Wurf_Treffer", "txt_k", "txt_p_vorgeb"})
        connect(element<QLineEdit>(QString::fromLatin1(name)), &QLineEdit::returnPressed, berech,
                &QPushButton::click);

    connect(element<QPushButton>(QStringLiteral("cmd_Einlesen")), &QPushButton::clicked, this,
            &Hauptfenster::Paarvergleich);
    for (const auto &v : vantrosk::kVorgaben)
        connect(element<QPushButton>(QString::fromLatin1(v.knopf)), &QPushButton::clicked, this,
                [this, &v] { vorgabeLaden(v); });
    connect(element<QPushButton>(QStringLiteral("cmd_berech")), &QPushButton::clicked, this,
            &Hauptfenster::berechnen);
    // QTimer measures on a monotonic clock: a pause across midnight still ends.
    m_hinweis.setInterval(100);
    m_hinweis.setTimerType(Qt::PreciseTimer);
    connect(&m_hinweis, &QTimer::timeout, this, &Hauptfenster::hinweisSchritt);
    connect(element<QPushButton>(QStringLiteral("cmd_optwin")), &QPushButton::clicked, this,
            &Hauptfenster::Optimieren);
    m_takt.setInterval(0);
    connect(&m_takt, &QTimer::timeout, this, &Hauptfenster::suchscheibe);
    connect(element<QPushButton>(QStringLiteral("cmd_Halt")), &QPushButton::clicked, this,
            [this] { m_zustand.Abbruch = vantrosk::kWahr; });
    connect(element<QRadioButton>(QStringLiteral("opt_bis_6")), &QRadioButton::clicked, this,
            [this] { m_zustand.Augen_max = 6; });
    connect(element<QRadioButton>(QStringLiteral("opt_bis_9")), &QRadioButton::clicked, this,
            [this] { m_zustand.Augen_max = 9; });
}

void Hauptfenster::laden() {
    m_zustand.Augen_max = 6;
    m_chkSum->setChecked(true);
    m_zustand.Zyklus_Zaehler = 0;
    const auto jetzt = std::chrono::system_clock::now().time_since_epoch();
    m_zufall = vantrosk::Zufall(static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(jetzt).count()));
}

bool Hauptfenster::eventFilter(QObject *ziel, QEvent *ereignis) {
    if (ereignis->type() == QEvent::KeyPress) {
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
    Emblem_Zeichnen(painter, 10500, 5000, 150, 255, 0, 255);
}

void Hauptfenster::zeigeFlaeche(int wuerfel, int seite, std::int16_t wert) {
    schreibe(m_flaeche[wuerfel - 1][seite - 1], zahltext::ganz(wert));
}

void Hauptfenster::Paarvergleich() {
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

    const auto zeige = [this](const char *name, float wert) {
        schreibe(element<QLineEdit>(QString::fromLatin1(name)), zahltext::einfach(wert));
    };
    zeige("txt_w_1_2", z.Siege_1_2);
    zeige("txt_w_2_1", z.Siege_2_1);
    zeige("txt_w_2_3", z.Siege_2_3);
    zeige("txt_w_3_2", z.Siege_3_2);
    zeige("txt_w_3_1", z.Siege_3_1);
    zeige("txt_w_1_3", z.Siege_1_3);
    zeige("txt_p_1_2", z.Wahr_1_2);
    zeige("txt_p_2_1", z.Wahr_2_1);
    zeige("txt_p_2_3", z.Wahr_2_3);
    zeige("txt_p_3_2", z.Wahr_3_2);
    zeige("txt_p_3_1", z.Wahr_3_1);
    zeige("txt_p_1_3", z.Wahr_1_3);
    zeige("txt_QQ_1", z.Qual_Quot[0]);
    zeige("txt_QQ_2", z.Qual_Quot[1]);
    zeige("txt_QQ_3", z.Qual_Quot[2]);
    zeige("txt_p", z.p_mittel);
}

void Hauptfenster::vorgabeLaden(const vantrosk::Vorgabe &vorgabe) {
    vantrosk::VorgabeLaden(vorgabe, m_zustand);
    for (int d = 1; d <= 3; ++d)
        for (int f = 1; f <= 6; ++f)
            zeigeFlaeche(d, f, m_zustand.Augen(d, f));
    passform::beschrifte(m_wuerfelTyp, QString::fromUtf8(vorgabe.typ));
}

// The search runs in slices from the event loop, so that every click is handled at once and
// "Halt" takes effect at the top of the next pass. A second "optwin" while it runs is ignored.
void Hauptfenster::Optimieren() {
    if (m_suche)
        return;
    m_suche = std::make_unique<vantrosk::Optimieren>(m_zustand, m_zufall);
    m_gezeigtV = 0;
    m_gezeigtZyklen = -1;
    schreibe(m_qb, zahltext::einfach(static_cast<float>(m_suche->Qb())));
    schreibe(m_verbess, QString());
    schreibe(m_iterat, QString());
    m_takt.start();
}

void Hauptfenster::suchscheibe() {
    if (!m_suche) {
        m_takt.stop();
        return;
    }
    const auto stand =
        m_suche->advance(m_zustand, m_chkSum->isChecked(),
                         vantrosk::Grenze{INT64_MAX, std::chrono::steady_clock::now() + kScheibe});
    sucheZeigen();
    if (stand == vantrosk::Optimieren::Stand::Beendet)
        sucheBeenden();
}

// What the passes of the last slice wrote last, in their order: the cycle count, the best
// quality, improvements and passes, and after an improvement the best set and its sums.
void Hauptfenster::sucheZeigen() {
    const vantrosk::Optimieren &s = *m_suche;
    if (m_zustand.Zyklus_Zaehler != m_gezeigtZyklen && m_zustand.Zyklus_Zaehler > 0) {
        m_gezeigtZyklen = m_zustand.Zyklus_Zaehler;
        schreibe(m_treffer, zahltext::ganz(m_gezeigtZyklen));
    }
    // Single-precision digits while Qb is still the starting p_mittel.
    schreibe(m_qb, s.V() == 0 ? zahltext::einfach(static_cast<float>(s.Qb()))
                              : zahltext::doppelt(s.Qb()));
    schreibe(m_verbess, zahltext::ganz(s.V()));
    schreibe(m_iterat, zahltext::ganz(s.It()));
    if (s.V() != m_gezeigtV) {
        m_gezeigtV = s.V();
        const vantrosk::Wuerfelsatz bester = s.Bester_Satz();
        for (int d = 1; d <= 3; ++d)
            for (int f = 1; f <= 6; ++f)
                zeigeFlaeche(d, f, bester(d, f));
        for (int d = 1; d <= 3; ++d)
            schreibe(m_summe[d - 1], zahltext::ganz(vantrosk::Summe(bester, d)));
    }
}

void Hauptfenster::sucheBeenden() {
    m_takt.stop();
    m_suche.reset();
}

void Hauptfenster::berechnen() {
    if (element<QCheckBox>(QStringLiteral("Check_vorgeb"))->isChecked())
        Binom_Verteilung();
    else
        Wahrsch_Mindest();
}

void Hauptfenster::Wahrsch_Mindest() {
    QLineEdit *anzahl = element<QLineEdit>(QStringLiteral("txt_Wurf_anz"));
    QLineEdit *treffer = element<QLineEdit>(QStringLiteral("txt_Wurf_Treffer"));
    const auto nk = liesGanz(std::array{anzahl, treffer});
    if (!nk)
        return;
    const auto [n, k] = *nk;
    // k > n comes first, whatever the signs; a negative k below it would give no probability.
    if (k <= n && k < 0)
        return markiere(treffer);

    m_zustand.Wurfzahl = n;
    const QString nText = anzahl->text(), kText = treffer->text();
    passform::beschrifte(element<QLabel>(QStringLiteral("lbl_W_x_wurf")),
                         QStringLiteral("Wahrscheinlichkeit für mindestens ") + kText +
                             QStringLiteral(" Treffer bei ") + nText + QStringLiteral(" Würfen:"));
    if (k > n) {
        // A hint that is running starts again with the new n.
        m_hinweisN = nText;
        m_hinweisSchritt = 0;
        passform::beschrifte(m_lblTreffer, QStringLiteral(">") + m_hinweisN);
        m_hinweis.start();
        return;
    }
    m_zustand.Ergebnis = vantrosk::Wahrsch_Mindest(m_zustand.p_mittel, n, k);
    schreibe(element<QLineEdit>(QStringLiteral("txt_WX")), zahltext::einfach(m_zustand.Ergebnis));
}

void Hauptfenster::hinweisSchritt() {
    ++m_hinweisSchritt;
    if (m_hinweisSchritt < 20) {
        passform::beschrifte(m_lblTreffer,
                             m_hinweisSchritt % 2 ? QString() : QStringLiteral(">") + m_hinweisN);
        return;
    }
    m_hinweis.stop();
    passform::beschrifte(m_lblTreffer, QStringLiteral("Wieviel Treffer?"));
    schreibe(element<QLineEdit>(QStringLiteral("txt_Wurf_Treffer")), QStringLiteral("1"));
}

void Hauptfenster::Binom_Verteilung() {
    QLineEdit *pBox = element<QLineEdit>(QStringLiteral("txt_p_vorgeb"));
    const auto p = zahltext::alsSingle(pBox->text());
    if (!p || *p <= 0 || *p >= 1) {
        schreibe(pBox, QString());
        element<QCheckBox>(QStringLiteral("Check_vorgeb"))->setChecked(false);
        return;
    }
    QLineEdit *anzahl = element<QLineEdit>(QStringLiteral("txt_Wurf_anz"));
    QLineEdit *kBox = element<QLineEdit>(QStringLiteral("txt_k"));
    const auto nk = liesGanz(std::array{anzahl, kBox});
    if (!nk)
        return;
    const auto [n, k] = *nk;

    m_zustand.Wurfzahl = n;
    schreibe(element<QLineEdit>(QStringLiteral("txt_anz")), anzahl->text());
    QLineEdit *term = element<QLineEdit>(QStringLiteral("txt_n_ueber_k"));
    QLineEdit *verteilung = element<QLineEdit>(QStringLiteral("txt_F_Ausgabe"));
    if (k > n || k < 0) {
        for (QLineEdit *box :
             {kBox, element<QLineEdit>(QStringLiteral("txt_WX")), term, verteilung})
            schreibe(box, QString());
        return;
    }
    const vantrosk::Binomergebnis e = vantrosk::Binom_Verteilung(*p, n, k);
    m_zustand.Ergebnis = e.F;
    schreibe(term, zahltext::doppelt(e.P));
    schreibe(verteilung, zahltext::einfach(e.F));
}
