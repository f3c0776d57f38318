// ipuz, the open JSON format for pencil-and-paper puzzles, of its arrow-word kind: how other
// crossword programs read and write a Nelvo grid.
//
// Writing: clue cells are blocks; every clue entry becomes a clue with its clue cell
// ("location"), its letter cells in order ("cells"), its text, answer and enumeration (the
// number of cells, "IJ" counting once); "solution" holds the answer letters (AnswerLetters).
// The text is UTF-8 without a byte-order mark, lines end with LF.
//
// Clue texts are written with "&", "<" and ">" as HTML entities, as ipuz readers show the HTML
// of clues; the title, author, copyright and notes as they are (readers show those as text).
// What the reader below would refuse is left out, and `warn` is told: a clue entry whose run
// leaves the grid (a hand-edited layout may hold one), an answer that does not spell the
// solution letters of its cells (one longer than its entry, or an I and a J typed into two
// cells, which the letter rule reads as one), a cell letter that is no single letter.
//
// Reading: the blocks become clue cells, the solution letters the cells' letters; the clue
// entries are derived from that shape, and each clue is placed on the entry derived for its
// clue cell over the same cells (text and solution; use count 1 when it has an answer). HTML in
// clues is decoded. A cell spelling IJ as "ij", "Ij" or the ligature holds the letter IJ. The
// "saved" letters are handed on as the file has them, for the caller to judge. A file that does not map onto such a grid, or that would lose something on
// the way (a clue that is not a text, an answer the solution contradicts), is refused with
// EVekError naming the clue or cell, and the grid is left as it was. Keys the reader does not
// know are ignored. The JSON itself is read as nelvo_ipuz_document.h says.
#pragma once

#include <functional>
#include <string>

#include "nelvo_puzzle.h"
#include "nelvo_sheets.h"

// The optional texts of an ipuz file (left out when empty): the puzzle's own (TPuzzle::Info).
using TIpuzInfo = TPuzzleInfo;

// What an ipuz file holds beside the grid.
struct TIpuzContent {
  TIpuzInfo Info;
  // A solver's progress ("saved"), one letter or "" per cell; empty when the file has none.
  TLetterGrid Saved;
};

using TIpuzWarning = std::function<void(const std::u16string&)>;

std::string IpuzText(const TPuzzle& puzzle, const TIpuzInfo& info = {},
                     const TIpuzWarning& warn = {});
void SaveIpuzFile(const TPuzzle& puzzle, const std::u16string& fnm, const TIpuzInfo& info = {},
                  const TIpuzWarning& warn = {});

// Replaces the grid of `puzzle` by the one of `text`, and its title, author, copyright and notes
// by the file's; the line colour, the drawing rectangle, the word list and the current-cell
// position stay.
TIpuzContent ReadIpuz(TPuzzle& puzzle, const std::string& text);
TIpuzContent LoadIpuzFile(TPuzzle& puzzle, const std::u16string& fnm);

// Whether a file name ends in ".ipuz" (in any case).
bool IsIpuzFileName(const std::u16string& fnm);
