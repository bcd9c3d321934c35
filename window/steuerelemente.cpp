/*
 * Builds the window's control table once from the upper and lower rows and derives each control's
 * object name, start text, accessible name and tool tip from its row. Texts are translated in the
 * "Steuerelemente" context, and %1 and %2 are filled from the row's pair or array position.
 */
#include "steuerelemente.h"

#include "tipp.h"
#include "zeilen.h"

#include <QCoreApplication>
#include <QStringList>

#include <vector>

namespace steuerelemente {

std::span<const Zeile> tabelle() {
    // Built on first call and kept for the program's life. The upper rows come before the lower
    // ones, and this order is the tab order.
    static const std::vector<Zeile> kZeilen = [] {
        std::vector<Zeile> t;
        obereZeilen(t);
        untereZeilen(t);
        return t;
    }();
    return kZeilen;
}

QString text(const char *quelle) {
    return quelle ? QCoreApplication::translate("Steuerelemente", quelle) : QString();
}

QString objektname(const Zeile &z) {
    const QString name = QString::fromLatin1(steuerelemente::name(z.id));
    // Index 0 marks a control of its own, which keeps its bare name.
    return z.index ? QStringLiteral("%1(%2)").arg(name).arg(z.index) : name;
}

namespace {
// %1 and %2 of a row's texts: the pair's dice, or an array element's die and index.
QString fuelle(QString text, const Zeile &z) {
    // A nonzero first die marks a pair-table row. Otherwise an array element's die and index fill
    // in, so txt_w_2(3) gives 2 and 3.
    const std::array<int, 2> zahlen = z.paar[0] ? z.paar : std::array{z.wuerfel, z.index};
    return text.replace(QLatin1String("%1"), QString::number(zahlen[0]))
        .replace(QLatin1String("%2"), QString::number(zahlen[1]));
}
} // namespace

QString anfangstext(const Zeile &z) {
    return fuelle(text(z.text), z);
}

QString zugangsname(const Zeile &z) {
    return fuelle(text(z.zugang), z);
}

// Without tipp or erklaerung, the joined text passed to tipp::umbrochen is empty.
QString tipptext(const Zeile &z) {
    QStringList teile;
    if (z.tipp)
        teile << text(z.tipp);
    if (z.erklaerung)
        teile << fuelle(text(z.erklaerung), z);
    return tipp::umbrochen(teile.join(QLatin1Char('\n')));
}

// Linear search through the table. An id and index with no row ends the program through qFatal.
const Zeile &zeile(Id id, int index) {
    for (const Zeile &z : tabelle())
        if (z.id == id && z.index == index)
            return z;
    qFatal("vantrosk: no row for control %s(%d)", name(id), index);
}

// The names as the enumeration spells them.
const char *name(Id id) {
    // The list macro expands to one case per id returning its spelling. Anzahl falls through to
    // "(none)".
    switch (id) {
#define VANTROSK_NAME(n)                                                                           \
    case Id::n:                                                                                    \
        return #n;
        VANTROSK_STEUERELEMENTE(VANTROSK_NAME)
#undef VANTROSK_NAME
    case Id::Anzahl:
        break;
    }
    return "(none)";
}

bool ohneBeschriftung(const Zeile &z) {
    // 255 twips is 17 pixels at 15 twips per pixel.
    return z.art == Art::Check && z.ort.breite <= 255;
}

} // namespace steuerelemente
