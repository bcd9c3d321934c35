#pragma once

#include "suchanzeige.h"
#include "trefferanzeige.h"
#include "vergleichsanzeige.h"

#include <QWidget>

#include <functional>

class QLabel;
class QListWidget;
class QTabWidget;

// The view window (F2): the numbers as pictures, following the main window live. Who beats
// whom in the last comparison, the binomial distribution of the last "berechnen", the search's
// history, and what the compared set does when each player throws twice and when all three are
// thrown at once. Each picture can be copied as an image and saved as PNG and SVG, and says in
// words what it shows; the window remembers its place and size.
class Ansichtsfenster : public QWidget {
    Q_OBJECT

public:
    Ansichtsfenster(const Vergleichsanzeige &vergleich, const Trefferanzeige &treffer,
                    const Suchanzeige &suche, QWidget *parent);
    ~Ansichtsfenster() override;

    enum Reiter { Siege, Verteilung, Verlauf, ZweiWuerfe };
    void zeigeReiter(Reiter r);
    // The picture of the tab in front, at the screen's resolution.
    QImage bild() const;
    bool alsPngSpeichern(const QString &pfad) const;
    bool alsSvgSpeichern(const QString &pfad) const;
    void alsBildKopieren() const;

    // Where the window's place and size are kept.
    static constexpr const char *kOrt = "ansicht/geometrie";

signals:
    // An entry of the history chosen: its set goes into the grid.
    void satzGewaehlt(const vantrosk::Wuerfelsatz &satz);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void aktualisieren();
    void speichernFragen(bool svg);
    // The tab in front: its size and its drawing.
    QSize groesse() const;
    std::function<void(QPainter &)> zeichner() const;

    const Vergleichsanzeige &m_vergleich;
    const Trefferanzeige &m_treffer;
    const Suchanzeige &m_suche;
    QTabWidget *m_reiter;
    QWidget *m_bilder[4];
    QListWidget *m_liste;
};
