// The solution word in an ipuz file: its cells are circled in "puzzle" (a cell object with the
// style {"shapebg": "circle"}, as other solvers show such cells), and their order, which a
// circle cannot tell, is the member "org.nelvo:solutionword": [[column, row], …].
#pragma once

#include <string>
#include <vector>

#include "nelvo_puzzle.h"

class TJsonValue;

// Circles the solution cells among `puzzleRows` (the JSON texts of "puzzle", [row][column]) and
// returns the order member as a line of the file ("  \"org.nelvo:solutionword\": …,\n"), or
// empty when the grid has no solution word (the file is then as without this function).
std::u16string WriteIpuzSolutionWord(const TPuzzle& puzzle,
                                     std::vector<std::vector<std::u16string>>& puzzleRows);

// The solution cells of an ipuz file: in the order of the member when it is there, else the
// circled letter cells in reading order. Pairs outside the grid are left out.
std::vector<TPoint> ReadIpuzSolutionWord(const TJsonValue* root, int width, int height);
