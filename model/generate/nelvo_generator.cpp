#include "nelvo_generator.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <unordered_set>

#include "nelvo_answer_variety.h"
#include "nelvo_layout_designer.h"
#include "nelvo_letters.h"
#include "nelvo_puzzle.h"
#include "nelvo_smart_fill.h"
#include "nelvo_smart_search.h"
#include "nelvo_solution_word_choice.h"
#include "vek_error.h"
#include "vek_utils.h"

namespace {

// The longest run along the long lines of the default profile (the other lines have runs of
// kShortestLongRun at most): long answers that still fill.
constexpr int kProfileLongestRun = 9;
// After kLayoutsAtFullRun layouts without a fill, every kLayoutsPerStep more allow the long lines
// one letter less, down to kShortestLongRun.
constexpr int kLayoutsAtFullRun = 1;
constexpr int kLayoutsPerStep = 1;
constexpr int kShortestLongRun = 6;
// Tries the search gets per fill of a layout, per slot, and fills per layout.
constexpr long long kDecisionsPerSlot = 20;
constexpr int kFillsPerLayout = 6;
constexpr int kDesignsPerLayout = 20;
// Of a slot of kTrimmedLength letters or more only the best scored kCandidatesPerSlot answers.
constexpr size_t kCandidatesPerSlot = 600;
constexpr size_t kTrimmedLength = 6;
// Every how many rows (and one more for columns) a line whose runs may be long.
constexpr int kLongLineSpacing = 3;
// Fills of a filled layout that try for a better least score.
constexpr int kScoreRounds = 2;

// The letter cells of the frame that lie in one entry only: the letters between the clue cells of
// the top row and of the left column.
int FrameCheckedOnce(int width, int height) { return width / 2 + height / 2; }
int FrameClueCells(int width, int height) { return (width + 1) / 2 + (height + 1) / 2 - 1; }

// The fewest clue cells inside the frame that cut every run to `maxRun` letters: one clue cell
// cuts a row and a column at most.
int FewestInsideClueCells(int width, int height, int maxRun) {
  auto cuts = [maxRun](int length) { return (length + 1 + maxRun) / (maxRun + 1) - 1; };
  int rows = 0;
  for (int y = 1; y < height; ++y) {
    rows += cuts(y % 2 == 1 ? width : width - 1);
  }
  int columns = 0;
  for (int x = 1; x < width; ++x) {
    columns += cuts(x % 2 == 1 ? height : height - 1);
  }
  return std::max(rows, columns);
}

// The longest answer the options allow before the list is asked.
int LongestAsked(const TGenerateOptions& options) {
  const int side = std::max(options.Width, options.Height);
  return options.MaxLength > 0 ? std::min(options.MaxLength, side) : side;
}

bool Usable(const TCrossWordList& list, const TCrossWord& word, const TGenerateOptions& options) {
  return word.usedcount == 0 && list.Scores().Of(word.Solution) >= options.MinScore &&
         !(options.Refuse && options.Refuse(word));
}

// The usable answers of the list by length in letters.
std::vector<int> AnswersByLength(const TCrossWordList& list, const TGenerateOptions& options) {
  std::vector<int> count(LongestAsked(options) + 1, 0);
  std::unordered_set<std::u16string> seen;
  for (int i = 0; i < list.Count(); ++i) {
    const TCrossWord* word = list.GetCrossWord(i);
    const int length = LetterCount(word->Solution);
    if (length < static_cast<int>(count.size()) && Usable(list, *word, options) &&
        seen.insert(word->Solution).second) {
      ++count[length];
    }
  }
  return count;
}

// One filled grid as the search gave it, to be written into the puzzle if it is the best.
struct TCandidate {
  TLayoutShape Shape;
  TSmartFillJob Job;
  TSmartResult Fill;
  TFillQuality Quality;
  std::vector<TPoint> SolutionCells;
};

class TGenerator {
 public:
  TGenerator(TPuzzle& puzzle, const TGenerateOptions& options, const TGenerateControl& control)
      : FPuzzle(puzzle),
        FOptions(options),
        FControl(control),
        FRandom(options.Seed),
        FWordRandom(options.Seed ^ 0x5eed0f5011d3a7ull),
        FVariety(*puzzle.CWList()) {
    if (control.Seconds > 0) {
      FDeadline = std::chrono::steady_clock::now() +
                  std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                      std::chrono::duration<double>(control.Seconds));
      FHasDeadline = true;
    }
    const std::vector<int> byLength = AnswersByLength(*puzzle.CWList(), options);
    FLongestRun = std::max(options.MinLength, 2);
    for (int length = 2; length < static_cast<int>(byLength.size()); ++length) {
      FLongestRun = byLength[length] > 0 ? length : FLongestRun;
    }
    if (options.MaxLength == 0) {
      FLongestRun = std::min(FLongestRun, kProfileLongestRun);
    }
    FPrepare.Variety = &FVariety;
    FPrepare.Refuse = options.Refuse;
  }

  TGenerateResult Run() {
    while (!ShouldStop() && FResult.Grids < std::max(FOptions.Grids, 1)) {
      ++FResult.Layouts;
      if (FControl.Progress != nullptr) {
        FControl.Progress->store(FResult.Layouts, std::memory_order_relaxed);
      }
      TLayoutShape shape = NewShape();
      if (Design(shape)) {
        FillLayout(shape);
      }
    }
    if (FBest) {
      GiveOutBest();
      FResult.Outcome = FResult.Grids >= std::max(FOptions.Grids, 1) ? TGenerateOutcome::Generated
                                                                     : TGenerateOutcome::Stopped;
    }
    return FResult;
  }

 private:
  bool ShouldStop() const {
    return (FControl.Stop != nullptr && FControl.Stop->load(std::memory_order_relaxed)) ||
           (FHasDeadline && std::chrono::steady_clock::now() >= FDeadline);
  }

  double SecondsLeft() const {
    if (!FHasDeadline) {
      return 0;
    }
    const std::chrono::duration<double> left = FDeadline - std::chrono::steady_clock::now();
    return std::max(left.count(), 1e-6);
  }

  // The frame with the kept cells fixed in it.
  TLayoutShape NewShape() const {
    TLayoutShape shape(FOptions.Width, FOptions.Height);
    for (const TKeptCell& kept : FOptions.Kept) {
      shape.SetClue(kept.Pos, kept.Clue);
      shape.Fix(kept.Pos);
    }
    return shape;
  }

  // The grid takes the shape, and the kept letters stand in their cells for the fill to keep.
  void ApplyShape(const TLayoutShape& shape) {
    shape.ApplyTo(FPuzzle);
    for (const TKeptCell& kept : FOptions.Kept) {
      if (!kept.Clue) {
        FPuzzle.GetCells(kept.Pos.X, kept.Pos.Y)->SetCellChar(kept.Letter);
      }
    }
  }

  // The runs of this layout: as long as the profile allows at first, shorter after layouts that
  // did not fill since the last grid was found.
  TRunLimits Limits() const {
    const int failed = FResult.Layouts - 1 - FLayoutsAtLastGrid;
    const int steps = std::max(0, failed - kLayoutsAtFullRun + kLayoutsPerStep) / kLayoutsPerStep;
    const int floor = std::min(FLongestRun, std::max(kShortestLongRun, 2 * FOptions.MinLength));
    TRunLimits limits;
    limits.Min = FOptions.MinLength;
    limits.Max = std::max(FLongestRun - steps, floor);
    limits.Short = floor;
    limits.RowSpacing = kLongLineSpacing;
    limits.ColumnSpacing = kLongLineSpacing + 1;
    // The long lines move with the layout, so each layout tried has others.
    limits.RowPhase = FResult.Layouts % limits.RowSpacing;
    limits.ColumnPhase = (FResult.Layouts / limits.RowSpacing) % limits.ColumnSpacing;
    return limits;
  }

  bool Design(TLayoutShape& shape) {
    const TRunLimits limits = Limits();
    for (int i = 0; i < kDesignsPerLayout; ++i) {
      TLayoutShape draft = shape;
      if (CapRuns(draft, limits, FRandom)) {
        PruneClues(draft, limits, FRandom);
        ApplyShape(draft);
        if (CheckArrowWordLayout(FPuzzle, FOptions.MinLength).Good()) {
          shape = draft;
          return true;
        }
      }
    }
    return false;
  }

  // Fills the layout, cutting the runs a failed fill names; a filled grid is a candidate.
  void FillLayout(TLayoutShape& shape) {
    for (int fill = 0; fill < kFillsPerLayout && !ShouldStop(); ++fill) {
      ++FResult.Fills;
      // The grid was just shaped, so there is nothing to clear but the kept letters.
      TSmartFillJob job = PrepareSmartFill(FPuzzle, false, FPrepare);
      const std::vector<int> scoreOf = AnswerScores(job);
      KeepScoresFrom(job.Problem, scoreOf, FOptions.MinScore);
      TSmartResult result = Solve(job.Problem);
      if (result.Outcome == TSmartOutcome::Filled) {
        RaiseTheLeastScore(job.Problem, scoreOf, result);
        Consider(shape, std::move(job), std::move(result), scoreOf);
        return;
      }
      if (result.Outcome != TSmartOutcome::NoSolution || !CutBlocked(shape, job, result)) {
        return;
      }
    }
  }

  // Keeps the filled grid when it is the best so far; a grid without the letters of the solution
  // word does not count.
  void Consider(const TLayoutShape& shape, TSmartFillJob job, TSmartResult fill,
                const std::vector<int>& scoreOf) {
    std::vector<TPoint> solutionCells;
    if (!FOptions.SolutionWord.empty()) {
      solutionCells = ChooseSolutionCells(CellLetters(job, fill), FOptions.Width,
                                          FOptions.SolutionWord, FWordRandom);
      if (solutionCells.empty()) {
        return;
      }
    }
    ++FResult.Grids;
    FLayoutsAtLastGrid = FResult.Layouts;
    std::vector<int> lengths;
    std::vector<int> scores;
    for (int a : fill.Answers) {
      lengths.push_back(static_cast<int>(job.Problem.Answers[a].size()));
      scores.push_back(scoreOf[a]);
    }
    const TFillQuality quality = MeasureAnswers(lengths, scores, 0);
    if (!FBest || quality.Measure() > FBest->Quality.Measure()) {
      FBest = std::make_unique<TCandidate>(
          TCandidate{shape, std::move(job), std::move(fill), quality, std::move(solutionCells)});
    }
  }

  // The letter of every cell once `fill` is written, [y * width + x].
  std::vector<std::u16string> CellLetters(const TSmartFillJob& job, const TSmartResult& fill) const {
    std::vector<std::u16string> letters(static_cast<size_t>(FOptions.Width) * FOptions.Height);
    for (size_t s = 0; s < job.Problem.Slots.size(); ++s) {
      TLongStringArray split;
      SplitLetters(job.Solutions[fill.Answers[s]], split);
      const std::vector<int>& cells = job.Problem.Slots[s].Cells;
      for (size_t i = 0; i < cells.size() && i < split.size(); ++i) {
        letters[cells[i]] = split[i];
      }
    }
    for (const TKeptCell& kept : FOptions.Kept) {
      if (!kept.Clue && !kept.Letter.empty()) {
        letters[static_cast<size_t>(kept.Pos.Y) * FOptions.Width + kept.Pos.X] = kept.Letter;
      }
    }
    return letters;
  }

  // Writes the best grid into the puzzle and checks it against every rule.
  void GiveOutBest() {
    ApplyShape(FBest->Shape);
    ApplySmartResult(FPuzzle, FBest->Job, FBest->Fill);
    FPuzzle.SetSolutionCells(FBest->SolutionCells);
    const TArrowWordCheck check =
        CheckArrowWord(FPuzzle, FOptions.MinScore, FOptions.Kept, FOptions.MinLength);
    if (!check.Good()) {
      throw std::logic_error("a generated grid breaks a rule: " + check.Faults.front());
    }
    FResult.HasGrid = true;
    FResult.Figures = check.Figures;
    FResult.Quality = MeasureFill(FPuzzle, FVariety);
  }

  TSmartResult Solve(const TSmartProblem& problem) const {
    TSmartControl control;
    control.Stop = FControl.Stop;
    control.Seconds = SecondsLeft();
    control.MaxDecisions = kDecisionsPerSlot * static_cast<long long>(problem.Slots.size());
    return SolveSmart(problem, control);
  }

  std::vector<int> AnswerScores(const TSmartFillJob& job) const {
    const TWordScores& scores = FPuzzle.CWList()->Scores();
    std::vector<int> scoreOf(job.Solutions.size());
    for (size_t a = 0; a < job.Solutions.size(); ++a) {
      scoreOf[a] = scores.Of(job.Solutions[a]);
    }
    return scoreOf;
  }

  // Answers below `least` go; the others are tried best score first, and of each long slot only
  // the best kCandidatesPerSlot: the search's every step costs in proportion to the candidates,
  // and a long slot has thousands, where a short one needs every answer it can get.
  static void KeepScoresFrom(TSmartProblem& problem, const std::vector<int>& scoreOf, int least) {
    for (TSmartProblem::TSlot& slot : problem.Slots) {
      std::erase_if(slot.Candidates, [&](int a) { return scoreOf[a] < least; });
      std::stable_sort(slot.Candidates.begin(), slot.Candidates.end(),
                       [&](int a, int b) { return scoreOf[a] > scoreOf[b]; });
      if (slot.Cells.size() >= kTrimmedLength && slot.Candidates.size() > kCandidatesPerSlot) {
        slot.Candidates.resize(kCandidatesPerSlot);
      }
    }
  }

  // The best-scored fill of the layout within a fixed number of tries: fills again without the
  // answers scored as low as the least one of the last fill, while that fills.
  void RaiseTheLeastScore(const TSmartProblem& problem, const std::vector<int>& scoreOf,
                          TSmartResult& best) const {
    for (int round = 0; round < kScoreRounds && !ShouldStop(); ++round) {
      int least = TWordScores::kMaxScore;
      for (int a : best.Answers) {
        least = std::min(least, scoreOf[a]);
      }
      if (least >= TWordScores::kMaxScore) {
        return;
      }
      TSmartProblem better = problem;
      KeepScoresFrom(better, scoreOf, least + 1);
      TSmartResult result = Solve(better);
      if (result.Outcome != TSmartOutcome::Filled) {
        return;
      }
      best = std::move(result);
    }
  }

  // Cuts the longest run among the slots a failed fill names; false when none can be cut.
  bool CutBlocked(TLayoutShape& shape, const TSmartFillJob& job, const TSmartResult& result) {
    const TRunLimits limits = Limits();
    std::vector<TLetterRun> runs;
    for (int s : result.Blocked) {
      const std::vector<int>& cells = job.Problem.Slots[s].Cells;
      const int width = FOptions.Width;
      const TPoint first{cells.front() % width, cells.front() / width};
      const bool across = cells.size() > 1 && cells[1] == cells[0] + 1;
      runs.push_back(shape.RunThrough(first, across));
    }
    std::stable_sort(runs.begin(), runs.end(), [](const TLetterRun& a, const TLetterRun& b) {
      return a.Length() > b.Length();
    });
    const int cuttable = std::max(5, 2 * std::max(limits.Min, 2) + 1);
    for (const TLetterRun& run : runs) {
      TLayoutShape cut = shape;
      if (run.Length() >= cuttable && CutRun(cut, run, limits, FRandom)) {
        ApplyShape(cut);
        if (CheckArrowWordLayout(FPuzzle, FOptions.MinLength).Good()) {
          shape = cut;
          return true;
        }
      }
    }
    return false;
  }

  TPuzzle& FPuzzle;
  const TGenerateOptions& FOptions;
  const TGenerateControl& FControl;
  TSeededRandom FRandom;
  TSeededRandom FWordRandom;  // for the solution word, apart so it does not change the layouts
  TAnswerVariety FVariety;
  TSmartFillOptions FPrepare;
  int FLongestRun = kProfileLongestRun;
  int FLayoutsAtLastGrid = 0;
  std::chrono::steady_clock::time_point FDeadline;
  bool FHasDeadline = false;
  std::unique_ptr<TCandidate> FBest;
  TGenerateResult FResult;
};

// Why the list cannot fill a grid of the options' size: no answers of the shortest lengths a
// layout needs (runs cut near the frame), or fewer answers than the fewest entries any good grid
// of the size has (85 % of its letters in two entries, the longest allowed answer each).
std::string WhyTooFewAnswers(const TCrossWordList& list, const TGenerateOptions& options) {
  const std::vector<int> byLength = AnswersByLength(list, options);
  const int shortest = std::max(options.MinLength, 2);
  const std::string scored =
      options.MinScore > 0 ? " scored at least " + std::to_string(options.MinScore) : "";
  for (int length = shortest; length <= shortest + 1 && length < static_cast<int>(byLength.size());
       ++length) {
    if (byLength[length] == 0) {
      return "the word list has no answers of " + std::to_string(length) +
             " letters (scored at least " + std::to_string(options.MinScore) +
             "), and a generated grid needs them";
    }
  }
  int usable = 0;
  for (int length = shortest; length < static_cast<int>(byLength.size()); ++length) {
    usable += byLength[length];
  }
  const int w = options.Width;
  const int h = options.Height;
  const int longest = static_cast<int>(byLength.size()) - 1;
  const double letters = w * h * (100 - kMaxCluePercent) / 100.0;
  const int needed = static_cast<int>(
      std::ceil(letters * (100 + kMinCheckedTwicePercent) / 100.0 / std::max(longest, 1)));
  if (usable < needed) {
    return "the word list has " + std::to_string(usable) + " answers of " +
           std::to_string(shortest) + " to " + std::to_string(longest) + " letters" + scored +
           ", and a grid of " + std::to_string(w) + "x" + std::to_string(h) +
           " needs at least " + std::to_string(needed);
  }
  return "";
}

// Why the kept cells cannot be kept in a grid of the options' size, or empty.
std::string WhyNotKept(const TGenerateOptions& options) {
  for (const TKeptCell& kept : options.Kept) {
    const TPoint p = kept.Pos;
    const std::string at = std::to_string(p.X) + "," + std::to_string(p.Y);
    if (p.X < 0 || p.Y < 0 || p.X >= options.Width || p.Y >= options.Height) {
      return "the kept cell " + at + " lies outside a grid of " + std::to_string(options.Width) +
             "x" + std::to_string(options.Height);
    }
    const bool frameClue = (p.Y == 0 && p.X % 2 == 0) || (p.X == 0 && p.Y % 2 == 0);
    if ((p.X == 0 || p.Y == 0) && kept.Clue != frameClue) {
      return "the kept cell " + at + " would break the clue cells of the top row and left " +
             "column: a clue cell on every other cell from the corner";
    }
  }
  return "";
}

}  // namespace

std::vector<TKeptCell> PlacedCells(const TPuzzle& puzzle) {
  std::vector<TKeptCell> placed;
  for (int y = 0; y < puzzle.FieldHeight(); ++y) {
    for (int x = 0; x < puzzle.FieldWidth(); ++x) {
      const TCell* cell = puzzle.GetCells(x, y);
      if (cell->CellType() == ct_cross) {
        placed.push_back({{x, y}, true, u""});
      } else if (!cell->CellChar().empty()) {
        placed.push_back({{x, y}, false, cell->CellChar()});
      }
    }
  }
  return placed;
}

std::string WhyNoArrowWord(const TCrossWordList& list, const TGenerateOptions& options) {
  const int w = options.Width;
  const int h = options.Height;
  if (w < kMinGenerateSide || h < kMinGenerateSide || w > kMaxGenerateSide ||
      h > kMaxGenerateSide) {
    return "the size must be " + std::to_string(kMinGenerateSide) + " to " +
           std::to_string(kMaxGenerateSide) + " cells each way";
  }
  const int letterCells =
      w * h - FrameClueCells(w, h) - FewestInsideClueCells(w, h, kShortestLongRun);
  if (FrameCheckedOnce(w, h) * 100 > letterCells * (100 - kMinCheckedTwicePercent)) {
    return "a grid of " + std::to_string(w) + "x" + std::to_string(h) +
           " is too small: the letters between the clue cells of its top row and left column "
           "alone are more than 15 % of its letter cells, and each lies in one entry only";
  }
  const std::string notKept = WhyNotKept(options);
  if (!notKept.empty()) {
    return notKept;
  }
  if (options.MinLength < 2 || options.MinLength > kMaxGenerateMinLength) {
    return "the shortest answer must be 2 to " + std::to_string(kMaxGenerateMinLength) +
           " letters";
  }
  if (options.MaxLength != 0 && options.MaxLength < 2 * options.MinLength + 1) {
    return "the longest answer must be at least " + std::to_string(2 * options.MinLength + 1) +
           " letters: a longer run is cut into two answers of " +
           std::to_string(options.MinLength) + " letters or more";
  }
  return WhyTooFewAnswers(list, options);
}

TGenerateResult GenerateArrowWord(TPuzzle& puzzle, const TGenerateOptions& options,
                                  const TGenerateControl& control) {
  const std::string why = WhyNoArrowWord(*puzzle.CWList(), options);
  if (!why.empty()) {
    throw EVekError(Utf8ToUtf16(why));
  }
  return TGenerator(puzzle, options, control).Run();
}
