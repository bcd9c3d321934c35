/*
 * Builds the help dialog: a read-only rich-text view of the fixed help page above a button box
 * whose Close button rejects the dialog, plus an extra button that opens an about box. The page
 * and the about text come from static functions that return translatable HTML, so neither needs a
 * dialog to produce it. The about box is created anew on each click and opened window-modally over
 * the help. It deletes itself when closed, and the help stays open beneath it.
 */
#include "hilfe.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

// Everything is created here and parented to the dialog, so Qt's object tree deletes the browser,
// button box and layout with it; no member keeps them.
Hilfe::Hilfe(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("dlg_Hilfe"));
    setWindowTitle(tr("Vantrosk – Hilfe"));
    // A QTextBrowser gives a scrollable, read-only view with selectable text, which a page this
    // long needs.
    auto *text = new QTextBrowser(this);
    text->setObjectName(QStringLiteral("txt_Hilfe"));
    // Links are not handed to the desktop's browser; the page from inhalt() contains no anchors.
    text->setOpenExternalLinks(false);
    // The page is set once here, and nothing later replaces it.
    text->setHtml(inhalt());
    // Only the standard Close button is requested, and it has the reject role, which is why the
    // rejected signal below is what closes the dialog.
    auto *knoepfe = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // A HelpRole button makes the box emit helpRequested rather than accepted or rejected, so
    // pressing it leaves the help open; the clicked connection below is its only effect.
    QPushButton *ueberKnopf = knoepfe->addButton(tr("Über Vantrosk …"), QDialogButtonBox::HelpRole);
    ueberKnopf->setObjectName(QStringLiteral("cmd_Ueber"));
    // Close and Esc both end in reject(): QDialog handles Esc itself, and Close goes through this
    // signal.
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The functor-style connect needs ueberZeigen only as a public method, not as a declared slot.
    connect(ueberKnopf, &QPushButton::clicked, this, &Hilfe::ueberZeigen);
    // Passing this installs the layout on the dialog, with the browser stacked above the buttons.
    auto *spalte = new QVBoxLayout(this);
    spalte->addWidget(text);
    spalte->addWidget(knoepfe);
    // This is only an initial size; the user may still resize the dialog.
    resize(560, 520);
}

// Builds a fresh about box on every click, parented to the help dialog so that it opens over it.
void Hilfe::ueberZeigen() {
    auto *box = new QMessageBox(QMessageBox::Information, tr("Über Vantrosk"), ueber(),
                                QMessageBox::Close, this);
    box->setObjectName(QStringLiteral("dlg_Ueber"));
    // Forcing rich text makes the heading and line break from ueber() render as markup instead of
    // depending on Qt's guess.
    box->setTextFormat(Qt::RichText);
    // No pointer to the box is kept, so WA_DeleteOnClose is what frees it once it is closed.
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Unlike exec(), open() shows the box window-modally and returns at once, so no nested event
    // loop runs inside this handler.
    box->open();
}

// The function is static, so it needs no dialog. The two macros must expand to string literals,
// because QStringLiteral accepts nothing else.
QString Hilfe::ueber() {
    // The two-argument arg() fills %1 and %2 in one pass, so a placeholder-like sequence inside
    // the version text is not substituted again.
    return tr("<h3>Vantrosk %1</h3>"
              "<p>Nicht-transitive Würfel: Vergleich, Trefferwahrscheinlichkeiten und die Suche "
              "nach besseren zyklischen Sätzen.</p>"
              "<p>Lizenz: MIT<br>Anwendungskennung: %2</p>")
        .arg(QStringLiteral(VANTROSK_VERSION), QStringLiteral(VANTROSK_ID));
}

// Returns the whole page as one translatable string, so a translation replaces it as a unit. The >
// in the button name „=>“ is written as &gt; because the text is parsed as HTML.
QString Hilfe::inhalt() {
    // The formula list separates two results. For p = 1/2, n = 2 and k = 2, the round formula
    // gives 1 − (1 − 1/4)^2 = 7/16, while the binomial P(X ≥ 2) is 1/4.
    return tr(
        "<h3>Rundgang</h3>"
        "<ol>"
        "<li><b>Einen Satz laden.</b> Die sieben Knöpfe in der Mitte legen einen vorgegebenen "
        "Satz ins Würfelfeld oben links. Oder die Seiten selbst eintragen: eine Zeile je "
        "Würfel, sechs Felder je Zeile.</li>"
        "<li><b>„=&gt;“</b> liest die achtzehn Seiten und vergleicht die Würfel paarweise: "
        "Summen, Siege je Paar, Gewinn-Wahrscheinlichkeiten, Qualitätsquotienten und die "
        "mittlere Gewinn-Wahrscheinlichkeit. Jedes Ergebnisfeld sagt in seinem Tooltip, was "
        "es zeigt, und nennt den genauen Bruch.</li>"
        "<li><b>„berechnen“</b> rechnet mit n Würfen und k Treffern; mit „Wahrscheinlichkeit "
        "vorgeben“ füllt es die Binomialzeile unten.</li>"
        "<li><b>„optwin“</b> sucht vom aktuellen Satz aus, dem zuletzt geladenen oder "
        "verglichenen, zufällig nach besseren zyklischen Sätzen (zeigt das Würfelfeld einen "
        "anderen, nennt der Tooltip von „optwin“ den Startsatz); <b>„Halt“</b> beendet die "
        "Suche sofort. Der beste Satz bleibt im Würfelfeld.</li>"
        "</ol>"
        "<h3>Formeln</h3>"
        "<ul>"
        "<li>Siege von Würfel a gegen b: die Seitenpaare (i, j), in denen a die höhere Zahl "
        "zeigt, von 36.</li>"
        "<li>Gewinn-Wahrscheinlichkeit p(a, b) = Siege(a, b) / (Siege(a, b) + Siege(b, a)); "
        "gleiche Zahlen zählen nicht.</li>"
        "<li>Qualitätsquotient: die größere Siegzahl eines Paares geteilt durch die "
        "kleinere.</li>"
        "<li>Zyklisch ist ein Satz, in dem 1 gegen 2, 2 gegen 3 und 3 gegen 1 gewinnt (oder "
        "alle umgekehrt). Seine Qualität ist das Mittel der drei Gewinn-Wahrscheinlichkeiten "
        "der Sieger; die Suche übernimmt nur Sätze mit höherer Qualität. Das Beste für sechs "
        "Seiten bis 6 ist 17/27.</li>"
        "<li>Oben rechts: 1 − (1 − p^k)^n, wobei p die mittlere Gewinn-Wahrscheinlichkeit ist: "
        "dass von n Runden zu je k Würfen mindestens eine mit jedem Wurf trifft. Für k ≥ 2 ist "
        "das nicht die Wahrscheinlichkeit für mindestens k Treffer in n Würfen; die steht links "
        "neben dem Ergebnisfeld, P(X ≥ k) = 1 − F(k − 1), mit dem genauen Bruch von p "
        "gerechnet.</li>"
        "<li>Das schwächste Glied eines zyklischen Satzes ist die kleinste der drei "
        "Gewinn-Wahrscheinlichkeiten seiner Sieger, ohne Gleichstände; der Tooltip der "
        "mittleren Gewinn-Wahrscheinlichkeit nennt es, denn ein gutes Mittel kann ein knappes "
        "Paar verbergen.</li>"
        "<li>Unter der mittleren Gewinn-Wahrscheinlichkeit steht nach „=&gt;“, ob der Satz "
        "zyklisch ist und in welcher Richtung (→ heißt „schlägt“, = „gleich stark“). Zeigt "
        "das Würfelfeld einen anderen Satz als den zuletzt verglichenen, stehen die Ergebnisse "
        "kursiv, bis „=&gt;“ wieder vergleicht; ebenso die Summen, die die Suche schrieb, und "
        "der Name eines vorgegebenen Satzes, dessen Seiten sich geändert haben. Die Ergebnisse "
        "von „berechnen“ stehen kursiv, sobald p, n oder k andere sind. Der Tooltip eines "
        "kursiven Werts sagt zuerst, wozu er gehört.</li>"
        "<li>Binomialzeile: C(n, k) · p^k · q^(n − k) mit q = 1 − p, und F(k), die "
        "Wahrscheinlichkeit für höchstens k Treffer.</li>"
        "</ul>"
        "<h3>Tastatur</h3>"
        "<ul>"
        "<li>Tab geht durch das Würfelfeld Zeile für Zeile, dann weiter.</li>"
        "<li>Enter drückt den Knopf mit dem Fokus; in einem Würfelfeld führt es „=&gt;“ aus, "
        "in den Feldern für n, k und p „berechnen“.</li>"
        "<li>F1 öffnet diese Hilfe, Esc schließt sie. Strg+W und Esc schließen auch die Ansicht "
        "und den Beweis; Strg+Q beendet Vantrosk aus jedem seiner Fenster.</li>"
        "<li>Strg++ und Strg+− vergrößern und verkleinern das Fenster in Schritten von 25 % "
        "zwischen 100 % und 200 %, soweit es auf den Bildschirm passt, Strg+0 kehrt zu 100 % "
        "zurück; die Größe bleibt für den nächsten Start.</li>"
        "<li>F2 (auch im Kontextmenü der Ergebnisfelder) öffnet die Ansicht: „Wer schlägt wen“, "
        "für jedes Paar des letzten Vergleichs das Feld von 6 × 6 Seitenpaaren, jedes in der "
        "Farbe des Würfels, der es gewinnt; „Verteilung“, die Binomialwahrscheinlichkeiten des "
        "letzten „berechnen“ mit k markiert; „Verlauf der Suche“, der Start und jede Verbesserung "
        "über den bisherigen Durchläufen, ein Eintrag legt seinen Satz ins Würfelfeld; „Zwei "
        "Würfe“, was der verglichene Satz tut, wenn jeder Spieler zweimal würfelt und "
        "addiert: je Paar die Summen beider Würfel als Balken, Siege, Niederlagen und "
        "Gleichstände von 1296 und ob der Zyklus bleibt, sich umdreht oder verschwindet; "
        "darunter, wer vorn liegt, wenn alle drei zugleich geworfen werden: wie oft jeder "
        "Würfel allein die höchste Zahl zeigt und wie oft sie geteilt wird, von 216. Jedes Bild "
        "lässt sich als Bild kopieren und als PNG "
        "oder SVG speichern.</li>"
        "<li>Strg+Umschalt+O („Optimum beweisen …“, auch im Kontextmenü eines Würfelfelds und "
        "der Qualität) durchsucht alle Sätze mit Seiten von 1 bis 6 oder 9, wie „max 6“/„max 9“ "
        "es sagt, mit gleichen Summen, wenn „Summ“ gesetzt ist: die beste mögliche Qualität, wie "
        "viele Sätze sie erreichen, jeder davon, und wie weit die Suche davon entfernt ist. Enter "
        "oder ein Doppelklick legt einen Satz ins Würfelfeld; Esc bricht ab.</li>"
        "</ul>"
        "<h3>Sätze kopieren und einfügen</h3>"
        "<ul>"
        "<li>Strg+Umschalt+C (oder „Satz kopieren“ im Kontextmenü eines Würfelfelds) kopiert den "
        "Satz als drei Zeilen zu sechs Zahlen; eine Tabellenkalkulation nimmt ihn als Block "
        "3 × 6.</li>"
        "<li>Strg+Umschalt+V („Satz einfügen“) füllt mit 18 Zahlen das ganze Feld, mit 6 "
        "Zahlen den Würfel des gewählten Felds; eine einzelne Zahl ersetzt den Inhalt des "
        "gewählten Felds. Trennzeichen: "
        "Leerzeichen, Tabulatoren, Zeilenumbrüche, Semikolons und, wo das Dezimalzeichen kein "
        "Komma ist, Kommas. Eine Zahl mit Nachkommastellen wird wie eine getippte gerundet (die "
        "Hälfte zur geraden Zahl), und das Feld sagt es. Anderes wird als Ganzes abgelehnt; der "
        "Grund erscheint am Feld. "
        "Einfügen vergleicht nicht: dafür „=&gt;“.</li>"
        "<li>Strg+Umschalt+R („Vergleich kopieren“) kopiert den letzten Vergleich mit den "
        "genauen Brüchen als Zeilen mit Tabulatoren.</li>"
        "<li>Strg+C und Strg+V kopieren und fügen wie gewohnt Text in einem Feld ein.</li>"
        "</ul>");
}
