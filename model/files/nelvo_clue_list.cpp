/*
 * Builds the proofreading clue list. Each clue entry, visited row by row, becomes a TListLine
 * holding the cell name with its arrow, a one-line clue, and either the letters along its cells or
 * their count. Non-empty headings come first, then the lines padded into aligned columns, then the
 * solution word when the grid has one. The letters come from AnswerLetters once and serve both the
 * entries and the solution word.
 */
#include "nelvo_clue_list.h"

#include <algorithm>
#include <vector>

#include "nelvo_clue_entries.h"
#include "nelvo_entry_cells.h"
#include "nelvo_sheets.h"
#include "nelvo_solution_word.h"
#include "vek_utils.h"

namespace {

struct TListLine {
  std::u16string Entry;  // cell name and arrow
  std::u16string Clue;
  std::u16string Answer;
};

std::u16string_view ArrowOf(TDirectionType direction) {
  switch (direction) {
    case dt_right:
      return u"\u2192";  // →
    case dt_down:
      return u"\u2193";  // ↓
    case dt_rightdown:
      return u"\u21B4";  // ↴ right, then down
    case dt_downright:
      return u"\u21B3";  // ↳ down, then right
  }
  // Reached only for a direction value outside the four cases.
  return u"?";
}

// The clue on one line: line breaks and tabs become spaces, other control characters go.
std::u16string OneLine(const std::u16string& text) {
  std::u16string out;
  for (const char16_t c : text) {
    if (c == u'\n' || c == u'\r' || c == u'\t') {
      out += u' ';
    } else if (c >= 0x20 && c != 0x7F) {
      out += c;
    }
  }
  return out;
}

std::u16string LettersAlong(const TLetterGrid& letters, const TCellRun& cells) {
  std::u16string answer;
  for (const TPoint p : cells) {
    const std::u16string& letter = letters[p.Y][p.X];
    answer += letter.empty() ? u"." : letter;
  }
  return answer;
}

std::u16string Padded(std::u16string text, size_t width) {
  // This only lengthens: a text already wider than width is returned whole.
  text.resize(std::max(width, text.size()), u' ');
  return text;
}

}  // namespace

std::u16string CellName(TPoint cell) {
  std::u16string column;
  // Column letters are bijective base 26. For example, X = 27 gives n = 28, so the last letter is
  // 'B' ((28-1)%26 = 1); then n = 1 gives 'A', making "AB". X = 25 gives "Z".
  for (int n = cell.X + 1; n > 0; n = (n - 1) / 26) {
    column.insert(column.begin(), static_cast<char16_t>(u'A' + (n - 1) % 26));
  }
  return column + IntToStr(cell.Y + 1);
}

std::u16string ClueListText(const TPuzzle& puzzle, const TClueListOptions& options) {
  const TLetterGrid letters = AnswerLetters(puzzle);
  std::vector<TListLine> lines;
  ForEachClueEntry(puzzle, TScanOrder::RowsFirst, [&](TPoint pos, int, const TCrossWord* entry) {
    const TCellRun cells = EntryCells(puzzle, pos, *entry);
    lines.push_back({CellName(pos) + u" " + std::u16string(ArrowOf(entry->Direction)),
                     OneLine(entry->Description),
                     options.Answers ? LettersAlong(letters, cells)
                                     : u"(" + IntToStr(cells.size()) + u")"});
  });

  std::u16string text;
  for (const std::u16string& heading : {options.Title, options.Author, options.Line}) {
    // OneLine runs before the test, so a heading made only of control characters is left out too.
    if (!OneLine(heading).empty()) {
      text += OneLine(heading) + u"\n";
    }
  }
  if (!text.empty()) {
    text += u"\n";
  }
  // Widths count UTF-16 units, so a surrogate pair counts as two toward a column's width.
  size_t entryWidth = 0;
  size_t clueWidth = 0;
  for (const TListLine& line : lines) {
    entryWidth = std::max(entryWidth, line.Entry.size());
    clueWidth = std::max(clueWidth, line.Clue.size());
  }
  for (const TListLine& line : lines) {
    // The answers in a column of their own; the puzzle side's lengths follow their clues.
    const std::u16string clue = options.Answers ? Padded(line.Clue, clueWidth) : line.Clue;
    text += Padded(line.Entry, entryWidth) + u"  " + clue + u"  " + line.Answer + u"\n";
  }

  const std::vector<TPoint> word = SolutionWordCells(puzzle);
  if (!word.empty()) {
    std::u16string spelled;
    for (const TPoint p : word) {
      // This spells the word like LettersAlong does: a cell without a letter shows as ".".
      spelled += letters[p.Y][p.X].empty() ? u"." : letters[p.Y][p.X];
    }
    text += u"\nSolution word: " +
            (options.Answers ? spelled : u"(" + IntToStr(word.size()) + u")") + u"\n";
  }
  return text;
}
