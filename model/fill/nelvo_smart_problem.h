// A fill problem in compact form, for the smart search: slots as lists of cell indexes, the
// candidate answers of every slot as letter ids, and the letters already in the grid. It refers to
// nothing of the grid or the word list, so the search can run on a worker thread while the
// window keeps its puzzle.
#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

struct TSmartProblem {
  static constexpr int kFreeCell = -1;

  // Letter ids run from 0 to LetterCount - 1 ("IJ" is one letter and has one id).
  int LetterCount = 0;
  // Per cell: the id of the letter it holds, or kFreeCell. A text no answer has gets an id of its
  // own that no answer uses, so nothing fits there.
  std::vector<int> Fixed;
  // Every answer is a distinct solution: its letter ids, one per cell.
  std::vector<std::vector<int>> Answers;
  // Per answer: how good it is (higher is better); empty when all are alike.
  std::vector<int> Scores;
  // Per answer: the ids of what it shares with no other answer of the grid (a root, a clue; see
  // nelvo_answer_variety.h); empty when only the same answer may not stand twice.
  std::vector<std::vector<int>> VarietyKeys;

  struct TSlot {
    std::vector<int> Cells;       // cell index per position
    std::vector<int> Candidates;  // answer indexes, in word-list order
  };
  std::vector<TSlot> Slots;  // in scan order
};

enum class TSmartOutcome { Filled, NoSolution, Stopped };

struct TSmartResult {
  TSmartOutcome Outcome = TSmartOutcome::Stopped;
  std::vector<int> Answers;  // when filled: the answer of every slot
  std::vector<int> Blocked;  // when there is no solution: the slots the proof rests on, ascending
  long long Decisions = 0;   // values tried by the search
  bool OverBudget = false;   // stopped because the search would need more memory than allowed
};

// How the caller steers and watches a run from another thread.
struct TSmartControl {
  static constexpr size_t kDefaultMemoryBudget = size_t{2} << 30;

  const std::atomic<bool>* Stop = nullptr;  // the run ends (stopped) soon after it turns true
  std::atomic<int>* Progress = nullptr;     // the number of slots settled, updated as it goes
  double Seconds = 0;                       // a bound on the run's time; 0 for none
  // When set, the run ends (stopped) at this moment, whatever Seconds says: a bound on a whole
  // fill whose first steps ran before the search.
  std::optional<std::chrono::steady_clock::time_point> Deadline;
  // A different fill for every seed, the same for the same seed; none: the one fill of the
  // problem's own order.
  std::optional<uint64_t> Seed;
  size_t MemoryBudget = kDefaultMemoryBudget;  // bytes the search may take at most
  // Failed values per unit of the Luby schedule of restarts (small in tests, to make many).
  long long RestartUnit = 64;
  // A bound on the values tried (ends the run stopped); 0 for none. Unlike Seconds it ends the
  // run at the same point on every machine.
  long long MaxDecisions = 0;
};
