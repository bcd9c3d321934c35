#include "ansichtsfenster.h"

#include "siegbild.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

namespace {

// The picture drawn to fit its widget, keeping its proportions.
class Bildfeld : public QWidget {
public:
    Bildfeld(const Vergleichsanzeige &v, QWidget *eltern) : QWidget(eltern), m_v(v) {
        setMinimumSize(siegbild::kBreite / 2, siegbild::kHoehe / 2);
    }
    QSize sizeHint() const override { return {siegbild::kBreite, siegbild::kHoehe}; }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter maler(this);
        maler.setRenderHint(QPainter::Antialiasing);
        const qreal mass =
            std::min(width() / qreal(siegbild::kBreite), height() / qreal(siegbild::kHoehe));
        maler.scale(mass, mass);
        siegbild::zeichnen(maler, m_v.vergleich());
    }

private:
    const Vergleichsanzeige &m_v;
};

QSettings einstellungen() {
    return QSettings(QStringLiteral("vantrosk"), QStringLiteral(VANTROSK_ID));
}

} // namespace

Ansichtsfenster::Ansichtsfenster(const Vergleichsanzeige &vergleich, QWidget *parent)
    : QWidget(parent, Qt::Window), m_vergleich(vergleich) {
    setObjectName(QStringLiteral("frm_Ansicht"));
    setWindowTitle(tr("Vantrosk – Wer schlägt wen"));
    m_bild = new Bildfeld(vergleich, this);
    m_bild->setObjectName(QStringLiteral("bild_Siege"));
    m_leer = new QLabel(tr("Noch kein Vergleich: erst „=>“ klicken."), this);
    m_leer->setAlignment(Qt::AlignCenter);
    const auto knopf = [this](const QString &text, const char *name, auto wenn) {
        auto *k = new QPushButton(text, this);
        k->setObjectName(QLatin1String(name));
        connect(k, &QPushButton::clicked, this, wenn);
        return k;
    };
    auto *zeile = new QHBoxLayout;
    zeile->addWidget(
        knopf(tr("Als Bild kopieren"), "cmd_Bild_kopieren", [this] { alsBildKopieren(); }));
    zeile->addWidget(
        knopf(tr("Als PNG speichern …"), "cmd_PNG", [this] { speichernFragen(false); }));
    zeile->addWidget(
        knopf(tr("Als SVG speichern …"), "cmd_SVG", [this] { speichernFragen(true); }));
    zeile->addStretch();
    auto *spalte = new QVBoxLayout(this);
    spalte->addWidget(m_leer);
    spalte->addWidget(m_bild, 1);
    spalte->addLayout(zeile);
    resize(siegbild::kBreite + 24, siegbild::kHoehe + 60);
    restoreGeometry(einstellungen().value(QLatin1String(kOrt)).toByteArray());
    connect(&vergleich, &Vergleichsanzeige::neuerVergleich, this, &Ansichtsfenster::aktualisieren);
    aktualisieren();
}

Ansichtsfenster::~Ansichtsfenster() = default;

void Ansichtsfenster::closeEvent(QCloseEvent *event) {
    einstellungen().setValue(QLatin1String(kOrt), saveGeometry());
    QWidget::closeEvent(event);
}

void Ansichtsfenster::aktualisieren() {
    const bool da = m_vergleich.verglichen();
    m_leer->setVisible(!da);
    m_bild->setVisible(da);
    for (const char *name : {"cmd_Bild_kopieren", "cmd_PNG", "cmd_SVG"})
        findChild<QPushButton *>(QLatin1String(name))->setEnabled(da);
    // What a screen reader says of the picture.
    m_bild->setAccessibleName(tr("Wer schlägt wen"));
    m_bild->setAccessibleDescription(da ? siegbild::text(m_vergleich.vergleich()) : QString());
    m_bild->update();
}

QImage Ansichtsfenster::bild() const {
    return siegbild::bild(m_vergleich.vergleich(), devicePixelRatioF());
}

bool Ansichtsfenster::alsPngSpeichern(const QString &pfad) const {
    return bild().save(pfad, "PNG");
}

bool Ansichtsfenster::alsSvgSpeichern(const QString &pfad) const {
    return siegbild::alsSvgSpeichern(m_vergleich.vergleich(), pfad);
}

void Ansichtsfenster::alsBildKopieren() const {
    QGuiApplication::clipboard()->setImage(bild());
}

void Ansichtsfenster::speichernFragen(bool svg) {
    const QString pfad = QFileDialog::getSaveFileName(
        this, svg ? tr("Als SVG speichern") : tr("Als PNG speichern"),
        svg ? QStringLiteral("wer-schlaegt-wen.svg") : QStringLiteral("wer-schlaegt-wen.png"),
        svg ? tr("SVG-Bilder (*.svg)") : tr("PNG-Bilder (*.png)"));
    if (pfad.isEmpty())
        return;
    if (!(svg ? alsSvgSpeichern(pfad) : alsPngSpeichern(pfad)))
        QMessageBox::warning(this, windowTitle(),
                             tr("„%1“ konnte nicht gespeichert werden.").arg(pfad));
}
