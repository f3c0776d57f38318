/*
 * Owns the grid of cell pointers and the word list, keeps the rows rectangular on resizing, and
 * derives each clue cell's entries from the runs of letter cells next to it. ChangeState toggles
 * one cell and then rebuilds every clue cell's entries. The clearing methods wipe letters, entry
 * texts or marks without touching the shape. The current cell is held both in FCurCell and in that
 * cell's own flag.
 */
#include "nelvo_puzzle.h"

#include <algorithm>
#include <unordered_set>

#include "nelvo_word_index.h"
#include "vek_error.h"
#include "vek_utils.h"

TVekClassRef TPuzzle::ClassType() const {
  return VekClassOf<TPuzzle>(u"TPuzzle");
}

namespace {

constexpr int kStartWidth = 8;
constexpr int kStartHeight = 7;
// A run of one letter cell is no answer.
constexpr int kMinRun = 2;

// The entry starts with empty texts and a zero use count; the clue cell's list it is added to owns
// it.
TCrossWord* NewEntry(TDirectionType direction, int numCells) {
  auto* cw = new TCrossWord;
  cw->Direction = direction;
  cw->NumCells = numCells;
  return cw;
}

}  // namespace

TPuzzle::TPuzzle(const TPuzzleSetup& setup)
    : OnMessage(setup.OnMessage), FDefaultWordListFile(setup.DefaultWordListFile) {
  // CreateCells deletes each slot before filling it, so the rows must hold null first.
  FField.assign(kStartHeight, std::vector<TCell*>(kStartWidth, nullptr));
  SetCurCell({-1, -1});
  CreateCells();
  FLineColor = 0;
  FCWList = new TCrossWordList;
  if (setup.ReadDefaultList) {
    try {
      LoadCrossWordList(u"");
    } catch (...) {
      // The destructor does not run for a constructor that raises.
      FreeCells();
      TVekList::FreeAll(FCWList);
      throw;
    }
  }
  FDoContinue = true;
}

TPuzzle::~TPuzzle() {
  FreeCells();
  TVekList::FreeAll(FCWList);
}

// Both sides must lie in 1..kMaxFieldSize; anything else raises before the grid is touched.
void TPuzzle::CheckFieldSize(int w, int h) {
  if (w < 1 || h < 1 || w > kMaxFieldSize || h > kMaxFieldSize) {
    throw EVekError(u"Grid size " + IntToStr(w) + u" x " + IntToStr(h) +
                    u" is not allowed: columns and rows must lie between 1 and " +
                    IntToStr(kMaxFieldSize));
  }
}

void TPuzzle::ShowMessage(const std::u16string& text, const std::u16string& caption) const {
  if (OnMessage) {
    OnMessage(text, caption);
  }
}

// ---- size and cells ----

int TPuzzle::FieldHeight() const {
  return static_cast<int>(FField.size());
}

int TPuzzle::FieldWidth() const {
  // Width is read from the first row, so an empty grid has width 0.
  return FField.empty() ? 0 : static_cast<int>(FField[0].size());
}

void TPuzzle::SetFieldWidth(int w) {
  // On an empty grid the width comes with one row, so the height never stays 0.
  ResizeField(w, std::max(FieldHeight(), 1));
}

void TPuzzle::SetFieldHeight(int h) {
  ResizeField(std::max(FieldWidth(), 1), h);
}

void TPuzzle::ResizeField(int w, int h) {
  CheckFieldSize(w, h);
  for (int y = 0; y < FieldHeight(); ++y) {
    // Cells that fall outside are deleted before resize drops their pointers. Shrinking 8 x 7 to 6
    // x 5 deletes all of rows 5 and 6 and columns 6 and 7 of rows 0 to 4. Entries are not derived
    // again here.
    for (int x = y < h ? w : 0; x < FieldWidth(); ++x) {
      delete FField[y][x];
    }
  }
  FField.resize(static_cast<size_t>(h));
  for (auto& row : FField) {
    const size_t old = row.size();
    row.resize(static_cast<size_t>(w), nullptr);
    for (size_t x = old; x < row.size(); ++x) {
      row[x] = new TCell;
    }
  }
}

// Checks all of `f` before changing anything; cells of the old grid that `f` does not reuse are
// deleted, and the cells of `f` pass to the puzzle.
void TPuzzle::SetField(const TField& f) {
  std::unordered_set<const TCell*> taken;
  for (const auto& row : f) {
    if (row.empty() || row.size() != f[0].size()) {
      throw EVekError(u"A grid must be a rectangle of at least one cell");
    }
    for (const TCell* cell : row) {
      if (cell == nullptr || !taken.insert(cell).second) {
        throw EVekError(u"Every place of a grid must hold a cell of its own");
      }
    }
  }
  // An empty `f` passes every check and leaves the grid empty.
  if (!f.empty()) {
    CheckFieldSize(static_cast<int>(f[0].size()), static_cast<int>(f.size()));
  }
  for (const auto& row : FField) {
    for (TCell* cell : row) {
      if (taken.count(cell) == 0) {
        delete cell;
      }
    }
  }
  FField = f;
}

void TPuzzle::SetSize(int w, int h) {
  // The same size keeps everything; any other size replaces every cell with a new letter cell,
  // losing letters, types and entries.
  if (w == FieldWidth() && h == FieldHeight()) {
    return;
  }
  CheckFieldSize(w, h);
  FreeCells();
  // FreeCells left FField empty, so the new rows hold null pointers, which CreateCells's delete
  // passes over.
  FField.assign(h, std::vector<TCell*>(w, nullptr));
  CreateCells();
}

void TPuzzle::CreateCells() {
  for (auto& row : FField) {
    for (TCell*& cell : row) {
      delete cell;
      cell = new TCell;
    }
  }
}

void TPuzzle::FreeCells() {
  for (auto& row : FField) {
    for (TCell* cell : row) {
      delete cell;
    }
  }
  // Afterwards both width and height read 0.
  FField.clear();
}

TCell* TPuzzle::GetCells(int x, int y) const {
  return LegalPosition({x, y}) ? FField[y][x] : nullptr;
}

bool TPuzzle::LegalPosition(TPoint cpos) const {
  return cpos.X >= 0 && cpos.X < FieldWidth() && cpos.Y >= 0 && cpos.Y < FieldHeight();
}

bool TPuzzle::IsStopPosition(int x, int y) const {
  TCell* cell = GetCells(x, y);
  return cell == nullptr || cell->CellType() == ct_cross;
}

int TPuzzle::CountLetterCells(int x, int y, int dx, int dy) const {
  // (x, y) itself is counted, so a clue cell or an outside point gives 0. From (3, 0) in a row of
  // letter cells 8 wide, the count is 5.
  int count = 0;
  while (!IsStopPosition(x, y)) {
    ++count;
    x += dx;
    y += dy;
  }
  return count;
}

// ---- shape and clue entries ----

void TPuzzle::ChangeState(TPoint cp) {
  if (TCell* cell = GetCells(cp.X, cp.Y)) {
    cell->SetCellType(cell->CellType() == ct_cross ? ct_text : ct_cross);
  }
  // Every clue cell is rebuilt, because the toggle can lengthen or cut the runs of clue cells to
  // its left or above.
  ConfigureCells();
}

void TPuzzle::ConfigureCells() {
  for (int y = 0; y < FieldHeight(); ++y) {
    for (int x = 0; x < FieldWidth(); ++x) {
      ConfigureCell(x, y);
    }
  }
}

// The two starts are deliberately unlike: a horizontal start may turn down when the cell above
// its first cell stops a run (edge or clue cell), but a vertical start turns right only at the
// left edge of the grid.
void TPuzzle::ConfigureCell(int x, int y) {
  TCell* cell = FField[y][x];
  if (cell->CellType() == ct_text) {
    return;
  }
  // Entries are rebuilt from nothing, so their texts and use counts are lost.
  cell->CrossWords->ClearAll();

  int r = CountLetterCells(x + 1, y, 1, 0);
  if (r >= kMinRun) {
    cell->CrossWords->Add(NewEntry(dt_right, r));
  } else if (IsStopPosition(x + 1, y - 1)) {
    r = CountLetterCells(x + 1, y, 0, 1);
    if (r >= kMinRun) {
      cell->CrossWords->Add(NewEntry(dt_rightdown, r));
    }
  }

  r = CountLetterCells(x, y + 1, 0, 1);
  if (r >= kMinRun) {
    cell->CrossWords->Add(NewEntry(dt_down, r));
  } else if (!LegalPosition({x - 1, y + 1})) {
    r = CountLetterCells(x, y + 1, 1, 0);
    if (r >= kMinRun) {
      cell->CrossWords->Add(NewEntry(dt_downright, r));
    }
  }
}

// ---- clearing ----

void TPuzzle::ClearContent() {
  // Letters only; entry texts and use counts stay, unlike ClearField.
  for (auto& row : FField) {
    for (TCell* cell : row) {
      cell->SetCellChar(u"");
    }
  }
}

// Clears letters, entry texts and use counts while the types and entries remain.
void TPuzzle::ClearField() {
  for (auto& row : FField) {
    for (TCell* cell : row) {
      cell->SetCellChar(u"");
      for (int i = 0; i < cell->CrossWords->Count(); ++i) {
        TCrossWord* cw = cell->GetCrossWord(i);
        cw->Description.clear();
        cw->Solution.clear();
        cw->usedcount = 0;
      }
    }
  }
}

void TPuzzle::ClearSelection() {
  for (auto& row : FField) {
    for (TCell* cell : row) {
      if (cell->CellType() == ct_text) {
        cell->SetCellState(cs_none);
      }
    }
  }
}

// ---- current cell and navigation ----

void TPuzzle::SetCurCell(TPoint p) {
  // The flag moves from the old cell to the new one; an outside point such as (-1, -1) leaves no
  // cell flagged.
  if (TCell* old = GetCells(FCurCell.X, FCurCell.Y)) {
    old->SetIsCurrent(false);
  }
  FCurCell = p;
  if (TCell* cell = GetCells(p.X, p.Y)) {
    cell->SetIsCurrent(true);
  }
}

TPoint TPuzzle::NextCell(TPoint p) const {
  if (p.X < FieldWidth() - 1) {
    return {p.X + 1, p.Y};
  }
  // After the last column it wraps to column 0 of the next row; past the last row the point lies
  // outside the grid and GetCells answers null.
  return {0, p.Y + 1};
}

bool TPuzzle::Filled() const {
  int n = 0;
  for (const auto& row : FField) {
    for (const TCell* cell : row) {
      for (int i = 0; i < cell->CrossWords->Count(); ++i) {
        ++n;
        if (cell->GetCrossWord(i)->Description.empty()) {
          return false;
        }
      }
    }
  }
  // A grid without any entry does not count as filled.
  return n > 0;
}
