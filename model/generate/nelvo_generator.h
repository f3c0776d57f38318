// Generates a whole arrow-word: the clue cells and the answers together. A seeded designer lays
// out the clue cells (the frame, then clue cells inside only where a run is longer than the
// layout allows, at places that leave few short runs); the smart search fills the layout within a
// fixed number of tries; where it finds no fill, the runs it names are cut and the layout tried
// again, else a new layout is drawn, allowing shorter runs the more layouts failed. Answers are
// tried best score first, no two sharing a clue or a root (nelvo_answer_variety.h), and a filled
// layout is filled again without its lowest scored answers while that succeeds. The run makes a
// fixed number of filled grids and gives out the best by TFillQuality::Measure: long answers, few
// short ones, good scores.
// Cells the user keeps stay as they are: a kept clue cell is a clue cell of every layout tried,
// a kept letter cell a letter cell holding its letter, which the answers through it take.
// Every grid is checked against all rules of nelvo_arrowword_rules.h before it is given out.
//
// The same size, word list, options and seed give the same grid on every machine: the search's
// share of each layout is a number of tries, and the grids compared a number, not a time. The
// time only ends the run: stopped, with the best grid found so far, or the grid left with the
// last layout tried and no answers when none was found.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "nelvo_arrowword_rules.h"
#include "nelvo_fill_quality.h"

class TPuzzle;
class TCrossWord;
class TCrossWordList;

struct TGenerateOptions {
  int Width = 17;
  int Height = 12;
  uint64_t Seed = 1;
  int MinScore = 0;  // answers scored below it are not used
  int MinLength = 2;  // no answer shorter
  int MaxLength = 0;  // no answer longer; 0: as long as the grid and the list allow
  int Grids = 3;      // filled grids made and compared; the best is given out
  // Letters the marked cells spell, in order (the solution word of a prize puzzle); empty: none.
  std::u16string SolutionWord;
  std::vector<TKeptCell> Kept;  // inside the size, and clue cells where the frame has them
  // Words never to use (the answers of earlier puzzles of a series); none when empty.
  std::function<bool(const TCrossWord& word)> Refuse;
};

// How the caller steers and watches a run from another thread.
struct TGenerateControl {
  const std::atomic<bool>* Stop = nullptr;  // the run ends (stopped) soon after it turns true
  std::atomic<int>* Progress = nullptr;     // the number of layouts tried, updated as it goes
  double Seconds = 0;  // a bound on the run's time; 0 for none (then only Stop ends a run that
                       // finds nothing)
};

enum class TGenerateOutcome { Generated, Stopped };

struct TGenerateResult {
  TGenerateOutcome Outcome = TGenerateOutcome::Stopped;
  int Layouts = 0;  // layouts tried
  int Fills = 0;    // fills tried
  int Grids = 0;    // filled grids compared
  // Whether the grid holds a filled arrow-word: always when generated; when stopped, the best
  // grid found before the stop, if any.
  bool HasGrid = false;
  TArrowWordFigures Figures;  // of the grid given out
  TFillQuality Quality;       // of the grid given out
};

constexpr int kMinGenerateSide = 4;
constexpr int kMaxGenerateSide = 100;
constexpr int kMaxGenerateMinLength = 6;

// Every cell of `puzzle` the user has placed something in: its clue cells and the letter cells
// holding a letter, to be kept by a grid generated in its place.
std::vector<TKeptCell> PlacedCells(const TPuzzle& puzzle);

// Why no good arrow-word of the options' size can come from `list`, or empty when one may: the
// size, the kept cells, the lengths asked for, and whether the list has answers of the shortest
// lengths and enough answers at all.
std::string WhyNoArrowWord(const TCrossWordList& list, const TGenerateOptions& options);

// Makes the grid of `puzzle` a generated arrow-word from its word list (the answers' words get
// their use counts, as a fill gives them). Raises EVekError with WhyNoArrowWord's text when
// nothing can come of it.
TGenerateResult GenerateArrowWord(TPuzzle& puzzle, const TGenerateOptions& options,
                                  const TGenerateControl& control = {});
