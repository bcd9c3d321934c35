// The window built from the control table: every control made, placed, styled and filed under
// its id once, when the window is created.
#include "emblem.h"
#include "hauptfenster.h"
#include "passform.h"

#include <QApplication>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <cmath>

namespace {

using steuerelemente::Art;
using steuerelemente::Ausrichtung;
using steuerelemente::Zeile;

int px(int twips) {
    return twips / steuerelemente::kTwipsProPixel;
}

QWidget *erzeuge(const Zeile &z, QWidget *eltern) {
    const QString text = steuerelemente::anfangstext(z);
    switch (z.art) {
    case Art::Label: {
        auto *label = new QLabel(text, eltern);
        if (z.ausrichtung == Ausrichtung::Rechts)
            label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return label;
    }
    case Art::Text: {
        auto *box = new QLineEdit(text, eltern);
        box->setAlignment(z.ausrichtung == Ausrichtung::Mitte ? Qt::AlignCenter
                          : z.ausrichtung == Ausrichtung::Rechts
                              ? Qt::AlignRight | Qt::AlignVCenter
                              : Qt::AlignLeft | Qt::AlignVCenter);
        box->setCursorPosition(0);
        return box;
    }
    case Art::Knopf:
        return new QPushButton(text, eltern);
    case Art::Option:
        return new QRadioButton(text, eltern);
    case Art::Check:
        return new QCheckBox(text, eltern);
    }
    return nullptr;
}

void gestalte(QWidget *w, const Zeile &z) {
    w->setObjectName(steuerelemente::objektname(z));
    w->setGeometry(px(z.ort.x), px(z.ort.y), px(z.ort.breite), px(z.ort.hoehe));
    const QString tipp = steuerelemente::tipptext(z);
    if (!tipp.isEmpty())
        w->setToolTip(tipp);
    if (z.zugang)
        w->setAccessibleName(steuerelemente::zugangsname(z));
    if (z.punkte > 0 || z.fett) {
        QFont font = w->font();
        if (z.punkte > 0)
            font.setPointSizeF(z.punkte);
        font.setBold(z.fett);
        w->setFont(font);
    }
    if (z.hinten || z.vorne) {
        QPalette palette = w->palette();
        const bool eingabe = z.art == Art::Text;
        if (z.hinten) {
            const QColor farbe = QColor::fromRgb(z.hinten);
            palette.setColor(eingabe               ? QPalette::Base
                             : z.art == Art::Knopf ? QPalette::Button
                                                   : QPalette::Window,
                             farbe);
            if (!eingabe && z.art != Art::Knopf) {
                // Buttons of every kind fill with the Button role; a check box's own colour is
                // its background's.
                w->setBackgroundRole(QPalette::Window);
                w->setAutoFillBackground(true);
            }
        }
        if (z.vorne)
            palette.setColor(eingabe ? QPalette::Text : QPalette::WindowText,
                             QColor::fromRgb(z.vorne));
        w->setPalette(palette);
    }
    passform::merke(w);
}

// The light palette the window was drawn for, whatever the desktop's theme.
QPalette hellePalette() {
    const QColor fenster(239, 239, 239);
    QPalette p(fenster, fenster);
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::AlternateBase, QColor(247, 247, 247));
    p.setColor(QPalette::Text, Qt::black);
    p.setColor(QPalette::WindowText, Qt::black);
    p.setColor(QPalette::ButtonText, Qt::black);
    p.setColor(QPalette::ToolTipBase, QColor(255, 255, 220));
    p.setColor(QPalette::ToolTipText, Qt::black);
    p.setColor(QPalette::PlaceholderText, QColor(0, 0, 0, 128));
    p.setColor(QPalette::Highlight, QColor(48, 140, 198));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Link, QColor(0, 0, 255));
    p.setColor(QPalette::LinkVisited, QColor(255, 0, 255));
    for (const auto rolle : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, rolle, QColor(190, 190, 190));
    return p;
}

// Initial texts are fitted like every later one.
void einpassen(QWidget *w, const Zeile &z) {
    if (!z.text || steuerelemente::ohneBeschriftung(z))
        return;
    const QString text = steuerelemente::anfangstext(z);
    if (auto *box = qobject_cast<QLineEdit *>(w))
        passform::fuelle(box, text);
    else
        passform::beschrifte(w, text);
}

} // namespace

void Hauptfenster::stilFestlegen() {
    QApplication::setStyle(QStringLiteral("Fusion"));
}

QSize Hauptfenster::groesseBei(int prozent) {
    const auto skaliert = [prozent](int twips) {
        return int(std::lround(twips * prozent / 100.0 / steuerelemente::kTwipsProPixel));
    };
    return {skaliert(steuerelemente::kBreiteTwips), skaliert(steuerelemente::kHoeheTwips)};
}

void Hauptfenster::setzeZoom(int prozent) {
    prozent = std::clamp(prozent, kZoomMin, kZoomMax);
    prozent -= (prozent - kZoomMin) % kZoomSchritt;
    m_zoom = prozent;
    const double z = prozent / 100.0;
    m_zoomstil->setzeFaktor(z);
    const auto skaliert = [z](int twips) {
        return int(std::lround(twips * z / steuerelemente::kTwipsProPixel));
    };
    setFixedSize(groesseBei(prozent));
    for (const Zeile &zeile : steuerelemente::tabelle()) {
        QWidget *w = m_el.element(zeile.id, zeile.index);
        // At 100 % exactly the drawn places: twips / 15, as the window was first laid out.
        w->setGeometry(
            prozent == 100
                ? QRect(px(zeile.ort.x), px(zeile.ort.y), px(zeile.ort.breite), px(zeile.ort.hoehe))
                : QRect(skaliert(zeile.ort.x), skaliert(zeile.ort.y), skaliert(zeile.ort.breite),
                        skaliert(zeile.ort.hoehe)));
        passform::skaliere(w, z);
    }
    update();
}

void Hauptfenster::aufbauen() {
    setObjectName(QStringLiteral("frm_Vantrosk"));
    setWindowTitle(QStringLiteral("Vantrosk"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(px(steuerelemente::kBreiteTwips), px(steuerelemente::kHoeheTwips));
    setWindowIcon(QIcon(QPixmap::fromImage(emblemSymbol())));
    // The layout was drawn for a narrow 8-point sans-serif: Liberation Sans has its metrics.
    // Where it is missing, the platform's sans-serif stands in and the captions are fitted.
    QFont schrift(QStringLiteral("Liberation Sans"));
    schrift.setStyleHint(QFont::SansSerif);
    schrift.setPointSizeF(8.25);
    setFont(schrift);
    // The colours were chosen for a light window: a dark desktop theme would put light text on
    // the light green and yellow boxes.
    setPalette(hellePalette());

    m_zoomstil = std::make_unique<Zoomstil>();
    QWidget *vorher = nullptr;
    for (const Zeile &z : steuerelemente::tabelle()) {
        QWidget *w = erzeuge(z, this);
        if (z.art == Art::Check || z.art == Art::Option)
            w->setStyle(m_zoomstil.get());
        gestalte(w, z);
        einpassen(w, z);
        m_el.ablegen(w, z);
        if (w->focusPolicy() & Qt::TabFocus) {
            if (vorher)
                setTabOrder(vorher, w);
            vorher = w;
        }
    }
    // Every id has its control and every array is full, or the program stops here.
    m_el.pruefen();
    m_el.el<QRadioButton>(Id::opt_bis_6)->setChecked(true);
}
