#include "passform.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace passform {

namespace {

const char *const kGrundschrift = "vantrosk_grundschrift";
const char *const kGrundtipp = "vantrosk_grundtipp";
const char *const kVolltext = "vantrosk_volltext";
const char *const kUrschrift = "vantrosk_urschrift";
const char *const kGebautesTipp = "vantrosk_gebautes_tipp";
// Whether the caption fits whole; a control never captioned counts as fitting.
const char *const kPasst = "vantrosk_passt";

// The floor stays where it is at every zoom: a zoomed window fits its texts at least as well.
double untergrenze(const QWidget *) {
    return kUntergrenze;
}

// QLineEdit keeps this much room on each side of its text inside the frame.
constexpr int kBoxRand = 2;

QFont grundschrift(const QWidget *w) {
    const QVariant v = w->property(kGrundschrift);
    return v.isValid() ? v.value<QFont>() : w->font();
}

// Width the text needs as the control draws it. A box lays its text out as QLineEdit does and
// adds one pixel for its cursor: a font's hinted advances can differ from the layout's width.
double bedarf(const QWidget *w, const QFont &schrift, const QString &text) {
    if (qobject_cast<const QLineEdit *>(w)) {
        QTextLayout satz(text, schrift);
        satz.beginLayout();
        QTextLine zeile = satz.createLine();
        satz.endLayout();
        return std::round(zeile.isValid() ? zeile.naturalTextWidth() : 0.0) + 1;
    }
    return std::ceil(QFontMetricsF(schrift).horizontalAdvance(text));
}

// The largest size from the built one down to the floor at which the text fits; the floor
// when none does.
QFont passend(const QWidget *w, const QString &text, bool *passt) {
    QFont schrift = grundschrift(w);
    const int breite = platz(w);
    const double start = schrift.pointSizeF(), boden = untergrenze(w);
    for (double punkte = start; punkte >= boden - 1e-9; punkte -= kSchritt) {
        schrift.setPointSizeF(punkte);
        if (bedarf(w, schrift, text) <= breite) {
            *passt = true;
            return schrift;
        }
    }
    *passt = false;
    schrift.setPointSizeF(std::min(start, boden));
    return schrift;
}

// Setting an equal font would still lay the control out again.
void setzeSchrift(QWidget *w, const QFont &schrift) {
    if (w->font() != schrift)
        w->setFont(schrift);
}

} // namespace

void merke(QWidget *w) {
    w->setProperty(kGrundschrift, w->font());
    w->setProperty(kUrschrift, w->font());
    w->setProperty(kGrundtipp, w->toolTip());
    w->setProperty(kGebautesTipp, w->toolTip());
}

QString gebautesTipp(const QWidget *w) {
    return w->property(kGebautesTipp).toString();
}

int platz(const QWidget *w) {
    QStyle *stil = w->style();
    if (const auto *box = qobject_cast<const QLineEdit *>(w)) {
        QStyleOptionFrame opt;
        opt.initFrom(box);
        opt.rect = box->contentsRect();
        opt.lineWidth =
            box->hasFrame() ? stil->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, box) : 0;
        opt.midLineWidth = 0;
        opt.state |= QStyle::State_Sunken;
        const QRect r = stil->subElementRect(QStyle::SE_LineEditContents, &opt, box)
                            .marginsRemoved(box->textMargins());
        return r.width() - 2 * kBoxRand;
    }
    if (const auto *knopf = qobject_cast<const QAbstractButton *>(w)) {
        QStyleOptionButton opt;
        opt.initFrom(knopf);
        opt.text = knopf->text();
        QStyle::SubElement element = QStyle::SE_PushButtonContents;
        if (qobject_cast<const QCheckBox *>(w))
            element = QStyle::SE_CheckBoxContents;
        else if (qobject_cast<const QRadioButton *>(w))
            element = QStyle::SE_RadioButtonContents;
        else if (const auto *push = qobject_cast<const QPushButton *>(w);
                 push && (push->autoDefault() || push->isDefault()))
            opt.features |= QStyleOptionButton::AutoDefaultButton;
        return stil->subElementRect(element, &opt, knopf).width();
    }
    if (const auto *label = qobject_cast<const QLabel *>(w))
        return label->contentsRect().width() - 2 * label->margin();
    return w->width();
}

namespace {

// The control's own tool tip, and the whole caption after it where the caption is elided.
void zeigeTipp(QWidget *w) {
    QString tipp = w->property(kGrundtipp).toString();
    const QVariant passt = w->property(kPasst);
    if (passt.isValid() && !passt.toBool()) {
        const QString text = w->property(kVolltext).toString();
        tipp = tipp.isEmpty() ? text : tipp + QLatin1Char('\n') + text;
    }
    if (w->toolTip() != tipp)
        w->setToolTip(tipp);
}

} // namespace

void beschrifte(QWidget *w, const QString &text) {
    w->setProperty(kVolltext, text);
    bool passt = false;
    const QFont schrift = passend(w, text, &passt);
    setzeSchrift(w, schrift);
    w->setProperty(kPasst, passt);
    const QString gezeigt =
        passt ? text : QFontMetricsF(schrift).elidedText(text, Qt::ElideRight, platz(w));
    zeigeTipp(w);
    if (auto *label = qobject_cast<QLabel *>(w))
        label->setText(gezeigt);
    else if (auto *knopf = qobject_cast<QAbstractButton *>(w))
        knopf->setText(gezeigt);
}

void setzeKursiv(QWidget *w, bool kursiv) {
    QFont grund = grundschrift(w);
    if (grund.italic() == kursiv)
        return;
    grund.setItalic(kursiv);
    w->setProperty(kGrundschrift, grund);
    if (auto *box = qobject_cast<QLineEdit *>(w))
        anpassen(box);
    else
        beschrifte(w, w->property(kVolltext).toString());
}

void skaliere(QWidget *w, double faktor) {
    QFont schrift = w->property(kUrschrift).value<QFont>();
    schrift.setPointSizeF(schrift.pointSizeF() * faktor);
    schrift.setItalic(grundschrift(w).italic());
    w->setProperty(kGrundschrift, schrift);
    if (auto *box = qobject_cast<QLineEdit *>(w))
        anpassen(box);
    else if (w->property(kVolltext).isValid())
        beschrifte(w, w->property(kVolltext).toString());
    else
        setzeSchrift(w, schrift);
}

void setzeGrundtipp(QWidget *w, const QString &tipp) {
    w->setProperty(kGrundtipp, tipp);
    // The caption stays as fitted: only the tool tip changes.
    zeigeTipp(w);
}

void anpassen(QLineEdit *box) {
    bool passt = false;
    setzeSchrift(box, passend(box, box->text(), &passt));
}

void fuelle(QLineEdit *box, const QString &text) {
    bool passt = false;
    setzeSchrift(box, passend(box, text, &passt));
    box->setText(text);
    box->setCursorPosition(0);
}

} // namespace passform
