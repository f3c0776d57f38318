#include "nelvo_work_copy.h"

#include <unordered_map>

#include "nelvo_crosswordlist.h"
#include "nelvo_puzzle.h"
#include "vek_json.h"

namespace {

// The grid of `puzzle` in a puzzle of its own.
void CopyGrid(const TPuzzle& puzzle, TPuzzle& copy) {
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
  std::unordered_map<const TCrossWord*, TCrossWord*> originOf;
  for (const auto& [copy, origin] : FWordOrigins) {
    origin->usedcount = copy->usedcount;
    originOf[copy] = origin;
  }
  // A filler re-sorts its list as it places words; the owner's list takes the same order.
  const TCrossWordList& ordered = *FGrid->CWList();
  TCrossWordList& list = *puzzle.CWList();
  if (ordered.Count() != list.Count()) {
    return;
  }
  for (int i = 0; i < ordered.Count(); ++i) {
    list.Put(i, originOf.at(ordered.GetCrossWord(i)));
  }
}
