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
//
// The work of a step follows what the step changed, not the size of the grid: the slot choice
// is kept in a TSlotChoiceIndex, and the look-ahead asks only the slots that may have become
// blocked since it last found none: those whose mask changed, that opened again, or whose
// witness was just placed elsewhere. Every other open slot still has its witness.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "nelvo_slot_choice.h"
#include "nelvo_types.h"
#include "nelvo_word_index.h"

class TPuzzle;
class TCrossWord;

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
  bool NextSlot(TPoint& pos, int& ix);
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
    // Whether the look-ahead must ask this slot again (it is on FToCheck).
    bool ToCheck = false;
    // Whether the slot choice has yet to hear of a change (the slot is on FChoiceStale).
    bool ChoiceStale = false;
    // The witness under whose key the slot is listed in FWatchers (-1: none), and its
    // neighbours in that list.
    int Watched = -1;
    int WatchPrev = -1;
    int WatchNext = -1;
  };

  int ChooseSlot();
  bool IsBlocked(TSlot& slot) const;
  static bool IsOpen(const TSlot& slot);
  // Tells the slot choice and the look-ahead that slot `s` changed.
  void SlotChanged(int s);
  void CheckAgain(int s);
  // The slots whose witness is word `word` of their group are asked again; the word is in use.
  void WordTaken(int length, int word);
  void Watch(int s);
  void Unwatch(int s);
  static uint64_t WatchKey(int length, int word);
  // Reads the cell at field index `cell` again into the masks of every slot through it.
  void RefreshCell(int cell);
  // Reads the first `count` cells of the slot's run again (a placement writes as many cells as
  // its word has letters).
  void RefreshRun(const TSlot& slot, int count);

  TPuzzle& FPuzzle;
  TWordIndex& FIndex;
  int FWidth = 0;
  std::vector<TSlot> FSlots;
  // Per field index: (slot, position) of every slot through that cell.
  std::vector<std::vector<std::pair<int, int>>> FCellSlots;
  TSlotChoiceIndex FChoice;
  // The slots changed since the last choice. The choice hears of them only when it is made:
  // most attempts are undone before that, and then their slots are as the choice knows them.
  std::vector<int> FChoiceStale;
  // The slots the look-ahead has to ask; the one that blocked last is on top.
  std::vector<int> FToCheck;
  // Per (length, word) the first slot of the list of open slots that have that word as
  // witness. A word of one length comes from one group: GroupFor gives one per length.
  std::unordered_map<uint64_t, int> FWatchers;
};
