#pragma once

#include <QString>

class QWidget;

// Tool tips at a width that reads (Qt shows a plain tool tip as one line however long it is),
// and each control's tool tip as one record: its text (what it shows, with the exact value) and,
// while its value belongs to something the window no longer shows, a lead sentence saying whose
// it is, the value then set in italics.
namespace tipp {

// Characters a line holds at most; a word longer than that stands on a line of its own.
inline constexpr int kZeichen = 72;

// The text with every line longer than kZeichen broken at blanks; its own breaks stay.
QString umbrochen(const QString &text);

// The record's text; until one is set, the tool tip the control was built with.
QString text(const QWidget *w);
void setzeText(QWidget *w, const QString &text);
// Whose the value is, when not what the window shows; empty: it is. Italics follow.
QString herkunft(const QWidget *w);
void setzeHerkunft(QWidget *w, const QString &herkunft);

} // namespace tipp
