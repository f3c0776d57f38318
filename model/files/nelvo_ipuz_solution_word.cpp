#include "nelvo_ipuz_solution_word.h"

#include "nelvo_solution_word.h"
#include "vek_error.h"
#include "vek_utils.h"

const char kIpuzCircledCell[] = "{\"cell\": 0, \"style\": {\"shapebg\": \"circle\"}}";

// Points outside the grid are skipped, so the index y * width + x always stays inside the mask.
std::vector<bool> SolutionCellMask(const TPuzzle& puzzle) {
  std::vector<bool> mask(static_cast<size_t>(puzzle.FieldWidth()) * puzzle.FieldHeight());
  for (const TPoint& p : SolutionWordCells(puzzle)) {
    if (puzzle.LegalPosition(p)) {
      mask[static_cast<size_t>(p.Y) * puzzle.FieldWidth() + p.X] = true;
    }
  }
  return mask;
}

std::string IpuzSolutionOrderLine(const TPuzzle& puzzle) {
  std::string pairs;
  for (const TPoint& p : SolutionWordCells(puzzle)) {
    // For cells (2, 0) and (3, 1) this builds "[2, 0], [3, 1]".
    pairs += (pairs.empty() ? "[" : ", [") + std::to_string(p.X) + ", " + std::to_string(p.Y) + "]";
  }
  // Without solution cells no member is written, and the file reads as one without a solution
  // word.
  if (pairs.empty()) {
    return "";
  }
  return std::string("  \"") + kIpuzSolutionOrderMember + "\": [" + pairs + "],\n";
}

namespace {

// A cell of the solution word, which must be a letter cell of the grid and named once;
// `named` marks the cells named before.
void TakeSolutionCell(const TPuzzle& grid, TPoint p, std::vector<bool>& named,
                      std::vector<TPoint>& cells) {
  const std::u16string cell = u"The ipuz solution word's cell [" + IntToStr(p.X) + u", " +
                              IntToStr(p.Y) + u"]";
  if (!grid.LegalPosition(p)) {
    throw EVekError(cell + u" is outside the grid");
  }
  if (grid.Cells(p.X, p.Y)->CellType() != ct_text) {
    throw EVekError(cell + u" is not a letter cell of the grid");
  }
  const size_t index = static_cast<size_t>(p.Y) * grid.FieldWidth() + p.X;
  // `named` shares the y * width + x layout, so a cell listed twice in the order member is caught
  // here.
  if (named[index]) {
    throw EVekError(cell + u" is named twice");
  }
  named[index] = true;
  cells.push_back(p);
}

}  // namespace

std::vector<TPoint> IpuzSolutionWord(const TIpuzDocument& doc, const TPuzzle& grid) {
  std::vector<TPoint> cells;
  std::vector<bool> named(static_cast<size_t>(grid.FieldWidth()) * grid.FieldHeight());
  // When the order member is present, it alone decides the cells; circles in "puzzle" are then
  // ignored.
  if (doc.SolutionOrderGiven) {
    if (!doc.SolutionOrderValid) {
      throw EVekError(u"The ipuz \"" + Utf8ToUtf16(kIpuzSolutionOrderMember) +
                      u"\" is not a list of [column, row] pairs");
    }
    for (const std::vector<int64_t>& pair : doc.SolutionOrder) {
      // The bounds keep the int cast lossless; whether the point lies inside the grid is left to
      // TakeSolutionCell.
      if (pair.size() != 2 || pair[0] < -1 || pair[1] < -1 || pair[0] > kMaxFieldSize ||
          pair[1] > kMaxFieldSize) {
        throw EVekError(u"The ipuz \"" + Utf8ToUtf16(kIpuzSolutionOrderMember) +
                        u"\" is not a list of [column, row] pairs");
      }
      const TPoint p{static_cast<int>(pair[0]), static_cast<int>(pair[1])};
      TakeSolutionCell(grid, p, named, cells);
    }
    return cells;
  }
  if (!doc.Puzzle.Given) {
    return cells;
  }
  // With no order member, circled cells are taken top row first, left to right, and that becomes
  // the word's order.
  for (int y = 0; y < grid.FieldHeight(); ++y) {
    for (int x = 0; x < grid.FieldWidth(); ++x) {
      if (doc.Puzzle.At(doc.Width, {x, y}).Circled) {
        TakeSolutionCell(grid, {x, y}, named, cells);
      }
    }
  }
  return cells;
}
