#pragma once

#include "hilfe.h"
#include "optimieren.h"
#include "steuerelemente.h"
#include "suchlauf.h"
#include "vergleich.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <array>
#include <chrono>
#include <optional>
#include <utility>
#include <vector>

class QAction;
class QMenu;
class QLineEdit;

// The program's one window, frm_Vantrosk. It keeps the current set and its comparison; each
// click handler reads its boxes, calls the core and writes the results back.
class Hauptfenster : public QWidget {
    Q_OBJECT

public:
    explicit Hauptfenster(QWidget *parent = nullptr);
    ~Hauptfenster() override;

    // The current set: written by "=>" and the presets, where a search starts.
    const vantrosk::Wuerfelsatz &augen() const { return m_augen; }
    // The last comparison "=>" made: what the pair table shows, and p_mittel.
    const vantrosk::Vergleich &vergleich() const { return m_vergleich; }
    // "max 6"/"max 9" and "Summ" as the controls stand.
    vantrosk::Optionen optionen() const;
    bool sucht() const { return m_suchlauf.laeuft(); }
    // Replaces the seed taken from the clock at start-up, so that tests and benchmarks repeat.
    void setzeSaat(std::uint64_t saat) { m_suchlauf.setzeSaat(saat); }

    bool hinweisLaeuft() const { return m_hinweis.isActive(); }

    // Fusion, the style the layout was drawn for, whatever the environment or the desktop's
    // theme asks: other styles' frames and margins leave less room than the texts were fitted
    // to. Left out when the user names a style on the command line.
    static void stilFestlegen();

    // The heading "berechnen" writes, in the window's language, with k and n as typed; k and n
    // as read choose the grammatical number.
    static QString ueberschrift(const QString &kText, const QString &nText, int k, int n);

    // The actions the keyboard and the boxes' context menus share: copy and paste a set,
    // copy the comparison, help.
    QAction *satzKopierenAktion() const { return m_satzKopieren; }
    QAction *satzEinfuegenAktion() const { return m_satzEinfuegen; }
    QAction *vergleichKopierenAktion() const { return m_vergleichKopieren; }
    // The help window, once F1 has opened it.
    Hilfe *hilfe() const { return m_hilfe; }

    // The hint for k > n: ">" + n and the empty caption in turn, twenty tenths of a second.
    static constexpr std::chrono::milliseconds kHinweisTakt{100};
    static constexpr int kHinweisSchritte = 20;
    // The emblem: centre and size in twips, magenta, below the search's column.
    static constexpr float kEmblemX = 10500, kEmblemY = 5000, kEmblemGroesse = 150;

protected:
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *ziel, QEvent *ereignis) override;

private:
    using Id = steuerelemente::Id;

    // Building (aufbau.cpp).
    void aufbauen();
    void ablegen(QWidget *w, const steuerelemente::Zeile &z);
    // Behaviour.
    void verbinden();
    void laden();

    // What the user did.
    void einlesenGeklickt();
    void vorgabeGeklickt(vantrosk::Vorgabe vorgabe, const QString &typ);
    void berechnenGeklickt();
    void optwinGeklickt();
    void satzKopieren();
    void satzEinfuegen();
    void vergleichKopieren();
    void hilfeZeigen();

    void trefferwahrscheinlichkeit();
    void binomialreihe();
    void hinweisSchritt();
    void sucheZeigen(const vantrosk::Optimieren &suche);
    void aktionenAnlegen();
    // The eighteen faces as the boxes hold them; the first box without a whole number is
    // marked, told why, and nothing is returned.
    std::optional<vantrosk::Wuerfelsatz> liesSatz();
    // Reads the boxes, in this order, as whole numbers; the first box that holds none is
    // marked and told why.
    template <std::size_t N>
    std::optional<std::array<std::int16_t, N>> liesGanz(const std::array<QLineEdit *, N> &boxen);
    // Marks a box whose number was refused and says why at it.
    void weise(QLineEdit *box, const QString &grund);
    void kontextmenue(QLineEdit *box, const QPoint &wo, bool seite);
    // The face box the user works in: the one whose menu is open, else the focused one.
    QLineEdit *arbeitsSeite() const;
    // Why something was refused, as a tool tip at the box.
    void melde(QWidget *wo, const QString &grund);
    // A box's tool tip with the exact value of what it shows after it.
    void setzeGenau(Id id, const QString &genau);
    // A control's tool tip, wrapped, led by the note that it belongs to the last compared set
    // while it shows a result of that set and the grid shows another.
    void setzeTipp(QWidget *w, const QString &tipp);
    // The results that belong to the set of the last "=>".
    std::vector<QWidget *> ergebnisse() const;
    bool veraltet(QWidget *w) const;
    // Whether the grid still shows the set of the last "=>"; the cue on the results follows
    // where that changed, or everywhere when asked to renew it.
    void veraltetPruefen(bool erneuern);
    // Writes all eighteen face boxes, then checks whose the results are.
    void zeigeSatz(const vantrosk::Wuerfelsatz &satz, bool erneuern = false);
    // The eighteen faces as the boxes hold them, nothing where one holds no whole number.
    std::optional<vantrosk::Wuerfelsatz> gezeigterSatz() const;

    // Every control, resolved once when the window is built: an array element by its index
    // (from 1), any other control as index 0.
    QWidget *element(Id id, int index) const;
    template <typename T> T *el(Id id, int index = 0) const {
        auto *w = qobject_cast<T *>(element(id, index));
        if (!w)
            stirb(id, "is not of the kind its handler expects");
        return w;
    }
    QLineEdit *box(Id id, int index = 0) const;
    [[noreturn]] static void stirb(Id id, const char *was);
    void zeigeSeite(int wuerfel, int seite, std::int16_t wert);

    std::array<std::vector<QWidget *>, static_cast<std::size_t>(Id::Anzahl)> m_el{};

    vantrosk::Wuerfelsatz m_augen;
    vantrosk::Vergleich m_vergleich;
    bool m_verglichen = false;
    // The grid shows another set than the last compared one.
    bool m_veraltet = false;
    // Face boxes are being written one by one: whose the results are is checked afterwards.
    bool m_seitenSchreiben = false;
    // The sum boxes show the last comparison's sums, not a search's best set's.
    bool m_summenVomVergleich = false;
    // The last preset loaded, for the copied comparison while the grid still shows it.
    std::optional<vantrosk::Vorgabe> m_vorgabe;
    QString m_vorgabeName;
    // n and k of the last hit probability shown.
    std::optional<std::pair<std::int16_t, std::int16_t>> m_nk;
    // txt_qb after an improvement: the double nearest the exact quality of the best set.
    QString m_qbText;
    Suchlauf m_suchlauf;
    std::int64_t m_gezeigtV = 0;      // improvements whose set the face boxes show
    std::int64_t m_gezeigtZyklen = 0; // cyclic sets counted in txt_Treffer
    QTimer m_hinweis;
    int m_hinweisSchritt = 0;
    QString m_hinweisN;
    QAction *m_satzKopieren = nullptr;
    QAction *m_satzEinfuegen = nullptr;
    QAction *m_vergleichKopieren = nullptr;
    // The face box whose context menu is open, while it is.
    QPointer<QMenu> m_menue;
    QPointer<QLineEdit> m_menueSeite;
    QPointer<Hilfe> m_hilfe;
};
