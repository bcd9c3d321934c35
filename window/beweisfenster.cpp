/*
 * A dialog that runs vantrosk::Beweis through all sets with faces 1 to augenMax, optionally with
 * equal sums, in time slices driven by a zero-interval timer so the window stays responsive. Each
 * slice calls weiter with a deadline. Once it reports finished, zeigen turns the Optimum into
 * text, comparing it with the search's quality given at construction, and fills a sortable table.
 * Every cell keeps its set's index as user data, so a row activated after sorting still emits the
 * right set, and listeAlsText copies the rows in their displayed order. Closing stops the timer
 * and drops the proof.
 */
#include "beweisfenster.h"

#include "satztext.h"
#include "tipp.h"
#include "zahltext.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The six faces of die wuerfel, s(wuerfel, 1) to s(wuerfel, 6), as numbers separated by single
// spaces; it fills one table cell per die.
QString seiten(const vantrosk::Wuerfelsatz &s, int wuerfel) {
    QStringList t;
    for (int f = 1; f <= 6; ++f)
        t << zahltext::ganz(s(wuerfel, f));
    return t.join(QLatin1Char(' '));
}

} // namespace

// gefunden is the search's current quality, empty where it has none, and ausserhalb adds a note
// above the text. The proof does its first work on the first timer tick, after the constructor has
// returned.
Beweisfenster::Beweisfenster(int augenMax, bool summ, std::optional<vantrosk::Bruch> gefunden,
                             bool ausserhalb, QWidget *parent)
    : QDialog(parent), m_augenMax(augenMax), m_summ(summ), m_gefunden(gefunden),
      m_beweis(std::make_unique<vantrosk::Beweis>(augenMax, summ)) {
    setObjectName(QStringLiteral("dlg_Beweis"));
    setWindowTitle(tr("Optimum beweisen"));
    // The dialog deletes itself once closed, so the code that opens it keeps no pointer to
    // release.
    setAttribute(Qt::WA_DeleteOnClose);
    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("lbl_Beweis"));
    m_text->setWordWrap(true);
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_fortschritt = new QProgressBar(this);
    // The bar counts in thousandths: scheibe scales fortschritt() by 1000 to match this range.
    m_fortschritt->setRange(0, 1000);
    m_fortschritt->hide();
    m_tabelle = new QTableWidget(0, 4, this);
    m_tabelle->setObjectName(QStringLiteral("tab_Beweis"));
    m_tabelle->setHorizontalHeaderLabels(
        {tr("Würfel 1"), tr("Würfel 2"), tr("Würfel 3"), tr("Richtung")});
    m_tabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tabelle->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tabelle->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tabelle->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_tabelle->verticalHeader()->hide();
    m_tabelle->setToolTip(tipp::umbrochen(
        tr("Enter oder ein Doppelklick legt den Satz ins Würfelfeld, wie „Satz einfügen“; "
           "„=>“ vergleicht ihn.")));
    connect(m_tabelle, &QTableWidget::activated, this, [this](const QModelIndex &i) {
        // Rows get re-sorted, so the row number is not the set's index. Column 0's item carries
        // the index into m_saetze under Qt::UserRole, set in zeigen.
        const QVariant nummer = m_tabelle->item(i.row(), 0)->data(Qt::UserRole);
        emit satzGewaehlt(m_saetze[std::size_t(nummer.toInt())]);
    });
    auto *knoepfe = new QDialogButtonBox(QDialogButtonBox::Close, this);
    m_kopieren = knoepfe->addButton(tr("Liste kopieren"), QDialogButtonBox::ActionRole);
    m_kopieren->setObjectName(QStringLiteral("cmd_Liste"));
    m_kopieren->setEnabled(false);
    // Enter belongs to the list: it loads a set and closes nothing.
    for (QAbstractButton *b : knoepfe->buttons())
        if (auto *p = qobject_cast<QPushButton *>(b))
            p->setAutoDefault(false), p->setDefault(false);
    connect(m_kopieren, &QPushButton::clicked, this,
            [this] { QGuiApplication::clipboard()->setText(listeAlsText()); });
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Esc closes a dialog; Ctrl+W closes a window of its own too.
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_W), this), &QShortcut::activated, this,
            &QDialog::reject);
    auto *spalte = new QVBoxLayout(this);
    if (ausserhalb) {
        auto *hinweis = new QLabel(
            tr("Der aktuelle Satz hat Seiten außerhalb von 1 bis %1: der Beweis gilt nur für "
               "diesen Bereich, die Suche kann von diesem Start aus auch anderswo hingehen.")
                .arg(augenMax),
            this);
        hinweis->setObjectName(QStringLiteral("lbl_Bereich"));
        hinweis->setWordWrap(true);
        spalte->addWidget(hinweis);
    }
    spalte->addWidget(m_text);
    spalte->addWidget(m_fortschritt);
    spalte->addWidget(m_tabelle);
    spalte->addWidget(knoepfe);
    resize(620, 460);

    m_text->setText(
        summ ? tr("Alle Sätze mit Seiten von 1 bis %1 und gleichen Summen werden "
                  "durchsucht …")
                   .arg(augenMax)
             : tr("Alle Sätze mit Seiten von 1 bis %1 werden durchsucht …").arg(augenMax));
    m_anfang = std::chrono::steady_clock::now();
    // A zero interval fires whenever the event loop is idle, so the proof runs between user events
    // in slices of kScheibe each.
    m_takt.setInterval(0);
    connect(&m_takt, &QTimer::timeout, this, &Beweisfenster::scheibe);
    m_takt.start();
}

Beweisfenster::~Beweisfenster() = default;

void Beweisfenster::reject() {
    // A proof still running ends with the dialog.
    m_takt.stop();
    // Dropping the proof makes any tick still queued return at the guard in scheibe.
    m_beweis.reset();
    QDialog::reject();
}

void Beweisfenster::scheibe() {
    if (!m_beweis)
        return;
    // weiter works until the deadline and returns whether the proof is complete.
    const bool fertig = m_beweis->weiter(std::chrono::steady_clock::now() + kScheibe);
    // A bar only where the proof takes longer than a blink.
    if (!fertig && std::chrono::steady_clock::now() - m_anfang > std::chrono::milliseconds(200))
        m_fortschritt->show();
    m_fortschritt->setValue(int(m_beweis->fortschritt() * 1000));
    if (!fertig)
        return;
    // The timer stops before zeigen so the finished proof is not driven again.
    m_takt.stop();
    m_fortschritt->hide();
    zeigen(m_beweis->optimum());
}

void Beweisfenster::zeigen(const vantrosk::Optimum &o) {
    m_saetze = o.saetze;
    QStringList absaetze;
    const QString bereich = m_summ ? tr("Seiten von 1 bis %1, gleiche Summen").arg(m_augenMax)
                                   : tr("Seiten von 1 bis %1").arg(m_augenMax);
    // An empty list means no set in the range is cyclic; the table stays empty and copying stays
    // off.
    if (o.saetze.empty()) {
        absaetze << tr("%1: kein Satz ist zyklisch.").arg(bereich);
    } else {
        absaetze << tr("%1: die beste Qualität ist %2.").arg(bereich, satztext::bruch(o.qualitaet));
        absaetze << tr("Sie erreichen %1 Sätze als geordnete Tripel, %2 bis auf Drehung der "
                       "drei Würfel und %3 bis auf jede Reihenfolge (ein Zyklus und sein "
                       "Spiegelbild als einer). Die Liste zeigt jeden bis auf Drehung einmal.")
                        .arg(o.geordnet)
                        .arg(o.jeDrehung)
                        .arg(o.jeOrdnung);
        if (!m_gefunden) {
            absaetze << tr("Die Suche hat noch keinen zyklischen Satz übernommen.");
        } else {
            // The optimum less the search's quality; below 0 where the search started with
            // faces outside the range and went where the proof does not look.
            const vantrosk::Bruch abstand = vantrosk::Bruch::gekuerzt(
                o.qualitaet.zaehler * m_gefunden->nenner - m_gefunden->zaehler * o.qualitaet.nenner,
                o.qualitaet.nenner * m_gefunden->nenner);
            // Worked: an optimum of 5/9 with the search at 1/2 gives (5·2 − 1·9)/(9·2) = 1/18, so
            // the middle branch reports the search as 1/18 below.
            if (abstand.zaehler == 0)
                absaetze << tr("Die Suche hat das Optimum erreicht.");
            else if (abstand.zaehler > 0)
                absaetze << tr("Die Suche steht bei %1, %2 unter dem Optimum.")
                                .arg(satztext::bruch(*m_gefunden), satztext::bruch(abstand));
            else
                absaetze << tr("Die Suche steht bei %1, über dem Optimum dieses Bereichs: ihr "
                               "Satz hat Seiten außerhalb von 1 bis %2.")
                                .arg(satztext::bruch(*m_gefunden))
                                .arg(m_augenMax);
        }
    }
    m_text->setText(absaetze.join(QLatin1Char('\n')));
    // Sorting is off while filling, or each setItem could move its row at once and the later cells
    // of row i would land in another row.
    m_tabelle->setSortingEnabled(false);
    m_tabelle->setRowCount(int(o.saetze.size()));
    for (int i = 0; i < int(o.saetze.size()); ++i) {
        const vantrosk::Wuerfelsatz &s = o.saetze[std::size_t(i)];
        for (int d = 1; d <= 3; ++d) {
            auto *zelle = new QTableWidgetItem(seiten(s, d));
            // Every cell of the row holds the index, so activating any column finds the set.
            zelle->setData(Qt::UserRole, i);
            m_tabelle->setItem(i, d - 1, zelle);
        }
        // The direction alternates with the index in o.saetze and is set before sorting, so it
        // stays with its row.
        m_tabelle->setItem(i, 3,
                           new QTableWidgetItem(i % 2 == 0 ? QStringLiteral("1 → 2 → 3 → 1")
                                                           : QStringLiteral("1 → 3 → 2 → 1")));
    }
    // First in ascending order of die 1, the header's arrow saying so.
    m_tabelle->horizontalHeader()->setSortIndicator(0, Qt::AscendingOrder);
    // Turning sorting on sorts the rows by column 0's text, ascending as the indicator says.
    m_tabelle->setSortingEnabled(true);
    if (!o.saetze.empty()) {
        // After sorting, row 0 is the first in display order; with focus on the table, Enter loads
        // it at once.
        m_tabelle->setCurrentCell(0, 0);
        m_tabelle->setFocus();
    }
    m_kopieren->setEnabled(!o.saetze.empty());
}

QString Beweisfenster::listeAlsText() const {
    QStringList zeilen;
    // Reads the table as displayed, so the copy follows the current sort order, with columns
    // separated by tabs, one row per line and a final newline.
    for (int i = 0; i < m_tabelle->rowCount(); ++i) {
        QStringList z;
        for (int s = 0; s < 4; ++s)
            z << m_tabelle->item(i, s)->text();
        zeilen << z.join(QLatin1Char('\t'));
    }
    return zeilen.join(QLatin1Char('\n')) + QLatin1Char('\n');
}
