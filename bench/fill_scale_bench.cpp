// The filler on very large grids of independent 4-letter slots: its memory per search level
// with a long word list, and its time against the number of slots. The layout: every other row
// clue cells only, the rows between with a clue cell every 5th column, so each of those clue
// cells opens one 4-letter slot across and no two slots cross.
//
// Memory is counted by this program's own operator new (counted_new.cpp): the peak of the bytes
// in use during one fill, less the bytes in use before it, divided by the number of slots (one
// level per slot).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include "counted_new.h"
#include "nelvo_puzzle.h"
#include "vek_utils.h"

namespace {

constexpr int kSlotsPerRow = 200;  // 1,000 columns: the widest grid there is

// `count` reproducible 4-letter words of random letters, one description each.
std::u16string FourLetterWords(int count) {
  const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                     ("nelvo_bench_4_" + std::to_string(count) + ".cwl");
  if (!std::filesystem::exists(path)) {
    std::mt19937 random(20261216);
    std::uniform_int_distribution<int> letter(0, 25);
    std::ofstream out(path, std::ios::binary);
    for (int i = 0; i < count; ++i) {
      out << "Clue " << i << ",";
      for (int n = 0; n < 4; ++n) {
        out << static_cast<char>('a' + letter(random));
      }
      out << "\r\n";
    }
  }
  return Utf8ToUtf16(path.string());
}

std::unique_ptr<TPuzzle> IndependentSlots(int slots, int words) {
  TPuzzleSetup setup;
  setup.ReadDefaultList = false;
  auto puzzle = std::make_unique<TPuzzle>(setup);
  const int slotRows = (slots + kSlotsPerRow - 1) / kSlotsPerRow;
  const int width = 5 * std::min(slots, kSlotsPerRow);
  puzzle->SetSize(width, 2 * slotRows);
  for (int y = 0; y < 2 * slotRows; ++y) {
    for (int x = 0; x < width; ++x) {
      const bool inRange = (y / 2) * kSlotsPerRow + x / 5 < slots;
      const bool clue = y % 2 == 0 || (x % 5 == 0 && inRange) || !inRange;
      puzzle->GetCells(x, y)->SetCellType(clue ? ct_cross : ct_text);
    }
  }
  puzzle->ConfigureCells();
  puzzle->LoadCrossWordList(FourLetterWords(words));
  return puzzle;
}

void BM_FillTime(benchmark::State& state) {
  const int slots = static_cast<int>(state.range(0));
  auto puzzle = IndependentSlots(slots, static_cast<int>(state.range(1)));
  bool filled = false;
  for (auto _ : state) {
    state.PauseTiming();
    puzzle->CWList()->ClearUsedCount();
    state.ResumeTiming();
    filled = puzzle->Fill(true);
  }
  state.counters["slots"] = slots;
  state.counters["filled"] = filled ? 1 : 0;
}

void BM_MemoryPerLevel(benchmark::State& state) {
  const int slots = static_cast<int>(state.range(0));
  auto puzzle = IndependentSlots(slots, static_cast<int>(state.range(1)));
  puzzle->Fill(true);  // builds the word list's index, which is not the levels' memory
  long long perLevel = 0;
  bool filled = false;
  for (auto _ : state) {
    puzzle->CWList()->ClearUsedCount();
    const long long before = StartPeak();
    filled = puzzle->Fill(true);
    perLevel = (gPeakBytes.load() - before) / slots;
  }
  state.counters["bytes_per_level"] = static_cast<double>(perLevel);
  state.counters["filled"] = filled ? 1 : 0;
}

}  // namespace

BENCHMARK(BM_FillTime)
    ->ArgNames({"slots", "words"})
    ->Args({800, 9000})
    ->Args({1600, 9000})
    ->Args({2400, 9000})
    ->Args({3200, 9000})
    ->Args({4800, 9000})
    ->Args({4800, 20000})
    ->Args({9600, 20000})  // more slots than 9,000 words: no fill exists
    ->Args({19200, 40000})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

BENCHMARK(BM_MemoryPerLevel)
    ->ArgNames({"slots", "words"})
    ->Args({100, 200000})
    ->Args({200, 200000})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
