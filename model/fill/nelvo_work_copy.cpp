/*
 * Builds a private TPuzzle from the owner's grid through its JSON form and fills its list with
 * fresh copies of the owner's words, recording each copy beside the word it came from in
 * FWordOrigins. WriteBack takes the reverse path: the grid goes back through JSON, each origin
 * takes its copy's use count, and the owner's list is rewritten place by place in the order the
 * copy's list has by then.
 */
#include "nelvo_work_copy.h"

#include <algorithm>

#include "nelvo_crosswordlist.h"
#include "nelvo_puzzle.h"
#include "vek_json.h"

namespace {

// The grid of `puzzle` in a puzzle of its own.
void CopyGrid(const TPuzzle& puzzle, TPuzzle& copy) {
  // The grid passes through its JSON form; the unique_ptr frees the document once SetAsJson has
  // read it.
  const std::unique_ptr<TJsonValue> document(puzzle.AsJson());
  copy.SetAsJson(document.get());
}

TCrossWord* CopyWord(const TCrossWord& word) {
  auto* copy = new TCrossWord;
  copy->Description = word.Description;
  copy->Direction = word.Direction;
  copy->NumCells = word.NumCells;
  copy->usedcount = word.usedcount;
  copy->Solution = word.Solution;
  return copy;
}

}  // namespace

TWorkCopy::TWorkCopy(const TPuzzle& puzzle) {
  TPuzzleSetup setup;
  setup.ReadDefaultList = false;
  FGrid = std::make_unique<TPuzzle>(setup);
  CopyGrid(puzzle, *FGrid);
  const TCrossWordList& words = *puzzle.CWList();
  TCrossWordList& copies = *FGrid->CWList();
  // The list is emptied before the copies go in, so at the start copy i of the list is
  // FWordOrigins[i].first.
  copies.ClearAll();
  FWordOrigins.reserve(static_cast<size_t>(words.Count()));
  for (int i = 0; i < words.Count(); ++i) {
    TCrossWord* word = words.GetCrossWord(i);
    TCrossWord* copy = CopyWord(*word);
    copies.Add(copy);
    FWordOrigins.emplace_back(copy, word);
  }
  copies.Scores() = words.Scores();
}

TWorkCopy::~TWorkCopy() = default;

void TWorkCopy::WriteBack(TPuzzle& puzzle) const {
  CopyGrid(*FGrid, puzzle);
  for (const auto& [copy, origin] : FWordOrigins) {
    origin->usedcount = copy->usedcount;
  }
  // A filler re-sorts its list as it places words; the owner's list takes the same order.
  const TCrossWordList& ordered = *FGrid->CWList();
  TCrossWordList& list = *puzzle.CWList();
  // When the counts differ, the owner's list keeps its old order; the use counts above are written
  // all the same.
  if (ordered.Count() != list.Count()) {
    return;
  }
  std::vector<std::pair<TCrossWord*, TCrossWord*>> byCopy;  // made only when the order changed
  for (int i = 0; i < ordered.Count(); ++i) {
    TCrossWord* copy = ordered.GetCrossWord(i);
    // While the order is unchanged, place i still holds the copy made from word i, so its origin
    // goes in with no search; byCopy stays empty until the first place that differs.
    if (byCopy.empty() && copy == FWordOrigins[i].first) {
      list.Put(i, FWordOrigins[i].second);
      continue;
    }
    if (byCopy.empty()) {
      // From the first differing place on, the pairs sorted by copy pointer let each place find
      // its origin by binary search instead of a scan per place.
      byCopy = FWordOrigins;
      std::sort(byCopy.begin(), byCopy.end(),
                [](const auto& a, const auto& b) { return a.first < b.first; });
    }
    list.Put(i, std::lower_bound(byCopy.begin(), byCopy.end(), copy,
                                 [](const auto& entry, const TCrossWord* c) { return entry.first < c; })
                    ->second);
  }
}
