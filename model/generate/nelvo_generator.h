// Generates a whole arrow-word: the clue cells and the answers together. A seeded designer lays
// out the clue cells (the frame, then clue cells inside only where a run is longer than the list
// fills well); the smart search fills the layout within a fixed number of tries; where it finds
// no fill, the runs it names are cut and the layout tried again, else a new layout is drawn.
// Answers are tried best score first, and a filled layout is filled again without its lowest
// scored answers while that succeeds, so the least score of the grid is as high as a few fills
// of the layout make it.
// Cells the user keeps stay as they are: a kept clue cell is a clue cell of every layout tried,
// a kept letter cell a letter cell holding its letter, which the answers through it take.
// Every grid is checked against all rules of nelvo_arrowword_rules.h before it is given out.
//
// The same size, word list, least score and seed give the same grid on every machine: the
// search's share of each layout is a number of tries, not a time. The time only ends the run:
// stopped, the grid left with the last layout tried and no answers; or, when the time runs out
// while a filled grid is being filled again for better scores, that grid as it stands.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "nelvo_arrowword_rules.h"

class TPuzzle;
class TCrossWordList;

struct TGenerateOptions {
  int Width = 17;
  int Height = 12;
  uint64_t Seed = 1;
  int MinScore = 0;  // answers scored below it are not used
  std::vector<TKeptCell> Kept;  // inside the size, and clue cells where the frame has them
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
  TArrowWordFigures Figures;  // of the grid generated
};

constexpr int kMinGenerateSide = 4;
constexpr int kMaxGenerateSide = 100;

// Every cell of `puzzle` the user has placed something in: its clue cells and the letter cells
// holding a letter, to be kept by a grid generated in its place.
std::vector<TKeptCell> PlacedCells(const TPuzzle& puzzle);

// Why no good arrow-word of the options' size can come from `list`, or empty when one may.
std::string WhyNoArrowWord(const TCrossWordList& list, const TGenerateOptions& options);

// Makes the grid of `puzzle` a generated arrow-word from its word list (the answers' words get
// their use counts, as a fill gives them). Raises EVekError with WhyNoArrowWord's text when
// nothing can come of it.
TGenerateResult GenerateArrowWord(TPuzzle& puzzle, const TGenerateOptions& options,
                                  const TGenerateControl& control = {});
