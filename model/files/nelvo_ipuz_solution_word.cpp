#include "nelvo_ipuz_solution_word.h"

#include "nelvo_solution_word.h"

const char kIpuzCircledCell[] = "{\"cell\": 0, \"style\": {\"shapebg\": \"circle\"}}";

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
    pairs += (pairs.empty() ? "[" : ", [") + std::to_string(p.X) + ", " + std::to_string(p.Y) + "]";
  }
  if (pairs.empty()) {
    return "";
  }
  return std::string("  \"") + kIpuzSolutionOrderMember + "\": [" + pairs + "],\n";
}

std::vector<TPoint> IpuzSolutionWord(const TIpuzDocument& doc, const TPuzzle& grid) {
  std::vector<TPoint> cells;
  if (doc.SolutionOrderGiven) {
    for (const std::vector<int64_t>& pair : doc.SolutionOrder) {
      if (pair.size() == 2 && pair[0] >= 0 && pair[1] >= 0 && pair[0] < grid.FieldWidth() &&
          pair[1] < grid.FieldHeight()) {
        cells.push_back({static_cast<int>(pair[0]), static_cast<int>(pair[1])});
      }
    }
    return cells;
  }
  if (!doc.Puzzle.Given) {
    return cells;
  }
  for (int y = 0; y < grid.FieldHeight(); ++y) {
    for (int x = 0; x < grid.FieldWidth(); ++x) {
      if (doc.Puzzle.At(doc.Width, {x, y}).Circled && grid.Cells(x, y)->CellType() != ct_cross) {
        cells.push_back({x, y});
      }
    }
  }
  return cells;
}
