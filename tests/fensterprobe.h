#pragma once

// What the window tests share: the real window, opened headless, and its controls by name.

#include "hauptfenster.h"
#include "steuerelemente.h"
#include "zahltext.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>

#include <memory>
#include <vector>

// The rows of the preset buttons: the button, its caption, its set and the name it shows.
inline std::vector<steuerelemente::Zeile> vorgabeZeilen() {
    std::vector<steuerelemente::Zeile> zeilen;
    for (const auto &z : steuerelemente::tabelle())
        if (z.vorgabe)
            zeilen.push_back(z);
    return zeilen;
}

class Fensterprobe {
protected:
    std::unique_ptr<Hauptfenster> fenster;

    bool oeffnen() {
        fenster = std::make_unique<Hauptfenster>();
        fenster->show();
        return QTest::qWaitForWindowExposed(fenster.get());
    }

    template <typename T = QLineEdit> T *el(const QString &name) const {
        auto *w = fenster->findChild<T *>(name);
        if (!w)
            qFatal("no control %s", qPrintable(name));
        return w;
    }
    QLineEdit *box(const QString &name) const { return el(name); }
    QLineEdit *flaeche(int d, int f) const {
        return el(QStringLiteral("txt_w_%1(%2)").arg(d).arg(f));
    }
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
    void setzeFlaechen(const vantrosk::Wuerfelsatz &s) {
        for (int d = 1; d <= 3; ++d)
            for (int f = 1; f <= 6; ++f)
                flaeche(d, f)->setText(QString::number(s(d, f)));
    }
    vantrosk::Wuerfelsatz gezeigterSatz() const {
        vantrosk::Wuerfelsatz s;
        for (int d = 1; d <= 3; ++d)
            for (int f = 1; f <= 6; ++f)
                s(d, f) = zahltext::alsInt16(flaeche(d, f)->text()).value();
        return s;
    }
};
