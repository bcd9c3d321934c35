#pragma once

#include "vergleichsanzeige.h"

#include <QWidget>

class QLabel;

// The view window (F2): the last comparison as a picture, who beats whom, following the main
// window as "=>" compares. Copyable as an image and savable as PNG and SVG; its place and size
// are remembered.
class Ansichtsfenster : public QWidget {
    Q_OBJECT

public:
    Ansichtsfenster(const Vergleichsanzeige &vergleich, QWidget *parent);
    ~Ansichtsfenster() override;

    // The picture as shown, at the screen's resolution.
    QImage bild() const;
    bool alsPngSpeichern(const QString &pfad) const;
    bool alsSvgSpeichern(const QString &pfad) const;
    void alsBildKopieren() const;

    // Where the window's place and size are kept.
    static constexpr const char *kOrt = "ansicht/geometrie";

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void aktualisieren();
    void speichernFragen(bool svg);

    const Vergleichsanzeige &m_vergleich;
    QWidget *m_bild;
    QLabel *m_leer;
};
