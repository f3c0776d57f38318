// ipuz, the open JSON format for pencil-and-paper puzzles, of its arrow-word kind: how other
// crossword programs read and write a Nelvo grid.
//
// Writing: clue cells are blocks; every clue entry becomes a clue with its clue cell
// ("location"), its letter cells in order ("cells"), its text, answer and enumeration (the
// number of cells, "IJ" counting once); "solution" holds the answer letters (AnswerLetters).
// The text is UTF-8 without a byte-order mark, lines end with LF.
//
// Reading: the blocks become clue cells, the solution letters the cells' letters; the clue
// entries are derived from that shape, and each clue is placed on the entry derived for its
// clue cell over the same cells (text and solution; use count 1 when it has an answer). A file
// that does not map onto such a grid is refused with EVekError naming the clue or cell, and the
// grid is left as it was. Keys the reader does not know are ignored.
#pragma once

#include <string>

#include "nelvo_puzzle.h"

// The optional texts of an ipuz file (left out when empty).
struct TIpuzInfo {
  std::u16string Title;
  std::u16string Author;
};

std::string IpuzText(const TPuzzle& puzzle, const TIpuzInfo& info = {});
void SaveIpuzFile(const TPuzzle& puzzle, const std::u16string& fnm, const TIpuzInfo& info = {});

// Replaces the grid of `puzzle` by the one of `text`; the line colour, the drawing rectangle,
// the word list and the current-cell position stay.
void ReadIpuz(TPuzzle& puzzle, const std::string& text);
void LoadIpuzFile(TPuzzle& puzzle, const std::u16string& fnm);

// Whether a file name ends in ".ipuz" (in any case).
bool IsIpuzFileName(const std::u16string& fnm);
