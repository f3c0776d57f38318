/*
 * Gathers a puzzle's play data into one ordered JSON object for the web page. WebPuzzleData
 * refuses a grid without clue entries, derives the id from the puzzle's fingerprint, takes the
 * solution letters and numbers the play cells once in TPlayCells. Entries, cells and the solution
 * word all refer to a cell by that one index. Entries and clue bands both follow AnswersInOrder,
 * so the n-th band's entry number is the n-th entry. Cells carry only salted hashes of their
 * letters.
 */
#include "web_puzzle_data.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <nlohmann/json.hpp>
#include <vector>

#include "cell_colors.h"
#include "grid_layout.h"
#include "nelvo_progress.h"
#include "nelvo_solution_word.h"
#include "nelvo_solving.h"
#include "rounding.h"
#include "solution_word_row.h"
#include "text_fit.h"
#include "vek_error.h"
#include "vek_utils.h"
#include "web_answer_hash.h"

namespace {

using json = nlohmann::ordered_json;

json RectOf(TRect r) {
  return json::array({r.Left, r.Top, r.Right, r.Bottom});
}

std::string Utf8(const std::u16string& text) {
  return Utf16ToUtf8(text);
}

// "#RRGGBB" of a colour laid out $00BBGGRR.
std::string CssColour(TColor c) {
  char text[8];
  // The low byte is red, the next green, the third blue; e.g. $00336699 gives "#996633".
  std::snprintf(text, sizeof text, "#%02X%02X%02X", c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
  return text;
}

// The background and letter colour of a letter cell in each state of play, as the window
// paints them.
json PlayColours() {
  // One cell is reused for every state; each call sets all three properties, so nothing from the
  // previous state carries over.
  TCell cell;
  const auto in = [&cell](TCellState state, bool current, bool revealed) {
    cell.SetCellState(state);
    cell.SetIsCurrent(current);
    cell.SetRevealed(revealed);
    return json::array({CssColour(CellBgColors(cell)), CssColour(CellTxtColors(cell))});
  };
  json colours;
  colours["none"] = in(cs_none, false, false);
  colours["selected"] = in(cs_selected, false, false);
  colours["current"] = in(cs_selected, true, false);
  colours["ok"] = in(cs_ok, false, false);
  colours["error"] = in(cs_error, false, false);
  colours["revealed"] = in(cs_none, false, true);
  return colours;
}

// Whether an entry's answer runs across (else down).
bool RunsAcross(TDirectionType direction) {
  // dt_right and dt_downright count as across; every other direction counts as down.
  return direction == dt_right || direction == dt_downright;
}

// The letters a player may type: A to Z and IJ always, and any other letter the answers hold, so
// the list tells nothing of the answers.
json TypableLetters(const TLetterGrid& answers) {
  std::vector<std::u16string> letters;
  for (char16_t c = u'A'; c <= u'Z'; ++c) {
    letters.emplace_back(1, c);
  }
  letters.emplace_back(u"IJ");
  std::vector<std::u16string> others;
  for (const auto& row : answers) {
    for (const std::u16string& letter : row) {
      // Empty cells are skipped, and a letter already in either list is added only once.
      if (!letter.empty() && std::find(letters.begin(), letters.end(), letter) == letters.end() &&
          std::find(others.begin(), others.end(), letter) == others.end()) {
        others.push_back(letter);
      }
    }
  }
  // Sorted so the order of the extra letters says nothing about where they stand in the grid.
  std::sort(others.begin(), others.end());
  json out = json::array();
  for (const auto& letter : letters) {
    out.push_back(Utf8(letter));
  }
  for (const auto& letter : others) {
    out.push_back(Utf8(letter));
  }
  return out;
}

// The letter cells every answer runs through, in reading order, numbered from 0.
class TPlayCells {
 public:
  // emplace leaves an existing key alone, so a cell crossed by two answers is entered once.
  explicit TPlayCells(const TPuzzle& puzzle) : FWidth(puzzle.FieldWidth()) {
    for (const TAnswerRef& answer : AnswersInOrder(puzzle)) {
      for (TPoint p : AnswerCells(puzzle, answer)) {
        FIndex.emplace(Key(p), -1);
      }
    }
    int n = 0;
    // The map iterates by key, y * width + x, which is reading order; e.g. width 10, cell (3,2)
    // has key 23, and 23 % 10 = 3, 23 / 10 = 2 recover it.
    for (auto& [key, index] : FIndex) {
      index = n++;
      FCells.push_back({static_cast<int>(key % FWidth), static_cast<int>(key / FWidth)});
    }
  }
  const std::vector<TPoint>& Cells() const { return FCells; }
  int IndexOf(TPoint p) const {
    const auto at = FIndex.find(Key(p));
    return at == FIndex.end() ? -1 : at->second;
  }

 private:
  // Widened before the multiply so y * width is computed in long long.
  long long Key(TPoint p) const { return static_cast<long long>(p.Y) * FWidth + p.X; }

  int FWidth;
  std::map<long long, int> FIndex;  // ordered by key: reading order
  std::vector<TPoint> FCells;
};

json CellsData(const TPuzzle& puzzle, const TPlayCells& play, const TLetterGrid& answers,
               const std::u16string& id) {
  json cells = json::array();
  int i = 0;
  for (TPoint p : play.Cells()) {
    const std::u16string& letter = answers[p.Y][p.X];
    json cell = {{"x", p.X}, {"y", p.Y}, {"rect", RectOf(CellRect(puzzle, p))},
                 {"hash", WebAnswerHashText(id, i++, letter)}};
    if (const int number = SolutionNumber(puzzle, p); number > 0) {
      cell["number"] = number;
    }
    cells.push_back(std::move(cell));
  }
  return cells;
}

json EntriesData(const TPuzzle& puzzle, const TPlayCells& play, const TLetterGrid& answers) {
  json entries = json::array();
  for (const TAnswerRef& answer : AnswersInOrder(puzzle)) {
    const TCrossWord* cw = puzzle.Cells(answer.Clue.X, answer.Clue.Y)->GetCrossWord(answer.Ix);
    json cells = json::array();
    for (TPoint p : AnswerCells(puzzle, answer)) {
      // The first empty letter raises, naming the clue cell's column and row counted from 1.
      if (answers[p.Y][p.X].empty()) {
        throw EVekError(u"the clue entry in column " + IntToStr(answer.Clue.X + 1) + u", row " +
                        IntToStr(answer.Clue.Y + 1) +
                        u" has no answer: a web page plays a filled grid");
      }
      cells.push_back(play.IndexOf(p));
    }
    entries.push_back({{"clue", Utf8(DrawableText(cw->Description))},
                       {"across", RunsAcross(cw->Direction)},
                       {"cells", std::move(cells)}});
  }
  return entries;
}

// Each clue cell with the part of it a click selects each of its entries by: the whole cell,
// or with two entries the upper and the lower half, split where HitCell splits them.
json ClueCellsData(const TPuzzle& puzzle) {
  json clueCells = json::array();
  int entry = 0;
  const int half = Round(puzzle.CellSize() / 2);
  // A clue cell is pushed when its entry Ix 0 comes up, and every band goes to the last pushed
  // cell, so a cell's entries must come together with Ix 0 first.
  for (const TAnswerRef& answer : AnswersInOrder(puzzle)) {
    const TRect r = CellRect(puzzle, answer.Clue);
    const int n = EntryCount(*puzzle.Cells(answer.Clue.X, answer.Clue.Y));
    if (answer.Ix == 0) {
      clueCells.push_back({{"x", answer.Clue.X}, {"y", answer.Clue.Y}, {"rect", RectOf(r)},
                           {"bands", json::array()}});
    }
    TRect band = r;
    if (n > 1) {
      // E.g. cell size 40 at Top 100: half 20, split 121, so the upper band is 100 to 121 and the
      // lower one 121 to Bottom.
      const int split = r.Top + half + 1;
      (answer.Ix == 0 ? band.Bottom : band.Top) = split;
    }
    clueCells.back()["bands"].push_back({{"entry", entry++}, {"rect", RectOf(band)}});
  }
  return clueCells;
}

json WordData(const TPuzzle& puzzle, const TPlayCells& play, const TWebBoard& board) {
  json word = json::array();
  if (board.WordBoxSide <= 0) {
    return word;
  }
  const std::vector<TPoint> cells = SolutionWordCells(puzzle);
  const int letters = static_cast<int>(cells.size());
  // i stays the letter's position in the whole word, so each box sits where its letter belongs
  // even when some cells are skipped.
  for (int i = 0; i < letters; ++i) {
    const int cell = play.IndexOf(cells[i]);
    if (cell >= 0) {
      word.push_back({{"cell", cell},
                      {"rect", RectOf(WordBox(puzzle, letters, board.WordBoxSide, i))}});
    }
  }
  return word;
}

}  // namespace

std::u16string WebPuzzleId(const TPuzzle& puzzle) {
  const std::u16string fingerprint = PuzzleFingerprint(puzzle);
  // Two hashes of the fingerprint, with cell numbers 0 and 1 and an empty letter, give eight
  // digits each: sixteen in all.
  return Utf8ToUtf16(WebAnswerHashText(fingerprint, 0, u"") +
                     WebAnswerHashText(fingerprint, 1, u""));
}

std::string WebPuzzleData(const TPuzzle& puzzle, const TWebBoard& board) {
  if (AnswersInOrder(puzzle).empty()) {
    throw EVekError(u"the grid has no clue entries: a web page plays a filled grid");
  }
  const std::u16string id = WebPuzzleId(puzzle);
  const TLetterGrid answers = SolutionLetters(puzzle);
  const TPlayCells play(puzzle);
  json data;
  data["id"] = Utf8(id);
  data["board"] = json::array({board.Width, board.Height});
  data["grid"] = json::array({puzzle.FieldWidth(), puzzle.FieldHeight()});
  // Entries are built before cells, so an unfilled answer raises here before any letter is hashed.
  data["entries"] = EntriesData(puzzle, play, answers);
  data["cells"] = CellsData(puzzle, play, answers, id);
  data["clueCells"] = ClueCellsData(puzzle);
  data["word"] = WordData(puzzle, play, board);
  data["letters"] = TypableLetters(answers);
  data["colours"] = PlayColours();
  // No indentation; non-ASCII stays UTF-8, and invalid UTF-8 is replaced instead of raising.
  return data.dump(-1, ' ', false, json::error_handler_t::replace);
}
