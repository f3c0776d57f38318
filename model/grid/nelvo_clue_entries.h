// Walks every clue entry of the grid in a named order. The program meets the entries in two
// orders, and which one a walk uses decides results (the filler's slot choice keeps the first of
// equal slots it meets), so every walk names its order here instead of writing its own loops.
#pragma once

#include <type_traits>

#include "nelvo_puzzle.h"

enum class TScanOrder {
  RowsFirst,     // rows top to bottom, each row left to right: reading order
  ColumnsFirst,  // columns left to right, each column top to bottom
};

// Calls visit(position of the clue cell, index of the entry, entry) for every entry of every
// clue cell, the entries of a cell in list order. A visit that returns bool stops the walk by
// returning false; the result is false when the walk was stopped.
template <class Visit>
bool ForEachClueEntry(const TPuzzle& puzzle, TScanOrder order, Visit&& visit) {
  const bool rowsFirst = order == TScanOrder::RowsFirst;
  const int outer = rowsFirst ? puzzle.FieldHeight() : puzzle.FieldWidth();
  const int inner = rowsFirst ? puzzle.FieldWidth() : puzzle.FieldHeight();
  for (int o = 0; o < outer; ++o) {
    for (int i = 0; i < inner; ++i) {
      const TPoint pos = rowsFirst ? TPoint{i, o} : TPoint{o, i};
      const TCell* cell = puzzle.GetCells(pos.X, pos.Y);
      if (cell->CellType() != ct_cross) {
        continue;
      }
      for (int k = 0; k < cell->CrossWords->Count(); ++k) {
        TCrossWord* entry = cell->GetCrossWord(k);
        if constexpr (std::is_same_v<decltype(visit(pos, k, entry)), bool>) {
          if (!visit(pos, k, entry)) {
            return false;
          }
        } else {
          visit(pos, k, entry);
        }
      }
    }
  }
  return true;
}
