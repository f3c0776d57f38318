/*
 * Tests the puzzle grid. A new puzzle is 8 x 7 letter cells, and positions outside the grid are
 * handled without harm. ConfigureCells and ChangeState derive clue entries from the shape of clue
 * and letter cells. Resizing keeps or renews cells within the 1..1000 limits, SetField and
 * FreeCells handle the cells they take or drop, and the clearing operations each wipe a different
 * part of the grid. The file also covers the current-cell mark, reading order, Filled and TCell's
 * entry access. Entries are compared only by direction and length, through the local Entry struct
 * and EntriesOf.
 */
#include <gtest/gtest.h>

#include "model_test_util.h"

namespace {

// The defaulted == lets EXPECT_EQ compare whole vectors, and the stream operator prints a readable
// entry when a comparison fails.
struct Entry {
  TDirectionType Direction;
  int NumCells;
  friend bool operator==(const Entry&, const Entry&) = default;
  friend std::ostream& operator<<(std::ostream& os, const Entry& e) {
    return os << "{dir " << int(e.Direction) << ", " << e.NumCells << " cells}";
  }
};

std::vector<Entry> EntriesOf(const TPuzzle& puzzle, int x, int y) {
  std::vector<Entry> entries;
  TCell* cell = puzzle.Cells(x, y);
  for (int i = 0; i < cell->CrossWords->Count(); ++i) {
    entries.push_back({cell->Crossword(i)->Direction, cell->Crossword(i)->NumCells});
  }
  return entries;
}

// Gives every entry a description, a solution and a use count of 1, so a test can see which of
// these a toggle or clear operation wipes.
void FillEntries(TPuzzle& puzzle) {
  for (int y = 0; y < puzzle.FieldHeight(); ++y) {
    for (int x = 0; x < puzzle.FieldWidth(); ++x) {
      TCell* cell = puzzle.Cells(x, y);
      for (int i = 0; i < cell->CrossWords->Count(); ++i) {
        cell->Crossword(i)->Description = u"clue";
        cell->Crossword(i)->Solution = u"AB";
        cell->Crossword(i)->usedcount = 1;
      }
    }
  }
}

}  // namespace

TEST(PuzzleGrid, NewPuzzleIsEightBySevenLetterCells) {
  TestPuzzle t;
  TPuzzle& p = t.Puzzle;
  EXPECT_EQ(p.FieldWidth(), 8);
  EXPECT_EQ(p.FieldHeight(), 7);
  for (int y = 0; y < 7; ++y) {
    for (int x = 0; x < 8; ++x) {
      ASSERT_NE(p.Cells(x, y), nullptr);
      EXPECT_EQ(p.Cells(x, y)->CellType(), ct_text);
      EXPECT_EQ(p.Cells(x, y)->CrossWords->Count(), 0);
      EXPECT_FALSE(p.Cells(x, y)->IsCurrent());
    }
  }
  // (-1, -1) means there is no current cell.
  EXPECT_EQ(p.CurCell(), (TPoint{-1, -1}));
  EXPECT_EQ(p.LineColor(), 0u);
  EXPECT_EQ(p.CellSize(), 0.0);
  EXPECT_TRUE(p.DoContinue());
  EXPECT_FALSE(p.StopOnFail());
  EXPECT_FALSE(p.Filled());
  ASSERT_NE(p.CWList(), nullptr);
  EXPECT_EQ(p.CWList()->Count(), 0);
  EXPECT_TRUE(t.Messages.empty());
}

// With a default word list path that does not exist, construction reports one message, text and
// caption, through the callback and leaves the word list empty.
TEST(PuzzleGrid, ConstructionReportsAMissingDefaultWordList) {
  std::vector<std::u16string> texts;
  TPuzzle p(TPuzzleSetup{u"/nonexistent/nelvo.cwl",
                         [&](const std::u16string& text, const std::u16string& caption) {
                           texts.push_back(text + u"|" + caption);
                         }});
  EXPECT_EQ(texts, std::vector<std::u16string>{u"CrossWordList file not found|Error"});
  EXPECT_EQ(p.CWList()->Count(), 0);
}

TEST(PuzzleGrid, PositionsOutsideTheGridAreHarmless) {
  TestPuzzle t;
  TPuzzle& p = t.Puzzle;
  const TPoint outside[] = {{-1, 0}, {0, -1}, {8, 0}, {0, 7}, {-1, -1}};
  for (TPoint q : outside) {
    EXPECT_EQ(p.Cells(q.X, q.Y), nullptr);
    EXPECT_FALSE(p.LegalPosition(q));
    EXPECT_TRUE(p.IsStopPosition(q.X, q.Y));
    // CountLetterCells counts from the start cell in the given step. In the 8 x 7 grid, starting
    // at x = 5 and going right counts cells 5, 6 and 7, giving 3. Starting at y = 2 and going down
    // counts rows 2 to 6, giving 5.
    EXPECT_EQ(p.CountLetterCells(q.X, q.Y, 1, 0), 0);
  }
  EXPECT_TRUE(p.LegalPosition({7, 6}));
  EXPECT_FALSE(p.IsStopPosition(7, 6));
  EXPECT_EQ(p.CountLetterCells(5, 2, 1, 0), 3);
  EXPECT_EQ(p.CountLetterCells(5, 2, 0, 1), 5);
}

// Clue entries derived from grid shapes ('#' clue cell, '.' letter cell).
TEST(PuzzleGrid, ConfigureCellDerivesEntriesFromTheShape) {
  const struct {
    const char* Name;
    std::vector<std::u16string> Rows;
    TPoint Clue;
    std::vector<Entry> Expected;
  } cases[] = {
      {"top-left corner",
       {u"#.......", u"........", u"........", u"........", u"........", u"........", u"........"},
       {0, 0},
       {{dt_right, 7}, {dt_down, 6}}},
      {"top-right corner: no horizontal start",
       {u".......#", u"........", u"........", u"........", u"........", u"........", u"........"},
       {7, 0},
       {{dt_down, 6}}},
      {"vertical start turns right at the left edge",
       {u"#....", u"...#.", u"#...."},
       {0, 0},
       {{dt_right, 4}, {dt_downright, 3}}},
      {"vertical start does not turn right at a clue cell",
       {u".#....", u"#...#.", u".#...."},
       {1, 0},
       {{dt_right, 4}}},
      {"horizontal start turns down under a clue cell",
       {u".......", u".......", u"...#...", u"..#.#..", u".......", u".......", u"...#..."},
       {2, 3},
       {{dt_rightdown, 3}, {dt_down, 3}}},
      {"the clue cell above gets the same run down",
       {u".......", u".......", u"...#...", u"..#.#..", u".......", u".......", u"...#..."},
       {3, 2},
       {{dt_right, 3}, {dt_down, 3}}},
      {"horizontal start does not turn down under a letter cell",
       {u"...", u"#.#", u"..."},
       {0, 1},
       {{dt_downright, 3}}},
      {"a single letter cell makes no entry", {u"#.#", u".##"}, {0, 0}, {}},
      {"bottom-right corner has no entries", {u"...", u"..#"}, {2, 1}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TestPuzzle t;
    DrawGrid(t.Puzzle, c.Rows);
    EXPECT_EQ(EntriesOf(t.Puzzle, c.Clue.X, c.Clue.Y), c.Expected);
  }
}

// Each toggle re-derives the entries of every clue cell. After the corner (7, 0) becomes a clue
// cell, the right run of (0, 0) covers x 1 to 6 instead of 1 to 7.
TEST(PuzzleGrid, ToggleOfANewGridMakesATopLeftClue) {
  TestPuzzle t;
  t.Puzzle.ChangeState({0, 0});
  EXPECT_EQ(t.Puzzle.Cells(0, 0)->CellType(), ct_cross);
  EXPECT_EQ(EntriesOf(t.Puzzle, 0, 0), (std::vector<Entry>{{dt_right, 7}, {dt_down, 6}}));
  t.Puzzle.ChangeState({7, 0});
  EXPECT_EQ(EntriesOf(t.Puzzle, 7, 0), (std::vector<Entry>{{dt_down, 6}}));
  // The top-left clue's run now ends before the corner.
  EXPECT_EQ(EntriesOf(t.Puzzle, 0, 0), (std::vector<Entry>{{dt_right, 6}, {dt_down, 6}}));
}

TEST(PuzzleGrid, ToggleKeepsLettersAndFreesEntries) {
  TestPuzzle t;
  TPuzzle& p = t.Puzzle;
  p.Cells(3, 3)->SetCellChar(u"A");
  p.ChangeState({3, 3});
  EXPECT_EQ(p.Cells(3, 3)->CellType(), ct_cross);
  EXPECT_EQ(p.Cells(3, 3)->CellChar(), u"A");
  // At (3, 3) in the 8 x 7 grid, the right run covers x 4 to 7 and the down run covers y 4 to 6,
  // giving two entries.
  EXPECT_EQ(p.Cells(3, 3)->CrossWords->Count(), 2);
  p.ChangeState({3, 3});
  EXPECT_EQ(p.Cells(3, 3)->CellType(), ct_text);
  EXPECT_EQ(p.Cells(3, 3)->CellChar(), u"A");
  EXPECT_EQ(p.Cells(3, 3)->CrossWords->Count(), 0);
}

// Even a toggle far away, or one outside the grid, empties the description, solution and count of
// every entry, while letters in letter cells stay.
TEST(PuzzleGrid, AnyToggleEmptiesEveryEntry) {
  TestPuzzle t;
  TPuzzle& p = t.Puzzle;
  p.ChangeState({0, 0});
  p.ChangeState({0, 3});
  FillEntries(p);
  p.Cells(1, 0)->SetCellChar(u"X");
  p.ChangeState({5, 5});
  p.ChangeState({-1, -1});  // only re-derives
  for (TPoint q : {TPoint{0, 0}, TPoint{0, 3}}) {
    TCell* cell = p.Cells(q.X, q.Y);
    ASSERT_GT(cell->CrossWords->Count(), 0);
    for (int i = 0; i < cell->CrossWords->Count(); ++i) {
      EXPECT_EQ(cell->Crossword(i)->Description, u"");
      EXPECT_EQ(cell->Crossword(i)->Solution, u"");
      EXPECT_EQ(cell->Crossword(i)->usedcount, 0);
    }
  }
  EXPECT_EQ(p.Cells(1, 0)->CellChar(), u"X");
  EXPECT_EQ(p.Cells(5, 5)->CellType(), ct_cross);
}

// Asking for the present size keeps the very same cells and their entries. Any other size renews
// every cell as an empty letter cell. The current cell position stays stored, though no cell is
// marked.
TEST(PuzzleGrid, SetSizeKeepsThePresentSizeAndRenewsOtherwise) {
  TestPuzzle t;
  TPuzzle& p = t.Puzzle;
  p.ChangeState({0, 0});
  TCell* before = p.Cells(0, 0);
  p.SetCurCell({2, 2});
  p.SetSize(8, 7);
  EXPECT_EQ(p.Cells(0, 0), before);
  EXPECT_EQ(p.Cells(0, 0)->CrossWords->Count(), 2);

  p.SetSize(5, 4);
  EXPECT_EQ(p.FieldWidth(), 5);
  EXPECT_EQ(p.FieldHeight(), 4);
  EXPECT_EQ(p.Cells(0, 0)->CellType(), ct_text);
  EXPECT_EQ(p.Cells(0, 0)->CrossWords->Count(), 0);
  EXPECT_EQ(p.CurCell(), (TPoint{2, 2}));
  EXPECT_FALSE(p.Cells(2, 2)->IsCurrent());
  EXPECT_EQ(p.Cells(5, 0), nullptr);

  p.SetSize(1, 1);
  EXPECT_EQ(p.FieldWidth(), 1);
  p.SetSize(kMaxFieldSize, 1);
  EXPECT_EQ(p.FieldWidth(), kMaxFieldSize);
}

// Each refused size throws and leaves the size and the clue cell at (0, 0) as they were.
TEST(PuzzleGrid, SetSizeRefusesSizesOutsideOneToAThousand) {
  const TPoint sizes[] = {{0, 7}, {8, 0}, {-1, 5}, {5, -3}, {1001, 2}, {4, 1001}};
  for (TPoint s : sizes) {
    TestPuzzle t;
    t.Puzzle.ChangeState({0, 0});
    EXPECT_THROW(t.Puzzle.SetSize(s.X, s.Y), EVekError) << s.X << " x " << s.Y;
    EXPECT_EQ(t.Puzzle.FieldWidth(), 8);
    EXPECT_EQ(t.Puzzle.FieldHeight(), 7);
    EXPECT_EQ(t.Puzzle.Cells(0, 0)->CellType(), ct_cross);
  }
}

// No operation leaves a freed or missing cell for the clearing operations and Filled to reach
// (AddressSanitizer and LeakSanitizer watch every step).
TEST(PuzzleGrid, SizeSettersAndFreeCellsLeaveOnlyLiveCells) {
  TestPuzzle t;
  TPuzzle& p = t.Puzzle;
  TCell* kept = p.Cells(1, 1);
  p.SetFieldWidth(10);
  p.SetFieldHeight(9);
  // Growing keeps the cells already there, and the new cells are letter cells.
  EXPECT_EQ(p.Cells(1, 1), kept);
  ASSERT_NE(p.Cells(9, 0), nullptr);
  ASSERT_NE(p.Cells(0, 8), nullptr);
  EXPECT_EQ(p.Cells(9, 8)->CellType(), ct_text);
  p.ClearContent();
  p.ClearField();
  EXPECT_FALSE(p.Filled());
  p.SetFieldHeight(7);  // the cells cut off are freed
  p.SetFieldWidth(8);
  EXPECT_EQ(p.Cells(1, 1), kept);

  p.FreeCells();
  EXPECT_EQ(p.FieldWidth(), 0);
  EXPECT_EQ(p.FieldHeight(), 0);
  p.ClearContent();
  p.ClearField();
  EXPECT_FALSE(p.Filled());
  p.SetFieldWidth(4);  // an empty grid grows one row first
  p.SetFieldHeight(2);
  p.CreateCells();  // frees the cells it replaces
  EXPECT_EQ(p.FieldWidth(), 4);
  EXPECT_EQ(p.FieldHeight(), 2);
  EXPECT_EQ(p.Cells(3, 1)->CellType(), ct_text);
  EXPECT_THROW(p.SetFieldWidth(0), EVekError);
  EXPECT_THROW(p.SetFieldHeight(1001), EVekError);
}

// SetField refuses a null cell, rows of unequal length, the same cell twice and an empty row, each
// time keeping the grid 8 wide. An accepted field's cells are afterwards freed by the puzzle, so
// the test never deletes a or b.
TEST(PuzzleGrid, SetFieldTakesARectangleOfDistinctCellsAndFreesTheOldOnes) {
  TestPuzzle t;
  TPuzzle& p = t.Puzzle;
  auto* a = new TCell;
  auto* b = new TCell;
  for (const TField& bad : {TField{{a, nullptr}}, TField{{a, b}, {a}}, TField{{a, a}},
                            TField{{}}}) {
    EXPECT_THROW(p.SetField(bad), EVekError);
    EXPECT_EQ(p.FieldWidth(), 8);
  }
  p.SetField({{a, b}});
  EXPECT_EQ(p.FieldWidth(), 2);
  EXPECT_EQ(p.Cells(1, 0), b);
  p.SetField(p.Field());  // the same cells: nothing is freed
  p.ClearField();
  EXPECT_FALSE(p.Filled());
  p.SetField({});
  EXPECT_EQ(p.FieldHeight(), 0);
}

TEST(PuzzleGrid, ClearingOperations) {
  TestPuzzle t;
  TPuzzle& p = t.Puzzle;
  DrawGrid(p, {u"#AB", u"CDE"});
  FillEntries(p);
  p.Cells(0, 0)->SetCellChar(u"Z");
  p.Cells(0, 0)->SetCellState(cs_ok);  // clue cells are never touched by ClearSelection
  p.Cells(1, 0)->SetCellState(cs_ok);
  p.Cells(2, 1)->SetCellState(cs_error);
  p.Cells(1, 1)->SetCellState(cs_selected);

  // ClearSelection resets the state of letter cells only.
  p.ClearSelection();
  EXPECT_EQ(p.Cells(0, 0)->CellState(), cs_ok);
  EXPECT_EQ(p.Cells(1, 0)->CellState(), cs_none);
  EXPECT_EQ(p.Cells(2, 1)->CellState(), cs_none);
  EXPECT_EQ(p.Cells(1, 1)->CellState(), cs_none);

  // ClearContent empties the letter of every cell, the clue cell's included, but leaves the
  // entries' texts.
  p.ClearContent();
  for (TPoint q : {TPoint{0, 0}, TPoint{1, 0}, TPoint{2, 1}}) {
    EXPECT_EQ(p.Cells(q.X, q.Y)->CellChar(), u"");
  }
  EXPECT_EQ(p.Cells(0, 0)->Crossword(0)->Description, u"clue");
  EXPECT_EQ(p.Cells(0, 0)->Crossword(0)->Solution, u"AB");

  p.Cells(1, 0)->SetCellChar(u"Q");
  // ClearField also empties each entry's description, solution and count, while its direction and
  // length stay as derived.
  p.ClearField();
  EXPECT_EQ(p.Cells(1, 0)->CellChar(), u"");
  TCrossWord* cw = p.Cells(0, 0)->Crossword(0);
  EXPECT_EQ(cw->Description, u"");
  EXPECT_EQ(cw->Solution, u"");
  EXPECT_EQ(cw->usedcount, 0);
  EXPECT_EQ(cw->Direction, dt_right);
  EXPECT_EQ(cw->NumCells, 2);
}

// Setting the current cell moves the mark from the old cell to the new one. A position outside the
// grid is stored but marks no cell.
TEST(PuzzleGrid, CurCellMovesTheMark) {
  TestPuzzle t;
  TPuzzle& p = t.Puzzle;
  p.SetCurCell({2, 2});
  EXPECT_TRUE(p.Cells(2, 2)->IsCurrent());
  p.SetCurCell({3, 1});
  EXPECT_FALSE(p.Cells(2, 2)->IsCurrent());
  EXPECT_TRUE(p.Cells(3, 1)->IsCurrent());
  p.SetCurCell({-1, -1});
  EXPECT_EQ(p.CurCell(), (TPoint{-1, -1}));
  p.SetCurCell({20, 3});  // stored, marks nothing
  EXPECT_EQ(p.CurCell(), (TPoint{20, 3}));
  for (int y = 0; y < 7; ++y) {
    for (int x = 0; x < 8; ++x) {
      EXPECT_FALSE(p.Cells(x, y)->IsCurrent());
    }
  }
}

// NextCell adds one to x and wraps to the next row's start once x reaches the last column or goes
// past it, as (9, 2) shows. It never checks the row, so (7, 6) leads to (0, 7), below the grid.
TEST(PuzzleGrid, NextCellFollowsReadingOrderWithoutTestingTheRow) {
  TestPuzzle t;
  const struct {
    TPoint From, To;
  } cases[] = {
      {{0, 0}, {1, 0}}, {{7, 0}, {0, 1}}, {{7, 6}, {0, 7}}, {{-1, 3}, {0, 3}}, {{9, 2}, {0, 3}}};
  for (const auto& c : cases) {
    EXPECT_EQ(t.Puzzle.NextCell(c.From), c.To) << c.From.X << "," << c.From.Y;
  }
}

// Filled needs at least one entry, and every entry must have a description; solutions are ignored.
// Clue cells that derive no entries leave the grid unfilled.
TEST(PuzzleGrid, FilledNeedsEntriesAllWithDescriptions) {
  TestPuzzle t;
  TPuzzle& p = t.Puzzle;
  DrawGrid(p, {u"#..", u"..."});
  EXPECT_FALSE(p.Filled());
  FillEntries(p);
  EXPECT_TRUE(p.Filled());
  p.Cells(0, 0)->Crossword(1)->Description.clear();
  EXPECT_FALSE(p.Filled());
  p.Cells(0, 0)->Crossword(1)->Description = u"x";
  p.Cells(0, 0)->Crossword(1)->Solution.clear();  // solutions are not looked at
  EXPECT_TRUE(p.Filled());
  DrawGrid(p, {u"#.#", u".#."});  // clue cells without entries
  EXPECT_EQ(p.Cells(0, 0)->CrossWords->Count(), 0);
  EXPECT_EQ(p.Cells(2, 0)->CrossWords->Count(), 0);
  EXPECT_EQ(p.Cells(1, 1)->CrossWords->Count(), 0);
  EXPECT_FALSE(p.Filled());
}

TEST(Cell, EntriesByIndex) {
  TCell cell;
  cell.SetCellType(ct_cross);
  EXPECT_EQ(cell.CrossWords->Count(), 0);  // a clue cell makes no entries on its own
  cell.CrossWords->Add(NewWord(u"a", u"AB"));
  cell.CrossWords->Add(NewWord(u"b", u"CD"));
  // Indexes outside 0..Count-1 give nullptr.
  EXPECT_EQ(cell.Crossword(-1), nullptr);
  EXPECT_EQ(cell.Crossword(2), nullptr);
  EXPECT_EQ(cell.Crossword(1)->Description, u"b");

  TCrossWord* replacement = NewWord(u"c", u"EF");
  // The replaced entry is freed unless it is the same pointer. An out-of-range index changes
  // nothing and leaves the entry with the caller, which is why the test deletes stray itself.
  cell.SetCrossWord(0, replacement);  // frees the old entry
  EXPECT_EQ(cell.Crossword(0), replacement);
  cell.SetCrossWord(0, replacement);  // the same entry stays alive
  EXPECT_EQ(cell.Crossword(0)->Description, u"c");
  TCrossWord* stray = NewWord(u"d", u"GH");
  cell.SetCrossWord(2, stray);  // out of range: nothing changes
  EXPECT_EQ(cell.CrossWords->Count(), 2);
  delete stray;

  // Turning the cell back into a letter cell drops its entries.
  cell.SetCellType(ct_text);
  EXPECT_EQ(cell.CrossWords->Count(), 0);
}
