// The smart search: fills a TSmartProblem or proves that no fill exists.
//
// Letter-level: every cell keeps the set of letters still possible there. A letter stays at a
// cell only while every slot through the cell has a live candidate with that letter there; a
// candidate stays live only while each of its letters is still possible. Per slot, position and
// letter the search counts the live candidates with that letter, so a removal costs one
// decrement per letter of the removed candidate. A slot left with one candidate holds its answer,
// which no other slot may then have (no answer twice).
//
// An answer sharing a variety key with a settled one goes from the other slots as the same answer
// does, for the same reason.
//
// Explanations: every removed candidate keeps why it went (a letter gone at a cell, a decision,
// an answer another slot holds, a learnt nogood), and every letter gone at a cell keeps the union
// of why exactly the candidates with that letter there went. Each explanation is the set of slots
// it rests on: the slots whose decisions and whose own constraints it used.
//
// Complete: conflict-directed backjumping, and a learnt nogood (the decisions a dead end rests on,
// with the slots it used) from every exhausted level. Restarts on a Luby schedule keep the
// nogoods, so an exhausted search is still a proof, and the slots it names are those it rests on.
//
// Best words first: slots by fewest candidates per conflict weight (the times the slot ran out
// of candidates), then most open crossings, then scan order; values by score, then by the letters
// they leave open at the crossings, ties in list order. Without a seed nothing random or timed
// steers the search (the clock only ends it); a seed shakes the value order reproducibly.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "nelvo_smart_problem.h"

class TSmartSearch {
 public:
  // Nogoods kept at most; at a restart above it, the longer half goes (they are implied anyway).
  static constexpr size_t kMaxNogoods = 20000;

  TSmartSearch(const TSmartProblem& problem, const TSmartControl& control);
  TSmartResult Run();

 private:
  struct TSlot {
    std::vector<int> Cells;
    std::vector<int> Candidates;  // answer ids that can stand here at all, list order
    // The letters of the candidates, [candidate index * length + position]: kept beside the slot
    // because removing and restoring candidates, the search's commonest steps, read them.
    std::vector<int> Letters;
    std::vector<char> Live;
    std::vector<int> Why;  // per removed candidate: its reason (see ReasonOf)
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
    long long Weight = 1;  // conflict weight for the slot choice
  };
  struct TTrailEntry {
    enum TKind : uint8_t { kCandidate, kLetter, kReason, kPool } Kind;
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
  // Decisions that cannot all hold: (slot, candidate index) pairs, and the slots the proof of it
  // used (its basis, FWords words in FNogoodBases).
  struct TNogood {
    std::vector<std::pair<int, int>> Pairs;
    size_t Basis;
  };

  std::pair<const int*, const int*> WithLetter(const TSlot& slot, int position, int letter) const;

  bool BuildSlots();
  bool InitialState();
  bool RemoveCandidate(int s, int k, int why);
  void RemoveLetter(int cell, int letter, const uint64_t* why);
  void RemoveLetterOfSlot(int cell, int letter, int s, int position);
  void AddReasons(int s, const uint64_t* why);
  int NewReason(const uint64_t* bits);
  const uint64_t* ReasonOf(int why) const;
  bool Propagate();
  bool SettleAnswer(int s);
  bool TakeAnswerFromOthers(int s, int answer, int& why);
  bool CheckNogoods(int s);
  bool CheckNogood(const TNogood& nogood);
  void Learn(const std::vector<TLevel>& levels);
  void PruneNogoods();
  bool Assign(int s, int k);
  void UndoTo(size_t mark);
  bool Restart(std::vector<TLevel>& levels);

  int ChooseSlot() const;
  int OpenCrossings(int s) const;
  std::vector<int> ValueOrder(int s) const;
  uint64_t Noise(int answer) const;
  TLevel OpenLevel(int s);
  bool TryNextValue(std::vector<TLevel>& levels);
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
  static void SetBit(uint64_t* set, int s) { set[s >> 6] |= uint64_t{1} << (s & 63); }
  static void OrInto(uint64_t* into, const uint64_t* from, int words) {
    for (int w = 0; w < words; ++w) {
      into[w] |= from[w];
    }
  }
  // The i-th (from 0) term of the Luby sequence 1, 1, 2, 1, 1, 2, 4, 1, ...
  static long long LubyTerm(int i);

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
  // Per variety key: the answers with it that some slot has.
  std::unordered_map<int, std::vector<int>> FKeyAnswers;
  std::vector<char> FAlive;              // [cell * letters + letter]
  std::vector<uint64_t> FSlotReasons;    // per slot: what all its removals rest on
  std::vector<uint64_t> FLetterReasons;  // per cell and letter: what its removal rests on
  std::vector<uint64_t> FPool;           // reasons of removals, FWords words each
  std::vector<TTrailEntry> FTrail;
  std::vector<std::pair<int, int>> FLetterQueue;
  size_t FLetterHead = 0;
  std::vector<int> FSettledQueue;
  int FSettled = 0;  // slots with exactly one live candidate
  std::vector<uint64_t> FConflict;
  std::vector<uint64_t> FScratch;
  std::vector<TNogood> FNogoods;
  std::vector<uint64_t> FNogoodBases;
  std::vector<std::vector<int>> FNogoodsOf;  // per slot: the nogoods naming it
  size_t FRootMark = 0;
  long long FDecisions = 0;
  long long FFailures = 0;  // failed values since the last restart
  int FRestarts = 0;
};

// The bytes a search of `problem` takes at most, about (checked against the budget).
size_t SmartSearchBytes(const TSmartProblem& problem);

TSmartResult SolveSmart(const TSmartProblem& problem, const TSmartControl& control = {});
