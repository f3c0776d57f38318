// Reading an arrow-word ipuz file into a grid. The grid is built in a puzzle of its own and
// takes the place of the old one only when the whole file was mapped, so a refused file changes
// nothing.
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "nelvo_ipuz.h"
#include "nelvo_ipuz_solution_word.h"
#include "nelvo_letters.h"
#include "vek_error.h"
#include "vek_files.h"
#include "vek_json.h"
#include "vek_numbers.h"
#include "vek_utils.h"

namespace {

constexpr char16_t kArrowWordKind[] = u"http://ipuz.org/crossword/arrowword";

std::u16string Position(TPoint p) {
  return u"[" + IntToStr(p.X) + u", " + IntToStr(p.Y) + u"]";
}

std::u16string CellName(TPoint p) {
  return u"cell " + Position(p);
}

std::u16string IndexPath(const std::u16string& name, int i) {
  return name + u"[" + IntToStr(i) + u"]";
}

std::u16string GridPath(const std::u16string& name, TPoint p) {
  return name + u"[" + IntToStr(p.Y) + u"," + IntToStr(p.X) + u"]";
}

const TJsonValue* Member(const TJsonValue* v, const std::u16string& path) {
  return TJsonValue::GetJsonValuesByName(v, path);
}

bool IsString(const TJsonValue* v) {
  return v != nullptr && v->JSonType() == js_string;
}

std::optional<int32_t> IntegerAt(const TJsonValue* v, const std::u16string& path) {
  const TJsonValue* found = Member(v, path);
  int32_t value = 0;
  if (found == nullptr || found->JSonType() != js_number || !TryStrToInt(found->Str(), value)) {
    return std::nullopt;
  }
  return value;
}

void CheckArrowWordKind(const TJsonValue* root) {
  const TJsonValue* kind = Member(root, u"kind");
  std::vector<const TJsonValue*> kinds{kind};
  if (kind != nullptr && kind->JSonType() == js_array) {
    kinds.clear();
    for (int i = 0; i < kind->JsonArray()->Count(); ++i) {
      kinds.push_back(kind->JsonArray()->GetJsonValues(i));
    }
  }
  TStringList named;
  for (const TJsonValue* k : kinds) {
    if (IsString(k) && k->Str().starts_with(kArrowWordKind)) {
      return;
    }
    if (IsString(k)) {
      named.push_back(k->Str());
    }
  }
  throw EVekError(u"This ipuz file holds no arrow-word puzzle (kind: " +
                  (named.empty() ? u"none" : JoinStrings(named, u", ")) + u")");
}

int Dimension(const TJsonValue* root, const std::u16string& name) {
  const std::optional<int32_t> value = IntegerAt(root, u"dimensions." + name);
  if (!value || *value < 1 || *value > kMaxFieldSize) {
    throw EVekError(u"The ipuz \"dimensions\" need a \"" + name + u"\" between 1 and " +
                    IntToStr(kMaxFieldSize));
  }
  return *value;
}

// The texts that mark a block: "block" when the file names one, else "#".
std::u16string BlockValue(const TJsonValue* root) {
  const TJsonValue* block = Member(root, u"block");
  return IsString(block) ? block->Str() : u"#";
}

// A cell of "puzzle": a block becomes a clue cell, anything else but null a letter cell.
TCellType PuzzleCellType(const TJsonValue* root, const std::u16string& block, TPoint p) {
  const TJsonValue* v = Member(root, GridPath(u"puzzle", p));
  if (v != nullptr && v->JSonType() == js_object) {
    v = Member(v, u"cell");
    if (v == nullptr) {
      return ct_text;
    }
  }
  if (v == nullptr) {
    throw EVekError(u"The ipuz \"puzzle\" has no " + CellName(p));
  }
  if (v->JSonType() == js_null) {
    throw EVekError(u"The ipuz " + CellName(p) +
                    u" is left out of the grid (null), which a Nelvo grid cannot hold");
  }
  return IsString(v) && v->Str() == block ? ct_cross : ct_text;
}

// The letter of a cell of "solution"; empty when none is given.
std::u16string SolutionLetter(const TJsonValue* root, const std::u16string& block, TPoint p) {
  const TJsonValue* v = Member(root, GridPath(u"solution", p));
  if (v != nullptr && v->JSonType() == js_object) {
    v = Member(v, u"value");
  }
  if (!IsString(v) || v->Str() == block) {
    return u"";
  }
  if (LetterCount(v->Str()) > 1) {
    throw EVekError(u"The solution of ipuz " + CellName(p) + u" is \"" + v->Str() +
                    u"\", more than the one letter a Nelvo cell holds");
  }
  return v->Str();
}

void BuildCells(TPuzzle& grid, const TJsonValue* root) {
  const std::u16string block = BlockValue(root);
  for (int y = 0; y < grid.FieldHeight(); ++y) {
    for (int x = 0; x < grid.FieldWidth(); ++x) {
      TCell* cell = grid.Cells(x, y);
      cell->SetCellType(PuzzleCellType(root, block, {x, y}));
      if (cell->CellType() == ct_text) {
        cell->SetCellChar(SolutionLetter(root, block, {x, y}));
      }
    }
  }
  grid.ConfigureCells();
}

// One clue object of the file, checked against the grid and placed on its entry.
class TIpuzClue {
 public:
  TIpuzClue(const TJsonValue* clue, int number) : FClue(clue), FNumber(number) {}

  // `placed` holds the entries that have their clue already.
  void PlaceOn(TPuzzle& grid, std::set<const TCrossWord*>& placed) {
    ReadCells();
    CheckShape(grid);
    TCrossWord* entry = DerivedEntry(grid);
    if (!placed.insert(entry).second) {
      Refuse(u"another clue of the file stands on the same cells");
    }
    entry->Description = Text();
    entry->Solution = Answer(grid);
    entry->usedcount = entry->Solution.empty() ? 0 : 1;
  }

 private:
  std::u16string Text() const {
    const TJsonValue* text = Member(FClue, u"clue");
    return IsString(text) ? text->Str() : u"";
  }

  [[noreturn]] void Refuse(const std::u16string& why) const {
    const std::u16string text = Text();
    const std::u16string name =
        text.empty() ? u"clue " + IntToStr(FNumber) : u"clue \"" + text + u"\"";
    throw EVekError(u"The ipuz " + name + u" cannot be placed: " + why);
  }

  TPoint PointAt(const std::u16string& path) const {
    const std::optional<int32_t> x = IntegerAt(FClue, path + u"[0]");
    const std::optional<int32_t> y = IntegerAt(FClue, path + u"[1]");
    if (!x || !y) {
      Refuse(u"it has no \"" + path + u"\" of the form [column, row]");
    }
    return {*x, *y};
  }

  void ReadCells() {
    if (FClue == nullptr || FClue->JSonType() != js_object) {
      Refuse(u"it is no clue object with \"location\" and \"cells\"");
    }
    FLocation = PointAt(u"location");
    for (int i = 0; Member(FClue, IndexPath(u"cells", i)) != nullptr; ++i) {
      FCells.push_back(PointAt(IndexPath(u"cells", i)));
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
  // are known.
  std::u16string Answer(const TPuzzle& grid) const {
    const TJsonValue* answer = Member(FClue, u"answer");
    if (IsString(answer)) {
      if (!answer->Str().empty() && LetterCount(answer->Str()) != static_cast<int>(FCells.size())) {
        Refuse(u"its answer \"" + answer->Str() + u"\" has " +
               IntToStr(LetterCount(answer->Str())) + u" letters for " +
               IntToStr(static_cast<int>(FCells.size())) + u" cells");
      }
      return answer->Str();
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

  const TJsonValue* FClue;
  int FNumber;
  TPoint FLocation;
  std::vector<TPoint> FCells;
  TDirectionType FDirection = dt_right;
};

// Every list of the "clues" object, its clues numbered from 1 in file order.
void PlaceClues(TPuzzle& grid, const TJsonValue* root) {
  const TJsonObject* lists = TJsonValue::JsonObject(Member(root, u"clues"));
  if (lists == nullptr) {
    return;
  }
  int number = 0;
  std::set<const TCrossWord*> placed;
  for (int l = 0; l < lists->Count(); ++l) {
    const TJSonArray* clues = TJsonValue::JsonArray(lists->GetJsonValues(l));
    for (int i = 0; clues != nullptr && i < clues->Count(); ++i) {
      TIpuzClue(clues->GetJsonValues(i), ++number).PlaceOn(grid, placed);
    }
  }
}

}  // namespace

void ReadIpuz(TPuzzle& puzzle, const std::string& text) {
  TJsonValue root;
  root.LoadFromBytes(text);
  if (root.JSonType() != js_object) {
    throw EVekError(u"An ipuz file holds one JSON object");
  }
  CheckArrowWordKind(&root);
  TPuzzleSetup setup;
  setup.ReadDefaultList = false;
  TPuzzle grid(setup);
  grid.SetSize(Dimension(&root, u"width"), Dimension(&root, u"height"));
  BuildCells(grid, &root);
  PlaceClues(grid, &root);
  std::vector<TPoint> solutionWord =
      ReadIpuzSolutionWord(&root, grid.FieldWidth(), grid.FieldHeight());
  // The entries are not derived again: that would drop the clues.
  std::swap(puzzle.Field(), grid.Field());
  puzzle.SetSolutionCells(std::move(solutionWord));
}

void LoadIpuzFile(TPuzzle& puzzle, const std::u16string& fnm) {
  if (!FileExists(fnm)) {
    throw EVekError(u"File does not exist: '" + fnm + u"'");
  }
  ReadIpuz(puzzle, ReadFileBytes(fnm));
}
