// Solving a puzzle by keyboard: the answers in the order Tab walks them, the answer the player
// works on, revealing letters, and whether every letter is right.
#pragma once

#include <string>
#include <vector>

#include "nelvo_types.h"

class TPuzzle;

// One answer of the grid: clue entry Ix of the clue cell at Clue.
struct TAnswerRef {
  TPoint Clue{-1, -1};
  int Ix = -1;
  bool Valid() const { return Ix >= 0; }
  friend bool operator==(const TAnswerRef&, const TAnswerRef&) = default;
};

// The right letter of each cell, [y][x]; empty where no answer runs.
using TLetterGrid = std::vector<std::vector<std::u16string>>;

// Every answer: clue cells in reading order, a cell's entries in list order.
std::vector<TAnswerRef> AnswersInOrder(const TPuzzle& puzzle);
// The cells of an answer's run that lie in the grid, first cell first.
std::vector<TPoint> AnswerCells(const TPuzzle& puzzle, TAnswerRef answer);
// The answer the player works on: the selected answer that holds the current cell, else the
// first answer whose run holds it; none without a current cell in a run.
TAnswerRef CurrentAnswer(const TPuzzle& puzzle);
// The answer after (`forward`) or before the current one, wrapping around; without a current
// answer the first or the last; none in a grid without answers.
TAnswerRef AdjacentAnswer(const TPuzzle& puzzle, bool forward);
// Selects the answer as a click on its clue does.
void SelectAnswer(TPuzzle& puzzle, TAnswerRef answer);

// The answers' letters laid on the grid; where two answers cross, the later one in reading order.
TLetterGrid SolutionLetters(const TPuzzle& puzzle);
// The reveals write the right letter into cells that do not hold it and mark it revealed (see
// TCell::Revealed); a letter the player had right stays the player's.
// Writes the right letter into the current cell and moves on inside the selection.
void RevealLetter(TPuzzle& puzzle);
// Writes the right letters into every cell of the current answer.
void RevealAnswer(TPuzzle& puzzle);
// Writes the right letter into every cell of every answer.
void RevealPuzzle(TPuzzle& puzzle);
// How many letter cells hold a letter given away by a reveal.
int RevealedLetters(const TPuzzle& puzzle);
// Whether the grid has answers and every cell of every answer holds its answer's letter.
bool IsSolved(const TPuzzle& puzzle);
// Takes Check's right and wrong marks off every cell; a selection stays.
void ClearCheckMarks(TPuzzle& puzzle);

// The solution word checked against the answers' letters: the grid has no word, some of its
// cells are still empty, or all are filled and spell it right or not.
enum class TWordVerdict { NoWord, Unfinished, Right, Wrong };
struct TWordCheck {
  TWordVerdict Verdict = TWordVerdict::NoWord;
  int Letters = 0;  // the word's length
  int Filled = 0;   // its cells that hold a letter
};
TWordCheck CheckSolutionWord(const TPuzzle& puzzle);
