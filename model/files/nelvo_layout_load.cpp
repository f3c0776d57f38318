// Opening a layout for editing, and toggling a cell of a grid being designed: the clue entries
// are derived anew from the shape, and a clue cell whose entries agree with the derived ones
// keeps its clue texts, answers and use counts, so a filled layout comes back as it was saved;
// a toggled cell costs only the clues of the answers whose cells it changed.
#include <algorithm>
#include <string>
#include <vector>

#include "nelvo_puzzle.h"

namespace {

// A clue entry as the file stored it.
struct TStoredEntry {
  std::u16string Description;
  TDirectionType Direction;
  int NumCells;
  int usedcount;
  std::u16string Solution;
};

// Whether the stored entries describe the same slots as the derived ones: the same count and,
// in order, the same direction and length.
bool SameSlots(const std::vector<TStoredEntry>& stored, const TCell& derived) {
  if (static_cast<int>(stored.size()) != derived.CrossWords->Count()) {
    return false;
  }
  for (size_t i = 0; i < stored.size(); ++i) {
    const TCrossWord* cw = derived.GetCrossWord(static_cast<int>(i));
    if (cw->Direction != stored[i].Direction || cw->NumCells != stored[i].NumCells) {
      return false;
    }
  }
  return true;
}

std::vector<TStoredEntry> CopyEntries(const TCell& cell) {
  std::vector<TStoredEntry> entries;
  for (int i = 0; i < cell.CrossWords->Count(); ++i) {
    const TCrossWord* cw = cell.GetCrossWord(i);
    entries.push_back({cw->Description, cw->Direction, cw->NumCells, cw->usedcount, cw->Solution});
  }
  return entries;
}

void KeepClue(const TStoredEntry& stored, TCrossWord& derived) {
  derived.Description = stored.Description;
  derived.usedcount = stored.usedcount;
  derived.Solution = stored.Solution;
}

}  // namespace

void TPuzzle::LoadLayoutFromFile(const std::u16string& fnm) {
  LoadFromFile(fnm);
  ConfigureCellsKeepingClues();
}

void TPuzzle::ConfigureCellsKeepingClues() {
  for (int y = 0; y < FieldHeight(); ++y) {
    for (int x = 0; x < FieldWidth(); ++x) {
      TCell& cell = *FField[y][x];
      if (cell.CellType() != ct_cross) {
        continue;
      }
      const std::vector<TStoredEntry> stored = CopyEntries(cell);
      ConfigureCell(x, y);
      if (!SameSlots(stored, cell)) {
        continue;
      }
      for (size_t i = 0; i < stored.size(); ++i) {
        KeepClue(stored[i], *cell.GetCrossWord(static_cast<int>(i)));
      }
    }
  }
}

void TPuzzle::ToggleCellKeepingClues(TPoint cp) {
  if (TCell* cell = GetCells(cp.X, cp.Y)) {
    cell->SetCellType(cell->CellType() == ct_cross ? ct_text : ct_cross);
  }
  // Each entry on its own: an answer that starts where it started, runs the same way and is as
  // long as before covers the same cells, so its clue stays whatever happened to its neighbour.
  for (int y = 0; y < FieldHeight(); ++y) {
    for (int x = 0; x < FieldWidth(); ++x) {
      TCell& cell = *FField[y][x];
      if (cell.CellType() != ct_cross) {
        continue;
      }
      std::vector<TStoredEntry> stored = CopyEntries(cell);
      ConfigureCell(x, y);
      for (int i = 0; i < cell.CrossWords->Count(); ++i) {
        TCrossWord* cw = cell.GetCrossWord(i);
        const auto same = std::find_if(stored.begin(), stored.end(), [&](const TStoredEntry& e) {
          return e.Direction == cw->Direction && e.NumCells == cw->NumCells;
        });
        if (same != stored.end()) {
          KeepClue(*same, *cw);
        }
      }
    }
  }
}
