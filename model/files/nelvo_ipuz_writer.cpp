// Writing a grid as an arrow-word ipuz file: one JSON object, the grids one row per line, one
// clue per line. Strings are encoded by the JSON library; the text is built by appending, so
// the time is linear in the file.
#include <nlohmann/json.hpp>

#include <string>

#include "nelvo_clue_entries.h"
#include "nelvo_entry_cells.h"
#include "nelvo_ipuz.h"
#include "nelvo_ipuz_html.h"
#include "nelvo_ipuz_solution_word.h"
#include "nelvo_letters.h"
#include "nelvo_sheets.h"
#include "vek_files.h"
#include "vek_utils.h"

namespace {

constexpr char kBlock[] = "\"#\"";
constexpr char kEmpty[] = "0";

std::string JsonString(const std::u16string& text) {
  // Lone surrogates became U+FFFD on the way to UTF-8, so the bytes are always valid.
  return nlohmann::json(Utf16ToUtf8(text)).dump();
}

std::string HtmlString(const std::u16string& text) {
  return JsonString(TextToIpuzHtml(text));
}

std::string Position(int x, int y) {
  return "[" + std::to_string(x) + ", " + std::to_string(y) + "]";
}

// "[\n    [a, b],\n    [c, d]\n  ]" for the cells `cell(x, y)` gives.
template <typename Cell>
std::string RowsText(const TPuzzle& puzzle, Cell cell) {
  std::string text = "[\n";
  for (int y = 0; y < puzzle.FieldHeight(); ++y) {
    text += "    [";
    for (int x = 0; x < puzzle.FieldWidth(); ++x) {
      text += x == 0 ? "" : ", ";
      text += cell(x, y);
    }
    text += y + 1 < puzzle.FieldHeight() ? "],\n" : "]\n";
  }
  return text + "  ]";
}

std::string PuzzleRows(const TPuzzle& puzzle) {
  const std::vector<bool> solutionCells = SolutionCellMask(puzzle);
  return RowsText(puzzle, [&](int x, int y) {
    if (puzzle.Cells(x, y)->CellType() == ct_cross) {
      return std::string(kBlock);
    }
    const bool circled = solutionCells[static_cast<size_t>(y) * puzzle.FieldWidth() + x];
    return std::string(circled ? kIpuzCircledCell : kEmpty);
  });
}

std::u16string CellName(TPoint p) {
  return u"cell [" + IntToStr(p.X) + u", " + IntToStr(p.Y) + u"]";
}

// Whether the reader takes `letter` as the letter of a cell: one letter, not the mark of a
// block, no control character.
bool ReadableLetter(const std::u16string& letter) {
  return LetterCount(letter) == 1 && letter != u"#" && letter[0] >= u' ' &&
         !(letter[0] >= 0x7F && letter[0] <= 0x9F);
}

// The answer letters of the grid, each one the reader takes; others are left out (warned).
TLetterGrid SolutionLetters(const TPuzzle& puzzle, const TIpuzWarning& warn) {
  TLetterGrid letters = AnswerLetters(puzzle);
  for (int y = 0; y < puzzle.FieldHeight(); ++y) {
    for (int x = 0; x < puzzle.FieldWidth(); ++x) {
      std::u16string& letter = letters[y][x];
      if (!letter.empty() && !ReadableLetter(letter)) {
        if (warn) {
          warn(u"the letter \"" + QuotedInput(letter) + u"\" of " + CellName({x, y}) +
               u" is no single letter and is left out of the ipuz file");
        }
        letter.clear();
      }
    }
  }
  return letters;
}

std::string SolutionRows(const TPuzzle& puzzle, const TLetterGrid& letters) {
  return RowsText(puzzle, [&](int x, int y) {
    const std::u16string& letter = letters[y][x];
    if (puzzle.Cells(x, y)->CellType() == ct_cross) {
      return std::string(kBlock);
    }
    return letter.empty() ? std::string(kEmpty) : JsonString(letter);
  });
}

// Whether every cell `entry` claims lies inside the grid.
bool RunInsideGrid(const TPuzzle& puzzle, TPoint pos, const TCrossWord& entry) {
  return entry.NumCells >= 1 && EntryCells(puzzle, pos, entry).size() == entry.NumCells;
}

// Whether the answer spells the solution letters of its cells, as the reader demands.
bool AnswerFitsCells(const std::u16string& answer, const TCellRun& run,
                     const TLetterGrid& letters) {
  TLongStringArray split;
  SplitLetters(answer, split);
  if (split.size() != static_cast<size_t>(run.size())) {
    return false;
  }
  for (int i = 0; i < run.size(); ++i) {
    if (letters[run[i].Y][run[i].X] != split[i]) {
      return false;
    }
  }
  return true;
}

std::string ClueText(const TPuzzle& puzzle, TPoint pos, const TCrossWord& entry,
                     const TLetterGrid& letters, const TIpuzWarning& warn) {
  std::string cells;
  const TCellRun run = EntryCells(puzzle, pos, entry);
  for (TPoint p : run) {
    cells += (cells.empty() ? "" : ", ") + Position(p.X, p.Y);
  }
  std::u16string answer = entry.Solution;
  if (!answer.empty() && !AnswerFitsCells(answer, run, letters)) {
    if (warn) {
      warn(u"the answer \"" + QuotedInput(answer) + u"\" of the clue entry of " +
           CellName(pos) + u" does not spell the letters of its " + IntToStr(entry.NumCells) +
           u" cells and is left out of the ipuz file");
    }
    answer.clear();
  }
  return "{\"clue\": " + HtmlString(entry.Description) + ", \"location\": " +
         Position(pos.X, pos.Y) + ", \"cells\": [" + cells + "], \"answer\": " +
         JsonString(answer) + ", \"enumeration\": " + JsonString(IntToStr(entry.NumCells)) +
         "}";
}

// Clue cells in reading order, each cell's entries in its own order.
std::string CluesText(const TPuzzle& puzzle, const TLetterGrid& letters,
                      const TIpuzWarning& warn) {
  std::string clues;
  ForEachClueEntry(puzzle, TScanOrder::RowsFirst, [&](TPoint pos, int, const TCrossWord* entry) {
    if (!RunInsideGrid(puzzle, pos, *entry)) {
      if (warn) {
        warn(u"the clue entry of " + CellName(pos) + u" runs past the grid and is left out of the ipuz file");
      }
      return;
    }
    clues += (clues.empty() ? "      " : ",\n      ") + ClueText(puzzle, pos, *entry, letters, warn);
  });
  if (clues.empty()) {
    return "{\"Clues\": []}";
  }
  return "{\n    \"Clues\": [\n" + clues + "\n    ]\n  }";
}

void AppendInfo(std::string& text, const char* name, const std::u16string& value) {
  if (!value.empty()) {
    text += std::string("  \"") + name + "\": " + JsonString(value) + ",\n";
  }
}

}  // namespace

std::string IpuzText(const TPuzzle& puzzle, const TIpuzInfo& info, const TIpuzWarning& warn) {
  std::string text = "{\n";
  text += "  \"version\": \"http://ipuz.org/v2\",\n";
  text += "  \"kind\": [\"http://ipuz.org/crossword/arrowword#1\"],\n";
  text += "  \"origin\": \"Nelvo\",\n";
  AppendInfo(text, "title", info.Title);
  AppendInfo(text, "author", info.Author);
  AppendInfo(text, "copyright", info.Copyright);
  AppendInfo(text, "notes", info.Notes);
  if (puzzle.Language() != TLanguage::English) {
    AppendInfo(text, "language", LanguageCode(puzzle.Language()));
  }
  text += "  \"dimensions\": {\"width\": " + std::to_string(puzzle.FieldWidth()) +
          ", \"height\": " + std::to_string(puzzle.FieldHeight()) + "},\n";
  text += "  \"clueplacement\": \"blocks\",\n";
  text += IpuzSolutionOrderLine(puzzle);
  text += "  \"puzzle\": " + PuzzleRows(puzzle) + ",\n";
  const TLetterGrid letters = SolutionLetters(puzzle, warn);
  text += "  \"solution\": " + SolutionRows(puzzle, letters) + ",\n";
  text += "  \"clues\": " + CluesText(puzzle, letters, warn) + "\n";
  text += "}\n";
  return text;
}

void SaveIpuzFile(const TPuzzle& puzzle, const std::u16string& fnm, const TIpuzInfo& info,
                  const TIpuzWarning& warn) {
  WriteFileAtomic(fnm, IpuzText(puzzle, info, warn));
}

bool IsIpuzFileName(const std::u16string& fnm) {
  const std::u16string ext = u".ipuz";
  return fnm.size() >= ext.size() && LowerCaseAscii(fnm.substr(fnm.size() - ext.size())) == ext;
}
