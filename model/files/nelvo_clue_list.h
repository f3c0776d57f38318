// The clue/answer list of a grid as plain text, for proofreading a puzzle beside its sheets:
// every clue entry in reading order (clue cells row by row, left to right, a cell's entries in
// its order), each named by its clue cell ("A1" is the top-left cell) and an arrow for its
// direction, the answer in a column of its own or, for the puzzle side, the answer's length.
#pragma once

#include <string>

#include "nelvo_puzzle.h"

struct TClueListOptions {
  bool Answers = true;  // the answers, else each answer's number of letters
  // Heading lines above the list, each left out when empty.
  std::u16string Title{};
  std::u16string Author{};
  std::u16string Line{};
};

// The list, one line per entry ending in "\n". Answers are taken as the answer sheet shows them
// (AnswerLetters), a cell without a letter as "."; the solution word follows when the grid has
// one.
std::u16string ClueListText(const TPuzzle& puzzle, const TClueListOptions& options);

// The name of a cell as spreadsheets name it: column letters from "A" (after "Z" comes "AA"),
// then the row counted from 1.
std::u16string CellName(TPoint cell);
