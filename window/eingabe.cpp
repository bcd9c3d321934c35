#include "eingabe.h"

#include "hauptfenster.h"
#include "passform.h"
#include "tipp.h"

#include <QLocale>
#include <QToolTip>

namespace eingabe {

void schreibe(QLineEdit *box, const QString &text) {
    if (box->text() == text)
        return;
    passform::fuelle(box, text);
}

void melde(QWidget *wo, const QString &grund) {
    // A box nobody sees has nowhere to show why: a window built but not shown, as the fuzzer
    // drives it.
    if (!wo->isVisible())
        return;
    QToolTip::showText(wo->mapToGlobal(QPoint(0, wo->height())), tipp::umbrochen(grund), wo);
}

void weise(QLineEdit *box, const QString &grund) {
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
    melde(box, grund);
}

// It must lie strictly between 0 and 1, written by the locale's rules.
QString keineWahrscheinlichkeit(const QString &text) {
    const QString bedingung = Hauptfenster::tr("p muss größer als 0 und kleiner als 1 sein.");
    if (text.trimmed().isEmpty())
        return Hauptfenster::tr("Keine Wahrscheinlichkeit eingetragen: %1").arg(bedingung);
    const QString eigenes = QLocale().decimalPoint();
    const QString fremdes =
        eigenes == QLatin1String(",") ? QStringLiteral(".") : QStringLiteral(",");
    if (text.contains(fremdes))
        return Hauptfenster::tr("„%1“: das Dezimalzeichen ist hier „%2“, etwa %3. %4")
            .arg(text.left(20), eigenes, QStringLiteral("0") + eigenes + QStringLiteral("5"),
                 bedingung);
    const auto wert = zahltext::alsDouble(text);
    if (!wert || !zahltext::alsSingle(text))
        return Hauptfenster::tr("„%1“ ist keine Zahl: %2").arg(text.left(20), bedingung);
    // Between 0 and 1 as written, but not once rounded to the window's single precision.
    if (*wert > 0 && *wert < 1)
        return Hauptfenster::tr("„%1“ liegt zwischen 0 und 1, wird aber in der einfachen "
                                "Genauigkeit, mit der das Fenster rechnet, zu %2 gerundet: %3")
            .arg(text.left(20), zahltext::einfach(*zahltext::alsSingle(text)), bedingung);
    return Hauptfenster::tr("„%1“ liegt nicht zwischen 0 und 1: %2").arg(text.left(20), bedingung);
}

std::optional<vantrosk::Wuerfelsatz> gezeigterSatz(const Elemente &el) {
    vantrosk::Wuerfelsatz augen;
    for (const Elemente::Seite &s : el.seiten()) {
        const auto wert = zahltext::alsInt16(s.box->text());
        if (!wert)
            return std::nullopt;
        augen(s.wuerfel, s.seite) = *wert;
    }
    return augen;
}

std::optional<vantrosk::Wuerfelsatz> liesSatz(const Elemente &el) {
    // All eighteen faces are read before anything is written: a half-read set would mix two
    // sets.
    std::array<QLineEdit *, 18> boxen{};
    for (const Elemente::Seite &s : el.seiten())
        boxen[std::size_t((s.seite - 1) * 3 + s.wuerfel - 1)] = s.box;
    const auto werte = liesGanz(boxen);
    if (!werte)
        return std::nullopt;
    vantrosk::Wuerfelsatz augen;
    for (const Elemente::Seite &s : el.seiten())
        augen(s.wuerfel, s.seite) = (*werte)[std::size_t((s.seite - 1) * 3 + s.wuerfel - 1)];
    return augen;
}

} // namespace eingabe
