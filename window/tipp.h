#pragma once

#include <QString>

// Tool tips at a width that reads: Qt shows a plain tool tip as one line however long it is.
namespace tipp {

// Characters a line holds at most; a word longer than that stands on a line of its own.
inline constexpr int kZeichen = 72;

// The text with every line longer than kZeichen broken at blanks; its own breaks stay.
QString umbrochen(const QString &text);

} // namespace tipp
