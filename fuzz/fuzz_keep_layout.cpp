// Feeds arbitrary bytes to generate's --keep: a layout file whose placed cells a generated grid
// keeps. A layout that loads gives its placed cells; the generator either says why it cannot
// keep them or runs briefly on them, and a grid it gives holds every kept cell as it was.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "fuzz_support.h"
#include "nelvo_generator.h"
#include "vek_json.h"
#include "vek_utils.h"

namespace {

constexpr int kSide = 6;

// A small word list of its own, written once: answers of 2 to 6 letters.
const std::u16string& WordListFile() {
  static const std::u16string path = [] {
    const std::string name = "/tmp/fuzz_keep_layout_" + std::to_string(getpid()) + ".cwl";
    std::ofstream out(name, std::ios::binary);
    uint32_t state = 7;
    for (int i = 0; i < 600; ++i) {
      std::string answer;
      for (int n = 2 + i % 5; n > 0; --n) {
        state = state * 1103515245u + 12345u;
        answer += static_cast<char>('A' + (state >> 16) % 26);
      }
      out << "Clue " << i << "," << answer << "\r\n";
    }
    return Utf8ToUtf16(name);
  }();
  return path;
}

bool Holds(const TPuzzle& grid, const TKeptCell& kept) {
  const TCell* cell = grid.Cells(kept.Pos.X, kept.Pos.Y);
  if (cell == nullptr) {
    return false;
  }
  return kept.Clue ? cell->CellType() == ct_cross
                   : cell->CellType() == ct_text && cell->CellChar() == kept.Letter;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  TPuzzle layout(NoWordList());
  const bool loaded = ReadAllOrNothing(layout, [&] {
    TJsonValue document;
    document.LoadFromBytes(bytes);
    layout.SetAsJson(&document);
  });
  if (!loaded) {
    return 0;
  }
  TGenerateOptions options;
  options.Width = kSide;
  options.Height = kSide;
  options.Kept = PlacedCells(layout);
  TPuzzle grid(NoWordList());
  grid.LoadCrossWordList(WordListFile());
  if (!WhyNoArrowWord(*grid.CWList(), options).empty()) {
    return 0;
  }
  TGenerateControl control;
  control.Seconds = 0.02;
  if (GenerateArrowWord(grid, options, control).Outcome != TGenerateOutcome::Generated) {
    return 0;
  }
  for (const TKeptCell& kept : options.Kept) {
    if (!Holds(grid, kept)) {
      std::abort();
    }
  }
  return 0;
}
