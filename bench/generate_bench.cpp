// Generating whole arrow-words with the default word list: per size, the median and worst time
// to a grid over ten seeds, the clue-cell share, the share of letter cells checked twice and the
// mean score of the grids, and what an editor looks at: the mean answer length, the share of
// answers of 2 or 3 letters, the answers of 8 letters or more, the longest and the repeats. Each
// run has a minute at most; a stopped run counts as a minute and is named.
//
//     bash bench/generate.sh [SEEDS] [--scored] [--min-length N]     (builds it, then runs it)
//     build-bench/bench/nelvo_generate_bench [SEEDS] [--scored] [--min-length N] [--size WxH]
//
// The default list comes with the scores file beside it. With --scored every answer gets a score
// of 0 to 99 from a hash of its letters instead, to see how far the generator raises the scores
// of its grids on scores spread evenly.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <string>
#include <vector>

#include "nelvo_generator.h"
#include "nelvo_puzzle.h"
#include "vek_utils.h"

namespace {

struct TSizeFigures {
  std::vector<double> Seconds;
  double ClueShare = 0;
  double CheckedTwice = 0;
  double MeanScore = 0;
  double MeanLength = 0;
  double ShortPercent = 0;
  double Long8 = 0;
  int Longest = 0;
  int Repeats = 0;
  int Generated = 0;
  int Layouts = 0;
};

// A score from the letters of the answer alone (FNV-1a), the same on every run.
void ScoreEveryAnswer(TCrossWordList& list) {
  for (int i = 0; i < list.Count(); ++i) {
    const std::u16string& answer = list.GetCrossWord(i)->Solution;
    uint32_t hash = 2166136261u;
    for (char16_t c : answer) {
      hash = (hash ^ c) * 16777619u;
    }
    list.Scores().Set(answer, static_cast<int>(hash % 100));
  }
}

TSizeFigures MeasureSize(int width, int height, int seeds, bool scored, int minLength) {
  TSizeFigures figures;
  for (int seed = 1; seed <= seeds; ++seed) {
    TPuzzleSetup setup;
    setup.ReadDefaultList = false;
    TPuzzle puzzle(setup);
    puzzle.LoadCrossWordList(Utf8ToUtf16(NELVO_DEFAULT_WORDS));
    if (scored) {
      ScoreEveryAnswer(*puzzle.CWList());
    }
    TGenerateOptions options;
    options.Width = width;
    options.Height = height;
    options.Seed = static_cast<uint64_t>(seed);
    options.MinLength = minLength;
    TGenerateControl control;
    control.Seconds = 60;
    const auto start = std::chrono::steady_clock::now();
    const TGenerateResult result = GenerateArrowWord(puzzle, options, control);
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
    figures.Seconds.push_back(seconds.count());
    figures.Layouts += result.Layouts;
    if (!result.HasGrid) {
      std::fprintf(stderr, "%dx%d seed %d: stopped\n", width, height, seed);
      continue;
    }
    const TArrowWordFigures& f = result.Figures;
    ++figures.Generated;
    figures.ClueShare += 100.0 * f.ClueCells / f.Cells;
    figures.CheckedTwice += 100.0 * f.CheckedTwice / f.LetterCells;
    figures.MeanScore += f.MeanScore;
    const TFillQuality& q = result.Quality;
    figures.MeanLength += q.MeanLength;
    figures.ShortPercent += q.ShortPercent;
    figures.Long8 += q.Long8;
    figures.Longest = std::max(figures.Longest, q.Longest);
    figures.Repeats += q.Repeats;
    std::fprintf(stderr, "%dx%d seed %d: %.3f s, %d layouts, %d fills, %s%s\n", width, height,
                 seed, seconds.count(), result.Layouts, result.Fills, QualityText(q).c_str(),
                 result.Outcome == TGenerateOutcome::Generated ? "" : " (stopped)");
  }
  if (figures.Generated > 0) {
    figures.ClueShare /= figures.Generated;
    figures.CheckedTwice /= figures.Generated;
    figures.MeanScore /= figures.Generated;
    figures.MeanLength /= figures.Generated;
    figures.ShortPercent /= figures.Generated;
    figures.Long8 /= figures.Generated;
  }
  return figures;
}

}  // namespace

int main(int argc, char** argv) {
  int seeds = 10;
  bool scored = false;
  int minLength = 2;
  std::vector<std::pair<int, int>> sizes = {{13, 10}, {17, 12}, {20, 15}, {25, 18}};
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--scored") {
      scored = true;
    } else if (arg == "--min-length" && i + 1 < argc) {
      minLength = std::atoi(argv[++i]);
    } else if (arg == "--size" && i + 1 < argc) {
      int width = 0;
      int height = 0;
      if (std::sscanf(argv[++i], "%dx%d", &width, &height) == 2) {
        sizes = {{width, height}};
      }
    } else {
      seeds = std::max(1, std::atoi(arg.c_str()));
    }
  }
  std::printf("| size | generated | median | worst | layouts (mean) | clue cells | checked twice "
              "| mean score | mean length | 2-3 letters | 8+ letters | longest | repeats |\n"
              "|---|---|---|---|---|---|---|---|---|---|---|---|---|\n");
  for (const auto& [width, height] : sizes) {
    TSizeFigures f = MeasureSize(width, height, seeds, scored, minLength);
    std::sort(f.Seconds.begin(), f.Seconds.end());
    const size_t n = f.Seconds.size();
    const double median =
        n % 2 == 1 ? f.Seconds[n / 2] : (f.Seconds[n / 2 - 1] + f.Seconds[n / 2]) / 2;
    std::printf("| %d × %d | %d of %zu | %.2f s | %.2f s | %.1f | %.1f %% | %.1f %% | %.1f | %.2f "
                "| %.1f %% | %.1f | %d | %d |\n",
                width, height, f.Generated, n, median, f.Seconds.back(),
                static_cast<double>(f.Layouts) / n, f.ClueShare, f.CheckedTwice, f.MeanScore,
                f.MeanLength, f.ShortPercent, f.Long8, f.Longest, f.Repeats);
    std::fflush(stdout);
  }
  return 0;
}
