// The automatic filler on arrow-word layouts of growing size with the default word list: the
// indexed search (TPuzzle::Fill) and the plain one it must equal (TFillReference), side by side.
// Each benchmark reports the failures of one fill (at most kMaxFailures) and whether it filled
// the grid. Loading a
// large word list with its index is measured too.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include "nelvo_fill_reference.h"
#include "nelvo_puzzle.h"
#include "nelvo_word_index.h"
#include "vek_utils.h"

namespace {

const char* const kLayouts[] = {"arrow_08x07", "arrow_12x10", "arrow_17x12"};

// Both searches stop at this failure, so a word list on which a layout needs millions of
// attempts still gives a bounded run (reported with filled=0); both do the same work up to it.
constexpr long long kMaxFailures = 5000;

// A puzzle with the layout's clue entries derived anew (as "Load Layout" does) and the default
// word list; nothing read is shown.
std::unique_ptr<TPuzzle> LoadLayout(const std::string& name) {
  TPuzzleSetup setup;
  setup.ReadDefaultList = false;
  auto puzzle = std::make_unique<TPuzzle>(setup);
  puzzle->LoadFromFile(Utf8ToUtf16(std::string(NELVO_BENCH_DATA) + "/" + name + ".plo"));
  puzzle->ChangeState({-1, -1});
  puzzle->LoadCrossWordList(Utf8ToUtf16(NELVO_DEFAULT_WORDS));
  return puzzle;
}

template <bool Reference>
void BM_Fill(benchmark::State& state, const std::string& layout) {
  auto puzzle = LoadLayout(layout);
  long long failures = 0;
  puzzle->OnFailure = [&failures](TPuzzle*, bool& docontinue) {
    if (++failures == kMaxFailures) {
      docontinue = false;
    }
  };
  bool filled = false;
  for (auto _ : state) {
    state.PauseTiming();
    puzzle->CWList()->ClearUsedCount();
    failures = 0;
    state.ResumeTiming();
    filled = Reference ? TFillReference(*puzzle).Fill(true) : puzzle->Fill(true);
  }
  state.counters["failures"] = static_cast<double>(failures);
  state.counters["filled"] = filled ? 1 : 0;
  state.counters["words"] = puzzle->CWList()->Count();
}

// A reproducible list of `count` words: random letters, lengths 2 to 12, a description per word.
std::string MakeWordListFile(int count) {
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("nelvo_bench_" + std::to_string(count) + ".cwl");
  std::mt19937 random(20261216);
  std::uniform_int_distribution<int> length(2, 12);
  std::uniform_int_distribution<int> letter(0, 25);
  std::ofstream out(path, std::ios::binary);
  for (int i = 0; i < count; ++i) {
    out << "Clue " << i << ",";
    for (int n = length(random); n > 0; --n) {
      out << static_cast<char>('a' + letter(random));
    }
    out << "\r\n";
  }
  return path.string();
}

void BM_LoadWordListWithIndex(benchmark::State& state) {
  const std::u16string file = Utf8ToUtf16(MakeWordListFile(static_cast<int>(state.range(0))));
  TPuzzleSetup setup;
  setup.ReadDefaultList = false;
  TPuzzle puzzle(setup);
  for (auto _ : state) {
    puzzle.LoadCrossWordList(file);
    TWordIndex index;
    index.Sync(*puzzle.CWList());
    benchmark::DoNotOptimize(index.GroupFor(5));
  }
  state.counters["words"] = puzzle.CWList()->Count();
}

void BM_BuildIndex(benchmark::State& state) {
  TPuzzleSetup setup;
  setup.ReadDefaultList = false;
  TPuzzle puzzle(setup);
  puzzle.LoadCrossWordList(Utf8ToUtf16(MakeWordListFile(static_cast<int>(state.range(0)))));
  for (auto _ : state) {
    TWordIndex index;
    index.Sync(*puzzle.CWList());
    benchmark::DoNotOptimize(index.GroupFor(5));
  }
}

void BM_SyncUnchangedIndex(benchmark::State& state) {
  TPuzzleSetup setup;
  setup.ReadDefaultList = false;
  TPuzzle puzzle(setup);
  puzzle.LoadCrossWordList(Utf8ToUtf16(MakeWordListFile(static_cast<int>(state.range(0)))));
  TWordIndex index;
  index.Sync(*puzzle.CWList());
  for (auto _ : state) {
    index.Sync(*puzzle.CWList());
  }
}

int RegisterAll() {
  for (const char* layout : kLayouts) {
    benchmark::RegisterBenchmark((std::string("Fill/") + layout).c_str(), BM_Fill<false>, layout)
        ->Unit(benchmark::kMillisecond)
        ->MinTime(2.0);
    benchmark::RegisterBenchmark((std::string("FillReference/") + layout).c_str(), BM_Fill<true>,
                                 layout)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
  }
  benchmark::RegisterBenchmark("LoadWordListWithIndex", BM_LoadWordListWithIndex)
      ->Arg(100000)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("BuildIndex", BM_BuildIndex)
      ->Arg(100000)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("SyncUnchangedIndex", BM_SyncUnchangedIndex)
      ->Arg(100000)
      ->Unit(benchmark::kMillisecond);
  return 0;
}

const int kRegistered = RegisterAll();

}  // namespace

BENCHMARK_MAIN();
