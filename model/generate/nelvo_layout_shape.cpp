/*
 * Holds which cells of a width-by-height grid are clue cells, beginning with the frame, and
 * answers the designer's questions about the runs of letter cells between them. Cells are stored
 * row by row at index y * width + x. Anything outside the grid counts as a stop, so runs end at
 * the edges just as at clue cells. ApplyTo writes the finished layout into a puzzle.
 */
#include "nelvo_layout_shape.h"

#include "nelvo_puzzle.h"

TLayoutShape::TLayoutShape(int width, int height)
    : FWidth(width),
      FHeight(height),
      FClue(static_cast<size_t>(width) * height, 0),
      FFixed(static_cast<size_t>(width) * height, 0) {
  // The frame is every second cell of the top row from the corner, plus every second cell of the
  // left column from row 2; a width of 5 gives top clue cells at x = 0, 2 and 4.
  for (int x = 0; x < width; x += 2) {
    SetClue({x, 0}, true);
  }
  for (int y = 2; y < height; y += 2) {
    SetClue({0, y}, true);
  }
}

bool TLayoutShape::IsStop(int x, int y) const {
  if (x < 0 || y < 0 || x >= FWidth || y >= FHeight) {
    return true;
  }
  return FClue[static_cast<size_t>(y) * FWidth + x] != 0;
}

void TLayoutShape::SetClue(TPoint p, bool clue) {
  char& cell = FClue[static_cast<size_t>(p.Y) * FWidth + p.X];
  // Keeps the clue count right when a cell does not change: setting a clue cell to clue again adds
  // 1 and takes 1.
  FClues += static_cast<int>(clue) - static_cast<int>(cell != 0);
  cell = clue ? 1 : 0;
}

int TLayoutShape::RunFrom(int x, int y, int dx, int dy) const {
  int count = 0;
  for (; !IsStop(x, y); x += dx, y += dy) {
    ++count;
  }
  return count;
}

TLetterRun TLayoutShape::RunThrough(TPoint p, bool across) const {
  const int dx = across ? 1 : 0;
  const int dy = across ? 0 : 1;
  TLetterRun run;
  run.Across = across;
  run.Line = across ? p.Y : p.X;
  const int at = across ? p.X : p.Y;
  // With letter cells from x=3 to x=7 and p.X=5, two cells lie before p and two after, so First is
  // 3 and Last is 7.
  run.First = at - RunFrom(p.X - dx, p.Y - dy, -dx, -dy);
  run.Last = at + RunFrom(p.X + dx, p.Y + dy, dx, dy);
  return run;
}

std::vector<TLetterRun> TLayoutShape::Runs() const {
  std::vector<TLetterRun> runs;
  // Lists the across runs first, then the down runs, and includes runs of a single letter.
  for (int across = 1; across >= 0; --across) {
    const int lines = across ? FHeight : FWidth;
    const int length = across ? FWidth : FHeight;
    for (int line = 0; line < lines; ++line) {
      for (int i = 0; i < length;) {
        const TPoint p = across ? TPoint{i, line} : TPoint{line, i};
        if (IsClue(p)) {
          ++i;
          continue;
        }
        const TLetterRun run = RunThrough(p, across != 0);
        runs.push_back(run);
        i = run.Last + 1;
      }
    }
  }
  return runs;
}

// The starts of TPuzzle::ConfigureCell: right (or right then down below a stop), down (or, in the
// left column, down then right).
bool TLayoutShape::StartsEntry(TPoint p) const {
  const int x = p.X;
  const int y = p.Y;
  if (RunFrom(x + 1, y, 1, 0) >= 2 || RunFrom(x, y + 1, 0, 1) >= 2) {
    return true;
  }
  if (IsStop(x + 1, y - 1) && RunFrom(x + 1, y, 0, 1) >= 2) {
    return true;
  }
  return x == 0 && RunFrom(x, y + 1, 1, 0) >= 2;
}

void TLayoutShape::ApplyTo(TPuzzle& puzzle) const {
  puzzle.SetSize(FWidth, FHeight);
  for (int y = 0; y < FHeight; ++y) {
    for (int x = 0; x < FWidth; ++x) {
      TCell* cell = puzzle.GetCells(x, y);
      cell->SetCellType(ct_text);  // frees the entries of a clue cell
      cell->SetCellType(IsStop(x, y) ? ct_cross : ct_text);
      cell->SetCellChar(u"");
    }
  }
  puzzle.ConfigureCells();
}
