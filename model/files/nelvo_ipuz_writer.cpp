// Writing a grid as an arrow-word ipuz file: one JSON object, the grids one row per line, one
// clue per line.
#include <string>
#include <vector>

#include "nelvo_ipuz.h"
#include "nelvo_ipuz_solution_word.h"
#include "nelvo_letters.h"
#include "nelvo_sheets.h"
#include "vek_files.h"
#include "vek_json_text.h"
#include "vek_numbers.h"
#include "vek_utils.h"

namespace {

constexpr char16_t kBlock[] = u"\"#\"";
constexpr char16_t kEmpty[] = u"0";

std::u16string Position(int x, int y) {
  return u"[" + IntToStr(x) + u", " + IntToStr(y) + u"]";
}

// "[\n    [a, b],\n    [c, d]\n  ]" for rows of JSON texts.
std::u16string RowsText(const std::vector<std::vector<std::u16string>>& rows) {
  std::u16string text = u"[\n";
  for (size_t y = 0; y < rows.size(); ++y) {
    text += u"    [" + JoinStrings(rows[y], u", ") + u"]";
    text += y + 1 < rows.size() ? u",\n" : u"\n";
  }
  return text + u"  ]";
}

// The rows of "puzzle", and in `solutionWord` the line of the solution word's order (or none).
std::u16string PuzzleRows(const TPuzzle& puzzle, std::u16string& solutionWord) {
  std::vector<std::vector<std::u16string>> rows(static_cast<size_t>(puzzle.FieldHeight()));
  for (int y = 0; y < puzzle.FieldHeight(); ++y) {
    for (int x = 0; x < puzzle.FieldWidth(); ++x) {
      rows[y].push_back(puzzle.Cells(x, y)->CellType() == ct_cross ? kBlock : kEmpty);
    }
  }
  solutionWord = WriteIpuzSolutionWord(puzzle, rows);
  return RowsText(rows);
}

std::u16string SolutionRows(const TPuzzle& puzzle) {
  const TLetterGrid letters = AnswerLetters(puzzle);
  std::vector<std::vector<std::u16string>> rows(letters.size());
  for (int y = 0; y < puzzle.FieldHeight(); ++y) {
    for (int x = 0; x < puzzle.FieldWidth(); ++x) {
      const std::u16string& letter = letters[y][x];
      if (puzzle.Cells(x, y)->CellType() == ct_cross) {
        rows[y].push_back(kBlock);
      } else {
        rows[y].push_back(letter.empty() ? kEmpty : JsonEncode(letter));
      }
    }
  }
  return RowsText(rows);
}

std::u16string ClueText(const TPuzzle& puzzle, int x, int y, const TCrossWord& entry) {
  TPoint p{x, y};
  const TPoint step = puzzle.MakeDPos(entry.Direction, p);
  std::vector<std::u16string> cells;
  for (int i = 0; i < entry.NumCells; ++i) {
    cells.push_back(Position(p.X, p.Y));
    p = {p.X + step.X, p.Y + step.Y};
  }
  return u"{\"clue\": " + JsonEncode(entry.Description) + u", \"location\": " + Position(x, y) +
         u", \"cells\": [" + JoinStrings(cells, u", ") + u"], \"answer\": " +
         JsonEncode(entry.Solution) + u", \"enumeration\": " +
         JsonEncode(IntToStr(entry.NumCells)) + u"}";
}

// Clue cells in reading order, each cell's entries in its own order.
std::u16string CluesText(const TPuzzle& puzzle) {
  std::vector<std::u16string> clues;
  for (int y = 0; y < puzzle.FieldHeight(); ++y) {
    for (int x = 0; x < puzzle.FieldWidth(); ++x) {
      const TCell* cell = puzzle.Cells(x, y);
      for (int k = 0; k < cell->CrossWords->Count(); ++k) {
        clues.push_back(u"      " + ClueText(puzzle, x, y, *cell->GetCrossWord(k)));
      }
    }
  }
  if (clues.empty()) {
    return u"{\"Clues\": []}";
  }
  return u"{\n    \"Clues\": [\n" + JoinStrings(clues, u",\n") + u"\n    ]\n  }";
}

}  // namespace

std::string IpuzText(const TPuzzle& puzzle, const TIpuzInfo& info) {
  std::u16string text = u"{\n";
  text += u"  \"version\": \"http://ipuz.org/v2\",\n";
  text += u"  \"kind\": [\"http://ipuz.org/crossword/arrowword#1\"],\n";
  text += u"  \"origin\": \"Nelvo\",\n";
  if (!info.Title.empty()) {
    text += u"  \"title\": " + JsonEncode(info.Title) + u",\n";
  }
  if (!info.Author.empty()) {
    text += u"  \"author\": " + JsonEncode(info.Author) + u",\n";
  }
  text += u"  \"dimensions\": {\"width\": " + IntToStr(puzzle.FieldWidth()) + u", \"height\": " +
          IntToStr(puzzle.FieldHeight()) + u"},\n";
  text += u"  \"clueplacement\": \"blocks\",\n";
  std::u16string solutionWord;
  const std::u16string puzzleRows = PuzzleRows(puzzle, solutionWord);
  text += solutionWord;
  text += u"  \"puzzle\": " + puzzleRows + u",\n";
  text += u"  \"solution\": " + SolutionRows(puzzle) + u",\n";
  text += u"  \"clues\": " + CluesText(puzzle) + u"\n";
  text += u"}\n";
  return Utf16ToUtf8(text);
}

void SaveIpuzFile(const TPuzzle& puzzle, const std::u16string& fnm, const TIpuzInfo& info) {
  WriteFileAtomic(fnm, IpuzText(puzzle, info));
}

bool IsIpuzFileName(const std::u16string& fnm) {
  const std::u16string ext = u".ipuz";
  return fnm.size() >= ext.size() && LowerCaseAscii(fnm.substr(fnm.size() - ext.size())) == ext;
}
