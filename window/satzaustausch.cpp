/*
 * Wires up copying and pasting of whole sets and of the last comparison. It adds three window-wide
 * shortcut actions and gives the face boxes and the explained result boxes their own context
 * menus, which combine Qt's edit entries with those actions. Pasted text is parsed by satztext and
 * routed, by how many numbers it holds, to the whole grid, to one die or to one box. Failures are
 * reported at a box through eingabe::melde. While a face box's menu is open, that box, not the
 * focused widget, decides where a paste goes.
 */
#include "satzaustausch.h"

#include "eingabe.h"
#include "hauptfenster.h"
#include "passform.h"
#include "satztext.h"
#include "zahltext.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>

#include <variant>

using steuerelemente::Id;

Satzaustausch::Satzaustausch(QWidget *fenster, const Elemente &el, Vergleichsanzeige &vergleich,
                             const Trefferanzeige &treffer)
    : m_fenster(fenster), m_el(el), m_vergleich(vergleich), m_treffer(treffer) {
    // Shortcuts that leave Ctrl+C and Ctrl+V to the boxes' text: with Shift they act on the
    // set.
    m_satzKopieren =
        aktion(Hauptfenster::tr("Satz kopieren"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C),
               &Satzaustausch::satzKopieren);
    m_satzEinfuegen =
        aktion(Hauptfenster::tr("Satz einfügen"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V),
               &Satzaustausch::satzEinfuegen);
    m_vergleichKopieren =
        aktion(Hauptfenster::tr("Vergleich kopieren"),
               QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R), &Satzaustausch::vergleichKopieren);

    // The face boxes' and the result boxes' menus: Qt's own entries, then ours.
    for (const Elemente::Seite &s : m_el.seiten()) {
        // The custom policy replaces QLineEdit's built-in menu, so the handler can build one that
        // keeps the standard entries and adds the set actions.
        s.box->setContextMenuPolicy(Qt::CustomContextMenu);
        // The box is captured by value, so each lambda knows its own box; true marks it as a face
        // box.
        connect(s.box, &QWidget::customContextMenuRequested, this,
                [this, b = s.box](const QPoint &wo) { kontextmenue(b, wo, true); });
    }
    for (const steuerelemente::Zeile &z : steuerelemente::tabelle()) {
        // Only text rows that carry an explanation get the extended menu; all other rows keep Qt's
        // default one.
        if (z.art != steuerelemente::Art::Text || !z.erklaerung)
            continue;
        QLineEdit *b = m_el.box(z.id, z.index);
        b->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(b, &QWidget::customContextMenuRequested, this,
                [this, b](const QPoint &wo) { kontextmenue(b, wo, false); });
    }
}

QAction *Satzaustausch::aktion(const QString &text, const QKeySequence &taste,
                               void (Satzaustausch::*was)()) {
    // The window owns the action, and adding it to the window is what makes the shortcut live.
    // WindowShortcut lets it fire from any child of that window.
    auto *a = new QAction(text, m_fenster);
    a->setShortcut(taste);
    a->setShortcutContext(Qt::WindowShortcut);
    m_fenster->addAction(a);
    connect(a, &QAction::triggered, this, was);
    return a;
}

void Satzaustausch::kontextmenue(QLineEdit *b, const QPoint &wo, bool seite) {
    // createStandardContextMenu returns a new menu with Qt's undo, cut, copy and paste entries.
    // WA_DeleteOnClose deletes the menu once it closes, which also clears the QPointer to it.
    QMenu *menue = b->createStandardContextMenu();
    menue->setObjectName(QStringLiteral("menu_Kontext"));
    menue->setAttribute(Qt::WA_DeleteOnClose);
    menue->addSeparator();
    if (seite) {
        menue->addAction(m_satzKopieren);
        menue->addAction(m_satzEinfuegen);
        // These are recorded so that a paste chosen from this menu targets the box the menu was
        // opened on, even while focus sits elsewhere.
        m_menue = menue;
        m_menueSeite = b;
    }
    menue->addAction(m_vergleichKopieren);
    // The proof entry appears on face boxes and on the quality box, and the view entry only on the
    // other boxes. Either is skipped until it has been set.
    if (m_beweis && (seite || b == m_el.box(Id::txt_qb)))
        menue->addAction(m_beweis);
    if (m_ansicht && !seite)
        menue->addAction(m_ansicht);
    menue->popup(b->mapToGlobal(wo));
}

QLineEdit *Satzaustausch::arbeitsSeite() const {
    // While the remembered menu is still visible, its box wins; otherwise the focused widget,
    // which may be any control, is tested.
    QWidget *kandidat =
        m_menue && m_menue->isVisible() ? m_menueSeite.data() : m_fenster->focusWidget();
    // When seiteVon finds no face for the candidate, the method returns null.
    const auto seite = m_el.seiteVon(kandidat);
    return seite ? seite->box : nullptr;
}

void Satzaustausch::satzKopieren() {
    // A box without a number is marked and says why.
    if (const auto augen = eingabe::liesSatz(m_el))
        QGuiApplication::clipboard()->setText(satztext::alsText(*augen));
}

// 18 numbers fill the grid, 6 the die of the box the user works in, 1 that box. Anything else
// changes nothing, and the user is told why at the box.
void Satzaustausch::satzEinfuegen() {
    QLineEdit *ziel = arbeitsSeite();
    // Without a target box, messages are anchored at die 1's first face, so every outcome has a
    // place to show its reason.
    QWidget *meldeort = ziel ? static_cast<QWidget *>(ziel) : m_el.box(Id::txt_w_1, 1);
    const auto gelesen = satztext::zahlen(QGuiApplication::clipboard()->text());
    // A text that fails to parse changes nothing, and the parser's reason is shown.
    if (const auto *grund = std::get_if<QString>(&gelesen))
        return eingabe::melde(meldeort, *grund);
    const satztext::Zahlen &z = std::get<satztext::Zahlen>(gelesen);
    const std::vector<std::int16_t> &zahlen = z.werte;
    const int n = int(zahlen.size());
    // What was not whole is said where the numbers went, once they are there.
    const auto sagen = [&] {
        if (!z.gerundet.isEmpty())
            eingabe::melde(meldeort, z.gerundet.join(QLatin1Char('\n')));
    };
    // The numbers are taken row by row: die d, face f comes from index (d − 1)·6 + f − 1, so die
    // 2's third face is index 8.
    if (n == 18) {
        vantrosk::Wuerfelsatz satz;
        for (int d = 1; d <= 3; ++d)
            for (int f = 1; f <= 6; ++f)
                satz(d, f) = zahlen[std::size_t((d - 1) * 6 + f - 1)];
        m_vergleich.zeigeSatz(satz);
        return sagen();
    }
    // Any other count, say 5, is rejected as a whole, with the count named in the message.
    if (n != 6 && n != 1)
        return eingabe::melde(
            meldeort,
            Hauptfenster::tr("%1 Zahlen: 18 füllen den ganzen Satz, 6 einen Würfel, 1 ein Feld.")
                .arg(n));
    // Six numbers or one need a face box to aim at; otherwise the grid is left untouched.
    if (!ziel)
        return eingabe::melde(
            meldeort, n == 6 ? Hauptfenster::tr("Sechs Zahlen füllen einen Würfel: erst ein Feld "
                                                "dieses Würfels wählen.")
                             : Hauptfenster::tr("Eine Zahl füllt ein Feld: erst ein Würfelfeld "
                                                "wählen."));
    if (n == 6) {
        std::array<std::int16_t, 6> seiten{};
        std::copy(zahlen.begin(), zahlen.end(), seiten.begin());
        m_vergleich.zeigeWuerfel(m_el.seiteVon(ziel)->wuerfel, seiten);
        return sagen();
    }
    // One number replaces the box's value: Ctrl+V is there to insert text.
    passform::fuelle(ziel, zahltext::ganz(zahlen.front()));
    sagen();
}

void Satzaustausch::vergleichKopieren() {
    // Copying needs a comparison first; the hint appears at the compare button.
    if (!m_vergleich.verglichen())
        return eingabe::melde(m_el.element(Id::cmd_Einlesen),
                              Hauptfenster::tr("Noch kein Vergleich: erst „=>“ klicken."));
    const vantrosk::Vergleich &v = m_vergleich.vergleich();
    satztext::Zusatz zusatz;
    const auto satz = eingabe::gezeigterSatz(m_el);
    // The preset's name while the grid shows both it and the compared set.
    if (satz && *satz == v.Augen)
        zusatz.vorgabe = m_vergleich.vorgabeImRaster();
    // Hit figures are appended only when the hit display holds a result.
    if (const auto m = m_treffer.mindestens())
        zusatz.treffer = satztext::Zusatz::Treffer{m->pGenau.wert(), m->p, m->n, m->k};
    QGuiApplication::clipboard()->setText(satztext::vergleichAlsText(v, zusatz));
}
