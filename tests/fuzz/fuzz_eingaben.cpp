// libFuzzer target: arbitrary bytes become the texts of every box the program reads, go through
// the text-to-number conversion and through "=>" and "berechnen" (both ways) in the real window.
// Nothing may crash; "=>" takes exactly the faces that read as whole numbers, or none when one
// does not; no box shows "nan" or "inf" or a probability outside [0, 1].
#include "fensterprobe.h"
#include "zahltext.h"

#include <QApplication>
#include <QCheckBox>
#include <QLocale>

#include <cmath>
#include <cstdlib>
#include <optional>

namespace {

Hauptfenster *fenster = nullptr;
QList<QLineEdit *> gelesen;
QList<QLineEdit *> alle;

// Every input starts from the window as it was built: a finding repeats on its own, and an
// input that leaves no memory behind frees as much as it takes, so that libFuzzer's leak check
// (a scan of the whole heap, the bulk of an input's time) runs only where something stays.
struct Anfang {
    QWidget *w;
    QString text, tipp;
    QFont schrift;
};
QList<Anfang> anfang;

void zurueck() {
    for (const Anfang &a : anfang) {
        a.w->setProperty("text", a.text);
        if (a.w->toolTip() != a.tipp)
            a.w->setToolTip(a.tipp);
        if (a.w->font() != a.schrift)
            a.w->setFont(a.schrift);
    }
}

void pruefe(bool bedingung, const char *was) {
    if (!bedingung) {
        std::fprintf(stderr, "broken: %s\n", was);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    static QApplication app(*argc, *argv);
    fenster = new Hauptfenster;
    for (const QString &name : probe::geleseneBoxen())
        gelesen << probe::el(fenster, name);
    alle = fenster->findChildren<QLineEdit *>();
    for (QWidget *w : fenster->findChildren<QWidget *>())
        if (w->property("text").isValid())
            anfang.push_back({w, w->property("text").toString(), w->toolTip(), w->font()});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *daten, std::size_t groesse) {
    // Texts separated by newlines, in the order of the boxes read; missing ones are empty.
    const QStringList texte =
        QString::fromUtf8(reinterpret_cast<const char *>(daten), qsizetype(groesse))
            .split(QLatin1Char('\n'));
    // The faces as "=>" must read them: the first 18 boxes, face by face, die 1, 2, 3.
    std::optional<vantrosk::Wuerfelsatz> erwartet = vantrosk::Wuerfelsatz{};
    for (qsizetype i = 0; i < gelesen.size(); ++i) {
        const QString t = i < texte.size() ? texte[i] : QString();
        gelesen[i]->setText(t);
        if (i < 18 && erwartet) {
            if (const auto n = zahltext::alsInt16(t))
                (*erwartet)(int(i % 3) + 1, int(i / 3) + 1) = *n;
            else
                erwartet.reset();
        }
    }
    const vantrosk::Wuerfelsatz vorher = fenster->augen();
    probe::klick(fenster, QStringLiteral("cmd_Einlesen"));
    pruefe(fenster->augen() == (erwartet ? *erwartet : vorher), "=> took other faces than typed");
    if (erwartet)
        for (int d = 1; d <= 3; ++d)
            pruefe(probe::el(fenster, QStringLiteral("txt_sum(%1)").arg(d))->text() ==
                       QString::number(vantrosk::summe(*erwartet, d)),
                   "a sum box does not show the sum of the faces taken");
    const float p = fenster->vergleich().p_mittel;
    pruefe(std::isfinite(p) && p >= 0 && p <= 1, "p_mittel");
    auto *vorgeben = probe::el<QCheckBox>(fenster, QStringLiteral("Check_vorgeb"));
    vorgeben->setChecked(false);
    probe::klick(fenster, QStringLiteral("cmd_berech"));
    vorgeben->setChecked(true);
    probe::klick(fenster, QStringLiteral("cmd_berech"));
    for (QLineEdit *b : alle)
        if (!gelesen.contains(b))
            pruefe(!probe::nanOderInf(b->text()),
                   qPrintable(b->objectName() + QStringLiteral(" shows ") + b->text()));
    for (const QString &n : probe::kWahrscheinlichkeitsBoxen)
        if (const auto p = zahltext::alsSingle(probe::el(fenster, n)->text()))
            pruefe(*p >= 0 && *p <= 1, qPrintable(n));
    zurueck();
    return 0;
}
