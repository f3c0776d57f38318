/*
 * Reads, edits and stores the ordered marks of the puzzle's solution word. Every function works on
 * the list SolutionWordCells cleans from the stored marks, so marks on clue cells, outside the
 * grid or repeated never count for numbering, toggling, spelling or writing.
 */
#include "nelvo_solution_word.h"

#include <algorithm>
#include <memory>

#include "vek_json.h"
#include "vek_numbers.h"

namespace {

constexpr char16_t kMember[] = u"SolutionWord";

// Bounds are checked against the grid size before Cells is asked, and a null cell counts as no
// letter cell.
bool IsLetterCell(const TPuzzle& puzzle, TPoint p) {
  if (p.X < 0 || p.Y < 0 || p.X >= puzzle.FieldWidth() || p.Y >= puzzle.FieldHeight()) {
    return false;
  }
  const TCell* cell = puzzle.Cells(p.X, p.Y);
  return cell != nullptr && cell->CellType() == ct_text;
}

}  // namespace

std::vector<TPoint> SolutionWordCells(const TPuzzle& puzzle) {
  std::vector<TPoint> cells;
  for (const TPoint& p : puzzle.SolutionCells()) {
    // A repeated mark keeps only its first place: with marks A, B, A the word is A, B.
    if (IsLetterCell(puzzle, p) && std::find(cells.begin(), cells.end(), p) == cells.end()) {
      cells.push_back(p);
    }
  }
  return cells;
}

int SolutionNumber(const TPuzzle& puzzle, TPoint cell) {
  const std::vector<TPoint> cells = SolutionWordCells(puzzle);
  const auto at = std::find(cells.begin(), cells.end(), cell);
  // For cleaned cells A, B, C, cell C is found at offset 2 and numbered 3.
  return at == cells.end() ? 0 : static_cast<int>(at - cells.begin()) + 1;
}

bool ToggleSolutionCell(TPuzzle& puzzle, TPoint cell) {
  if (!IsLetterCell(puzzle, cell)) {
    return false;
  }
  // The stored list is rewritten from the cleaned one, so stale marks are dropped by any toggle.
  std::vector<TPoint> cells = SolutionWordCells(puzzle);
  const auto at = std::find(cells.begin(), cells.end(), cell);
  if (at == cells.end()) {
    cells.push_back(cell);
  } else {
    cells.erase(at);
  }
  puzzle.SetSolutionCells(std::move(cells));
  return true;
}

std::u16string SolutionWordOf(const TPuzzle& puzzle) {
  std::u16string word;
  for (const TPoint& p : SolutionWordCells(puzzle)) {
    const std::u16string& letter = puzzle.Cells(p.X, p.Y)->CellChar();
    word += letter.empty() ? u"?" : letter;
  }
  return word;
}

void WriteSolutionWord(const TPuzzle& puzzle, TJsonValue& document) {
  const std::vector<TPoint> cells = SolutionWordCells(puzzle);
  if (cells.empty()) {
    return;
  }
  TM2DI pairs;
  for (const TPoint& p : cells) {
    pairs.push_back({p.X, p.Y});
  }
  auto member = std::make_unique<TJsonValue>(pairs);
  // The member is released to the document only when SetJsonValuesByName returns true; otherwise
  // the unique_ptr deletes it.
  if (document.SetJsonValuesByName(kMember, member.get())) {
    member.release();
  }
}

std::vector<TPoint> CellPairs(const TJsonValue* pairs) {
  std::vector<TPoint> cells;
  const TJSonArray* list = TJsonValue::JsonArray(pairs);
  for (int i = 0; list != nullptr && i < list->Count(); ++i) {
    const TJSonArray* pair = TJsonValue::JsonArray(list->GetJsonValues(i));
    if (pair != nullptr && pair->Count() == 2) {
      cells.push_back({StrToInt(pair->GetJsonValues(0)->Str()),
                       StrToInt(pair->GetJsonValues(1)->Str())});
    }
  }
  return cells;
}

std::vector<TPoint> ReadSolutionWord(const TJsonValue& document) {
  return CellPairs(document.GetJsonValuesByName(kMember));
}
