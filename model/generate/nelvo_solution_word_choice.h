// Chooses the cells of a prize puzzle's solution word in a filled grid: for each letter of the
// word in turn a letter cell holding it, each cell once, spread over the grid (the cell farthest
// from those chosen before, so a solver cannot read the word off one corner), equals chosen by
// the seeded random source.
#pragma once

#include <string>
#include <vector>

#include "nelvo_seeded_random.h"
#include "nelvo_types.h"

// `letters` holds the letter of every cell, [y * width + x] (empty for a clue cell), as the grid
// splits letters (IJ one). The cells, or none when the grid lacks some letter of `word`.
std::vector<TPoint> ChooseSolutionCells(const std::vector<std::u16string>& letters, int width,
                                        const std::u16string& word, TSeededRandom& random);
