#pragma once

#include "ansichtsfenster.h"
#include "beweisfenster.h"
#include "elemente.h"
#include "hilfe.h"
#include "optimieren.h"
#include "satzaustausch.h"
#include "steuerelemente.h"
#include "suchanzeige.h"
#include "trefferanzeige.h"
#include "vergleich.h"
#include "vergleichsanzeige.h"
#include "zoomstil.h"

#include <QPointer>
#include <QSettings>
#include <QWidget>

#include <chrono>
#include <cstdint>
#include <memory>

class QAction;

// The program's one window, frm_Vantrosk. It is built from the control table and wires each
// control to the room that owns its behaviour: the comparison's display, the hit probability,
// the running search, sets in and out as text.
class Hauptfenster : public QWidget {
    Q_OBJECT

public:
    explicit Hauptfenster(QWidget *parent = nullptr);
    ~Hauptfenster() override;

    // The current set: written by "=>" and the presets, where a search starts.
    const vantrosk::Wuerfelsatz &augen() const { return m_vergleich->augen(); }
    // The last comparison "=>" made: what the pair table shows, and p_mittel.
    const vantrosk::Vergleich &vergleich() const { return m_vergleich->vergleich(); }
    // "max 6"/"max 9" and "Summ" as the controls stand.
    vantrosk::Optionen optionen() const { return m_suche->optionen(); }
    bool sucht() const { return m_suche->sucht(); }
    // Replaces the seed taken from the clock at start-up, so that tests and benchmarks repeat.
    void setzeSaat(std::uint64_t saat) { m_suche->setzeSaat(saat); }
    bool hinweisLaeuft() const { return m_treffer->hinweisLaeuft(); }

    // Fusion, the style the layout was drawn for, whatever the environment or the desktop's
    // theme asks: other styles' frames and margins leave less room than the texts were fitted
    // to. Left out when the user names a style on the command line.
    static void stilFestlegen();

    static QString ueberschrift(const QString &kText, const QString &nText, int k, int n) {
        return Trefferanzeige::ueberschrift(kText, nText, k, n);
    }
    static constexpr auto kHinweisTakt = Trefferanzeige::kHinweisTakt;
    static constexpr int kHinweisSchritte = Trefferanzeige::kHinweisSchritte;

    // The actions the keyboard and the boxes' context menus share.
    QAction *satzKopierenAktion() const { return m_austausch->satzKopierenAktion(); }
    QAction *satzEinfuegenAktion() const { return m_austausch->satzEinfuegenAktion(); }
    QAction *vergleichKopierenAktion() const { return m_austausch->vergleichKopierenAktion(); }
    // The help window, once F1 has opened it.
    Hilfe *hilfe() const { return m_hilfe; }
    // The proof of the optimum (Ctrl+Shift+O, and in the face boxes' and txt_qb's menus); its
    // window while it is open.
    QAction *beweisAktion() const { return m_beweisAktion; }
    Beweisfenster *beweisfenster() const { return m_beweisfenster; }
    // The view window (F2, and in the result boxes' menus), once it is open.
    QAction *ansichtAktion() const { return m_ansichtAktion; }
    Ansichtsfenster *ansichtsfenster() const { return m_ansicht; }

    // The window's zoom in per cent, in steps from 100 to 200: places, sizes, fonts and the
    // emblem grow together, and every text is fitted again. Remembered across starts.
    int zoom() const { return m_zoom; }
    void setzeZoom(int prozent);
    static constexpr int kZoomMin = 100, kZoomMax = 200, kZoomSchritt = 25;
    // The window's client area at a zoom.
    static QSize groesseBei(int prozent);
    // Whether the window at that zoom, with its frame, fits the screen's free area.
    bool passtAufSchirm(int prozent) const;
    // The zoom a first start picks: 100 % unless the screen is so dense that 8-point text
    // would be smaller than on a 96-dpi screen (see the README).
    static int anfangsZoom(double punkteJeZoll);
    // Where the program keeps what it remembers (the zoom, the view window's place).
    static QSettings einstellungen();
    static constexpr const char *kZoomOrt = "fenster/zoom";

    // The emblem: centre and size in twips, magenta, below the search's column.
    static constexpr float kEmblemX = 10500, kEmblemY = 5000, kEmblemGroesse = 150;

protected:
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *ziel, QEvent *ereignis) override;

private:
    using Id = steuerelemente::Id;

    // Building (aufbau.cpp).
    void aufbauen();
    void verbinden();
    void laden();

    void einlesenGeklickt();
    void vorgabeGeklickt(vantrosk::Vorgabe vorgabe, const QString &typ);
    void hilfeZeigen();
    void beweisZeigen();
    void ansichtZeigen();

    Elemente m_el;
    int m_zoom = 100;
    // The check boxes' and option buttons' style, which grows with the zoom.
    std::unique_ptr<Zoomstil> m_zoomstil;
    // The rooms, made once the controls are built.
    std::unique_ptr<Vergleichsanzeige> m_vergleich;
    std::unique_ptr<Trefferanzeige> m_treffer;
    std::unique_ptr<Suchanzeige> m_suche;
    std::unique_ptr<Satzaustausch> m_austausch;
    QPointer<Hilfe> m_hilfe;
    QAction *m_beweisAktion = nullptr;
    QPointer<Beweisfenster> m_beweisfenster;
    QAction *m_ansichtAktion = nullptr;
    QPointer<Ansichtsfenster> m_ansicht;
};
