#include "nelvo_design_check.h"

#include <algorithm>
#include <map>
#include <utility>

#include "nelvo_clue_entries.h"
#include "nelvo_entry_cells.h"
#include "nelvo_puzzle.h"

namespace {

bool RunsAcross(TDirectionType direction) {
  return direction == dt_right || direction == dt_downright;
}

// Which entry holds each cell, one owner per way of running: the first entry met in reading
// order; a later one over the same cell is a collision with it.
class TCellOwners {
 public:
  explicit TCellOwners(const TPuzzle& puzzle)
      : FWidth(puzzle.FieldWidth()),
        FAcross(static_cast<size_t>(puzzle.FieldWidth()) * puzzle.FieldHeight(), -1),
        FDown(FAcross) {}

  // Gives the entry `entry` the cell; the earlier owner when another entry running the same way
  // holds it already, else -1.
  int Take(TPoint p, bool across, int entry) {
    int& owner = (across ? FAcross : FDown)[Index(p)];
    if (owner >= 0) {
      return owner;
    }
    owner = entry;
    return -1;
  }
  bool Owned(TPoint p) const { return FAcross[Index(p)] >= 0 || FDown[Index(p)] >= 0; }

 private:
  size_t Index(TPoint p) const { return static_cast<size_t>(p.Y) * FWidth + p.X; }

  int FWidth;
  std::vector<int> FAcross;
  std::vector<int> FDown;
};

bool HasClueCell(const TPuzzle& puzzle) {
  for (const auto& row : puzzle.Field()) {
    for (const TCell* cell : row) {
      if (cell->CellType() == ct_cross) {
        return true;
      }
    }
  }
  return false;
}

// Whether an answer of the clue cell at `p` could start next to it. One that meets only clue
// cells and the edge is a block (a grid's corner often is one), not a clue without an answer.
bool MeetsALetterCell(const TPuzzle& puzzle, TPoint p) {
  const TCell* right = puzzle.GetCells(p.X + 1, p.Y);
  const TCell* below = puzzle.GetCells(p.X, p.Y + 1);
  return (right != nullptr && right->CellType() == ct_text) ||
         (below != nullptr && below->CellType() == ct_text);
}

bool ReadingOrder(TPoint a, TPoint b) {
  return a.Y != b.Y ? a.Y < b.Y : a.X < b.X;
}

}  // namespace

std::vector<TDesignProblem> DesignProblems(const TPuzzle& puzzle) {
  TCellOwners owners(puzzle);
  std::vector<TPoint> clueCells;  // of the entries, by entry number
  // Per pair of entries (earlier, later): the cells they share.
  std::map<std::pair<int, int>, std::vector<TPoint>> shared;
  ForEachClueEntry(puzzle, TScanOrder::RowsFirst, [&](TPoint pos, int, const TCrossWord* entry) {
    const int number = static_cast<int>(clueCells.size());
    clueCells.push_back(pos);
    const bool across = RunsAcross(entry->Direction);
    for (TPoint p : EntryCells(puzzle, pos, *entry)) {
      const int earlier = owners.Take(p, across, number);
      if (earlier >= 0) {
        shared[{earlier, number}].push_back(p);
      }
    }
  });

  std::vector<TDesignProblem> problems;
  if (clueCells.empty() && !HasClueCell(puzzle)) {
    return problems;  // nothing designed yet
  }
  for (int y = 0; y < puzzle.FieldHeight(); ++y) {
    for (int x = 0; x < puzzle.FieldWidth(); ++x) {
      const TCell* cell = puzzle.GetCells(x, y);
      if (cell->CellType() == ct_text && !owners.Owned({x, y})) {
        problems.push_back({TDesignFault::LetterCellInNoEntry, {{x, y}}});
      } else if (cell->CellType() == ct_cross && cell->CrossWords->Count() == 0 &&
                 MeetsALetterCell(puzzle, {x, y})) {
        problems.push_back({TDesignFault::ClueCellWithoutEntry, {{x, y}}});
      }
    }
  }
  for (auto& [pair, cells] : shared) {
    cells.push_back(clueCells[pair.first]);
    cells.push_back(clueCells[pair.second]);
    problems.push_back({TDesignFault::EntriesOverTheSameCells, std::move(cells)});
  }
  return problems;
}

std::vector<TPoint> ProblemCells(const std::vector<TDesignProblem>& problems) {
  std::vector<TPoint> cells;
  for (const TDesignProblem& problem : problems) {
    cells.insert(cells.end(), problem.Cells.begin(), problem.Cells.end());
  }
  std::sort(cells.begin(), cells.end(), ReadingOrder);
  cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
  return cells;
}

int CountOf(const std::vector<TDesignProblem>& problems, TDesignFault fault) {
  return static_cast<int>(std::count_if(problems.begin(), problems.end(),
                                        [fault](const TDesignProblem& p) { return p.Fault == fault; }));
}
