#pragma once

#include "zufall.h"
#include "zustand.h"

#include <QTimer>
#include <QWidget>

#include <array>
#include <chrono>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vantrosk {
class Optimieren;
struct Vorgabe;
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

    // How long the search runs between two rounds of the event loop.
    static constexpr std::chrono::milliseconds kScheibe{8};

protected:
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *ziel, QEvent *ereignis) override;

private:
    void aufbauen();
    void verbinden();
    void laden();

    void Paarvergleich();
    void vorgabeLaden(const vantrosk::Vorgabe &vorgabe);
    void berechnen();
    void Wahrsch_Mindest();
    void Binom_Verteilung();
    void hinweisSchritt();
    void Optimieren();
    void suchscheibe();
    void sucheZeigen();
    void sucheBeenden();

    template <typename T> T *element(const QString &name) const;
    void zeigeFlaeche(int wuerfel, int seite, std::int16_t wert);

    vantrosk::Zustand m_zustand;
    vantrosk::Zufall m_zufall{0};
    std::unique_ptr<vantrosk::Optimieren> m_suche;
    QTimer m_takt;
    std::int64_t m_gezeigtV = 0;      // improvements whose set the face boxes show
    std::int64_t m_gezeigtZyklen = 0; // cyclic sets counted in txt_Treffer
    // The flashing hint for k > n: twenty tenths of a second, ">" + n and empty in turn.
    QTimer m_hinweis;
    int m_hinweisSchritt = 0;
    QString m_hinweisN;

    std::array<std::array<QLineEdit *, 6>, 3> m_flaeche{};
    std::array<QLineEdit *, 3> m_summe{};
    QLabel *m_wuerfelTyp = nullptr;
    QCheckBox *m_chkSum = nullptr;
    QLineEdit *m_qb = nullptr;
    QLineEdit *m_treffer = nullptr;
    QLineEdit *m_verbess = nullptr;
    QLineEdit *m_iterat = nullptr;
    QLabel *m_lblTreffer = nullptr;
};
