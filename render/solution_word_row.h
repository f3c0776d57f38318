// The solution word's row of numbered boxes under the grid, laid out and drawn alike on the
// window and on every sheet: each box as large as a cell (smaller when the word is wider than
// the grid's area), the row centred under the grid half a box below it.
#pragma once

#include <string>
#include <vector>

#include "canvas.h"
#include "nelvo_puzzle.h"

// The room under the grid the row takes: half a box of gap and the box.
int WordRowHeight(int boxSide);

// The part of `r` the grid is laid out in (DoResize) when a row for a word of `letters` letters
// goes under it: the whole of `r` without a word, else `r` less the row a grid as large as the
// rest allows needs.
TRect GridAreaAboveWord(TRect r, int fieldWidth, int fieldHeight, int letters);

// Lays the grid out in `r` (DoResize) with room under it for the row of the grid's solution
// word; the side of the row's boxes, 0 without a word.
int DoResizeWithWord(TPuzzle& puzzle, TCanvas& cv, TRect r);

// The side of the word's boxes under the grid as last laid out in an area `width` wide.
int WordBoxSide(const TPuzzle& puzzle, int letters, int width);

// The rectangle of box `index` (from 0) of the row.
TRect WordBox(const TPuzzle& puzzle, int letters, int side, int index);

// The row under the grid as last laid out: each box in its cell's background, with its number
// and the letter its cell holds, or `emptyMark` for an empty cell; with `lettersInBox` the
// letters kept clear of the numbers as the grid's are (TDrawOptions::LettersInBox).
void DrawWordRow(TPuzzle& puzzle, TCanvas& cv, const std::vector<TPoint>& word, int side,
                 const std::u16string& emptyMark = {}, bool lettersInBox = false);

// The index of the box under `pixel` (from 0), or -1 for none.
int WordBoxAt(const TPuzzle& puzzle, int letters, int side, TPoint pixel);
