#pragma once

// What the window tests, the soak, the fuzzer and the window benchmark share: the real window,
// its controls by name, the boxes the program reads, and checks on what it shows.

#include "hauptfenster.h"
#include "sprache.h"
#include "steuerelemente.h"
#include "zahltext.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QLocale>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTest>

#include <memory>
#include <vector>

namespace probe {

template <typename T = QLineEdit> T *el(const QWidget *fenster, const QString &name) {
    auto *w = fenster->findChild<T *>(name);
    if (!w)
        qFatal("no control %s", qPrintable(name));
    return w;
}

inline QLineEdit *seite(const QWidget *fenster, int d, int f) {
    return el(fenster, QStringLiteral("txt_w_%1(%2)").arg(d).arg(f));
}

inline void klick(const QWidget *fenster, const QString &name) {
    el<QAbstractButton>(fenster, name)->click();
}

// The boxes the program reads: the faces in the order "=>" reads them (face by face, each for
// die 1, 2, 3), then n, k, p and the binomial k.
inline QStringList geleseneBoxen() {
    QStringList namen;
    for (int f = 1; f <= 6; ++f)
        for (int d = 1; d <= 3; ++d)
            namen << QStringLiteral("txt_w_%1(%2)").arg(d).arg(f);
    namen << QStringLiteral("txt_Wurf_anz") << QStringLiteral("txt_Wurf_Treffer")
          << QStringLiteral("txt_p_vorgeb") << QStringLiteral("txt_k");
    return namen;
}

// Boxes that show a probability whenever they show a number.
inline const QStringList kWahrscheinlichkeitsBoxen = {
    QStringLiteral("txt_p_1_2"),    QStringLiteral("txt_p_2_1"), QStringLiteral("txt_p_2_3"),
    QStringLiteral("txt_p_3_2"),    QStringLiteral("txt_p_3_1"), QStringLiteral("txt_p_1_3"),
    QStringLiteral("txt_p"),        QStringLiteral("txt_WX"),    QStringLiteral("txt_n_ueber_k"),
    QStringLiteral("txt_F_Ausgabe")};

// A number the program must never show.
inline bool nanOderInf(const QString &text) {
    return text.contains(QLatin1String("nan"), Qt::CaseInsensitive) ||
           text.contains(QLatin1String("inf"), Qt::CaseInsensitive);
}

// The best quality reachable from the standard dice under max 6, 17/27, as txt_qb shows it:
// the double nearest 17/27 to 15 digits (0.629629629629629629...).
inline const QString kOptimum = QStringLiteral("0,62962962962963");

// The rows of the preset buttons: the button, its caption, its set and the name it shows.
inline std::vector<steuerelemente::Zeile> vorgabeZeilen() {
    std::vector<steuerelemente::Zeile> zeilen;
    for (const auto &z : steuerelemente::tabelle())
        if (z.vorgabe)
            zeilen.push_back(z);
    return zeilen;
}

} // namespace probe

using probe::vorgabeZeilen;

// A test class's window, opened headless, and its controls by name.
class Fensterprobe {
protected:
    std::unique_ptr<Hauptfenster> fenster;

    // In the style the program sets, whatever the environment asks.
    bool oeffnen() {
        // What the program remembers stays apart from the user's, and every window starts at
        // 100 %.
        QStandardPaths::setTestModeEnabled(true);
        Hauptfenster::einstellungen().remove(QLatin1String(Hauptfenster::kZoomOrt));
        Hauptfenster::stilFestlegen();
        fenster = std::make_unique<Hauptfenster>();
        fenster->show();
        return QTest::qWaitForWindowExposed(fenster.get());
    }

    // The window again in English, with an American locale; the guard returns to German.
    [[nodiscard]] auto englischOeffnen() {
        fenster.reset();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        const bool ok = sprache::setzen(QStringLiteral("en")) && oeffnen();
        if (!ok)
            qWarning("the English window did not open");
        return qScopeGuard([] {
            QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
            sprache::setzen(QStringLiteral("de"));
        });
    }

    template <typename T = QLineEdit> T *el(const QString &name) const {
        return probe::el<T>(fenster.get(), name);
    }
    QLineEdit *box(const QString &name) const { return el(name); }
    QLineEdit *seite(int d, int f) const { return probe::seite(fenster.get(), d, f); }
    QString text(const QString &name) const { return el(name)->text(); }
    QStringList texte(std::initializer_list<const char *> namen) const {
        QStringList t;
        for (const char *n : namen)
            t << text(QLatin1String(n));
        return t;
    }
    void klick(const QString &name) {
        QTest::mouseClick(el<QAbstractButton>(name), Qt::LeftButton);
    }
    void setzeSeiten(const vantrosk::Wuerfelsatz &s) {
        for (int d = 1; d <= 3; ++d)
            for (int f = 1; f <= 6; ++f)
                seite(d, f)->setText(QString::number(s(d, f)));
    }
    vantrosk::Wuerfelsatz gezeigterSatz() const {
        vantrosk::Wuerfelsatz s;
        for (int d = 1; d <= 3; ++d)
            for (int f = 1; f <= 6; ++f)
                s(d, f) = zahltext::alsInt16(seite(d, f)->text()).value();
        return s;
    }
};
