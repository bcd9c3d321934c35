#pragma once

#include <QFont>
#include <QString>

class QLineEdit;
class QWidget;

// Texts that fit their controls. The layout keeps its places and sizes; where a text is wider
// than its control, the control's font is lowered in small steps down to a readable floor.
namespace passform {

inline constexpr double kUntergrenze = 7.0; // points: the smallest size still easy to read,
                                            // the same at every zoom
inline constexpr double kSchritt = 0.25;    // points: the least step a font is lowered by

// Remembers the font and tool tip the control was built with: every later fit starts there.
void merke(QWidget *w);

// Sets the caption of a label, push button, option button or check box. Below the floor the
// caption is elided with "…" and its whole text follows the control's own tool tip.
void beschrifte(QWidget *w, const QString &text);

// Sets a box's text, fitted the same way, and shows its start. A box never changes the text it
// holds: what cannot fit even at the floor is cut at the right, as a long typed text is.
void fuelle(QLineEdit *box, const QString &text);

// Fits a box's font to the text it holds, as typed: the text and the cursor stay.
void anpassen(QLineEdit *box);

// Sets or clears italics on the font the control was built with and fits its text again.
void setzeKursiv(QWidget *w, bool kursiv);

// Scales the font the control was built with by faktor (the window's zoom) and fits its text
// again at the new size.
void skaliere(QWidget *w, double faktor);

// The tool tip the control was built with.
QString gebautesTipp(const QWidget *w);

// The tool tip a label or button shows while its caption fits; one that does not fit follows it.
void setzeGrundtipp(QWidget *w, const QString &tipp);

// The width in logical pixels that the control's style leaves for its text.
int platz(const QWidget *w);

} // namespace passform
