// A half-solved puzzle: the letters typed so far and the time spent, kept in a progress file of
// its own next to the puzzle file, so the puzzle file stays as it was saved.
//
// The file is a JSON document:
//   "Puzzle"      the puzzle's fingerprint (its shape, clues and answers), so letters are never
//                 laid on a puzzle they were not typed into
//   "FieldWidth", "FieldHeight"
//   "Seconds"     the time spent solving
//   "Letters"     one array per row, top row first, of one string per cell ("" for none)
//   "Revealed"    only when a reveal gave letters away: the [x, y] of each cell whose letter
//                 was given, so it is not counted as the player's own after a resume
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "nelvo_solving.h"

class TPuzzle;

struct TSolvingProgress {
  std::u16string Fingerprint;
  TLetterGrid Letters;  // [y][x]
  long long Seconds = 0;
  std::vector<TPoint> Revealed;  // the letter cells whose letters a reveal gave away
};

// The progress file of a puzzle file: its name with ".progress" added.
std::u16string ProgressFileFor(const std::u16string& puzzleFile);
// A text that changes with the grid's size, cell types, clue texts, directions and answers.
std::u16string PuzzleFingerprint(const TPuzzle& puzzle);

// The puzzle's letters and fingerprint with the time spent.
TSolvingProgress CaptureProgress(const TPuzzle& puzzle, long long seconds);
// Whether the progress was taken from this puzzle and holds only letters a player may have put
// into it (A to Z, IJ, and the letters of its answers).
bool ProgressFits(const TPuzzle& puzzle, const TSolvingProgress& progress);
// Writes the progress's letters and reveal marks into the puzzle's letter cells (which it must
// fit).
void ApplyProgress(TPuzzle& puzzle, const TSolvingProgress& progress);
// The progress of letters a solver saved elsewhere (the "saved" grid of an ipuz file), [y][x],
// for the puzzle: it fits the puzzle. Letters a to z count as A to Z; a letter no player could
// have put into its cell is left out, and the cell added to `leftOut` when one is given.
TSolvingProgress ProgressFromLetters(const TPuzzle& puzzle, const TLetterGrid& letters,
                                     std::vector<TPoint>* leftOut = nullptr);
// Whether any cell holds a letter.
bool HasLetters(const TLetterGrid& letters);

void SaveProgressToFile(const TSolvingProgress& progress, const std::u16string& fnm);
// The bytes SaveProgressToFile writes.
std::string ProgressFileBytes(const TSolvingProgress& progress);
// Raises the file errors, and EVekError, in one line naming the file, for a file larger than
// the progress of the largest grid takes (MaxProgressFileBytes), one that is no JSON document,
// and a document that is no progress file: no puzzle fingerprint, a grid size out of range, a
// time below 0, a cell holding more than one letter (IJ is one), or a revealed cell outside the grid.
TSolvingProgress LoadProgressFromFile(const std::u16string& fnm);
// The same for the bytes of a file; `fnm` names it in the messages.
TSolvingProgress ReadProgressFile(const std::string& bytes, const std::u16string& fnm);
uintmax_t MaxProgressFileBytes();
