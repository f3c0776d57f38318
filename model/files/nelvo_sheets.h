// What a grid looks like when it is handed on: the puzzle sheet (clues and arrows, empty letter
// cells) and the answer sheet (every letter in place). A sheet is a copy of the grid, drawn by
// the same Draw as the window, so the window's grid never changes for an export.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "nelvo_puzzle.h"

enum class TSheetKind { Puzzle, Answer };

// The letters of the grid, [row][column]: every cell of a clue entry with a solution holds that
// solution's letter, so a puzzle file (whose cells are empty) and a game in progress (whose
// cells hold the solver's letters) give the answers; any other letter cell keeps its own letter.
// Clue cells are empty.
using TLetterGrid = std::vector<std::vector<std::u16string>>;
TLetterGrid AnswerLetters(const TPuzzle& puzzle);

// A copy of the grid for `kind`, without selection, check marks or current cell, reading no word
// list: the puzzle sheet with every letter cell empty, the answer sheet with AnswerLetters.
std::unique_ptr<TPuzzle> MakeSheet(const TPuzzle& puzzle, TSheetKind kind);
