#pragma once

#include <vector>

// Where a picture's axis gets its ticks: round numbers (1, 2 or 5 times a power of ten apart)
// between two values, about as many as asked for.
namespace achsen {

double schritt(double spanne, int etwa);
// The multiples of schritt(bis - von, etwa) from von to bis, both ends included where they are
// such multiples.
std::vector<double> teilstriche(double von, double bis, int etwa);

} // namespace achsen
