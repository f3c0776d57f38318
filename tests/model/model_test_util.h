// Helpers shared by the model tests: puzzles without a default word list, grids drawn as text,
// words and temporary files.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "nelvo_utils.h"

// A puzzle that reads no default word list; messages are collected.
struct TestPuzzle {
  std::vector<std::pair<std::u16string, std::u16string>> Messages;
  TPuzzle Puzzle;

  TestPuzzle()
      : Puzzle(TPuzzleSetup{u"",
                            [this](const std::u16string& text, const std::u16string& caption) {
                              Messages.emplace_back(text, caption);
                            },
                            false}) {}
};

// Builds the grid from rows of text: '#' a clue cell, anything else a letter cell (a letter
// other than '.' is put into the cell). Derives the clue entries.
inline void DrawGrid(TPuzzle& puzzle, const std::vector<std::u16string>& rows) {
  puzzle.SetSize(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
  for (int y = 0; y < static_cast<int>(rows.size()); ++y) {
    for (int x = 0; x < static_cast<int>(rows[y].size()); ++x) {
      TCell* cell = puzzle.Cells(x, y);
      char16_t c = rows[y][x];
      cell->SetCellType(c == u'#' ? ct_cross : ct_text);
      if (c != u'#' && c != u'.') {
        cell->SetCellChar(std::u16string(1, c));
      }
    }
  }
  puzzle.ConfigureCells();
}

inline TCrossWord* NewWord(const std::u16string& description, const std::u16string& solution,
                           int usedcount = 0) {
  auto* cw = new TCrossWord;
  cw->Description = description;
  cw->Solution = solution;
  cw->NumCells = LetterCount(solution);
  cw->usedcount = usedcount;
  return cw;
}

// A fresh folder under the system's temporary folder, removed with its files at the end.
class TempDir {
 public:
  TempDir() {
    std::string name = "nelvo-model-test-XXXXXX";
    std::string tmpl = (std::filesystem::temp_directory_path() / name).string();
    FPath = mkdtemp(tmpl.data());
  }
  ~TempDir() { std::filesystem::remove_all(FPath); }
  std::u16string File(const std::string& name) const {
    return Utf8ToUtf16((FPath / name).string());
  }

 private:
  std::filesystem::path FPath;
};

inline std::string ToUtf8(const std::u16string& s) {
  return Utf16ToUtf8(s);
}
