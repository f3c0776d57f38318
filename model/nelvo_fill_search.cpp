#include "nelvo_fill_search.h"

#include <algorithm>

#include "nelvo_clue_entries.h"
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
    TPoint step;
    TPoint p = FirstCell(slot, step);
    const int s = static_cast<int>(FSlots.size());
    for (int i = 0; i < slot.Length; ++i, p = {p.X + step.X, p.Y + step.Y}) {
      if (puzzle.LegalPosition(p)) {
        FCellSlots[p.Y * FWidth + p.X].emplace_back(s, i);
        slot.Mask[i] = index.IdOf(puzzle.GetCells(p.X, p.Y)->CellChar());
      }
    }
    slot.FreeCount =
        static_cast<int>(std::count(slot.Mask.begin(), slot.Mask.end(), TWordIndex::kFree));
    FSlots.push_back(std::move(slot));
  });
}

TPoint TFillSearch::FirstCell(const TSlot& slot, TPoint& step) const {
  TPoint p = slot.Pos;
  step = FPuzzle.MakeDPos(slot.Entry->Direction, p);
  return p;
}

int TFillSearch::ChooseSlot() const {
  int best = -1;
  TSlotChoice choice;
  for (size_t s = 0; s < FSlots.size(); ++s) {
    const TSlot& slot = FSlots[s];
    if (slot.Entry->usedcount == 0 && choice.Offer(slot.FreeCount, slot.Length)) {
      best = static_cast<int>(s);
    }
  }
  return best;
}

bool TFillSearch::NextSlot(TPoint& pos, int& ix) const {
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
  TPoint step;
  const TPoint first = FirstCell(slot, step);
  RefreshRun(first, step, LetterCount(w->Solution));
  TWordIndex::SetFree(*slot.Group, level.Word, w->usedcount == 0);
}

void TFillSearch::Undo(TLevel& level) {
  TSlot& slot = FSlots[level.Slot];
  FPuzzle.ClearSolution(slot.Pos, slot.Entry, level.Mask);
  TPoint step;
  const TPoint first = FirstCell(slot, step);
  RefreshRun(first, step, static_cast<int>(level.Mask.size()));
  slot.Group->Words[level.Word]->usedcount = 0;
  TWordIndex::SetFree(*slot.Group, level.Word, true);
  const int32_t solution = slot.Group->SolutionId[level.Word];
  level.Dropped.insert(
      std::lower_bound(level.Dropped.begin(), level.Dropped.end(), solution), solution);
}

void TFillSearch::RefreshRun(TPoint first, TPoint step, int count) {
  TPoint p = first;
  for (int i = 0; i < count; ++i, p = {p.X + step.X, p.Y + step.Y}) {
    if (FPuzzle.LegalPosition(p)) {
      RefreshCell(p.Y * FWidth + p.X);
    }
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
  }
}

// The look-ahead's answer does not depend on the order in which slots are asked, so the slot
// that blocked last time is asked first.
bool TFillSearch::HasBlockedSlot() {
  const size_t count = FSlots.size();
  for (size_t k = 0; k < count; ++k) {
    const size_t s = (FLastBlocked + k) % count;
    TSlot& slot = FSlots[s];
    if (slot.Entry->usedcount == 0 && IsBlocked(slot)) {
      FLastBlocked = s;
      return true;
    }
  }
  return false;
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
