#pragma once

#include "steuerelemente.h"

#include <QLineEdit>
#include <QWidget>

#include <array>
#include <optional>
#include <vector>

// Every control of the window by its id, resolved once when the window is built: an array
// element by its index (from 1), any other control as index 0. A control that is missing, or of
// another kind than its handler expects, stops the program with its name.
class Elemente {
public:
    using Id = steuerelemente::Id;

    // Files the control under its row's id, an array element at its index.
    void ablegen(QWidget *w, const steuerelemente::Zeile &z);
    // Stops the program where an id has no control or an array a gap.
    void pruefen() const;

    QWidget *element(Id id, int index = 0) const;
    template <typename T> T *el(Id id, int index = 0) const {
        auto *w = qobject_cast<T *>(element(id, index));
        if (!w)
            stirb(id, "is not of the kind its handler expects");
        return w;
    }
    QLineEdit *box(Id id, int index = 0) const { return el<QLineEdit>(id, index); }

    // A face box with its die and face, both from 1.
    struct Seite {
        int wuerfel, seite;
        QLineEdit *box;
    };
    // The eighteen face boxes, die by die, each die's faces in order.
    std::array<Seite, 18> seiten() const;
    // The face box w is, if it is one.
    std::optional<Seite> seiteVon(const QWidget *w) const;

    [[noreturn]] static void stirb(Id id, const char *was);

private:
    std::array<std::vector<QWidget *>, static_cast<std::size_t>(Id::Anzahl)> m_el{};
};
