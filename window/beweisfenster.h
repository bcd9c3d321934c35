#pragma once

#include "beweis.h"

#include <QDialog>
#include <QTimer>

#include <memory>
#include <optional>

class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;

// The proof of the optimum for the range the window shows, run in slices between the window's
// events: the best quality any set of the range reaches, how many sets reach it, the list of
// them, and how far the search is from it. A row loads its set into the grid; Esc and closing
// cancel a proof still running.
class Beweisfenster : public QDialog {
    Q_OBJECT

public:
    // gefunden: the quality of the search's best set, if it has taken one; ausserhalb: the
    // current set has faces outside 1..augenMax.
    Beweisfenster(int augenMax, bool summ, std::optional<vantrosk::Bruch> gefunden, bool ausserhalb,
                  QWidget *parent);
    ~Beweisfenster() override;

    bool laeuft() const { return m_takt.isActive(); }
    // The list as tab-separated lines, a set a line.
    QString listeAlsText() const;

    // How long the proof runs between two rounds of the event loop.
    static constexpr std::chrono::milliseconds kScheibe{8};

signals:
    void satzGewaehlt(const vantrosk::Wuerfelsatz &satz);

public slots:
    void reject() override;

private:
    void scheibe();
    void zeigen(const vantrosk::Optimum &o);

    int m_augenMax;
    bool m_summ;
    std::optional<vantrosk::Bruch> m_gefunden;
    std::unique_ptr<vantrosk::Beweis> m_beweis;
    QTimer m_takt;
    std::chrono::steady_clock::time_point m_anfang;
    std::vector<vantrosk::Wuerfelsatz> m_saetze;
    QLabel *m_text;
    QProgressBar *m_fortschritt;
    QTableWidget *m_tabelle;
    QPushButton *m_kopieren;
};
