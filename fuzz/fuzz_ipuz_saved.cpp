// Feeds arbitrary saved letters to the ipuz reader: the input's lines are the "saved" cells of a
// small arrow-word, row by row. Whatever they hold, the file is read; the solver's progress made
// from them fits the puzzle, keeps every letter a player could type, leaves out only what no
// player could, and writes and reads back unchanged.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "nelvo_ipuz.h"
#include "nelvo_progress.h"
#include "vek_utils.h"

namespace {

constexpr int kSide = 4;

const char kGrid[] = R"({
  "kind": ["http://ipuz.org/crossword/arrowword#1"],
  "dimensions": {"width": 4, "height": 4},
  "puzzle": [["#", "#", "#", "#"], ["#", 0, 0, 0], ["#", 0, 0, 0], ["#", 0, 0, 0]],
  "solution": [["#", "#", "#", "#"], ["#", "A", "IJ", "\u00c9"], ["#", "B", "C", "D"],
               ["#", "E", "F", "G"]],
)";

// The "saved" member: each line of `bytes` one cell's text (invalid UTF-8 replaced).
std::string SavedMember(const std::string& bytes) {
  std::vector<std::string> cells;
  size_t start = 0;
  while (cells.size() < kSide * kSide && start <= bytes.size()) {
    const size_t end = std::min(bytes.find('\n', start), bytes.size());
    cells.push_back(bytes.substr(start, end - start));
    start = end + 1;
  }
  cells.resize(kSide * kSide);
  nlohmann::json rows = nlohmann::json::array();
  for (int y = 0; y < kSide; ++y) {
    nlohmann::json row = nlohmann::json::array();
    for (int x = 0; x < kSide; ++x) {
      row.push_back(cells[y * kSide + x]);
    }
    rows.push_back(row);
  }
  return "  \"saved\": " + rows.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool Typeable(const std::u16string& letter) {
  return letter.empty() || letter == u"IJ" ||
         (letter.size() == 1 && letter[0] >= u'A' && letter[0] <= u'Z');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  TPuzzle puzzle(NoWordList());
  const TIpuzContent content = ReadIpuz(puzzle, kGrid + SavedMember(bytes) + "\n}\n");  // raises: a fault
  std::vector<TPoint> leftOut;
  const TSolvingProgress progress = ProgressFromLetters(puzzle, content.Saved, &leftOut);
  if (!ProgressFits(puzzle, progress)) {
    std::abort();
  }
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const std::u16string typed = UpperCaseAscii(content.Saved.empty() ? u"" : content.Saved[y][x]);
      const bool left = std::find(leftOut.begin(), leftOut.end(), TPoint{x, y}) != leftOut.end();
      if (puzzle.Cells(x, y)->CellType() == ct_text && Typeable(typed) &&
          (left || progress.Letters[y][x] != typed)) {
        std::abort();  // a letter a player could type was lost
      }
    }
  }
  const TSolvingProgress again = ReadProgressFile(ProgressFileBytes(progress), u"saved.progress");
  if (again.Letters != progress.Letters || !ProgressFits(puzzle, again)) {
    std::abort();
  }
  return 0;
}
