// What the web page's script needs to play a puzzle drawn on its board: where each letter cell,
// clue and box of the solution word lies on the board (from the grid's layout, as Draw placed
// them), the clue entries in the order Tab walks them with their cells, a hash of each cell's
// right letter (web_answer_hash.h: the answers are never written out), the letters a player may
// type, and the window's colours of the play states. One JSON object; the page's script reads
// it as it is.
#pragma once

#include <string>

#include "nelvo_puzzle.h"

// The board the grid was drawn on: its size in pixels and the side of the solution word's boxes
// (0 without a row of boxes).
struct TWebBoard {
  int Width = 0;
  int Height = 0;
  int WordBoxSide = 0;
};

// The puzzle's data, laid out as its last DoResize placed it. Raises EVekError when the grid
// cannot be played: no clue entries, or an entry whose answer is not filled in.
std::string WebPuzzleData(const TPuzzle& puzzle, const TWebBoard& board);

// The puzzle's id on the page: a hash of its shape, clues and answers, so the progress a
// browser keeps for one puzzle is never laid on another. Sixteen hexadecimal digits.
std::u16string WebPuzzleId(const TPuzzle& puzzle);
