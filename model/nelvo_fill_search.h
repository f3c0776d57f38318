// The search steps of the automatic filler on an indexed word list: choosing the next slot,
// taking its candidates, placing a word, looking ahead and undoing an attempt. The run state
// (whether to go on, the failure event, the levels) is TFiller's, which drives these steps.
//
// The steps give exactly what the plain operations give (FindLeastFreeCell, MatchWords,
// HasBlockedCells), only faster: every slot keeps its mask as letter ids, updated from the
// cells after each write instead of being rebuilt, and the look-ahead remembers per slot a word
// that fitted (checked again in a few steps) or that none fitted (valid until the slot's mask
// changes or a word of its length becomes free again). The grid itself is still written through
// FillSolution and ClearSolution, so the window sees every attempt.
#pragma once

#include <cstdint>
#include <vector>

#include "nelvo_types.h"
#include "nelvo_word_index.h"

class TPuzzle;
class TCrossWord;

// The filler never chooses a slot with more free cells than this.
constexpr int kMaxFreeForChoice = 100;

// The filler's slot-choice rule. Slots are offered in reading order; a slot replaces the one
// chosen so far only when it has no more free cells and is strictly longer, so the choice is
// not always the slot with the fewest free cells, and of equal slots the first one stays.
class TSlotChoice {
 public:
  // Whether the slot becomes the choice.
  bool Offer(int freeCells, int length) {
    if (freeCells > FBestFree || length <= FBestLength) {
      return false;
    }
    FBestFree = freeCells;
    FBestLength = length;
    return true;
  }

 private:
  int FBestFree = kMaxFreeForChoice;
  int FBestLength = -1;
};

class TFillSearch {
 public:
  // One level of the search: its slot, the slot's mask before any word was tried (as text for
  // the undo, as letter ids for the candidates), where in the description order its next
  // candidate is looked for, and the solutions dropped after failed attempts. Its size does
  // not grow with the word list: the candidates are read from the index one at a time.
  struct TLevel {
    int Slot = -1;
    TLongStringArray Mask;
    std::vector<TWordIndex::TLetterId> Ids;
    int Next = 0;                   // a place in the description order of the slot's group
    int Word = -1;                  // the candidate being tried (index in the group)
    std::vector<int32_t> Dropped;  // solution ids, sorted
  };

  // The slots of the grid in reading order (TScanOrder::RowsFirst). The index must be in line
  // with the word list (TPuzzle::PrepareFill).
  TFillSearch(TPuzzle& puzzle, TWordIndex& index);

  // The slot the search would open next: its clue cell and entry index; false when no unfilled
  // slot qualifies.
  bool NextSlot(TPoint& pos, int& ix) const;
  // Whether no free word of `group` (null: no word of that length) fits `mask`. The one test
  // of a blocked slot; the look-ahead adds its memory around it.
  static bool NoFreeWordFits(const TWordIndex::TGroup* group,
                             const std::vector<TWordIndex::TLetterId>& mask, int& witness);

  // Chooses the level's slot and takes its mask and candidates; false when no unfilled slot
  // qualifies.
  bool OpenLevel(TLevel& level);
  // Moves to the first candidate not dropped; false when none is left.
  bool NextCandidate(TLevel& level) const;
  // Writes the level's current candidate into its slot.
  void Place(const TLevel& level);
  // Whether some unfilled slot has no free word that fits it any more.
  bool HasBlockedSlot();
  // Takes the current candidate out again: the slot gets its saved letters back, the word its
  // use count 0, and every candidate with the same solution is dropped.
  void Undo(TLevel& level);

 private:
  struct TSlot {
    TPoint Pos;
    int EntryIndex = 0;
    TCrossWord* Entry = nullptr;
    int Length = 0;
    TWordIndex::TGroup* Group = nullptr;
    std::vector<TWordIndex::TLetterId> Mask;
    int FreeCount = 0;
    uint64_t MaskVersion = 0;
    // Look-ahead memory: a word that fitted, or that none fitted at these versions.
    int Witness = -1;
    bool KnownBlocked = false;
    uint64_t BlockedMaskVersion = 0;
    uint64_t BlockedFreed = 0;
  };

  int ChooseSlot() const;
  bool IsBlocked(TSlot& slot) const;
  // Reads the cell at field index `cell` again into the masks of every slot through it.
  void RefreshCell(int cell);
  void RefreshRun(TPoint first, TPoint step, int count);
  TPoint FirstCell(const TSlot& slot, TPoint& step) const;

  TPuzzle& FPuzzle;
  TWordIndex& FIndex;
  int FWidth = 0;
  std::vector<TSlot> FSlots;
  // Per field index: (slot, position) of every slot through that cell.
  std::vector<std::vector<std::pair<int, int>>> FCellSlots;
  size_t FLastBlocked = 0;
};
