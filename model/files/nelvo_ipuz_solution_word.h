// The solution word in an ipuz file: its cells are circled in "puzzle" (a cell object with the
// style {"shapebg": "circle"}, as other solvers show such cells), and their order, which a
// circle cannot tell, is the member "org.nelvo:solutionword": [[column, row], …].
#pragma once

#include <string>
#include <vector>

#include "nelvo_ipuz_document.h"
#include "nelvo_puzzle.h"

// The JSON text of a circled empty letter cell of "puzzle".
extern const char kIpuzCircledCell[];

// Which cells of the grid belong to the solution word, [y * width + x].
std::vector<bool> SolutionCellMask(const TPuzzle& puzzle);

// The order member as a line of the file ("  \"org.nelvo:solutionword\": …,\n"), or empty when
// the grid has no solution word (the file is then as without a solution word).
std::string IpuzSolutionOrderLine(const TPuzzle& puzzle);

// The solution cells of a read ipuz file: in the order of the member when it is there, else the
// circled cells of `grid` in reading order. Raises EVekError for a member that is no list of
// [column, row] pairs, and for a cell outside the grid, on a block or named twice.
std::vector<TPoint> IpuzSolutionWord(const TIpuzDocument& doc, const TPuzzle& grid);
