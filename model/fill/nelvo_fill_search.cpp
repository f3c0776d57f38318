#include "nelvo_fill_search.h"

#include <algorithm>

#include "nelvo_clue_entries.h"
#include "nelvo_entry_cells.h"
#include "nelvo_letters.h"
#include "nelvo_puzzle.h"

TFillSearch::TFillSearch(TPuzzle& puzzle, TWordIndex& index) : FPuzzle(puzzle), FIndex(index) {
  FWidth = puzzle.FieldWidth();
  FCellSlots.resize(static_cast<size_t>(FWidth) * puzzle.FieldHeight());
  ForEachClueEntry(puzzle, TScanOrder::RowsFirst, [&](TPoint pos, int k, TCrossWord* entry) {
    TSlot slot;
    slot.Pos = pos;
    slot.EntryIndex = k;
    slot.Entry = entry;
    slot.Length = std::max(entry->NumCells, 0);
    slot.Group = index.GroupFor(slot.Length);
    // A position outside the field never fits: MakeWordMask marks it the same way.
    slot.Mask.assign(slot.Length, TWordIndex::kNoMatch);
    const int s = static_cast<int>(FSlots.size());
    const TCellRun cells = EntryCells(puzzle, pos, *entry);
    for (int i = 0; i < cells.size(); ++i) {
      const TPoint p = cells[i];
      FCellSlots[p.Y * FWidth + p.X].emplace_back(s, i);
      slot.Mask[i] = index.IdOf(puzzle.GetCells(p.X, p.Y)->CellChar());
    }
    slot.FreeCount =
        static_cast<int>(std::count(slot.Mask.begin(), slot.Mask.end(), TWordIndex::kFree));
    FSlots.push_back(std::move(slot));
  });
  std::vector<int> lengths;
  lengths.reserve(FSlots.size());
  for (const TSlot& slot : FSlots) {
    lengths.push_back(slot.Length);
  }
  FChoice = TSlotChoiceIndex(lengths);
  // Asked in reading order the first time, as a plain pass would.
  FToCheck.reserve(FSlots.size());
  for (int s = static_cast<int>(FSlots.size()) - 1; s >= 0; --s) {
    FChoice.Set(s, FSlots[s].FreeCount, IsOpen(FSlots[s]));
    CheckAgain(s);
  }
}

bool TFillSearch::IsOpen(const TSlot& slot) {
  return slot.Entry->usedcount == 0;
}

void TFillSearch::SlotChanged(int s) {
  TSlot& slot = FSlots[s];
  if (!slot.ChoiceStale) {
    slot.ChoiceStale = true;
    FChoiceStale.push_back(s);
  }
  CheckAgain(s);
}

void TFillSearch::CheckAgain(int s) {
  TSlot& slot = FSlots[s];
  if (!slot.ToCheck) {
    slot.ToCheck = true;
    FToCheck.push_back(s);
  }
}

int TFillSearch::ChooseSlot() {
  for (const int s : FChoiceStale) {
    TSlot& slot = FSlots[s];
    FChoice.Set(s, slot.FreeCount, IsOpen(slot));
    slot.ChoiceStale = false;
  }
  FChoiceStale.clear();
  return FChoice.Choose();
}

bool TFillSearch::NextSlot(TPoint& pos, int& ix) {
  const int s = ChooseSlot();
  if (s < 0) {
    return false;
  }
  pos = FSlots[s].Pos;
  ix = FSlots[s].EntryIndex;
  return true;
}

bool TFillSearch::OpenLevel(TLevel& level) {
  level.Slot = ChooseSlot();
  if (level.Slot < 0) {
    return false;
  }
  const TSlot& slot = FSlots[level.Slot];
  FPuzzle.MakeWordMask(slot.Pos, slot.Entry, level.Mask);
  level.Ids = slot.Mask;
  level.Next = 0;
  return true;
}

// The words that are free and fit the level's mask now are those that did when the level
// opened: every attempt below it and every attempt of its own has been undone by the time it
// moves on. So taking them one at a time from the index gives the list taken at the start.
bool TFillSearch::NextCandidate(TLevel& level) const {
  const TWordIndex::TGroup* group = FSlots[level.Slot].Group;
  if (group == nullptr) {
    return false;
  }
  for (;;) {
    const int place = TWordIndex::NextFitting(*group, level.Ids, level.Next);
    if (place < 0) {
      return false;
    }
    level.Next = place + 1;
    const int word = group->InDescriptionOrder ? place : group->Order[place];
    if (!std::binary_search(level.Dropped.begin(), level.Dropped.end(),
                            group->SolutionId[word])) {
      level.Word = word;
      return true;
    }
  }
}

void TFillSearch::Place(const TLevel& level) {
  TSlot& slot = FSlots[level.Slot];
  TCrossWord* w = slot.Group->Words[level.Word];
  FPuzzle.FillSolution(slot.Pos, slot.Entry, w);
  // The placement writes as many cells as the solution has letters, which may differ from the
  // slot's length for a word made by hand.
  RefreshRun(slot, LetterCount(w->Solution));
  SlotChanged(level.Slot);
  const bool free = w->usedcount == 0;
  TWordIndex::SetFree(*slot.Group, level.Word, free);
  if (!free) {
    WordTaken(slot.Length, level.Word);
  }
}

void TFillSearch::Undo(TLevel& level) {
  TSlot& slot = FSlots[level.Slot];
  FPuzzle.ClearSolution(slot.Pos, slot.Entry, level.Mask);
  RefreshRun(slot, static_cast<int>(level.Mask.size()));
  SlotChanged(level.Slot);
  slot.Group->Words[level.Word]->usedcount = 0;
  TWordIndex::SetFree(*slot.Group, level.Word, true);
  const int32_t solution = slot.Group->SolutionId[level.Word];
  level.Dropped.insert(
      std::lower_bound(level.Dropped.begin(), level.Dropped.end(), solution), solution);
}

void TFillSearch::RefreshRun(const TSlot& slot, int count) {
  for (TPoint p : RunCells(FPuzzle, slot.Pos, slot.Entry->Direction, count)) {
    RefreshCell(p.Y * FWidth + p.X);
  }
}

void TFillSearch::RefreshCell(int cell) {
  const TWordIndex::TLetterId id =
      FIndex.IdOf(FPuzzle.GetCells(cell % FWidth, cell / FWidth)->CellChar());
  for (const auto& [s, position] : FCellSlots[cell]) {
    TSlot& slot = FSlots[s];
    TWordIndex::TLetterId& old = slot.Mask[position];
    if (old == id) {
      continue;
    }
    slot.FreeCount += (id == TWordIndex::kFree) - (old == TWordIndex::kFree);
    old = id;
    ++slot.MaskVersion;
    SlotChanged(s);
  }
}

// An open slot off the list has a witness that is free and fits: whatever could spoil that (its
// mask changed, the witness was placed) puts it back on the list. So the slots on the list are
// the only ones that may be blocked, and the answer is that of asking every open slot. The
// order of asking does not change the answer; the slot that blocked last time is asked first.
bool TFillSearch::HasBlockedSlot() {
  while (!FToCheck.empty()) {
    const int s = FToCheck.back();
    TSlot& slot = FSlots[s];
    if (IsOpen(slot) && IsBlocked(slot)) {
      return true;
    }
    FToCheck.pop_back();
    slot.ToCheck = false;
    if (IsOpen(slot)) {
      Watch(s);
    }
  }
  return false;
}

uint64_t TFillSearch::WatchKey(int length, int word) {
  return (static_cast<uint64_t>(static_cast<uint32_t>(length)) << 32) |
         static_cast<uint32_t>(word);
}

void TFillSearch::Watch(int s) {
  TSlot& slot = FSlots[s];
  if (slot.Watched == slot.Witness) {
    return;
  }
  Unwatch(s);
  auto [head, added] = FWatchers.try_emplace(WatchKey(slot.Length, slot.Witness), s);
  if (!added) {
    FSlots[head->second].WatchPrev = s;
    slot.WatchNext = head->second;
    head->second = s;
  }
  slot.Watched = slot.Witness;
}

void TFillSearch::Unwatch(int s) {
  TSlot& slot = FSlots[s];
  if (slot.Watched < 0) {
    return;
  }
  if (slot.WatchPrev >= 0) {
    FSlots[slot.WatchPrev].WatchNext = slot.WatchNext;
  } else {
    const auto head = FWatchers.find(WatchKey(slot.Length, slot.Watched));
    if (slot.WatchNext >= 0) {
      head->second = slot.WatchNext;
    } else {
      FWatchers.erase(head);
    }
  }
  if (slot.WatchNext >= 0) {
    FSlots[slot.WatchNext].WatchPrev = slot.WatchPrev;
  }
  slot.Watched = -1;
  slot.WatchPrev = -1;
  slot.WatchNext = -1;
}

void TFillSearch::WordTaken(int length, int word) {
  const auto head = FWatchers.find(WatchKey(length, word));
  if (head == FWatchers.end()) {
    return;
  }
  for (int s = head->second; s >= 0;) {
    TSlot& slot = FSlots[s];
    const int next = slot.WatchNext;
    slot.Watched = -1;
    slot.WatchPrev = -1;
    slot.WatchNext = -1;
    CheckAgain(s);
    s = next;
  }
  FWatchers.erase(head);
}

bool TFillSearch::NoFreeWordFits(const TWordIndex::TGroup* group,
                                 const std::vector<TWordIndex::TLetterId>& mask, int& witness) {
  witness = -1;
  return group == nullptr || !TWordIndex::FindFitting(*group, mask, witness);
}

bool TFillSearch::IsBlocked(TSlot& slot) const {
  if (slot.Group == nullptr) {
    return true;
  }
  const TWordIndex::TGroup& group = *slot.Group;
  if (slot.Witness >= 0 && group.IsFree(slot.Witness) &&
      TWordIndex::Fits(group, slot.Witness, slot.Mask)) {
    return false;
  }
  if (slot.KnownBlocked && slot.BlockedMaskVersion == slot.MaskVersion &&
      slot.BlockedFreed == group.Freed) {
    return true;
  }
  slot.KnownBlocked = NoFreeWordFits(&group, slot.Mask, slot.Witness);
  slot.BlockedMaskVersion = slot.MaskVersion;
  slot.BlockedFreed = group.Freed;
  return slot.KnownBlocked;
}
