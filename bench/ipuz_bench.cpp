// ipuz files: the time and heap memory of reading and writing them against their size.
//
// - BM_WriteIpuz/side:N — IpuzText of an N × N grid (a fifth clue cells, every entry with a
//   clue and answer).
// - BM_ReadIpuz/side:N — ReadIpuz of that text.
// - BM_ReadIgnored/mb:M — ReadIpuz of a 3 × 1 puzzle plus M MB of empty arrays in a member the
//   reader does not know (the most values per byte JSON allows).
//
// Memory is counted by this program's own operator new (counted_new.cpp): the peak of the bytes
// in use during the call, less those in use before it, also as a multiple of the file's size.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_grid.h"
#include "counted_new.h"
#include "nelvo_ipuz.h"
#include "nelvo_puzzle.h"

namespace {

TPuzzleSetup NoWordList() {
  TPuzzleSetup setup;
  setup.ReadDefaultList = false;
  return setup;
}

const std::string& GridText(int side) {
  static std::string texts[1001];
  std::string& text = texts[side];
  if (text.empty()) {
    TPuzzle puzzle(NoWordList());
    MakeBenchGrid(puzzle, side, false);
    text = IpuzText(puzzle);
  }
  return text;
}

std::string IgnoredText(int mb) {
  std::string text =
      R"({"kind": ["http://ipuz.org/crossword/arrowword#1"], "org.example:x": [)";
  const size_t size = static_cast<size_t>(mb) << 20;
  text.reserve(size + 256);
  while (text.size() < size) {
    text += "[],";
  }
  return text + R"([]], "dimensions": {"width": 3, "height": 1}, "puzzle": [["#", 0, 0]],
    "solution": [["#", "O", "K"]], "clues": {"Clues": []}})";
}

void Report(benchmark::State& state, size_t fileBytes, long long peak) {
  state.counters["file_MB"] = static_cast<double>(fileBytes) / (1 << 20);
  state.counters["peak_MB"] = static_cast<double>(peak) / (1 << 20);
  state.counters["peak_per_file_byte"] = static_cast<double>(peak) / static_cast<double>(fileBytes);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * fileBytes));
}

void BM_WriteIpuz(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  TPuzzle puzzle(NoWordList());
  MakeBenchGrid(puzzle, side, false);
  long long peak = 0;
  size_t bytes = 0;
  for (auto _ : state) {
    const long long before = StartPeak();
    const std::string text = IpuzText(puzzle);
    peak = gPeakBytes.load() - before;
    bytes = text.size();
  }
  Report(state, bytes, peak);
}

void ReadAndReport(benchmark::State& state, const std::string& text) {
  long long peak = 0;
  for (auto _ : state) {
    TPuzzle puzzle(NoWordList());
    const long long before = StartPeak();
    ReadIpuz(puzzle, text);
    peak = gPeakBytes.load() - before;
  }
  Report(state, text.size(), peak);
}

void BM_ReadIpuz(benchmark::State& state) {
  ReadAndReport(state, GridText(static_cast<int>(state.range(0))));
}

void BM_ReadIgnored(benchmark::State& state) {
  ReadAndReport(state, IgnoredText(static_cast<int>(state.range(0))));
}

}  // namespace

BENCHMARK(BM_WriteIpuz)->ArgName("side")->Arg(100)->Arg(300)->Arg(999)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadIpuz)->ArgName("side")->Arg(100)->Arg(300)->Arg(999)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadIgnored)->ArgName("mb")->Arg(4)->Arg(16)->Arg(60)
    ->Unit(benchmark::kMillisecond);
