/*
 * Copies each cell's type, letter and entry texts row by row into a value that can be compared
 * with another copy. It writes letters and entry texts back into a grid of the same shape.
 */
#include "nelvo_grid_content.h"

#include "nelvo_puzzle.h"

TGridContent TGridContent::Of(const TPuzzle& puzzle) {
  TGridContent content;
  content.FWidth = puzzle.FieldWidth();
  for (int y = 0; y < puzzle.FieldHeight(); ++y) {
    for (int x = 0; x < puzzle.FieldWidth(); ++x) {
      const TCell* cell = puzzle.GetCells(x, y);
      TCellContent c{static_cast<int>(cell->CellType()), cell->CellChar(), {}};
      for (int k = 0; k < cell->CrossWords->Count(); ++k) {
        const TCrossWord* e = cell->GetCrossWord(k);
        c.Entries.push_back({static_cast<int>(e->Direction), e->NumCells, e->Description,
                             e->Solution, e->usedcount});
      }
      content.FCells.push_back(std::move(c));
    }
  }
  return content;
}

void TGridContent::RestoreTo(TPuzzle& puzzle) const {
  // Index i maps back to (i % width, i / width); a zero width restores nothing, and a cell outside
  // the grid is skipped.
  for (size_t i = 0; i < FCells.size() && FWidth > 0; ++i) {
    TCell* cell = puzzle.GetCells(static_cast<int>(i) % FWidth, static_cast<int>(i) / FWidth);
    if (cell == nullptr) {
      continue;
    }
    cell->SetCellChar(FCells[i].Letter);
    // Only entries present in both the grid and the copy are written; types, directions and
    // lengths stay as the grid has them.
    for (int k = 0; k < cell->CrossWords->Count() && k < static_cast<int>(FCells[i].Entries.size());
         ++k) {
      TCrossWord* e = cell->GetCrossWord(k);
      e->Description = FCells[i].Entries[k].Description;
      e->Solution = FCells[i].Entries[k].Solution;
      e->usedcount = FCells[i].Entries[k].UsedCount;
    }
  }
}
