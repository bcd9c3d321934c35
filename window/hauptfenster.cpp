// The window's behaviour: what each click, key and slice of the search does.
#include "hauptfenster.h"

#include "emblem.h"
#include "hilfe.h"
#include "optimieren.h"
#include "passform.h"
#include "satztext.h"
#include "tipp.h"
#include "wahrscheinlichkeit.h"
#include "zahltext.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QToolTip>

#include <optional>
#include <variant>

namespace {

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

// Why a box's text is no face, n or k.
QString keineGanzeZahl(const QString &text) {
    if (text.trimmed().isEmpty())
        return Hauptfenster::tr("Das Feld ist leer: hier gehört eine ganze Zahl von -32768 bis "
                                "32767 hin.");
    return Hauptfenster::tr("„%1“ ist keine ganze Zahl von -32768 bis 32767.").arg(text.left(20));
}

// Why a typed p is refused: it must lie strictly between 0 and 1, written by the locale's rules.
QString keineWahrscheinlichkeit(const QString &text) {
    const QString bedingung = Hauptfenster::tr("p muss größer als 0 und kleiner als 1 sein.");
    if (text.trimmed().isEmpty())
        return Hauptfenster::tr("Keine Wahrscheinlichkeit eingetragen: %1").arg(bedingung);
    const QString eigenes = QLocale().decimalPoint();
    const QString fremdes =
        eigenes == QLatin1String(",") ? QStringLiteral(".") : QStringLiteral(",");
    if (text.contains(fremdes))
        return Hauptfenster::tr("„%1“: das Dezimalzeichen ist hier „%2“, etwa %3. %4")
            .arg(text.left(20), eigenes, QStringLiteral("0") + eigenes + QStringLiteral("5"),
                 bedingung);
    if (!zahltext::alsSingle(text))
        return Hauptfenster::tr("„%1“ ist keine Zahl: %2").arg(text.left(20), bedingung);
    return Hauptfenster::tr("„%1“ liegt nicht zwischen 0 und 1: %2").arg(text.left(20), bedingung);
}

} // namespace

template <std::size_t N>
std::optional<std::array<std::int16_t, N>>
Hauptfenster::liesGanz(const std::array<QLineEdit *, N> &boxen) {
    std::array<std::int16_t, N> werte{};
    for (std::size_t i = 0; i < N; ++i) {
        const auto wert = zahltext::alsInt16(boxen[i]->text());
        if (!wert) {
            weise(boxen[i], keineGanzeZahl(boxen[i]->text()));
            return std::nullopt;
        }
        werte[i] = *wert;
    }
    return werte;
}

void Hauptfenster::weise(QLineEdit *box, const QString &grund) {
    markiere(box);
    melde(box, grund);
}

Hauptfenster::Hauptfenster(QWidget *parent)
    : QWidget(parent), m_suchlauf([this] { return optionen(); }) {
    aufbauen();
    verbinden();
    laden();
}

Hauptfenster::~Hauptfenster() = default;

vantrosk::Optionen Hauptfenster::optionen() const {
    return {std::uint8_t(el<QRadioButton>(Id::opt_bis_9)->isChecked() ? 9 : 6),
            el<QCheckBox>(Id::chk_sum)->isChecked()};
}

void Hauptfenster::verbinden() {
    const auto beiKlick = [this](Id id, auto handler) {
        connect(el<QAbstractButton>(id), &QAbstractButton::clicked, this, handler);
    };
    beiKlick(Id::cmd_Einlesen, &Hauptfenster::einlesenGeklickt);
    for (const steuerelemente::Zeile &z : steuerelemente::tabelle())
        if (z.vorgabe)
            beiKlick(z.id,
                     [this, &z] { vorgabeGeklickt(*z.vorgabe, steuerelemente::text(z.typ)); });
    beiKlick(Id::cmd_berech, &Hauptfenster::berechnenGeklickt);
    beiKlick(Id::cmd_optwin, &Hauptfenster::optwinGeklickt);
    beiKlick(Id::cmd_Halt, [this] { m_suchlauf.anhalten(); });
    connect(&m_suchlauf, &Suchlauf::gelaufen, this, &Hauptfenster::sucheZeigen);

    // QTimer measures on a monotonic clock: a pause across midnight still ends.
    m_hinweis.setInterval(kHinweisTakt);
    m_hinweis.setTimerType(Qt::PreciseTimer);
    connect(&m_hinweis, &QTimer::timeout, this, &Hauptfenster::hinweisSchritt);

    // Enter does what a click does: on a focused button, in a face box ("=>") and in the boxes
    // that "berechnen" reads.
    for (QPushButton *knopf : findChildren<QPushButton *>(Qt::FindDirectChildrenOnly))
        knopf->installEventFilter(this);
    auto *einlesen = el<QPushButton>(Id::cmd_Einlesen);
    for (Id wuerfel : steuerelemente::kWuerfelboxen)
        for (int f = 1; f <= 6; ++f) {
            QLineEdit *b = box(wuerfel, f);
            connect(b, &QLineEdit::returnPressed, einlesen, &QPushButton::click);
            // A typed face is fitted as a written one is, and shows its start once left.
            connect(b, &QLineEdit::textEdited, b, [b] { passform::anpassen(b); });
            // Typing, pasting, a preset or the search: the results may no longer be the grid's.
            connect(b, &QLineEdit::textChanged, this, [this] {
                if (!m_seitenSchreiben)
                    veraltetPruefen(false);
            });
            b->installEventFilter(this);
        }
    auto *berech = el<QPushButton>(Id::cmd_berech);
    for (Id id : {Id::txt_Wurf_anz, Id::txt_Wurf_Treffer, Id::txt_k, Id::txt_p_vorgeb})
        connect(box(id), &QLineEdit::returnPressed, berech, &QPushButton::click);
    aktionenAnlegen();
}

// Shortcuts that leave Ctrl+C and Ctrl+V to the boxes' text: with Shift they act on the set.
void Hauptfenster::aktionenAnlegen() {
    const auto aktion = [this](QAction *&a, const QString &text, const QKeySequence &taste,
                               void (Hauptfenster::*handler)()) {
        a = new QAction(text, this);
        a->setShortcut(taste);
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
        connect(a, &QAction::triggered, this, handler);
    };
    aktion(m_satzKopieren, tr("Satz kopieren"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C),
           &Hauptfenster::satzKopieren);
    aktion(m_satzEinfuegen, tr("Satz einfügen"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V),
           &Hauptfenster::satzEinfuegen);
    aktion(m_vergleichKopieren, tr("Vergleich kopieren"),
           QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R), &Hauptfenster::vergleichKopieren);
    QAction *hilfe = nullptr;
    aktion(hilfe, tr("Hilfe"), QKeySequence::HelpContents, &Hauptfenster::hilfeZeigen);

    // The face boxes' and the result boxes' menus: Qt's own entries, then ours.
    for (Id wuerfel : steuerelemente::kWuerfelboxen)
        for (int f = 1; f <= 6; ++f) {
            QLineEdit *b = box(wuerfel, f);
            b->setContextMenuPolicy(Qt::CustomContextMenu);
            connect(b, &QWidget::customContextMenuRequested, this,
                    [this, b](const QPoint &wo) { kontextmenue(b, wo, true); });
        }
    for (const steuerelemente::Zeile &z : steuerelemente::tabelle()) {
        if (z.art != steuerelemente::Art::Text || !z.erklaerung)
            continue;
        QLineEdit *b = box(z.id, z.index);
        b->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(b, &QWidget::customContextMenuRequested, this,
                [this, b](const QPoint &wo) { kontextmenue(b, wo, false); });
    }
}

void Hauptfenster::kontextmenue(QLineEdit *b, const QPoint &wo, bool seite) {
    QMenu *menue = b->createStandardContextMenu();
    menue->setObjectName(QStringLiteral("menu_Kontext"));
    menue->setAttribute(Qt::WA_DeleteOnClose);
    menue->addSeparator();
    if (seite) {
        menue->addAction(m_satzKopieren);
        menue->addAction(m_satzEinfuegen);
        m_menue = menue;
        m_menueSeite = b;
    }
    menue->addAction(m_vergleichKopieren);
    menue->popup(b->mapToGlobal(wo));
}

QLineEdit *Hauptfenster::arbeitsSeite() const {
    QWidget *kandidat = m_menue && m_menue->isVisible() ? m_menueSeite.data() : focusWidget();
    for (Id wuerfel : steuerelemente::kWuerfelboxen)
        for (int f = 1; f <= 6; ++f)
            if (box(wuerfel, f) == kandidat)
                return box(wuerfel, f);
    return nullptr;
}

void Hauptfenster::melde(QWidget *wo, const QString &grund) {
    QToolTip::showText(wo->mapToGlobal(QPoint(0, wo->height())), tipp::umbrochen(grund), wo);
}

void Hauptfenster::setzeGenau(Id id, const QString &genau) {
    const QString tipp = steuerelemente::tipptext(steuerelemente::zeile(id));
    setzeTipp(box(id), tipp.isEmpty() ? genau : tipp + QLatin1Char('\n') + genau);
}

namespace {
const char *const kTipp = "vantrosk_tipp";
}

void Hauptfenster::setzeTipp(QWidget *w, const QString &tipp) {
    w->setProperty(kTipp, tipp);
    QString gezeigt = tipp;
    if (veraltet(w))
        gezeigt = tr("Gehört zum zuletzt mit „=>“ verglichenen Satz, nicht zu dem im "
                     "Würfelfeld.") +
                  QLatin1Char('\n') + tipp;
    gezeigt = tipp::umbrochen(gezeigt);
    if (qobject_cast<QLabel *>(w))
        passform::setzeGrundtipp(w, gezeigt);
    else if (w->toolTip() != gezeigt)
        w->setToolTip(gezeigt);
}

std::vector<QWidget *> Hauptfenster::ergebnisse() const {
    std::vector<QWidget *> w;
    for (int d = 1; d <= 3; ++d)
        w.push_back(box(Id::txt_sum, d));
    for (Id id :
         {Id::txt_w_1_2, Id::txt_p_1_2, Id::txt_w_2_1, Id::txt_p_2_1, Id::txt_QQ_1, Id::txt_w_2_3,
          Id::txt_p_2_3, Id::txt_w_3_2, Id::txt_p_3_2, Id::txt_QQ_2, Id::txt_w_3_1, Id::txt_p_3_1,
          Id::txt_w_1_3, Id::txt_p_1_3, Id::txt_QQ_3, Id::txt_p, Id::lbl_Urteil})
        w.push_back(element(id, 0));
    return w;
}

bool Hauptfenster::veraltet(QWidget *w) const {
    if (!m_veraltet)
        return false;
    // Sums the search wrote are its best set's, which the grid shows.
    for (int d = 1; d <= 3; ++d)
        if (w == element(Id::txt_sum, d))
            return m_summenVomVergleich;
    const auto alle = ergebnisse();
    return std::find(alle.begin(), alle.end(), w) != alle.end();
}

std::optional<vantrosk::Wuerfelsatz> Hauptfenster::gezeigterSatz() const {
    vantrosk::Wuerfelsatz augen;
    for (int d = 1; d <= 3; ++d)
        for (int f = 1; f <= 6; ++f) {
            const auto wert =
                zahltext::alsInt16(box(steuerelemente::kWuerfelboxen[d - 1], f)->text());
            if (!wert)
                return std::nullopt;
            augen(d, f) = *wert;
        }
    return augen;
}

void Hauptfenster::veraltetPruefen(bool erneuern) {
    bool veraltet = false;
    if (m_verglichen) {
        const auto satz = gezeigterSatz();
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

std::optional<vantrosk::Wuerfelsatz> Hauptfenster::liesSatz() {
    // All eighteen faces are read before anything is written: a half-read set would mix two
    // sets. The order is face by face, each for die 1, 2, 3.
    std::array<QLineEdit *, 18> boxen{};
    for (int f = 1; f <= 6; ++f)
        for (int d = 1; d <= 3; ++d)
            boxen[(f - 1) * 3 + d - 1] = box(steuerelemente::kWuerfelboxen[d - 1], f);
    const auto werte = liesGanz(boxen);
    if (!werte)
        return std::nullopt;
    vantrosk::Wuerfelsatz augen;
    for (int f = 1; f <= 6; ++f)
        for (int d = 1; d <= 3; ++d)
            augen(d, f) = (*werte)[(f - 1) * 3 + d - 1];
    return augen;
}

void Hauptfenster::satzKopieren() {
    // A box without a number is marked and says why.
    if (const auto augen = liesSatz())
        QGuiApplication::clipboard()->setText(satztext::alsText(*augen));
}

// 18 numbers fill the grid, 6 the die of the box the user works in, 1 that box. Anything else
// changes nothing, and the user is told why at the box.
void Hauptfenster::satzEinfuegen() {
    QLineEdit *ziel = arbeitsSeite();
    QWidget *meldeort = ziel ? static_cast<QWidget *>(ziel) : box(Id::txt_w_1, 1);
    const auto gelesen = satztext::zahlen(QGuiApplication::clipboard()->text());
    if (const auto *grund = std::get_if<QString>(&gelesen))
        return melde(meldeort, *grund);
    const auto &zahlen = std::get<std::vector<std::int16_t>>(gelesen);
    const int n = int(zahlen.size());
    if (n == 18) {
        vantrosk::Wuerfelsatz satz;
        for (int d = 1; d <= 3; ++d)
            for (int f = 1; f <= 6; ++f)
                satz(d, f) = zahlen[std::size_t((d - 1) * 6 + f - 1)];
        return zeigeSatz(satz);
    }
    if (n != 6 && n != 1)
        return melde(
            meldeort,
            tr("%1 Zahlen: 18 füllen den ganzen Satz, 6 einen Würfel, 1 ein Feld.").arg(n));
    if (!ziel)
        return melde(meldeort,
                     n == 6 ? tr("Sechs Zahlen füllen einen Würfel: erst ein Feld dieses Würfels "
                                 "wählen.")
                            : tr("Eine Zahl füllt ein Feld: erst ein Würfelfeld wählen."));
    int wuerfel = 0;
    for (int d = 1; d <= 3 && !wuerfel; ++d)
        for (int f = 1; f <= 6; ++f)
            if (box(steuerelemente::kWuerfelboxen[d - 1], f) == ziel)
                wuerfel = d;
    if (n == 6) {
        auto satz = gezeigterSatz().value_or(vantrosk::Wuerfelsatz{});
        for (int f = 1; f <= 6; ++f)
            satz(wuerfel, f) = zahlen[std::size_t(f - 1)];
        // The other dice's boxes keep their texts, numbers or not.
        m_seitenSchreiben = true;
        for (int f = 1; f <= 6; ++f)
            zeigeSeite(wuerfel, f, satz(wuerfel, f));
        m_seitenSchreiben = false;
        return veraltetPruefen(false);
    }
    // One number replaces the box's value: Ctrl+V is there to insert text.
    passform::fuelle(ziel, zahltext::ganz(zahlen.front()));
}

void Hauptfenster::vergleichKopieren() {
    if (!m_verglichen)
        return melde(el<QWidget>(Id::cmd_Einlesen), tr("Noch kein Vergleich: erst „=>“ klicken."));
    satztext::Zusatz zusatz;
    const auto satz = gezeigterSatz();
    if (m_vorgabe && vantrosk::Augen_von(*m_vorgabe) == m_vergleich.Augen && satz &&
        *satz == m_vergleich.Augen)
        zusatz.vorgabe = m_vorgabeName;
    zusatz.nk = m_nk;
    QGuiApplication::clipboard()->setText(satztext::vergleichAlsText(m_vergleich, zusatz));
}

void Hauptfenster::hilfeZeigen() {
    if (!m_hilfe)
        m_hilfe = new Hilfe(this);
    m_hilfe->show();
    m_hilfe->raise();
    m_hilfe->activateWindow();
}

void Hauptfenster::laden() {
    el<QCheckBox>(Id::chk_sum)->setChecked(true);
    const auto jetzt = std::chrono::system_clock::now().time_since_epoch();
    m_suchlauf.setzeSaat(static_cast<std::uint64_t>(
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
    m_suchlauf.verwerfen();
    m_hinweis.stop();
    QWidget::closeEvent(event);
}

void Hauptfenster::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    Emblem_Zeichnen(painter, kEmblemX, kEmblemY, kEmblemGroesse, 255, 0, 255);
}

void Hauptfenster::zeigeSatz(const vantrosk::Wuerfelsatz &satz, bool erneuern) {
    // One check of whose the results are once all eighteen are written, not one a box.
    m_seitenSchreiben = true;
    for (int d = 1; d <= 3; ++d)
        for (int f = 1; f <= 6; ++f)
            zeigeSeite(d, f, satz(d, f));
    m_seitenSchreiben = false;
    veraltetPruefen(erneuern);
}

void Hauptfenster::zeigeSeite(int wuerfel, int seite, std::int16_t wert) {
    schreibe(box(steuerelemente::kWuerfelboxen[wuerfel - 1], seite), zahltext::ganz(wert));
}

void Hauptfenster::einlesenGeklickt() {
    const auto gelesen = liesSatz();
    if (!gelesen)
        return;
    const vantrosk::Wuerfelsatz &augen = *gelesen;
    m_augen = augen;
    m_vergleich = vantrosk::Paarvergleich(augen);
    m_verglichen = true;
    const vantrosk::Vergleich &v = m_vergleich;
    for (int d = 1; d <= 3; ++d)
        schreibe(box(Id::txt_sum, d), zahltext::ganz(v.Summen[d - 1]));

    using vantrosk::Vergleich;
    struct Siegbox {
        Id box;
        int Vergleich::*feld;
    };
    struct Wahrbox {
        Id box;
        float Vergleich::*feld;
    };
    // clang-format off
    static constexpr Siegbox kSiege[] = {
        {Id::txt_w_1_2, &Vergleich::Siege_1_2}, {Id::txt_w_2_1, &Vergleich::Siege_2_1},
        {Id::txt_w_2_3, &Vergleich::Siege_2_3}, {Id::txt_w_3_2, &Vergleich::Siege_3_2},
        {Id::txt_w_3_1, &Vergleich::Siege_3_1}, {Id::txt_w_1_3, &Vergleich::Siege_1_3},
    };
    static constexpr Wahrbox kWahrscheinlichkeiten[] = {
        {Id::txt_p_1_2, &Vergleich::Wahr_1_2}, {Id::txt_p_2_1, &Vergleich::Wahr_2_1},
        {Id::txt_p_2_3, &Vergleich::Wahr_2_3}, {Id::txt_p_3_2, &Vergleich::Wahr_3_2},
        {Id::txt_p_3_1, &Vergleich::Wahr_3_1}, {Id::txt_p_1_3, &Vergleich::Wahr_1_3},
    };
    // clang-format on
    for (const Siegbox &a : kSiege)
        schreibe(box(a.box), zahltext::ganz(v.*a.feld));
    for (const Wahrbox &a : kWahrscheinlichkeiten)
        schreibe(box(a.box), zahltext::einfach(v.*a.feld));
    const Id quotienten[] = {Id::txt_QQ_1, Id::txt_QQ_2, Id::txt_QQ_3};
    for (int i = 0; i < 3; ++i)
        schreibe(box(quotienten[i]), zahltext::einfach(v.Qual_Quot[i]));
    schreibe(box(Id::txt_p), zahltext::einfach(v.p_mittel));

    // The exact values in the tool tips: a probability's box and its opponent's count, a
    // quotient's pair.
    for (int i = 0; i < 6; ++i)
        setzeGenau(kWahrscheinlichkeiten[i].box,
                   satztext::wahrBruch(v.*kSiege[i].feld, v.*kSiege[i ^ 1].feld));
    for (int i = 0; i < 3; ++i)
        setzeGenau(quotienten[i],
                   satztext::quotBruch(v.*kSiege[2 * i].feld, v.*kSiege[2 * i + 1].feld));
    const vantrosk::Urteil urteil = vantrosk::urteilen(v);
    setzeGenau(Id::txt_p,
               satztext::urteilSatz(urteil) + QLatin1Char('\n') + satztext::mittelBruch(v));
    auto *urteilLabel = el<QLabel>(Id::lbl_Urteil);
    passform::beschrifte(urteilLabel, satztext::urteilKurz(urteil));
    setzeTipp(urteilLabel, satztext::urteilSatz(urteil) + QLatin1Char('\n') +
                               tr("→ heißt „schlägt“, = heißt „gleich stark“."));
    m_summenVomVergleich = true;
    veraltetPruefen(true);
}

void Hauptfenster::vorgabeGeklickt(vantrosk::Vorgabe vorgabe, const QString &typ) {
    m_augen = vantrosk::Augen_von(vorgabe);
    m_vorgabe = vorgabe;
    m_vorgabeName = typ;
    zeigeSatz(m_augen);
    passform::beschrifte(el<QLabel>(Id::lbl_Wuerfel_Typ), typ);
}

// A second "optwin" while a search runs is ignored.
void Hauptfenster::optwinGeklickt() {
    // The bar a search must beat belongs to the set it starts from: after a preset or a paste
    // the last comparison's p_mittel may be one no cyclic set can beat. Before any "=>" it is 0.
    vantrosk::Vergleich start = m_vergleich;
    if (m_verglichen && m_vergleich.Augen != m_augen)
        start = vantrosk::Paarvergleich(m_augen);
    if (!m_suchlauf.starten(m_augen, start.p_mittel))
        return;
    m_gezeigtV = 0;
    m_gezeigtZyklen = 0;
    schreibe(box(Id::txt_qb), zahltext::einfach(static_cast<float>(m_suchlauf.suche()->Qb())));
    setzeGenau(Id::txt_qb, m_verglichen ? satztext::bruch(vantrosk::p_mittel_exakt(start))
                                        : QStringLiteral("0"));
    schreibe(box(Id::txt_Verbess), QString());
    schreibe(box(Id::txt_Iterat), QString());
}

// What the passes of the last slice wrote last, in their order: the cycle count, the best
// quality, improvements and passes, and after an improvement the best set and its sums.
void Hauptfenster::sucheZeigen(const vantrosk::Optimieren &s) {
    if (s.Zyklus_Zaehler() != m_gezeigtZyklen) {
        m_gezeigtZyklen = s.Zyklus_Zaehler();
        schreibe(box(Id::txt_Treffer), zahltext::ganz(m_gezeigtZyklen));
    }
    if (s.V() != m_gezeigtV) {
        // The search compares single-precision ratios; the box shows the double nearest the
        // exact quality, so that no digit contradicts it. A taken set is cyclic: its quality
        // is the mean of its winners' probabilities.
        const vantrosk::Bruch genau =
            vantrosk::p_mittel_exakt(vantrosk::Paarvergleich(s.Bester_Satz()));
        m_qbText = zahltext::doppelt(genau.wert());
        setzeGenau(Id::txt_qb, satztext::bruch(genau));
    }
    // Single-precision digits while Qb is still the starting p_mittel.
    schreibe(box(Id::txt_qb),
             s.V() == 0 ? zahltext::einfach(static_cast<float>(s.Qb())) : m_qbText);
    schreibe(box(Id::txt_Verbess), zahltext::ganz(s.V()));
    schreibe(box(Id::txt_Iterat), zahltext::ganz(s.It()));
    if (s.V() != m_gezeigtV) {
        m_gezeigtV = s.V();
        const auto summen = s.summen();
        const bool summenWaren = m_summenVomVergleich;
        m_summenVomVergleich = false;
        for (int d = 1; d <= 3; ++d)
            schreibe(box(Id::txt_sum, d), zahltext::ganz(summen[d - 1]));
        // The sums are the best set's now, not the comparison's.
        zeigeSatz(s.Bester_Satz(), summenWaren);
    }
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
    if (n < 0)
        return weise(anzahl, tr("Die Zahl der Würfe n kann nicht negativ sein."));
    // k > n comes first; a negative k below it would give no probability.
    if (k <= n && k < 0)
        return weise(treffer, tr("Die Zahl der Treffer k kann nicht negativ sein."));

    const QString nText = anzahl->text(), kText = treffer->text();
    passform::beschrifte(el<QLabel>(Id::lbl_W_x_wurf), ueberschrift(kText, nText, k, n));
    if (k > n) {
        // A hint that is running starts again with the new n.
        m_hinweisN = nText;
        m_hinweisSchritt = 0;
        passform::beschrifte(el<QLabel>(Id::lbl_treffer), QStringLiteral(">") + m_hinweisN);
        m_hinweis.start();
        melde(treffer, tr("Mehr Treffer als Würfe: k darf höchstens n = %1 sein.").arg(n));
        return;
    }
    const float p = m_vergleich.p_mittel;
    schreibe(box(Id::txt_WX), zahltext::einfach(vantrosk::Wahrsch_Mindest(p, n, k)));
    setzeGenau(Id::txt_WX, satztext::binomMindestensText(p, n, k));
    m_nk = std::pair{n, k};
}

QString Hauptfenster::ueberschrift(const QString &kText, const QString &nText, int k, int n) {
    // English counts both: the translation of each variant chooses by n.
    const QString text =
        k == 1 ? tr("Wahrscheinlichkeit für mindestens %1 Treffer bei %2 Würfen:", "one hit", n)
               : tr("Wahrscheinlichkeit für mindestens %1 Treffer bei %2 Würfen:", "hits", n);
    // Both at once: a typed text holding "%2" stays as typed.
    return text.arg(kText, nText);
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
    const QString pText = pBox->text();
    const auto p = zahltext::alsSingle(pText);
    if (!p || *p <= 0 || *p >= 1) {
        schreibe(pBox, QString());
        el<QCheckBox>(Id::Check_vorgeb)->setChecked(false);
        return melde(pBox, keineWahrscheinlichkeit(pText));
    }
    QLineEdit *anzahl = box(Id::txt_Wurf_anz);
    QLineEdit *kBox = box(Id::txt_k);
    const auto nk = liesGanz(std::array{anzahl, kBox});
    if (!nk)
        return;
    const auto [n, k] = *nk;
    if (n < 0)
        return weise(anzahl, tr("Die Zahl der Würfe n kann nicht negativ sein."));

    schreibe(box(Id::txt_anz), anzahl->text());
    QLineEdit *term = box(Id::txt_n_ueber_k);
    QLineEdit *verteilung = box(Id::txt_F_Ausgabe);
    if (k > n || k < 0) {
        for (QLineEdit *b : {kBox, box(Id::txt_WX), term, verteilung})
            schreibe(b, QString());
        return melde(kBox, tr("k muss zwischen 0 und n = %1 liegen.").arg(n));
    }
    const vantrosk::Binomergebnis e = vantrosk::Binom_Verteilung(*p, n, k);
    schreibe(term, zahltext::doppelt(e.P));
    schreibe(verteilung, zahltext::einfach(e.F));
}
