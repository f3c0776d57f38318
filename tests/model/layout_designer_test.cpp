// The designer's cut next to the edge: a clue cell that would leave fewer letters than the
// shortest answer between it and the edge takes clue cells on those letters too, and only then.
#include <gtest/gtest.h>

#include <vector>

#include "nelvo_layout_designer.h"

namespace {

TEST(LayoutDesigner, ACutNearTheEdgeFillsTheShortPieceWithClueCells) {
  struct TCase {
    int MinRun;
    TPoint Cut;
    std::vector<TPoint> Placed;  // as returned: the far cell first, the cut last
  } cases[] = {
      {2, {5, 4}, {{5, 4}}},                  // room on every side: the cut alone
      {2, {5, 8}, {{5, 9}, {5, 8}}},          // one letter left below: its partner
      {4, {5, 7}, {{5, 9}, {5, 8}, {5, 7}}},  // two left below, four asked: both
      {3, {5, 8}, {{5, 9}, {5, 8}}},
  };
  for (const TCase& c : cases) {
    TLayoutShape shape(10, 10);
    const std::vector<TPoint> placed = PlaceWithPartner(shape, c.Cut, c.MinRun);
    EXPECT_EQ(placed, c.Placed) << "cut at " << c.Cut.X << "," << c.Cut.Y << ", min " << c.MinRun;
    for (TPoint p : c.Placed) {
      EXPECT_TRUE(shape.IsClue(p));
    }
  }
}

TEST(LayoutDesigner, NoCutWhereTheFillingCellsWouldLeaveShortPiecesThemselves) {
  // A clue cell at (3, 7) leaves three letters before it in its row, and so would the cells below
  // it in theirs: too few for answers of four, whichever way.
  TLayoutShape shape(10, 10);
  EXPECT_TRUE(PlaceWithPartner(shape, {3, 7}, 4).empty());
  EXPECT_FALSE(shape.IsClue({3, 9}));
  EXPECT_FALSE(shape.IsClue({3, 8}));
}

}  // namespace
