/*
 * Tests the sheets built from a puzzle in play. AnswerLetters takes each cell's letter from the
 * entries' solutions. MakeSheet gives a separate puzzle for the puzzle or answer sheet: it has no
 * cell states and no current cell, empty letters on the puzzle sheet, the answer letters on the
 * answer sheet, and the clues kept. The puzzle it copies keeps its typed letter and states.
 */
#include <gtest/gtest.h>

#include "model_test_util.h"
#include "nelvo_sheets.h"

namespace {

// A game in progress: the solver typed a wrong letter, one cell is current and selected, one
// checked wrong.
void MakeGameInProgress(TPuzzle& puzzle) {
  // Each row is a clue cell and two letter cells; IJS fits the two cells of the first row because
  // IJ fills a single cell.
  DrawGrid(puzzle, {u"#..", u"#.."});
  for (int y = 0; y < 2; ++y) {
    TCrossWord* entry = puzzle.Cells(0, y)->GetCrossWord(0);
    entry->Description = u"Clue";
    entry->Solution = y == 0 ? u"IJS" : u"OK";
    entry->usedcount = 1;
  }
  puzzle.ClearContent();
  puzzle.Cells(1, 1)->SetCellChar(u"Q");
  puzzle.Cells(1, 1)->SetCellState(cs_error);
  puzzle.Cells(2, 0)->SetCellState(cs_selected);
  puzzle.SetCurCell({2, 0});
}

TEST(Sheets, AnswerLettersComeFromTheSolutions) {
  TestPuzzle t;
  MakeGameInProgress(t.Puzzle);
  const TLetterGrid letters = AnswerLetters(t.Puzzle);
  // Clue cells give empty strings, and IJ is one cell's letter.
  EXPECT_EQ(letters, (TLetterGrid{{u"", u"IJ", u"S"}, {u"", u"O", u"K"}}));
}

TEST(Sheets, SheetsAreCopiesWithoutTheStatesOfPlay) {
  TestPuzzle t;
  MakeGameInProgress(t.Puzzle);
  for (TSheetKind kind : {TSheetKind::Puzzle, TSheetKind::Answer}) {
    auto sheet = MakeSheet(t.Puzzle, kind);
    for (int y = 0; y < 2; ++y) {
      for (int x = 0; x < 3; ++x) {
        const TCell* cell = sheet->Cells(x, y);
        EXPECT_EQ(cell->CellState(), cs_none);
        EXPECT_FALSE(cell->IsCurrent());
        const std::u16string want =
            kind == TSheetKind::Answer ? AnswerLetters(t.Puzzle)[y][x] : u"";
        // The letters are compared as UTF-8, so a failure prints readable text.
        EXPECT_EQ(ToUtf8(cell->CellChar()), ToUtf8(want));
      }
    }
    EXPECT_EQ(ToUtf8(sheet->Cells(0, 1)->GetCrossWord(0)->Description), "Clue");
  }
  // The grid itself is untouched.
  EXPECT_EQ(t.Puzzle.Cells(1, 1)->CellChar(), u"Q");
  EXPECT_EQ(t.Puzzle.Cells(2, 0)->CellState(), cs_selected);
}

}  // namespace
