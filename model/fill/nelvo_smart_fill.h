// Smart fill on a puzzle: the compact problem is taken from the grid and the word list on the
// caller's thread, the search runs wherever the caller likes on that problem alone, and its
// result goes back into the grid through the same placement as a word placed by hand.
//
// Rules of the fill: every unfilled clue entry is a slot; every word whose use count is 0 may be
// used, each answer (solution) at most once in the grid, answers of entries already filled
// included; the letters in the grid and the filled entries stay; where several words share a
// solution, the first in list order is placed. Answers are tried best score first; answers
// scoring below the options' MinScore are left out. No two answers of the grid share a variety key
// (nelvo_answer_variety.h): the same clue, one root, near-twin clues.
#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "nelvo_crossword.h"
#include "nelvo_smart_problem.h"
#include "nelvo_types.h"

class TAnswerVariety;
class TPuzzle;

// A clue entry of the grid: the clue cell, the entry's index there and its direction.
struct TSmartSlotRef {
  TPoint Pos;
  int Entry = 0;
  TDirectionType Direction = dt_right;
};

struct TSmartFillJob {
  TSmartProblem Problem;
  std::vector<TSmartSlotRef> Slots;       // per slot of the problem
  std::vector<std::u16string> Solutions;  // per answer of the problem
  bool Stopped = false;                   // the options' stop or deadline came first
};

struct TSmartFillOptions {
  int MinScore = 0;  // answers scoring less are left out
  // Taking the problem ends early (the job Stopped) when this turns true or at the deadline.
  const std::atomic<bool>* Stop = nullptr;
  std::optional<std::chrono::steady_clock::time_point> Deadline;
  size_t MemoryBudget = TSmartControl::kDefaultMemoryBudget;
  // Whether answers may share a variety key; the keys of `Variety`, or of the puzzle's list when
  // none is given (a caller filling many grids from one list makes them once).
  bool AllowRepeats = false;
  const TAnswerVariety* Variety = nullptr;
  // Words never to place (the answers of earlier puzzles of a series); none when empty.
  std::function<bool(const TCrossWord& word)> Refuse;
};

// The mean and the lowest score of the answers a fill placed.
struct TSmartFillScore {
  double Mean = 0;
  int Min = 0;
};

// Prepares the grid as Fill's first step does (TPuzzle::PrepareFill: clearing when `doclear`)
// and takes the problem of the grid as it is then. Throws EVekError when the problem or its
// search would take more memory than the options allow.
TSmartFillJob PrepareSmartFill(TPuzzle& puzzle, bool doclear,
                               const TSmartFillOptions& options = {});

// Writes a filled result into the grid; any other result changes nothing.
void ApplySmartResult(TPuzzle& puzzle, const TSmartFillJob& job, const TSmartResult& result);

// The scores of a filled result (zeros for any other).
TSmartFillScore FillScore(const TSmartFillJob& job, const TSmartResult& result);

// The clue entries a "no solution" result names, in scan order.
std::vector<TSmartSlotRef> BlockedSlots(const TSmartFillJob& job, const TSmartResult& result);

// The clue cells and letter cells of the entries `slots`, each once.
std::vector<TPoint> CellsOf(const TPuzzle& puzzle, const std::vector<TSmartSlotRef>& slots);

// The whole smart fill on the calling thread: prepare (clearing when asked), build, search,
// apply. The control's Seconds bound all of it, taking the problem included.
TSmartResult SmartFill(TPuzzle& puzzle, bool doclear, const TSmartControl& control,
                       std::vector<TSmartSlotRef>* blocked = nullptr,
                       const TSmartFillOptions& options = {}, TSmartFillScore* score = nullptr);
