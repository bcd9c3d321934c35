/*
 * Runs a separate window that shows four pictures in tabs: who beats whom, the distribution, the
 * search history with a list of its entries, and the two throws. Each picture is drawn from the
 * comparison, hit and search displays handed to the constructor. Their signals, and any change of
 * tab, call aktualisieren. It refreshes the accessible descriptions, extends the history list,
 * enables the export buttons only when the front tab has something to draw, and repaints. Copying,
 * PNG and SVG export draw the front tab's picture at its design size through zeichner, whatever
 * size the widget has. The window's geometry is read from the settings on construction and written
 * back on close.
 */
#include "ansichtsfenster.h"

#include "hauptfenster.h"
#include "satztext.h"
#include "siegbild.h"
#include "verlaufsbild.h"
#include "verteilungsbild.h"
#include "zweiwurfbild.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QSettings>
#include <QShortcut>
#include <QSvgGenerator>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// A picture drawn to fit its widget, keeping its proportions; a text where there is none yet.
class Bildfeld : public QWidget {
public:
    // groesse is the picture's design size; the widget may shrink to half of it.
    Bildfeld(QSize groesse, std::function<bool()> da, std::function<void(QPainter &)> zeichnen,
             QString leer, QWidget *eltern)
        : QWidget(eltern), m_groesse(groesse), m_da(std::move(da)), m_zeichnen(std::move(zeichnen)),
          m_leer(std::move(leer)) {
        setMinimumSize(groesse / 2);
    }
    QSize sizeHint() const override { return m_groesse; }

protected:
    // The picture is scaled by the smaller of the two ratios so it fits whole. With a design size
    // of 600×400 and a widget of 300×400, for example, mass is 0.5 and the picture takes 300×200
    // from the top left. m_zeichnen runs only when m_da holds.
    void paintEvent(QPaintEvent *) override {
        QPainter maler(this);
        if (!m_da()) {
            maler.drawText(rect(), Qt::AlignCenter, m_leer);
            return;
        }
        maler.setRenderHint(QPainter::Antialiasing);
        const qreal mass =
            std::min(width() / qreal(m_groesse.width()), height() / qreal(m_groesse.height()));
        maler.scale(mass, mass);
        m_zeichnen(maler);
    }

private:
    QSize m_groesse;
    std::function<bool()> m_da;
    std::function<void(QPainter &)> m_zeichnen;
    QString m_leer;
};

QSettings einstellungen() {
    return Hauptfenster::einstellungen();
}

} // namespace

Ansichtsfenster::Ansichtsfenster(const Vergleichsanzeige &vergleich, const Trefferanzeige &treffer,
                                 const Suchanzeige &suche, QWidget *parent)
    : QWidget(parent, Qt::Window), m_vergleich(vergleich), m_treffer(treffer), m_suche(suche) {
    setObjectName(QStringLiteral("frm_Ansicht"));
    setWindowTitle(tr("Vantrosk – Ansicht"));
    m_reiter = new QTabWidget(this);
    m_bilder[Siege] = new Bildfeld(
        {siegbild::kBreite, siegbild::kHoehe}, [this] { return m_vergleich.verglichen(); },
        [this](QPainter &m) {
            siegbild::zeichnen(m, m_vergleich.vergleich(), m_vergleich.anderesImRaster());
        },
        tr("Noch kein Vergleich: erst „=>“ klicken."), this);
    m_bilder[Siege]->setObjectName(QStringLiteral("bild_Siege"));
    // The guard tests for a stored result because the drawing lambda dereferences letzte() without
    // checking.
    m_bilder[Verteilung] = new Bildfeld(
        {verteilungsbild::kBreite, verteilungsbild::kHoehe},
        [this] { return m_treffer.letzte().has_value(); },
        [this](QPainter &m) {
            const auto r = *m_treffer.letzte();
            verteilungsbild::zeichnen(m, verteilungsbild::daten(r.p, r.n, r.k));
        },
        tr("Noch nichts berechnet: erst „berechnen“ klicken."), this);
    m_bilder[Verteilung]->setObjectName(QStringLiteral("bild_Verteilung"));
    auto *verlauf = new QWidget(this);
    // The history always counts as present, so its empty placeholder text is never shown.
    m_bilder[Verlauf] = new Bildfeld(
        {verlaufsbild::kBreite, verlaufsbild::kHoehe}, [] { return true; },
        [this](QPainter &m) {
            verlaufsbild::zeichnen(m, m_suche.verlauf(), m_suche.durchlaeufe());
        },
        QString(), verlauf);
    m_bilder[Verlauf]->setObjectName(QStringLiteral("bild_Verlauf"));
    m_liste = new QListWidget(verlauf);
    m_liste->setObjectName(QStringLiteral("lst_Verlauf"));
    // Clearing the list reports row -1, hence the bounds check; rows match history entries by
    // index because the list is filled in history order.
    connect(m_liste, &QListWidget::currentRowChanged, this, [this](int zeile) {
        if (zeile >= 0 && std::size_t(zeile) < m_suche.verlauf().size())
            emit satzGewaehlt(m_suche.verlauf()[std::size_t(zeile)].satz);
    });
    auto *verlaufSpalte = new QVBoxLayout(verlauf);
    verlaufSpalte->setContentsMargins(0, 0, 0, 0);
    verlaufSpalte->addWidget(m_bilder[Verlauf], 3);
    verlaufSpalte->addWidget(m_liste, 1);
    // aktualisieren, groesse and zeichner compare tab indices with Siege, Verteilung, Verlauf and
    // ZweiWuerfe, so the addTab order must keep those indices.
    m_reiter->addTab(m_bilder[Siege], tr("Wer schlägt wen"));
    m_reiter->addTab(m_bilder[Verteilung], tr("Verteilung"));
    m_reiter->addTab(verlauf, tr("Verlauf der Suche"));
    m_bilder[ZweiWuerfe] = new Bildfeld(
        {zweiwurfbild::kBreite, zweiwurfbild::kHoehe}, [this] { return m_vergleich.verglichen(); },
        [this](QPainter &m) {
            zweiwurfbild::zeichnen(m, m_vergleich.vergleich(), m_vergleich.anderesImRaster());
        },
        tr("Noch kein Vergleich: erst „=>“ klicken."), this);
    m_bilder[ZweiWuerfe]->setObjectName(QStringLiteral("bild_ZweiWuerfe"));
    m_reiter->addTab(m_bilder[ZweiWuerfe], tr("Zwei Würfe"));

    // The object names given here are what aktualisieren looks up with findChild to enable the
    // buttons.
    const auto knopf = [this](const QString &text, const char *name, auto wenn) {
        auto *k = new QPushButton(text, this);
        k->setObjectName(QLatin1String(name));
        connect(k, &QPushButton::clicked, this, wenn);
        return k;
    };
    auto *zeile = new QHBoxLayout;
    zeile->addWidget(
        knopf(tr("Als Bild kopieren"), "cmd_Bild_kopieren", [this] { alsBildKopieren(); }));
    zeile->addWidget(
        knopf(tr("Als PNG speichern …"), "cmd_PNG", [this] { speichernFragen(false); }));
    zeile->addWidget(
        knopf(tr("Als SVG speichern …"), "cmd_SVG", [this] { speichernFragen(true); }));
    zeile->addStretch();
    auto *spalte = new QVBoxLayout(this);
    spalte->addWidget(m_reiter, 1);
    spalte->addLayout(zeile);
    // Sets the default size, which a stored geometry then replaces.
    resize(siegbild::kBreite + 40, siegbild::kHoehe + 110);
    // Qt puts a remembered place that no screen shows any more back onto a screen.
    restoreGeometry(einstellungen().value(QLatin1String(kOrt)).toByteArray());
    // Both keys close the window, which goes through closeEvent and so stores its geometry.
    for (const QKeySequence &taste :
         {QKeySequence(Qt::CTRL | Qt::Key_W), QKeySequence(Qt::Key_Escape)})
        connect(new QShortcut(taste, this), &QShortcut::activated, this, &QWidget::close);
    connect(&vergleich, &Vergleichsanzeige::neuerVergleich, this, &Ansichtsfenster::aktualisieren);
    connect(&vergleich, &Vergleichsanzeige::zugehoerigkeitGeaendert, this,
            &Ansichtsfenster::aktualisieren);
    connect(&treffer, &Trefferanzeige::berechnet, this, &Ansichtsfenster::aktualisieren);
    connect(&suche, &Suchanzeige::verlaufGeaendert, this, &Ansichtsfenster::aktualisieren);
    connect(m_reiter, &QTabWidget::currentChanged, this, &Ansichtsfenster::aktualisieren);
    aktualisieren();
}

Ansichtsfenster::~Ansichtsfenster() = default;

// Saves the geometry that the constructor restores the next time the window opens.
void Ansichtsfenster::closeEvent(QCloseEvent *event) {
    einstellungen().setValue(QLatin1String(kOrt), saveGeometry());
    QWidget::closeEvent(event);
}

void Ansichtsfenster::zeigeReiter(Reiter r) {
    m_reiter->setCurrentIndex(int(r));
}

void Ansichtsfenster::aktualisieren() {
    // What a screen reader says of each picture.
    m_bilder[Siege]->setAccessibleName(tr("Wer schlägt wen"));
    m_bilder[Siege]->setAccessibleDescription(
        m_vergleich.verglichen() ? satztext::fremdVorsatz(m_vergleich.anderesImRaster()) +
                                       siegbild::text(m_vergleich.vergleich())
                                 : QString());
    m_bilder[Verteilung]->setAccessibleName(tr("Verteilung"));
    // Without a result, the distribution keeps whatever description it had before.
    if (const auto r = m_treffer.letzte())
        m_bilder[Verteilung]->setAccessibleDescription(
            verteilungsbild::text(verteilungsbild::daten(r->p, r->n, r->k)));
    m_bilder[ZweiWuerfe]->setAccessibleName(tr("Zwei Würfe"));
    m_bilder[ZweiWuerfe]->setAccessibleDescription(
        m_vergleich.verglichen() ? satztext::fremdVorsatz(m_vergleich.anderesImRaster()) +
                                       zweiwurfbild::text(m_vergleich.vergleich())
                                 : QString());
    m_bilder[Verlauf]->setAccessibleName(tr("Verlauf der Suche"));
    m_bilder[Verlauf]->setAccessibleDescription(
        verlaufsbild::text(m_suche.verlauf(), m_suche.durchlaeufe()));
    // The list grows with the history; a new search begins it anew.
    const auto &v = m_suche.verlauf();
    // A list longer than the history means the history was started anew, so the list is cleared.
    // Otherwise only the new entries are appended: with 3 rows and 5 entries, entries 3 and 4 are
    // added.
    if (std::size_t(m_liste->count()) > v.size())
        m_liste->clear();
    for (std::size_t i = std::size_t(m_liste->count()); i < v.size(); ++i)
        m_liste->addItem(verlaufsbild::zeile(v[i]));
    // The history tab can always be exported; the distribution needs a result, and the other two
    // need a comparison. This also keeps the export paths from reaching the unchecked dereference
    // in zeichner.
    const int vorn = m_reiter->currentIndex();
    const bool da = vorn == Verlauf || (vorn == Verteilung ? m_treffer.letzte().has_value()
                                                           : m_vergleich.verglichen());
    for (const char *name : {"cmd_Bild_kopieren", "cmd_PNG", "cmd_SVG"})
        findChild<QPushButton *>(QLatin1String(name))->setEnabled(da);
    for (QWidget *b : m_bilder)
        b->update();
}

// Gives the front tab's design size; the default case covers the who-beats-whom tab.
QSize Ansichtsfenster::groesse() const {
    switch (m_reiter->currentIndex()) {
    case Verteilung:
        return {verteilungsbild::kBreite, verteilungsbild::kHoehe};
    case Verlauf:
        return {verlaufsbild::kBreite, verlaufsbild::kHoehe};
    case ZweiWuerfe:
        return {zweiwurfbild::kBreite, zweiwurfbild::kHoehe};
    default:
        return {siegbild::kBreite, siegbild::kHoehe};
    }
}

// Each returned lambda captures this, so it must not outlive the window; the distribution lambda
// relies on a result being present.
std::function<void(QPainter &)> Ansichtsfenster::zeichner() const {
    switch (m_reiter->currentIndex()) {
    case Verteilung:
        return [this](QPainter &m) {
            const auto r = *m_treffer.letzte();
            verteilungsbild::zeichnen(m, verteilungsbild::daten(r.p, r.n, r.k));
        };
    case Verlauf:
        return [this](QPainter &m) {
            verlaufsbild::zeichnen(m, m_suche.verlauf(), m_suche.durchlaeufe());
        };
    case ZweiWuerfe:
        return [this](QPainter &m) {
            zweiwurfbild::zeichnen(m, m_vergleich.vergleich(), m_vergleich.anderesImRaster());
        };
    default:
        return [this](QPainter &m) {
            siegbild::zeichnen(m, m_vergleich.vergleich(), m_vergleich.anderesImRaster());
        };
    }
}

// The image holds the design size times the device pixel ratio, so it stays sharp on high-density
// screens while the drawing code keeps working in design units.
QImage Ansichtsfenster::bild() const {
    const qreal dpr = devicePixelRatioF();
    QImage b(groesse() * dpr, QImage::Format_RGB32);
    b.setDevicePixelRatio(dpr);
    QPainter maler(&b);
    zeichner()(maler);
    return b;
}

bool Ansichtsfenster::alsPngSpeichern(const QString &pfad) const {
    return bild().save(pfad, "PNG");
}

// Size and view box both equal the design size, so SVG units match the drawing's coordinates. The
// result is false when painting cannot begin, and otherwise whatever end reports.
bool Ansichtsfenster::alsSvgSpeichern(const QString &pfad) const {
    QSvgGenerator svg;
    svg.setFileName(pfad);
    svg.setSize(groesse());
    svg.setViewBox(QRect(QPoint(0, 0), groesse()));
    svg.setTitle(m_reiter->tabText(m_reiter->currentIndex()));
    QPainter maler;
    if (!maler.begin(&svg))
        return false;
    zeichner()(maler);
    return maler.end();
}

void Ansichtsfenster::alsBildKopieren() const {
    QGuiApplication::clipboard()->setImage(bild());
}

void Ansichtsfenster::speichernFragen(bool svg) {
    const QString pfad = QFileDialog::getSaveFileName(
        this, svg ? tr("Als SVG speichern") : tr("Als PNG speichern"),
        svg ? QStringLiteral("vantrosk.svg") : QStringLiteral("vantrosk.png"),
        svg ? tr("SVG-Bilder (*.svg)") : tr("PNG-Bilder (*.png)"));
    // An empty path means the dialog was cancelled; nothing is saved and no warning appears.
    if (pfad.isEmpty())
        return;
    if (!(svg ? alsSvgSpeichern(pfad) : alsPngSpeichern(pfad)))
        QMessageBox::warning(this, windowTitle(),
                             tr("„%1“ konnte nicht gespeichert werden.").arg(pfad));
}
