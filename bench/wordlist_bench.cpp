// Reading the default word list at start: a new puzzle reads data/nelvo.cwl (with its scores file
// data/nelvo.scores), and "Load CWL" reads it into an existing puzzle. With the index that the
// fills build, the list must load in under 0.3 s.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "nelvo_crosswordlist.h"
#include "nelvo_puzzle.h"
#include "nelvo_word_index.h"
#include "vek_utils.h"

namespace {

// The default list of the source tree, unless $NELVO_WORDLIST names another.
std::string DefaultWordListPath() {
  if (const char* env = std::getenv("NELVO_WORDLIST")) {
    return env;
  }
  return NELVO_DEFAULT_WORDS;
}

std::u16string DefaultWordList(benchmark::State& state) {
  const std::string path = DefaultWordListPath();
  if (!std::filesystem::exists(path)) {
    state.SkipWithError("default word list not found (set NELVO_WORDLIST)");
  }
  return Utf8ToUtf16(path);
}

void BM_NewPuzzleReadsDefaultList(benchmark::State& state) {
  TPuzzleSetup setup;
  setup.DefaultWordListFile = DefaultWordList(state);
  int words = 0;
  for (auto _ : state) {
    TPuzzle puzzle(setup);
    words = puzzle.CWList()->Count();
    benchmark::DoNotOptimize(words);
  }
  state.counters["words"] = words;
}
BENCHMARK(BM_NewPuzzleReadsDefaultList)->Unit(benchmark::kMillisecond);

// Argument 0: the list and its scores. Argument 1: the index too, what a fill waits for after
// the list was replaced.
void BM_LoadCrossWordList(benchmark::State& state) {
  const std::u16string file = DefaultWordList(state);
  TPuzzleSetup setup;
  setup.ReadDefaultList = false;
  TPuzzle puzzle(setup);
  for (auto _ : state) {
    puzzle.LoadCrossWordList(file);
    if (state.range(0) == 1) {
      benchmark::DoNotOptimize(&puzzle.PrepareFill(false));
    }
    benchmark::DoNotOptimize(puzzle.CWList());
  }
  state.counters["words"] = puzzle.CWList()->Count();
  state.counters["scored"] = static_cast<double>(puzzle.CWList()->Scores().Count());
}
BENCHMARK(BM_LoadCrossWordList)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
