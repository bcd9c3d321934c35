// The window's wiring: which control runs what, and what the window itself does on a key, on
// closing and on a repaint.
#include "hauptfenster.h"

#include "eingabe.h"
#include "emblem.h"
#include "passform.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QToolTip>

#include <algorithm>

QSettings Hauptfenster::einstellungen() {
    return QSettings(QStringLiteral("vantrosk"), QStringLiteral(VANTROSK_ID));
}

Hauptfenster::Hauptfenster(QWidget *parent) : QWidget(parent) {
    aufbauen();
    m_vergleich = std::make_unique<Vergleichsanzeige>(m_el, nullptr);
    m_treffer = std::make_unique<Trefferanzeige>(m_el, *m_vergleich, nullptr);
    m_suche = std::make_unique<Suchanzeige>(m_el, *m_vergleich, nullptr);
    m_austausch = std::make_unique<Satzaustausch>(this, m_el, *m_vergleich, *m_treffer);
    verbinden();
    laden();
}

// The rooms go before the controls they work on.
Hauptfenster::~Hauptfenster() {
    m_austausch.reset();
    m_suche.reset();
    m_treffer.reset();
    m_vergleich.reset();
    // The controls outlive this body; the style they borrow does not.
    for (QWidget *w : findChildren<QWidget *>())
        if (w->style() == m_zoomstil.get())
            w->setStyle(nullptr);
}

void Hauptfenster::verbinden() {
    const auto beiKlick = [this](Id id, auto handler) {
        connect(m_el.el<QAbstractButton>(id), &QAbstractButton::clicked, this, handler);
    };
    beiKlick(Id::cmd_Einlesen, &Hauptfenster::einlesenGeklickt);
    for (const steuerelemente::Zeile &z : steuerelemente::tabelle())
        if (z.vorgabe)
            beiKlick(z.id,
                     [this, &z] { vorgabeGeklickt(*z.vorgabe, steuerelemente::text(z.typ)); });
    beiKlick(Id::cmd_berech, [this] { m_treffer->berechnen(); });
    beiKlick(Id::cmd_optwin, [this] { m_suche->starten(m_vergleich->augen()); });
    beiKlick(Id::cmd_Halt, [this] { m_suche->anhalten(); });

    // Enter does what a click does: on a focused button, in a face box ("=>") and in the boxes
    // that "berechnen" reads.
    for (QPushButton *knopf : findChildren<QPushButton *>(Qt::FindDirectChildrenOnly))
        knopf->installEventFilter(this);
    auto *einlesen = m_el.el<QPushButton>(Id::cmd_Einlesen);
    for (const Elemente::Seite &s : m_el.seiten()) {
        QLineEdit *b = s.box;
        connect(b, &QLineEdit::returnPressed, einlesen, &QPushButton::click);
        // A typed face is fitted as a written one is, and shows its start once left.
        connect(b, &QLineEdit::textEdited, b, [b] { passform::anpassen(b); });
        // Typing, pasting, a preset or the search: the results may no longer be the grid's.
        connect(b, &QLineEdit::textChanged, this, [this] { m_vergleich->seiteGeaendert(); });
        b->installEventFilter(this);
    }
    auto *berech = m_el.el<QPushButton>(Id::cmd_berech);
    for (Id id : {Id::txt_Wurf_anz, Id::txt_Wurf_Treffer, Id::txt_k, Id::txt_p_vorgeb})
        connect(m_el.box(id), &QLineEdit::returnPressed, berech, &QPushButton::click);

    auto *hilfe = new QAction(tr("Hilfe"), this);
    hilfe->setShortcut(QKeySequence::HelpContents);
    hilfe->setShortcutContext(Qt::WindowShortcut);
    addAction(hilfe);
    connect(hilfe, &QAction::triggered, this, &Hauptfenster::hilfeZeigen);

    m_beweisAktion = new QAction(tr("Optimum beweisen …"), this);
    m_beweisAktion->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
    m_beweisAktion->setShortcutContext(Qt::WindowShortcut);
    addAction(m_beweisAktion);
    connect(m_beweisAktion, &QAction::triggered, this, &Hauptfenster::beweisZeigen);
    m_austausch->setzeBeweisAktion(m_beweisAktion);

    m_ansichtAktion = new QAction(tr("Ansicht …"), this);
    m_ansichtAktion->setShortcut(QKeySequence(Qt::Key_F2));
    m_ansichtAktion->setShortcutContext(Qt::WindowShortcut);
    addAction(m_ansichtAktion);
    connect(m_ansichtAktion, &QAction::triggered, this, &Hauptfenster::ansichtZeigen);
    m_austausch->setzeAnsichtAktion(m_ansichtAktion);

    // Ctrl+Q from any of the program's windows: closing this one closes them all.
    auto *beenden = new QAction(this);
    beenden->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    beenden->setShortcutContext(Qt::ApplicationShortcut);
    addAction(beenden);
    connect(beenden, &QAction::triggered, this, &QWidget::close);

    // Zoom, kept for the next start.
    const auto zoomTaste = [this](const QKeySequence &taste, auto neu) {
        auto *a = new QAction(this);
        a->setShortcut(taste);
        a->setShortcutContext(Qt::ApplicationShortcut);
        addAction(a);
        connect(a, &QAction::triggered, this, [this, neu] {
            const int ziel = std::clamp(neu(m_zoom), kZoomMin, kZoomMax);
            // A window larger than the screen would hide its own controls.
            if (ziel > m_zoom && !passtAufSchirm(ziel)) {
                const QSize gross = groesseBei(ziel), frei = screen()->availableGeometry().size();
                QToolTip::showText(mapToGlobal(rect().center()),
                                   tr("Bei %1 % wäre das Fenster %2 × %3 Pixel groß; der "
                                      "Bildschirm hat %4 × %5 frei.")
                                       .arg(ziel)
                                       .arg(gross.width())
                                       .arg(gross.height())
                                       .arg(frei.width())
                                       .arg(frei.height()),
                                   this);
                return;
            }
            setzeZoom(ziel);
            einstellungen().setValue(QLatin1String(kZoomOrt), m_zoom);
        });
    };
    zoomTaste(QKeySequence::ZoomIn, [](int z) { return z + kZoomSchritt; });
    zoomTaste(QKeySequence(Qt::CTRL | Qt::Key_Equal), [](int z) { return z + kZoomSchritt; });
    zoomTaste(QKeySequence::ZoomOut, [](int z) { return z - kZoomSchritt; });
    zoomTaste(QKeySequence(Qt::CTRL | Qt::Key_0), [](int) { return kZoomMin; });
}

bool Hauptfenster::passtAufSchirm(int prozent) const {
    const QScreen *schirm = screen();
    if (!schirm)
        return true;
    const QSize rahmen = frameGeometry().size() - geometry().size();
    const QSize frei = schirm->availableGeometry().size();
    const QSize gross = groesseBei(prozent) + rahmen;
    return gross.width() <= frei.width() && gross.height() <= frei.height();
}

int Hauptfenster::anfangsZoom(double punkteJeZoll) {
    // 8-point text as large as on a 96-dpi screen: the screen's dots per logical pixel's inch
    // over 96, rounded down to a step.
    const int prozent = int(punkteJeZoll / 96 * 100);
    return std::clamp(prozent - prozent % kZoomSchritt, kZoomMin, kZoomMax);
}

// One view window; a second F2 brings it forward.
void Hauptfenster::ansichtZeigen() {
    if (!m_ansicht) {
        m_ansicht = new Ansichtsfenster(*m_vergleich, *m_treffer, *m_suche, this);
        m_ansicht->setAttribute(Qt::WA_DeleteOnClose);
        // As "Satz einfügen" does: the grid shows the set, "=>" compares it.
        connect(m_ansicht, &Ansichtsfenster::satzGewaehlt, this,
                [this](const vantrosk::Wuerfelsatz &s) { m_vergleich->zeigeSatz(s); });
    }
    m_ansicht->show();
    m_ansicht->raise();
    m_ansicht->activateWindow();
}

// For the range and option the window shows; a proof already open gives way to the new one.
void Hauptfenster::beweisZeigen() {
    if (m_beweisfenster)
        m_beweisfenster->reject();
    const vantrosk::Optionen o = m_suche->optionen();
    bool ausserhalb = false;
    for (const auto &wuerfel : m_vergleich->augen().werte)
        for (std::int16_t f : wuerfel)
            ausserhalb = ausserhalb || f < 1 || f > o.Augen_max;
    m_beweisfenster = new Beweisfenster(o.Augen_max, o.summ, m_suche->gefunden(), ausserhalb, this);
    // As "Satz einfügen" does: the grid shows the set, "=>" compares it.
    connect(m_beweisfenster, &Beweisfenster::satzGewaehlt, this,
            [this](const vantrosk::Wuerfelsatz &s) { m_vergleich->zeigeSatz(s); });
    m_beweisfenster->show();
}

void Hauptfenster::laden() {
    m_el.el<QCheckBox>(Id::chk_sum)->setChecked(true);
    const QVariant gespeichert = einstellungen().value(QLatin1String(kZoomOrt));
    const QScreen *schirm = screen();
    int zoom =
        gespeichert.isValid()
            ? gespeichert.toInt()
            : anfangsZoom(schirm ? schirm->physicalDotsPerInch() / schirm->devicePixelRatio() : 96);
    // On a smaller screen than last time, the largest step that fits; 100 % whatever.
    while (zoom > kZoomMin && !passtAufSchirm(zoom))
        zoom -= kZoomSchritt;
    if (zoom != m_zoom)
        setzeZoom(zoom);
    const auto jetzt = std::chrono::system_clock::now().time_since_epoch();
    m_suche->setzeSaat(static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(jetzt).count()));
}

void Hauptfenster::einlesenGeklickt() {
    // A box without a whole number is marked and says why; nothing changes.
    const auto gelesen = eingabe::liesSatz(m_el);
    if (!gelesen)
        return;
    m_vergleich->einlesen(*gelesen);
}

void Hauptfenster::vorgabeGeklickt(vantrosk::Vorgabe vorgabe, const QString &typ) {
    m_vergleich->vorgabeLaden(vantrosk::augenVon(vorgabe), typ);
}

void Hauptfenster::hilfeZeigen() {
    if (!m_hilfe)
        m_hilfe = new Hilfe(this);
    m_hilfe->show();
    m_hilfe->raise();
    m_hilfe->activateWindow();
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
    m_suche->verwerfen();
    m_treffer->beenden();
    if (m_beweisfenster)
        m_beweisfenster->reject();
    if (m_ansicht)
        m_ansicht->close();
    QWidget::closeEvent(event);
}

void Hauptfenster::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.scale(m_zoom / 100.0, m_zoom / 100.0);
    Emblem_Zeichnen(painter, kEmblemX, kEmblemY, kEmblemGroesse, 255, 0, 255);
}
