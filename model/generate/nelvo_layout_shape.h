// The shape of an arrow-word being designed: which cells are clue cells, nothing more. Cheap to
// copy and change while the designer tries places; TPuzzle derives the clue entries once the
// shape is applied to it.
#pragma once

#include <vector>

#include "nelvo_types.h"

class TPuzzle;

// A run of letter cells along a row (Across) or a column: its cells First..Last on that line.
struct TLetterRun {
  bool Across = true;
  int Line = 0;  // the row of an across run, the column of a down run
  int First = 0;
  int Last = -1;
  int Length() const { return Last - First + 1; }
  TPoint Cell(int i) const { return Across ? TPoint{First + i, Line} : TPoint{Line, First + i}; }
};

class TLayoutShape {
 public:
  // The designers' frame: clue cells on the even columns of the top row and on the even rows of
  // the left column, letter cells everywhere else.
  TLayoutShape(int width, int height);

  int Width() const { return FWidth; }
  int Height() const { return FHeight; }
  int CellCount() const { return FWidth * FHeight; }
  int ClueCount() const { return FClues; }
  // Outside the shape counts as a clue cell: it stops a run as one does.
  bool IsStop(int x, int y) const;
  bool IsClue(TPoint p) const { return IsStop(p.X, p.Y); }
  void SetClue(TPoint p, bool clue);
  // A fixed cell keeps its type: the designer neither places a clue cell on it nor takes one
  // away (the cells the user keeps).
  void Fix(TPoint p) { FFixed[Index(p)] = 1; }
  bool IsFixed(TPoint p) const { return FFixed[Index(p)] != 0; }
  // The letter cells met from (x, y) on in steps of (dx, dy) before a stop.
  int RunFrom(int x, int y, int dx, int dy) const;
  // The run through the letter cell `p` along a row (across) or a column.
  TLetterRun RunThrough(TPoint p, bool across) const;
  // Every run of letter cells of every row and column, single cells included.
  std::vector<TLetterRun> Runs() const;
  // Whether the clue cell at `p` starts at least one clue entry.
  bool StartsEntry(TPoint p) const;

  // Makes the grid of `puzzle` this shape (letters and entries gone) and derives its entries.
  void ApplyTo(TPuzzle& puzzle) const;

 private:
  size_t Index(TPoint p) const { return static_cast<size_t>(p.Y) * FWidth + p.X; }

  int FWidth;
  int FHeight;
  int FClues = 0;
  std::vector<char> FClue;  // [y * width + x]
  std::vector<char> FFixed;  // [y * width + x]
};
