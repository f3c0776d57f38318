// The web page's data: where the cells and clues lie (the layout's own rectangles, the clue
// halves split where a click in the window splits them), the entries in Tab's order, and the
// answers only as salted hashes.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "grid_layout.h"
#include "render/render_fixture.h"
#include "vek_error.h"
#include "web_answer_hash.h"
#include "web_puzzle_data.h"

namespace {

using json = nlohmann::json;

// A 3 x 3 grid: the clue cell at the top left with an answer across ("AB") and one down
// ("IJK": the two cells IJ and K); the four other cells belong to no answer.
std::unique_ptr<TPuzzle> SmallPuzzle() {
  auto puzzle = MakePuzzle(3, 3);
  TCell& clue = MakeClueCell(*puzzle, 0, 0, {{dt_right, u"First </script>"}, {dt_down, u"Second"}});
  for (auto [ix, solution] : {std::pair{0, u"AB"}, std::pair{1, u"IJK"}}) {
    clue.GetCrossWord(ix)->Solution = solution;
    clue.GetCrossWord(ix)->NumCells = 2;
  }
  SetLayout(*puzzle, {10, 20, 310, 320}, 100);
  return puzzle;
}

std::vector<int> Rect(const json& value) {
  return value.get<std::vector<int>>();
}

TEST(WebPuzzleData, CellsAndEntriesLieWhereTheLayoutPutsThem) {
  auto puzzle = SmallPuzzle();
  const json data = json::parse(WebPuzzleData(*puzzle, {320, 330, 0}));
  // Only the cells of answers play, in reading order.
  ASSERT_EQ(data["cells"].size(), 4u);
  const std::vector<TPoint> order{{1, 0}, {2, 0}, {0, 1}, {0, 2}};
  for (size_t i = 0; i < order.size(); ++i) {
    const TRect r = CellRect(*puzzle, order[i]);
    EXPECT_EQ(Rect(data["cells"][i]["rect"]), (std::vector<int>{r.Left, r.Top, r.Right, r.Bottom}));
  }
  ASSERT_EQ(data["entries"].size(), 2u);
  EXPECT_EQ(data["entries"][0]["clue"], "First </script>");
  EXPECT_EQ(data["entries"][0]["across"], true);
  EXPECT_EQ(data["entries"][0]["cells"], json({0, 1}));
  EXPECT_EQ(data["entries"][1]["across"], false);
  EXPECT_EQ(data["entries"][1]["cells"], json({2, 3}));
}

// A click on a clue cell with two clues selects the upper one down to the split line and the
// lower one below it, as the window's hit test does.
TEST(WebPuzzleData, ClueHalvesSplitAsTheHitTestDoes) {
  auto puzzle = SmallPuzzle();
  const json data = json::parse(WebPuzzleData(*puzzle, {320, 330, 0}));
  const json& bands = data["clueCells"][0]["bands"];
  ASSERT_EQ(bands.size(), 2u);
  const std::vector<int> upper = Rect(bands[0]["rect"]);
  const std::vector<int> lower = Rect(bands[1]["rect"]);
  EXPECT_EQ(upper[3], lower[1]);
  TPoint cell;
  int ix = -1;
  HitCell(*puzzle, {50, upper[3] - 1}, cell, ix);
  EXPECT_EQ(ix, 0);
  HitCell(*puzzle, {50, lower[1]}, cell, ix);
  EXPECT_EQ(ix, 1);
}

TEST(WebPuzzleData, AnswersAreOnlyHashedPerCell) {
  auto puzzle = SmallPuzzle();
  const std::string text = WebPuzzleData(*puzzle, {320, 330, 0});
  const json data = json::parse(text);
  const std::u16string id = Utf8ToUtf16(data["id"].get<std::string>());
  EXPECT_EQ(id, WebPuzzleId(*puzzle));
  const std::vector<std::u16string> right{u"A", u"B", u"IJ", u"K"};
  for (size_t i = 0; i < right.size(); ++i) {
    const std::string hash = data["cells"][i]["hash"];
    EXPECT_EQ(hash, WebAnswerHashText(id, static_cast<int>(i), right[i]));
    EXPECT_NE(hash, WebAnswerHashText(id, static_cast<int>(i), u"Z"));
  }
  // The same letter hashes differently in another cell; no answer stands in the text.
  EXPECT_NE(WebAnswerHashText(id, 0, u"A"), WebAnswerHashText(id, 1, u"A"));
  EXPECT_EQ(text.find("IJK"), std::string::npos);
  EXPECT_EQ(text.find("\"AB\""), std::string::npos);
  // The letters a player may type tell nothing of the answers.
  EXPECT_EQ(data["letters"].size(), 27u);
}

TEST(WebPuzzleData, RefusesAGridThatCannotBePlayed) {
  auto empty = MakePuzzle(3, 3);
  SetLayout(*empty, {0, 0, 300, 300}, 100);
  EXPECT_THROW(WebPuzzleData(*empty, {300, 300, 0}), EVekError);
  auto unfilled = SmallPuzzle();
  unfilled->Cells(0, 0)->GetCrossWord(1)->Solution.clear();
  EXPECT_THROW(WebPuzzleData(*unfilled, {320, 330, 0}), EVekError);
}

}  // namespace
