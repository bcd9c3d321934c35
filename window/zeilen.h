#pragma once

// The control table's rows, by area, in the table's order (which is the keyboard's): the top
// (the face grid, the sums, the hit panel, the pair table) and the rest (the mean and the
// verdict, the presets, the search, the binomial row). Read through steuerelemente::tabelle().

#include "steuerelemente.h"

#include <vector>

namespace steuerelemente {

void obereZeilen(std::vector<Zeile> &t);
void untereZeilen(std::vector<Zeile> &t);

} // namespace steuerelemente
