/*
 * Controls are filed by id while the window is built, checked once for gaps, then looked up by id
 * and index; any misfiled, missing or absent control ends the program via qFatal with the
 * control's name.
 */
#include "elemente.h"

void Elemente::stirb(Id id, const char *was) {
    qFatal("vantrosk: control %s %s", steuerelemente::name(id), was);
}

void Elemente::ablegen(QWidget *w, const steuerelemente::Zeile &z) {
    auto &elemente = m_el[static_cast<std::size_t>(z.id)];
    // Index 0 and index 1 share slot 0; index 3 lands in slot 2, and growing to it leaves slots 0
    // and 1 empty, which pruefen then reports.
    const std::size_t i = z.index > 0 ? std::size_t(z.index - 1) : 0;
    if (elemente.size() <= i)
        elemente.resize(i + 1);
    if (elemente[i])
        stirb(z.id, "appears twice");
    elemente[i] = w;
}

void Elemente::pruefen() const {
    for (std::size_t i = 0; i < m_el.size(); ++i) {
        if (m_el[i].empty())
            stirb(Id(i), "is missing");
        for (QWidget *w : m_el[i])
            if (!w)
                stirb(Id(i), "misses an element");
    }
}

QWidget *Elemente::element(Id id, int index) const {
    const auto &elemente = m_el[static_cast<std::size_t>(id)];
    const std::size_t i = index > 0 ? std::size_t(index - 1) : 0;
    if (i >= elemente.size())
        stirb(id, "has no such element");
    return elemente[i];
}

std::array<Elemente::Seite, 18> Elemente::seiten() const {
    std::array<Seite, 18> s{};
    for (int d = 1; d <= 3; ++d)
        for (int f = 1; f <= 6; ++f)
            s[std::size_t((d - 1) * 6 + f - 1)] = {d, f,
                                                   box(steuerelemente::kWuerfelboxen[d - 1], f)};
    return s;
}

std::optional<Elemente::Seite> Elemente::seiteVon(const QWidget *w) const {
    // The eighteen face boxes are rebuilt and searched in turn on each call.
    for (const Seite &s : seiten())
        if (s.box == w)
            return s;
    return std::nullopt;
}
