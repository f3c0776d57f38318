// Reading an arrow-word ipuz file into a grid. The grid is built in a puzzle of its own and
// takes the place of the old one only when the whole file was mapped, so a refused file changes
// nothing.
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "nelvo_ipuz.h"
#include "nelvo_ipuz_document.h"
#include "nelvo_ipuz_html.h"
#include "nelvo_ipuz_solution_word.h"
#include "nelvo_letters.h"
#include "vek_error.h"
#include "vek_files.h"
#include "vek_utils.h"

namespace {

std::u16string Position(TPoint p) {
  return u"[" + IntToStr(p.X) + u", " + IntToStr(p.Y) + u"]";
}

std::u16string CellName(TPoint p) {
  return u"cell " + Position(p);
}

bool IsControl(char16_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

// A grid value that is no cell at all (true, a list, an object) is refused, naming it.
void CheckCellValue(const TIpuzCell& cell, const std::u16string& grid, TPoint p) {
  if (cell.Kind == TIpuzCell::Boolean || cell.Kind == TIpuzCell::Object ||
      cell.Kind == TIpuzCell::Array) {
    throw EVekError(u"The ipuz \"" + grid + u"\" " + CellName(p) + u" is " +
                    IpuzKindName(cell.Kind) + u", not a number or a text");
  }
}

// A cell of "puzzle": a block becomes a clue cell, anything else but null a letter cell.
TCellType PuzzleCellType(const TIpuzDocument& doc, TPoint p) {
  if (!doc.Puzzle.Given) {
    throw EVekError(u"The ipuz file has no \"puzzle\"");
  }
  const TIpuzCell& cell = doc.Puzzle.At(doc.Width, p);
  if (cell.Kind == TIpuzCell::Missing) {
    throw EVekError(u"The ipuz \"puzzle\" has no " + CellName(p));
  }
  if (cell.Kind == TIpuzCell::Null) {
    throw EVekError(u"The ipuz " + CellName(p) +
                    u" is left out of the grid (null), which a Nelvo grid cannot hold");
  }
  CheckCellValue(cell, u"puzzle", p);
  return cell.Kind == TIpuzCell::Text && cell.Value == doc.Block ? ct_cross : ct_text;
}

// The text of a letter cell in the grid `name`, IJ spelled as one letter; empty when none
// is given.
std::u16string GridText(const TIpuzDocument& doc, const TIpuzGrid& grid,
                        const std::u16string& name, TPoint p) {
  if (!grid.Given) {
    return u"";
  }
  const TIpuzCell& cell = grid.At(doc.Width, p);
  CheckCellValue(cell, name, p);
  return cell.Kind == TIpuzCell::Text ? IJSpelledAsOne(cell.Value) : u"";
}

// The solution letter of a letter cell; empty when none is given.
std::u16string SolutionLetter(const TIpuzDocument& doc, TPoint p) {
  const std::u16string letter = GridText(doc, doc.Solution, u"solution", p);
  const std::u16string where = u"The solution of ipuz " + CellName(p);
  if (letter == doc.Block || letter == u"#") {
    throw EVekError(where + u" is \"" + QuotedInput(letter) +
                    u"\", the mark of a block, in a letter cell");
  }
  if (LetterCount(letter) > 1) {
    throw EVekError(where + u" is \"" + QuotedInput(letter) +
                    u"\", more than the one letter a Nelvo cell holds");
  }
  if (!letter.empty() && IsControl(letter[0])) {
    throw EVekError(where + u" is a control character, not a letter");
  }
  return letter;
}

void BuildCells(TPuzzle& grid, const TIpuzDocument& doc) {
  for (int y = 0; y < grid.FieldHeight(); ++y) {
    for (int x = 0; x < grid.FieldWidth(); ++x) {
      TCell* cell = grid.Cells(x, y);
      cell->SetCellType(PuzzleCellType(doc, {x, y}));
      if (cell->CellType() == ct_text) {
        cell->SetCellChar(SolutionLetter(doc, {x, y}));
      }
    }
  }
  grid.ConfigureCells();
}

// One clue object of the file, checked against the grid and placed on its entry.
class TIpuzClue {
 public:
  TIpuzClue(const TIpuzClueItem& clue, int number) : FClue(clue), FNumber(number) {}

  // `placed` holds the entries that have their clue already; `claimed` the letter of every cell
  // that the solution or an answer placed before gives.
  void PlaceOn(TPuzzle& grid, std::set<const TCrossWord*>& placed, TLetterGrid& claimed) {
    ReadCells();
    CheckShape(grid);
    TCrossWord* entry = DerivedEntry(grid);
    if (!placed.insert(entry).second) {
      Refuse(u"another clue of the file stands on the same cells");
    }
    entry->Description = Text();
    entry->Solution = Answer(grid, claimed);
    entry->usedcount = entry->Solution.empty() ? 0 : 1;
  }

 private:
  std::u16string Text() const {
    return FClue.Clue.Kind == TIpuzText::Text ? IpuzHtmlToText(FClue.Clue.Value) : u"";
  }

  [[noreturn]] void Refuse(const std::u16string& why) const {
    const std::u16string text = Text();
    const std::u16string name =
        text.empty() ? u"clue " + IntToStr(FNumber) : u"clue \"" + QuotedInput(text) + u"\"";
    throw EVekError(u"The ipuz " + name + u" cannot be placed: " + why);
  }

  static std::optional<TPoint> PointOf(const std::vector<int64_t>& xy, bool valid) {
    if (!valid || xy.size() != 2 || xy[0] < -1 || xy[1] < -1 || xy[0] > kMaxFieldSize ||
        xy[1] > kMaxFieldSize) {
      return std::nullopt;
    }
    return TPoint{static_cast<int>(xy[0]), static_cast<int>(xy[1])};
  }

  void ReadCells() {
    if (!FClue.IsObject) {
      Refuse(u"it is no clue object with \"location\" and \"cells\"");
    }
    for (const TIpuzText* member : {&FClue.Clue, &FClue.Answer}) {
      if (member->Kind != TIpuzText::Missing && member->Kind != TIpuzText::Text) {
        Refuse(std::u16string(u"its \"") + (member == &FClue.Clue ? u"clue" : u"answer") +
               u"\" is " + IpuzKindName(member->Kind) + u", not a text");
      }
    }
    const std::optional<TPoint> location = PointOf(FClue.Location, FClue.LocationValid);
    if (!FClue.LocationGiven || !location) {
      Refuse(u"it has no \"location\" of the form [column, row]");
    }
    FLocation = *location;
    for (size_t i = 0; i < FClue.Cells.size(); ++i) {
      const std::optional<TPoint> p = PointOf(FClue.Cells[i], FClue.CellsValid);
      if (!p) {
        Refuse(u"it has no \"cells[" + IntToStr(static_cast<long long>(i)) +
               u"]\" of the form [column, row]");
      }
      FCells.push_back(*p);
    }
    if (FCells.empty()) {
      Refuse(u"it has no \"cells\"");
    }
  }

  void CheckShape(const TPuzzle& grid) {
    const TCell* clueCell = grid.Cells(FLocation.X, FLocation.Y);
    if (clueCell == nullptr || clueCell->CellType() != ct_cross) {
      Refuse(u"its location " + Position(FLocation) + u" is not a block of the grid");
    }
    for (TPoint p : FCells) {
      const TCell* cell = grid.Cells(p.X, p.Y);
      if (cell == nullptr || cell->CellType() != ct_text) {
        Refuse(u"its " + CellName(p) + u" is not a letter cell of the grid");
      }
    }
    const TPoint first = FCells.front();
    const bool startsRight = first == TPoint{FLocation.X + 1, FLocation.Y};
    const bool startsBelow = first == TPoint{FLocation.X, FLocation.Y + 1};
    if (!startsRight && !startsBelow) {
      Refuse(u"its cells do not start next to its clue cell " + Position(FLocation));
    }
    const TPoint step = RunStep();
    if (step == TPoint{1, 0}) {
      FDirection = startsRight ? dt_right : dt_downright;
    } else {
      FDirection = startsRight ? dt_rightdown : dt_down;
    }
  }

  // The step of a straight run of at least two cells, right or down.
  TPoint RunStep() const {
    const TPoint step = FCells.size() < 2
                            ? TPoint{0, 0}
                            : TPoint{FCells[1].X - FCells[0].X, FCells[1].Y - FCells[0].Y};
    bool straight = step == TPoint{1, 0} || step == TPoint{0, 1};
    for (size_t i = 1; straight && i < FCells.size(); ++i) {
      straight = FCells[i] == TPoint{FCells[i - 1].X + step.X, FCells[i - 1].Y + step.Y};
    }
    if (!straight) {
      Refuse(
          u"its cells are not a run of two or more cells to the right or down, which is "
          u"all a clue cell holds");
    }
    return step;
  }

  TCrossWord* DerivedEntry(TPuzzle& grid) const {
    const TCell* clueCell = grid.Cells(FLocation.X, FLocation.Y);
    for (int k = 0; k < clueCell->CrossWords->Count(); ++k) {
      TCrossWord* entry = clueCell->GetCrossWord(k);
      if (entry->Direction == FDirection && entry->NumCells == static_cast<int>(FCells.size())) {
        return entry;
      }
    }
    Refuse(u"the grid gives its clue cell " + Position(FLocation) +
           u" no entry over exactly these cells");
  }

  // The "answer" when the file gives one, else the solution letters of the cells when all
  // are known. An answer must agree with every letter the solution or an earlier answer gives.
  std::u16string Answer(const TPuzzle& grid, TLetterGrid& claimed) const {
    if (FClue.Answer.Kind == TIpuzText::Text) {
      const std::u16string& answer = FClue.Answer.Value;
      if (answer.empty()) {
        return answer;
      }
      TLongStringArray letters;
      SplitLetters(answer, letters);
      if (letters.size() != FCells.size()) {
        Refuse(u"its answer \"" + QuotedInput(answer) + u"\" has " +
               IntToStr(static_cast<long long>(letters.size())) + u" letters for " +
               IntToStr(static_cast<long long>(FCells.size())) + u" cells");
      }
      for (size_t i = 0; i < FCells.size(); ++i) {
        const std::u16string& solution = grid.Cells(FCells[i].X, FCells[i].Y)->CellChar();
        std::u16string& known = claimed[FCells[i].Y][FCells[i].X];
        if (!known.empty() && known != letters[i]) {
          Refuse(u"its answer \"" + QuotedInput(answer) + u"\" has \"" + letters[i] +
                 u"\" where " + (solution.empty() ? u"another clue's answer" : u"the solution") +
                 u" has \"" + known + u"\" (" + CellName(FCells[i]) + u")");
        }
        known = letters[i];
      }
      return answer;
    }
    std::u16string letters;
    for (TPoint p : FCells) {
      const std::u16string& letter = grid.Cells(p.X, p.Y)->CellChar();
      if (letter.empty()) {
        return u"";
      }
      letters += letter;
    }
    return letters;
  }

  const TIpuzClueItem& FClue;
  int FNumber;
  TPoint FLocation;
  std::vector<TPoint> FCells;
  TDirectionType FDirection = dt_right;
};

// Every clue of the "clues" lists, numbered from 1 in file order.
void PlaceClues(TPuzzle& grid, const TIpuzDocument& doc) {
  std::set<const TCrossWord*> placed;
  TLetterGrid claimed(static_cast<size_t>(doc.Height), std::vector<std::u16string>(doc.Width));
  for (int y = 0; y < doc.Height; ++y) {
    for (int x = 0; x < doc.Width; ++x) {
      claimed[y][x] = grid.Cells(x, y)->CellChar();
    }
  }
  for (size_t i = 0; i < doc.Clues.size(); ++i) {
    TIpuzClue(doc.Clues[i], static_cast<int>(i) + 1).PlaceOn(grid, placed, claimed);
  }
}

std::u16string InfoText(const TIpuzText& member, const std::u16string& name) {
  if (member.Kind != TIpuzText::Missing && member.Kind != TIpuzText::Text) {
    throw EVekError(u"The ipuz \"" + name + u"\" is not a text");
  }
  return member.Value;
}

TLetterGrid SavedLetters(const TPuzzle& grid, const TIpuzDocument& doc) {
  TLetterGrid saved;
  if (!doc.Saved.Given) {
    return saved;
  }
  saved.assign(static_cast<size_t>(doc.Height), std::vector<std::u16string>(doc.Width));
  for (int y = 0; y < doc.Height; ++y) {
    for (int x = 0; x < doc.Width; ++x) {
      if (grid.Cells(x, y)->CellType() == ct_text) {
        // Whatever it holds: a letter no player could type is left out with a warning later.
        saved[y][x] = GridText(doc, doc.Saved, u"saved", {x, y});
      }
    }
  }
  return saved;
}

}  // namespace

TIpuzContent ReadIpuz(TPuzzle& puzzle, const std::string& text) {
  const TIpuzDocument doc = ReadIpuzDocument(text);
  TIpuzContent content;
  content.Info.Title = InfoText(doc.Title, u"title");
  content.Info.Author = InfoText(doc.Author, u"author");
  content.Info.Copyright = InfoText(doc.Copyright, u"copyright");
  content.Info.Notes = InfoText(doc.Notes, u"notes");
  // A language the program does not know is read as the default one.
  const TLanguage language =
      LanguageOfCode(InfoText(doc.Language, u"language")).value_or(TLanguage::English);
  TPuzzleSetup setup;
  setup.ReadDefaultList = false;
  TPuzzle grid(setup);
  grid.SetSize(doc.Width, doc.Height);
  BuildCells(grid, doc);
  PlaceClues(grid, doc);
  content.Saved = SavedLetters(grid, doc);
  std::vector<TPoint> solutionWord = IpuzSolutionWord(doc, grid);
  // The entries are not derived again: that would drop the clues.
  std::swap(puzzle.Field(), grid.Field());
  puzzle.SetSolutionCells(std::move(solutionWord));
  puzzle.SetInfo(content.Info);
  puzzle.SetLanguage(language);
  return content;
}

TIpuzContent LoadIpuzFile(TPuzzle& puzzle, const std::u16string& fnm) {
  if (!FileExists(fnm)) {
    throw EVekError(u"File does not exist: '" + QuotedPath(fnm) + u"'");
  }
  // A file too big to read is refused before its bytes are in memory.
  std::error_code error;
  const uintmax_t size = std::filesystem::file_size(PathToNative(fnm), error);
  if (!error) {
    CheckIpuzSize(size);
  }
  return ReadIpuz(puzzle, ReadFileBytes(fnm));
}
