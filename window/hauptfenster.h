#pragma once

#include "steuerelemente.h"
#include "zufall.h"
#include "zustand.h"

#include <QTimer>
#include <QWidget>

#include <array>
#include <chrono>
#include <memory>

class QAbstractButton;
class QCheckBox;
class QLabel;
class QLineEdit;

namespace vantrosk {
class Optimieren;
} // namespace vantrosk

// The program's one window, frm_Vantrosk. It owns Zustand; each click handler reads its
// boxes, calls the core and writes the results back.
class Hauptfenster : public QWidget {
    Q_OBJECT

public:
    explicit Hauptfenster(QWidget *parent = nullptr);
    ~Hauptfenster() override;

    const vantrosk::Zustand &zustand() const { return m_zustand; }
    bool sucht() const { return m_suche != nullptr; }
    // Replaces the seed taken from the clock at start-up, so that tests and benchmarks repeat.
    void setzeSaat(std::uint64_t saat) { m_zufall = vantrosk::Zufall(saat); }

    bool hinweisLaeuft() const { return m_hinweis.isActive(); }

    // Fusion, the style the layout was drawn for, whatever the environment or the desktop's
    // theme asks: other styles' frames and margins leave less room than the texts were fitted
    // to. Left out when the user names a style on the command line.
    static void stilFestlegen();

    // The heading "berechnen" writes, in the window's language, with k and n as typed.
    static QString ueberschrift(const QString &kText, const QString &nText);

    // How long the search runs between two rounds of the event loop.
    static constexpr std::chrono::milliseconds kScheibe{8};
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

    void aufbauen();
    void ablegen(QWidget *w, const steuerelemente::Zeile &z);
    void verbinden();
    void laden();

    // What the user did.
    void einlesenGeklickt();
    void vorgabeGeklickt(vantrosk::Vorgabe vorgabe, const QString &typ);
    void berechnenGeklickt();
    void optwinGeklickt();
    void haltGeklickt();

    void trefferwahrscheinlichkeit();
    void binomialreihe();
    void hinweisSchritt();
    void suchscheibe();
    void sucheZeigen();
    void sucheBeenden();

    // Every control, resolved once when the window is built.
    template <typename T> T *el(Id id) const;
    QLineEdit *box(Id id) const;
    void zeigeFlaeche(int wuerfel, int seite, std::int16_t wert);

    std::array<QWidget *, static_cast<std::size_t>(Id::Anzahl)> m_el{};
    std::array<std::array<QLineEdit *, 6>, 3> m_flaeche{};
    std::array<QLineEdit *, 3> m_summe{};

    vantrosk::Zustand m_zustand;
    vantrosk::Zufall m_zufall{0};
    std::unique_ptr<vantrosk::Optimieren> m_suche;
    QTimer m_takt;
    std::int64_t m_gezeigtV = 0;      // improvements whose set the face boxes show
    std::int64_t m_gezeigtZyklen = 0; // cyclic sets counted in txt_Treffer
    QTimer m_hinweis;
    int m_hinweisSchritt = 0;
    QString m_hinweisN;
};
