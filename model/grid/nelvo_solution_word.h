// The solution word: letter cells marked in order, whose letters spell a word the solver writes
// in a row of numbered boxes under the grid. Marking a cell again unmarks it, and the cells
// after it move up a number.
#pragma once

#include <string>
#include <vector>

#include "nelvo_puzzle.h"

class TJsonValue;

// The marked cells that are letter cells of the grid, in order (a mark on a cell that became a
// clue cell, or fell outside a smaller grid, does not count).
std::vector<TPoint> SolutionWordCells(const TPuzzle& puzzle);
// The cell's number in the solution word, from 1; 0 when it is not marked.
int SolutionNumber(const TPuzzle& puzzle, TPoint cell);
// Marks a letter cell as the word's next letter, or unmarks a marked one; false (and nothing
// changes) for a clue cell or a place outside the grid.
bool ToggleSolutionCell(TPuzzle& puzzle, TPoint cell);
// The word as the grid's letters spell it now ("?" for an empty cell).
std::u16string SolutionWordOf(const TPuzzle& puzzle);

// The document member "SolutionWord": [[column, row], …], written only when the grid has a
// solution word, so files without one stay as they were.
void WriteSolutionWord(const TPuzzle& puzzle, TJsonValue& document);
// The cells of a JSON array of [column, row] pairs (a pair that is not two whole numbers fails
// as any other member does; an entry of another shape is left out); none for null.
std::vector<TPoint> CellPairs(const TJsonValue* pairs);
// The cells of the member, when present (a pair that is not two whole numbers fails as any
// other member does; a pair of another length is left out); none without it.
std::vector<TPoint> ReadSolutionWord(const TJsonValue& document);
