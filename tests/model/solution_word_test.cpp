// The solution word: marking and unmarking renumber, and the word travels in layout and puzzle
// files only when there is one.
#include "nelvo_solution_word.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "nelvo_ipuz.h"
#include "nelvo_puzzle.h"
#include "vek_files.h"
#include "vek_utils.h"

namespace {

std::u16string Example(const char* name) {
  return Utf8ToUtf16(std::string(NELVO_SOURCE_DIR) + "/examples/" + name);
}

class SolutionWord : public testing::Test {
 protected:
  SolutionWord() : Puzzle(TPuzzleSetup{u"", nullptr, false}) {
    Puzzle.LoadFromFile(Example("arrow-12x10.plo"));
    FDir = std::filesystem::path(testing::TempDir()) / "solution_word";
    std::filesystem::create_directories(FDir);
  }
  ~SolutionWord() override { std::filesystem::remove_all(FDir); }

  std::u16string Path(const char* name) const { return Utf8ToUtf16((FDir / name).string()); }

  // Three letter cells of the example grid.
  static constexpr TPoint kA{1, 1};
  static constexpr TPoint kB{3, 1};
  static constexpr TPoint kC{3, 2};

  TPuzzle Puzzle;
  std::filesystem::path FDir;
};

TEST_F(SolutionWord, MarkingAgainUnmarksAndRenumbers) {
  ASSERT_EQ(Puzzle.Cells(kA.X, kA.Y)->CellType(), ct_text);
  ASSERT_EQ(Puzzle.Cells(kB.X, kB.Y)->CellType(), ct_text);
  ASSERT_EQ(Puzzle.Cells(kC.X, kC.Y)->CellType(), ct_text);
  EXPECT_TRUE(ToggleSolutionCell(Puzzle, kA));
  EXPECT_TRUE(ToggleSolutionCell(Puzzle, kB));
  EXPECT_TRUE(ToggleSolutionCell(Puzzle, kC));
  EXPECT_EQ(SolutionNumber(Puzzle, kC), 3);
  EXPECT_TRUE(ToggleSolutionCell(Puzzle, kB));  // unmarked: C moves up
  EXPECT_EQ(SolutionNumber(Puzzle, kB), 0);
  EXPECT_EQ(SolutionNumber(Puzzle, kC), 2);
  EXPECT_FALSE(ToggleSolutionCell(Puzzle, {0, 0}));  // a clue cell
  EXPECT_FALSE(ToggleSolutionCell(Puzzle, {-1, 3}));
  EXPECT_EQ(SolutionWordCells(Puzzle), (std::vector<TPoint>{kA, kC}));

  Puzzle.Cells(kA.X, kA.Y)->SetCellChar(u"IJ");
  EXPECT_EQ(SolutionWordOf(Puzzle), u"IJ?");
  // A marked cell that turns into a clue cell no longer counts.
  Puzzle.Cells(kA.X, kA.Y)->SetCellType(ct_cross);
  EXPECT_EQ(SolutionWordCells(Puzzle), (std::vector<TPoint>{kC}));
}

TEST_F(SolutionWord, RoundTripThroughLayoutAndPuzzleFiles) {
  ToggleSolutionCell(Puzzle, kC);
  ToggleSolutionCell(Puzzle, kA);
  Puzzle.SaveToFile(Path("word.plo"));
  Puzzle.SavePuzzleToFile(Path("word.pzl"));
  for (const char* name : {"word.plo", "word.pzl"}) {
    SCOPED_TRACE(name);
    TPuzzle loaded(TPuzzleSetup{u"", nullptr, false});
    loaded.LoadFromFile(Path(name));
    EXPECT_EQ(SolutionWordCells(loaded), (std::vector<TPoint>{kC, kA}));
  }
  EXPECT_NE(ReadFileBytes(Path("word.plo")).find("\"SolutionWord\""), std::string::npos);

  // Loading a file without the member takes the word away.
  Puzzle.LoadFromFile(Example("arrow-12x10.plo"));
  EXPECT_TRUE(Puzzle.SolutionCells().empty());
}

// In ipuz the cells are circled and their order is a member of Nelvo's own; a reader that knows
// only the circles gets them in reading order.
TEST_F(SolutionWord, RoundTripThroughIpuz) {
  ToggleSolutionCell(Puzzle, kC);
  ToggleSolutionCell(Puzzle, kA);
  const std::string text = IpuzText(Puzzle);
  EXPECT_NE(text.find("\"org.nelvo:solutionword\": [[3, 2], [1, 1]],"), std::string::npos);
  EXPECT_NE(text.find("{\"cell\": 0, \"style\": {\"shapebg\": \"circle\"}}"), std::string::npos);
  TPuzzle loaded(TPuzzleSetup{u"", nullptr, false});
  ReadIpuz(loaded, text);
  EXPECT_EQ(SolutionWordCells(loaded), (std::vector<TPoint>{kC, kA}));

  std::string circlesOnly = text;
  const size_t member = circlesOnly.find("  \"org.nelvo:solutionword\"");
  circlesOnly.erase(member, circlesOnly.find('\n', member) + 1 - member);
  ReadIpuz(loaded, circlesOnly);
  EXPECT_EQ(SolutionWordCells(loaded), (std::vector<TPoint>{kA, kC}));

  TPuzzle plain(TPuzzleSetup{u"", nullptr, false});
  plain.LoadFromFile(Example("arrow-12x10.plo"));
  EXPECT_EQ(IpuzText(plain).find("circle"), std::string::npos);
}

// A grid without a solution word is written exactly as before: the examples save to the bytes
// they were read from.
TEST_F(SolutionWord, FilesWithoutOneAreWrittenAsBefore) {
  for (const char* name : {"arrow-08x07.plo", "arrow-12x10.plo", "arrow-20x15.plo"}) {
    SCOPED_TRACE(name);
    TPuzzle grid(TPuzzleSetup{u"", nullptr, false});
    grid.LoadFromFile(Example(name));
    grid.SaveToFile(Path("again.plo"));
    EXPECT_EQ(ReadFileBytes(Path("again.plo")), ReadFileBytes(Example(name)));
  }
}

}  // namespace
