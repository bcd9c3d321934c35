#pragma once

#include "elemente.h"
#include "vergleich.h"
#include "zahltext.h"

#include <QLineEdit>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>

// What every handler does with its boxes: write a value, read whole numbers, and refuse with
// the reason at the box.
namespace eingabe {

// Boxes show the start of their text, as a freshly filled box does. An unchanged text is left
// alone, so that a running search repaints only what changed.
void schreibe(QLineEdit *box, const QString &text);
// Why something was refused, as a tool tip at the control, in the window's language.
void melde(QWidget *wo, const QString &grund);
// A box whose number was refused: it gets the focus, its text selected, and the reason.
void weise(QLineEdit *box, const QString &grund);

// Why a typed p is no probability the window can compute with.
QString keineWahrscheinlichkeit(const QString &text);

// The boxes, in this order, as whole numbers; the first box that holds none is refused. Where a
// text was not whole, the first such box says what each was read as.
template <std::size_t N>
std::optional<std::array<std::int16_t, N>> liesGanz(const std::array<QLineEdit *, N> &boxen) {
    std::array<std::int16_t, N> werte{};
    QLineEdit *ersteGerundete = nullptr;
    QStringList gerundete;
    for (std::size_t i = 0; i < N; ++i) {
        const auto wert = zahltext::liesGanzzahl(boxen[i]->text());
        if (!wert) {
            weise(boxen[i], zahltext::keineGanzeZahl(boxen[i]->text()));
            return std::nullopt;
        }
        werte[i] = wert->wert;
        if (wert->gerundet) {
            ersteGerundete = ersteGerundete ? ersteGerundete : boxen[i];
            gerundete << zahltext::gerundetGelesen(boxen[i]->text(), wert->wert);
        }
    }
    if (ersteGerundete)
        melde(ersteGerundete, gerundete.join(QLatin1Char('\n')));
    return werte;
}

// The eighteen faces as the boxes hold them; nothing where one holds no whole number.
std::optional<vantrosk::Wuerfelsatz> gezeigterSatz(const Elemente &el);
// The same, read as "=>" reads them (face by face, each for die 1, 2, 3): the first box without
// a whole number is refused.
std::optional<vantrosk::Wuerfelsatz> liesSatz(const Elemente &el);

} // namespace eingabe
