// libFuzzer target: arbitrary bytes become the texts of every box the program reads, go through
// the text-to-number conversion and through "=>" and "berechnen" (both ways) in the real window.
// Nothing may crash, and no box may show "nan" or "inf" or a probability outside [0, 1].
#include "hauptfenster.h"
#include "zahltext.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QLocale>

#include <cmath>
#include <cstdlib>

namespace {

Hauptfenster *fenster = nullptr;
QList<QLineEdit *> gelesen;
QList<QLineEdit *> alle;

void klick(const char *name) {
    fenster->findChild<QAbstractButton *>(name)->click();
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
    for (int f = 1; f <= 6; ++f)
        for (int d = 1; d <= 3; ++d)
            gelesen << fenster->findChild<QLineEdit *>(
                QStringLiteral("txt_w_%1(%2)").arg(d).arg(f));
    for (const char *n : {"txt_Wurf_anz", "txt_Wurf_Treffer", "txt_p_vorgeb", "txt_k"})
        gelesen << fenster->findChild<QLineEdit *>(n);
    alle = fenster->findChildren<QLineEdit *>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *daten, std::size_t groesse) {
    // Texts separated by newlines, in the order of the boxes read; missing ones are empty.
    const QStringList texte =
        QString::fromUtf8(reinterpret_cast<const char *>(daten), qsizetype(groesse))
            .split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < gelesen.size(); ++i) {
        const QString t = i < texte.size() ? texte[i] : QString();
        gelesen[i]->setText(t);
        if (const auto n = zahltext::alsInt16(t))
            pruefe(*n >= -32768 && *n <= 32767, "int16 range");
        if (const auto p = zahltext::alsSingle(t))
            pruefe(std::isfinite(*p), "finite single");
    }
    klick("cmd_Einlesen");
    const auto &z = fenster->zustand();
    pruefe(std::isfinite(z.p_mittel) && z.p_mittel >= 0 && z.p_mittel <= 1, "p_mittel");
    fenster->findChild<QCheckBox *>("Check_vorgeb")->setChecked(false);
    klick("cmd_berech");
    fenster->findChild<QCheckBox *>("Check_vorgeb")->setChecked(true);
    klick("cmd_berech");
    for (QLineEdit *b : alle) {
        if (gelesen.contains(b))
            continue;
        const QString t = b->text();
        pruefe(!t.contains(QLatin1String("nan"), Qt::CaseInsensitive) &&
                   !t.contains(QLatin1String("inf"), Qt::CaseInsensitive),
               qPrintable(b->objectName() + QStringLiteral(" shows ") + t));
    }
    for (const char *n : {"txt_WX", "txt_n_ueber_k", "txt_F_Ausgabe", "txt_p"})
        if (const auto p = zahltext::alsSingle(fenster->findChild<QLineEdit *>(n)->text()))
            pruefe(*p >= 0 && *p <= 1, n);
    return 0;
}
