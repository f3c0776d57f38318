// The layout and puzzle documents: the grid, its cells and their clue entries as one JSON
// document, and the files that hold it.
//
// Loading is all or nothing: the cells are read into a fresh grid that replaces the old one only
// when every cell was read, so a faulty document never costs the user the grid on screen.
#include <memory>
#include <string>

#include "nelvo_layout_error.h"
#include "nelvo_puzzle.h"
#include "nelvo_solution_word.h"
#include "vek_error.h"
#include "vek_json.h"
#include "vek_numbers.h"
#include "vek_utils.h"

namespace {

std::u16string Quoted(const std::u16string& member) {
  return u"\"" + member + u"\"";
}

// The integer of a member's JSON text: a number written as a string or with a fraction does
// not convert.
int32_t IntegerMember(const TJsonValue* v, const std::u16string& path) {
  try {
    return StrToInt(TJsonValue::GetValues(v, path));
  } catch (const EVekError& e) {
    throw ELayoutValueError(e.Message(), path);
  }
}

// An integer member that must lie in [low, high]; the error names the member and the value.
int32_t BoundedMember(const TJsonValue* v, const std::u16string& path, int32_t low, int32_t high) {
  const int32_t value = IntegerMember(v, path);
  if (value < low || value > high) {
    throw EVekError(u"Invalid " + Quoted(path) + u" value " + IntToStr(value) +
                    u": it must lie between " + IntToStr(low) + u" and " + IntToStr(high));
  }
  return value;
}

std::u16string IndexPath(const std::u16string& name, int i) {
  return name + u"[" + IntToStr(i) + u"]";
}

// Frees the cells of a grid that was not taken over.
struct TFieldGuard {
  TField Field;
  ~TFieldGuard() {
    for (auto& row : Field) {
      for (TCell* cell : row) {
        delete cell;
      }
    }
  }
};

}  // namespace

// ---- clue entry ----

TJsonValue* TCrossWord::AsJson() const {
  auto v = std::make_unique<TJsonValue>(js_object);
  v->SetValuesDecoded(u"Description", Description);
  v->SetValues(u"Direction", IntToStr(Direction));
  v->SetValues(u"NumCells", IntToStr(NumCells));
  v->SetValues(u"UsedCount", IntToStr(usedcount));
  v->SetValuesDecoded(u"Solution", Solution);
  return v.release();
}

void TCrossWord::SetAsJson(const TJsonValue* v) {
  const std::u16string description = TJsonValue::GetValuesDecoded(v, u"Description");
  const auto direction = static_cast<TDirectionType>(BoundedMember(v, u"Direction", 0, 3));
  const int32_t numCells = IntegerMember(v, u"NumCells");
  const int32_t used = IntegerMember(v, u"UsedCount");
  Description = description;
  Direction = direction;
  NumCells = numCells;
  usedcount = used;
  Solution = TJsonValue::GetValuesDecoded(v, u"Solution");
}

// ---- cell ----

TJsonValue* TCell::AsJson() const {
  auto v = std::make_unique<TJsonValue>(js_object);
  v->SetValuesDecoded(u"CellChar", FCellChar);
  v->SetValues(u"CellType", IntToStr(FCellType));
  for (int i = 0; i < CrossWords->Count(); ++i) {
    std::unique_ptr<TJsonValue> entry(GetCrossWord(i)->AsJson());
    if (v->SetJsonValuesByName(IndexPath(u"Crosswords", i), entry.get())) {
      entry.release();
    }
  }
  return v.release();
}

// A letter cell that carries entries in a hand-edited document keeps them, as they were read.
void TCell::SetAsJson(const TJsonValue* v) {
  const std::u16string cellChar = TJsonValue::GetValuesDecoded(v, u"CellChar");
  const auto cellType = static_cast<TCellType>(BoundedMember(v, u"CellType", 0, 1));
  std::unique_ptr<TVekList, void (*)(TVekList*)> entries(new TVekList, TVekList::FreeAll);
  for (int i = 0;; ++i) {
    const TJsonValue* found = TJsonValue::GetJsonValuesByName(v, IndexPath(u"Crosswords", i));
    if (found == nullptr) {
      break;
    }
    auto cw = std::make_unique<TCrossWord>();
    cw->SetAsJson(found);
    entries->Add(cw.release());
  }
  FCellChar = cellChar;
  SetCellType(cellType);
  CrossWords->ClearAll();
  for (int i = 0; i < entries->Count(); ++i) {
    CrossWords->Add(entries->Get(i));
  }
  entries->Clear();  // the cell owns the entries now
}

// ---- grid ----

TJsonValue* TPuzzle::AsJson() const {
  auto v = std::make_unique<TJsonValue>(js_object);
  v->SetValues(u"FieldWidth", IntToStr(FieldWidth()));
  v->SetValues(u"FieldHeight", IntToStr(FieldHeight()));
  v->SetValues(u"LineColor", IntToStr(static_cast<int32_t>(FLineColor)));
  v->SetValues(u"Rect.Left", IntToStr(FRect.Left));
  v->SetValues(u"Rect.Right", IntToStr(FRect.Right));
  v->SetValues(u"Rect.Top", IntToStr(FRect.Top));
  v->SetValues(u"Rect.Bottom", IntToStr(FRect.Bottom));
  auto rows = std::make_unique<TJsonValue>(js_array);
  for (const auto& row : FField) {
    auto cells = std::make_unique<TJsonValue>(js_array);
    for (const TCell* cell : row) {
      cells->JsonArray()->Add(cell->AsJson());
    }
    rows->JsonArray()->Add(cells.release());
  }
  if (v->SetJsonValuesByName(u"Field", rows.get())) {
    rows.release();
  }
  WriteSolutionWord(*this, *v);
  WritePuzzleInfo(FInfo, *v);
  WriteLanguage(FLanguage, *v);
  return v.release();
}

void TPuzzle::SetAsJson(const TJsonValue* v) {
  const int32_t width = BoundedMember(v, u"FieldWidth", 1, kMaxFieldSize);
  const int32_t height = BoundedMember(v, u"FieldHeight", 1, kMaxFieldSize);
  const int32_t lineColor = IntegerMember(v, u"LineColor");
  TRect rect;
  rect.Left = IntegerMember(v, u"Rect.Left");
  rect.Right = IntegerMember(v, u"Rect.Right");
  rect.Top = IntegerMember(v, u"Rect.Top");
  rect.Bottom = IntegerMember(v, u"Rect.Bottom");
  std::vector<TPoint> solutionCells = ReadSolutionWord(*v);
  TPuzzleInfo info = ReadPuzzleInfo(*v);
  const TLanguage language = ReadLanguage(*v);

  // Rows are made as they are read, so a document that fails early costs little.
  TFieldGuard fresh;
  fresh.Field.reserve(static_cast<size_t>(height));
  for (int y = 0; y < height; ++y) {
    fresh.Field.emplace_back(static_cast<size_t>(width), nullptr);
    for (int x = 0; x < width; ++x) {
      TCell*& cell = fresh.Field.back()[static_cast<size_t>(x)];
      cell = new TCell;
      cell->SetAsJson(
          TJsonValue::GetJsonValuesByName(v, u"Field[" + IntToStr(y) + u"," + IntToStr(x) + u"]"));
    }
  }

  FreeCells();
  FField.swap(fresh.Field);
  fresh.Field.clear();  // the grid owns the cells now
  FLineColor = static_cast<TColor>(lineColor);
  FRect = rect;
  FSolutionCells = std::move(solutionCells);
  FInfo = std::move(info);
  FLanguage = language;
}

void TPuzzle::SaveToFile(const std::u16string& fnm) {
  std::unique_ptr<TJsonValue> document(AsJson());
  document->SaveToFile(fnm);
}

void TPuzzle::SavePuzzleToFile(const std::u16string& fnm) {
  ClearContent();
  SaveToFile(fnm);
}

void TPuzzle::LoadFromFile(const std::u16string& fnm) {
  TJsonValue document;
  document.LoadFromFile(fnm);
  SetAsJson(&document);
}
