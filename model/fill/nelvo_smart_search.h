// The smart search: fills a TSmartProblem or proves that no fill exists.
//
// Letter-level: every cell keeps the set of letters still possible there. A letter stays at a
// cell only while every slot through the cell has a live candidate with that letter there; a
// candidate stays live only while each of its letters is still possible. Per slot, position and
// letter the search counts the live candidates with that letter, so a removal costs one
// decrement per letter of the removed candidate. A slot left with one candidate holds its answer,
// which no other slot may then have (no answer twice).
//
// Complete: conflict-directed backjumping. Every removal carries the set of slots it rests on
// (slot granularity, a superset of the true reasons, so the sets stay sound); a dead end returns
// to the deepest decision in its set, and an exhausted search ends with the set of slots that
// cannot be filled together.
//
// Deterministic: slots by fewest candidates, then most open crossings, then scan order; values by
// the letters they leave open at the crossings, ties in list order. No clock or random choice
// steers the search; the clock only ends it (TSmartControl::Seconds).
#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

#include "nelvo_smart_problem.h"

class TSmartSearch {
 public:
  TSmartSearch(const TSmartProblem& problem, const TSmartControl& control);
  TSmartResult Run();

 private:
  struct TSlot {
    std::vector<int> Cells;
    std::vector<int> Candidates;  // answer ids that can stand here at all, list order
    std::vector<char> Live;
    int LiveCount = 0;
    std::vector<int> Count;        // [position * letters + letter]: live candidates with it
    std::vector<int> ByLetterEnd;  // [position * letters + letter]: end of its run in ByLetter
    std::vector<int> ByLetter;     // candidate indexes grouped by (position, letter)
    // The slots crossing this one: (position here, other slot, position there).
    struct TCrossing {
      int Position;
      int Other;
      int OtherPosition;
    };
    std::vector<TCrossing> Crossings;
  };
  struct TTrailEntry {
    enum TKind : uint8_t { kCandidate, kLetter, kReason } Kind;
    int A;
    int B;
    uint64_t Old;
  };
  struct TLevel {
    int Slot;
    std::vector<int> Order;
    size_t Next = 0;
    size_t Mark = 0;
    std::vector<uint64_t> Reasons;  // the slots every failed value of this level rests on
  };
  // Where the (position, letter) run of a slot's candidate indexes begins and ends.
  std::pair<const int*, const int*> WithLetter(const TSlot& slot, int position, int letter) const;

  void BuildSlots();
  bool InitialState();
  bool RemoveCandidate(int s, int k, const uint64_t* why);
  void RemoveLetter(int cell, int letter, const uint64_t* why, int becauseOf);
  void AddReasons(int s, const uint64_t* why);
  bool Propagate();
  bool SettleAnswer(int s);
  bool Assign(int s, int k);
  void UndoTo(size_t mark);

  int ChooseSlot() const;
  int OpenCrossings(int s) const;
  std::vector<int> ValueOrder(int s) const;
  TLevel OpenLevel(int s);
  bool TryNextValue(TLevel& level);
  bool Backtrack(std::vector<TLevel>& levels);
  bool ShouldStop();
  int FirstLive(int s) const;

  uint64_t* SlotReasons(int s) { return FSlotReasons.data() + static_cast<size_t>(s) * FWords; }
  uint64_t* LetterReasons(int cell, int letter) {
    return FLetterReasons.data() + (static_cast<size_t>(cell) * FLetters + letter) * FWords;
  }
  bool Alive(int cell, int letter) const {
    return FAlive[static_cast<size_t>(cell) * FLetters + letter] != 0;
  }
  static bool Has(const std::vector<uint64_t>& set, int s) { return (set[s >> 6] >> (s & 63)) & 1; }

  const TSmartProblem& FProblem;
  const TSmartControl& FControl;
  std::chrono::steady_clock::time_point FDeadline;
  bool FHasDeadline = false;
  int FLetters = 0;
  int FWords = 0;  // 64-bit words per set of slots
  std::vector<TSlot> FSlots;
  std::vector<std::vector<std::pair<int, int>>> FCellSlots;  // per cell: (slot, position)
  // Per answer: (slot, candidate index) of every slot that has it.
  std::vector<std::vector<std::pair<int, int>>> FAnswerUses;
  std::vector<char> FAlive;              // [cell * letters + letter]
  std::vector<uint64_t> FSlotReasons;    // per slot: what its removals rest on
  std::vector<uint64_t> FLetterReasons;  // per cell and letter: what its removal rests on
  std::vector<TTrailEntry> FTrail;
  std::vector<std::pair<int, int>> FLetterQueue;
  size_t FLetterHead = 0;
  std::vector<int> FSettledQueue;
  int FSettled = 0;  // slots with exactly one live candidate
  std::vector<uint64_t> FConflict;
  std::vector<uint64_t> FScratch;
  long long FDecisions = 0;
};

TSmartResult SolveSmart(const TSmartProblem& problem, const TSmartControl& control = {});
