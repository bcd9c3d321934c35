#pragma once

#include "zustand.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vantrosk {
struct Vorgabe;
}

// The program's one window, frm_Vantrosk. It owns Zustand; each click handler reads its
// boxes, calls the core and writes the results back.
class Hauptfenster : public QWidget {
    Q_OBJECT

public:
    explicit Hauptfenster(QWidget *parent = nullptr);
    ~Hauptfenster() override;

    const vantrosk::Zustand &zustand() const { return m_zustand; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void aufbauen();
    void verbinden();
    void laden();

    void Paarvergleich();
    void vorgabeLaden(const vantrosk::Vorgabe &vorgabe);

    template <typename T> T *element(const QString &name) const;
    void zeigeFlaeche(int wuerfel, int seite, std::int16_t wert);

    vantrosk::Zustand m_zustand;

    std::array<std::array<QLineEdit *, 6>, 3> m_flaeche{};
    std::array<QLineEdit *, 3> m_summe{};
    QLabel *m_wuerfelTyp = nullptr;
    QCheckBox *m_chkSum = nullptr;
};
