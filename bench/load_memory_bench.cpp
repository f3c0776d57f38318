// Loading documents: the heap memory and the time it takes against the size of the file.
//
// - BM_LoadLayout/side:N — TPuzzle::LoadFromFile of an N × N layout (about a fifth clue cells,
//   their clue entries filled with words, the letters in the cells), as the program saves it.
// - BM_LoadDocument/side:N — the same file read as a JSON document only (TJsonValue).
// - BM_LoadWhitespace/mb:M — a JSON document of one member and M MB of white space (spaces,
//   TABs and line ends) inside its object.
//
// Memory is counted by this program's own operator new (counted_new.cpp): the peak of the bytes
// in use during the load, less those in use before it. The files are written to the temporary
// folder once.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "bench_grid.h"
#include "counted_new.h"
#include "nelvo_puzzle.h"
#include "vek_json_value.h"
#include "vek_utils.h"

namespace {

std::filesystem::path TempFile(const std::string& name) {
  return std::filesystem::temp_directory_path() / name;
}

std::u16string LayoutFile(int side) {
  const std::filesystem::path path = TempFile("nelvo_bench_layout_" + std::to_string(side) + ".plo");
  if (!std::filesystem::exists(path)) {
    TPuzzleSetup setup;
    setup.ReadDefaultList = false;
    TPuzzle puzzle(setup);
    MakeBenchGrid(puzzle, side, true);
    puzzle.SaveToFile(Utf8ToUtf16(path.string()));
  }
  return Utf8ToUtf16(path.string());
}

std::u16string WhitespaceFile(int megabytes) {
  const std::filesystem::path path =
      TempFile("nelvo_bench_white_" + std::to_string(megabytes) + ".json");
  if (!std::filesystem::exists(path)) {
    std::ofstream out(path, std::ios::binary);
    out << "{\r\n";
    const std::string white = "    \t  \r\n      \r\n\t\t\t\t        \r\n";
    const long long total = static_cast<long long>(megabytes) << 20;
    for (long long written = 0; written < total; written += static_cast<long long>(white.size())) {
      out << white;
    }
    out << "\t\"Member\" : 1\r\n}\r\n";
  }
  return Utf8ToUtf16(path.string());
}

template <typename TLoad>
void MeasureLoad(benchmark::State& state, const std::u16string& file, TLoad load) {
  const auto bytes = std::filesystem::file_size(Utf16ToUtf8(file));
  long long peak = 0;
  for (auto _ : state) {
    const long long before = StartPeak();
    load(file);
    peak = gPeakBytes.load() - before;
  }
  state.counters["file_MB"] = static_cast<double>(bytes) / (1 << 20);
  state.counters["peak_MB"] = static_cast<double>(peak) / (1 << 20);
  state.counters["peak_per_byte"] = static_cast<double>(peak) / static_cast<double>(bytes);
}

void BM_LoadLayout(benchmark::State& state) {
  MeasureLoad(state, LayoutFile(static_cast<int>(state.range(0))), [](const std::u16string& f) {
    TPuzzleSetup setup;
    setup.ReadDefaultList = false;
    TPuzzle puzzle(setup);
    puzzle.LoadFromFile(f);
  });
}

void BM_LoadDocument(benchmark::State& state) {
  MeasureLoad(state, LayoutFile(static_cast<int>(state.range(0))), [](const std::u16string& f) {
    TJsonValue document;
    document.LoadFromFile(f);
  });
}

void BM_LoadWhitespace(benchmark::State& state) {
  MeasureLoad(state, WhitespaceFile(static_cast<int>(state.range(0))),
              [](const std::u16string& f) {
                TJsonValue document;
                document.LoadFromFile(f);
              });
}

}  // namespace

BENCHMARK(BM_LoadLayout)
    ->ArgName("side")
    ->Arg(100)
    ->Arg(200)
    ->Arg(400)
    ->Arg(700)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

BENCHMARK(BM_LoadDocument)
    ->ArgName("side")
    ->Arg(100)
    ->Arg(400)
    ->Arg(700)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

BENCHMARK(BM_LoadWhitespace)
    ->ArgName("mb")
    ->Arg(8)
    ->Arg(32)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
