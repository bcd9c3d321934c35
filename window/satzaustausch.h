#pragma once

#include "elemente.h"
#include "trefferanzeige.h"
#include "vergleichsanzeige.h"
#include "vorgaben.h"

#include <QObject>
#include <QPointer>

#include <optional>

class QAction;
class QMenu;

// Sets and comparisons in and out as text: the actions on the keyboard (Ctrl+Shift+C, V, R)
// and in the boxes' context menus.
class Satzaustausch : public QObject {
    Q_OBJECT

public:
    Satzaustausch(QWidget *fenster, const Elemente &el, Vergleichsanzeige &vergleich,
                  const Trefferanzeige &treffer);

    QAction *satzKopierenAktion() const { return m_satzKopieren; }
    QAction *satzEinfuegenAktion() const { return m_satzEinfuegen; }
    QAction *vergleichKopierenAktion() const { return m_vergleichKopieren; }

    // An action the face boxes' and the quality box's menus offer too.
    void setzeBeweisAktion(QAction *aktion) { m_beweis = aktion; }
    // An action the result boxes' menus offer.
    void setzeAnsichtAktion(QAction *aktion) { m_ansicht = aktion; }

private:
    QAction *aktion(const QString &text, const QKeySequence &taste, void (Satzaustausch::*was)());
    void kontextmenue(QLineEdit *box, const QPoint &wo, bool seite);
    // The face box the user works in: the one whose menu is open, else the focused one.
    QLineEdit *arbeitsSeite() const;
    void satzKopieren();
    void satzEinfuegen();
    void vergleichKopieren();

    QWidget *m_fenster;
    const Elemente &m_el;
    Vergleichsanzeige &m_vergleich;
    const Trefferanzeige &m_treffer;
    QAction *m_satzKopieren = nullptr;
    QAction *m_satzEinfuegen = nullptr;
    QAction *m_vergleichKopieren = nullptr;
    QAction *m_beweis = nullptr;
    QAction *m_ansicht = nullptr;
    // The face box whose context menu is open, while it is.
    QPointer<QMenu> m_menue;
    QPointer<QLineEdit> m_menueSeite;
};
