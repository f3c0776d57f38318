#include "nelvo_generator.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "nelvo_layout_designer.h"
#include "nelvo_letters.h"
#include "nelvo_puzzle.h"
#include "nelvo_smart_fill.h"
#include "nelvo_smart_search.h"
#include "vek_error.h"
#include "vek_utils.h"

namespace {

// The longest run the designer leaves: the default list fills runs up to this length well, a
// layout after a few that did not fill is held to one less.
constexpr int kMaxRun = 6;
// Tries the search gets per fill of a layout, per slot, and fills per layout.
constexpr long long kDecisionsPerSlot = 20;
constexpr int kFillsPerLayout = 4;
constexpr int kDesignsPerLayout = 20;
constexpr int kLayoutsAtFullRun = 5;
// Fills of a filled layout that try for a better least score.
constexpr int kScoreRounds = 8;

// The letter cells of the frame that lie in one entry only: the letters between the clue cells of
// the top row and of the left column.
int FrameCheckedOnce(int width, int height) { return width / 2 + height / 2; }
int FrameClueCells(int width, int height) { return (width + 1) / 2 + (height + 1) / 2 - 1; }

// The fewest clue cells inside the frame that cut every run to kMaxRun letters: one clue cell cuts
// a row and a column at most.
int FewestInsideClueCells(int width, int height) {
  auto cuts = [](int length) { return (length + 1 + kMaxRun) / (kMaxRun + 1) - 1; };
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

class TGenerator {
 public:
  TGenerator(TPuzzle& puzzle, const TGenerateOptions& options, const TGenerateControl& control)
      : FPuzzle(puzzle), FOptions(options), FControl(control), FRandom(options.Seed) {
    if (control.Seconds > 0) {
      FDeadline = std::chrono::steady_clock::now() +
                  std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                      std::chrono::duration<double>(control.Seconds));
      FHasDeadline = true;
    }
  }

  TGenerateResult Run() {
    while (!ShouldStop()) {
      ++FResult.Layouts;
      if (FControl.Progress != nullptr) {
        FControl.Progress->store(FResult.Layouts, std::memory_order_relaxed);
      }
      TLayoutShape shape = NewShape();
      if (Design(shape) && FillLayout(shape)) {
        FResult.Outcome = TGenerateOutcome::Generated;
        return FResult;
      }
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

  int MaxRun() const { return FResult.Layouts <= kLayoutsAtFullRun ? kMaxRun : kMaxRun - 1; }

  bool Design(TLayoutShape& shape) {
    for (int i = 0; i < kDesignsPerLayout; ++i) {
      TLayoutShape draft = shape;
      if (CapRuns(draft, MaxRun(), FRandom)) {
        PruneClues(draft, MaxRun(), FRandom);
        ApplyShape(draft);
        if (CheckArrowWordLayout(FPuzzle).Good()) {
          shape = draft;
          return true;
        }
      }
    }
    return false;
  }

  // Fills the layout, cutting the runs a failed fill names; true with a good grid.
  bool FillLayout(TLayoutShape& shape) {
    for (int fill = 0; fill < kFillsPerLayout && !ShouldStop(); ++fill) {
      ++FResult.Fills;
      // The grid was just shaped, so there is nothing to clear but the kept letters.
      TSmartFillJob job = PrepareSmartFill(FPuzzle, false);
      const std::vector<int> scoreOf = AnswerScores(job);
      KeepScoresFrom(job.Problem, scoreOf, FOptions.MinScore);
      TSmartResult result = Solve(job.Problem);
      if (result.Outcome == TSmartOutcome::Filled) {
        RaiseTheLeastScore(job.Problem, scoreOf, result);
        ApplySmartResult(FPuzzle, job, result);
        const TArrowWordCheck check = CheckArrowWord(FPuzzle, FOptions.MinScore, FOptions.Kept);
        if (!check.Good()) {
          throw std::logic_error("a generated grid breaks a rule: " + check.Faults.front());
        }
        FResult.Figures = check.Figures;
        return true;
      }
      if (result.Outcome != TSmartOutcome::NoSolution || !CutBlocked(shape, job, result)) {
        return false;
      }
    }
    return false;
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

  // Answers below `least` go; the others are tried best score first.
  static void KeepScoresFrom(TSmartProblem& problem, const std::vector<int>& scoreOf, int least) {
    for (TSmartProblem::TSlot& slot : problem.Slots) {
      std::erase_if(slot.Candidates, [&](int a) { return scoreOf[a] < least; });
      std::stable_sort(slot.Candidates.begin(), slot.Candidates.end(),
                       [&](int a, int b) { return scoreOf[a] > scoreOf[b]; });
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
    for (const TLetterRun& run : runs) {
      TLayoutShape cut = shape;
      if (run.Length() >= 5 && CutRun(cut, run, MaxRun(), FRandom)) {
        ApplyShape(cut);
        if (CheckArrowWordLayout(FPuzzle).Good()) {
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
  std::chrono::steady_clock::time_point FDeadline;
  bool FHasDeadline = false;
  TGenerateResult FResult;
};

bool HasAnswerOfLength(const TCrossWordList& list, int letters, int minScore) {
  for (int i = 0; i < list.Count(); ++i) {
    const TCrossWord* word = list.GetCrossWord(i);
    if (word->usedcount == 0 && LetterCount(word->Solution) == letters &&
        list.Scores().Of(word->Solution) >= minScore) {
      return true;
    }
  }
  return false;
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
  const int letterCells = w * h - FrameClueCells(w, h) - FewestInsideClueCells(w, h);
  if (FrameCheckedOnce(w, h) * 100 > letterCells * (100 - kMinCheckedTwicePercent)) {
    return "a grid of " + std::to_string(w) + "x" + std::to_string(h) +
           " is too small: the letters between the clue cells of its top row and left column "
           "alone are more than 15 % of its letter cells, and each lies in one entry only";
  }
  const std::string notKept = WhyNotKept(options);
  if (!notKept.empty()) {
    return notKept;
  }
  if (!HasAnswerOfLength(list, 2, options.MinScore)) {
    return "the word list has no answers of 2 letters (scored at least " +
           std::to_string(options.MinScore) + "), and a generated grid needs them";
  }
  return "";
}

TGenerateResult GenerateArrowWord(TPuzzle& puzzle, const TGenerateOptions& options,
                                  const TGenerateControl& control) {
  const std::string why = WhyNoArrowWord(*puzzle.CWList(), options);
  if (!why.empty()) {
    throw EVekError(Utf8ToUtf16(why));
  }
  return TGenerator(puzzle, options, control).Run();
}
