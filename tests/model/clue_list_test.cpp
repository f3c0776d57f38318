#include "nelvo_clue_list.h"

#include <gtest/gtest.h>

#include "model_test_util.h"
#include "nelvo_solution_word.h"

namespace {

// Two across clues on a puzzle file's empty grid; the first answer has the letter IJ, and its
// clue a line break. The solution word runs over two cells.
void MakeTwoClues(TPuzzle& puzzle) {
  DrawGrid(puzzle, {u"#..", u"#.."});
  const char16_t* clues[] = {u"Frozen\nwater", u"Fine"};
  const char16_t* answers[] = {u"IJS", u"OK"};
  for (int y = 0; y < 2; ++y) {
    TCrossWord* entry = puzzle.Cells(0, y)->GetCrossWord(0);
    entry->Description = clues[y];
    entry->Solution = answers[y];
    entry->usedcount = 1;
  }
  puzzle.ClearContent();
  ToggleSolutionCell(puzzle, {2, 0});
  ToggleSolutionCell(puzzle, {1, 1});
}

TEST(ClueList, AnswersInAColumnInReadingOrder) {
  TestPuzzle t;
  MakeTwoClues(t.Puzzle);
  EXPECT_EQ(ToUtf8(ClueListText(t.Puzzle, {.Title = u"Weekend", .Line = u"No. 12"})),
            "Weekend\n"
            "No. 12\n"
            "\n"
            "A1 \u2192  Frozen water  IJS\n"
            "A2 \u2192  Fine          OK\n"
            "\n"
            "Solution word: SO\n");
}

// The puzzle side: each answer's number of letters (IJ is one), the word's length.
TEST(ClueList, LengthsWithoutAnswers) {
  TestPuzzle t;
  MakeTwoClues(t.Puzzle);
  EXPECT_EQ(ToUtf8(ClueListText(t.Puzzle, {.Answers = false})),
            "A1 \u2192  Frozen water  (2)\n"
            "A2 \u2192  Fine  (2)\n"
            "\n"
            "Solution word: (2)\n");
}

// A layout not filled yet: its own letters, a dot for each empty cell.
TEST(ClueList, EmptyCellsAsDots) {
  TestPuzzle t;
  DrawGrid(t.Puzzle, {u"#A.", u"#.."});
  EXPECT_EQ(ToUtf8(ClueListText(t.Puzzle, {})), "A1 \u2192    A.\nA2 \u2192    ..\n");
}

TEST(ClueList, CellNamesAsSpreadsheetsName) {
  const struct {
    TPoint Cell;
    const char* Name;
  } cases[] = {{{0, 0}, "A1"}, {{25, 9}, "Z10"}, {{26, 0}, "AA1"}, {{27, 99}, "AB100"},
               {{701, 0}, "ZZ1"}, {{702, 0}, "AAA1"}};
  for (const auto& c : cases) {
    EXPECT_EQ(ToUtf8(CellName(c.Cell)), c.Name);
  }
}

}  // namespace
