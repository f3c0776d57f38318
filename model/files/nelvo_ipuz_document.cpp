// Reading the ipuz members in two passes over the bytes, each linear: the first checks the whole
// text as JSON and takes "kind" and "dimensions"; the second keeps the grids and clues, bounded
// by those dimensions, so neither a huge file of ignored values nor a small file claiming a huge
// grid costs memory.
#include "nelvo_ipuz_document.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <iterator>
#include <limits>
#include <map>
#include <optional>

#include "nelvo_puzzle.h"
#include "vek_error.h"
#include "vek_numbers.h"
#include "vek_utils.h"

namespace {

using json = nlohmann::json;

// Any "kind" that begins with this string is accepted by CheckKind, whatever follows it.
constexpr char16_t kArrowWordKind[] = u"http://ipuz.org/crossword/arrowword";

// A whole number given in any JSON form (2, 2.0, 2e0); nullopt for anything else.
std::optional<int64_t> WholeNumber(double value) {
  // isfinite turns away NaN and the infinities before floor sees them. The 1e15 bound keeps the
  // cast below well inside the int64_t range and below 2^53, where every whole double is exact.
  // Example: 2.5 fails because floor gives 2, while 2e0 passes as 2.
  if (!std::isfinite(value) || std::floor(value) != value || std::fabs(value) > 1e15) {
    return std::nullopt;
  }
  return static_cast<int64_t>(value);
}

// The top-level members of a kind, by their names in the file.
template <typename T>
struct TNamedMember {
  const char* Name;
  // A pointer to member, so MemberNamed can hand back the field of whichever document the pass is
  // filling.
  T TIpuzDocument::*Member;
};

// Top-level keys whose values are read as rows of cells, each row a list of cells.
constexpr TNamedMember<TIpuzGrid> kGrids[] = {{"puzzle", &TIpuzDocument::Puzzle},
                                               {"solution", &TIpuzDocument::Solution},
                                               {"saved", &TIpuzDocument::Saved}};
// Top-level keys whose values are kept as texts, with their JSON kind recorded.
constexpr TNamedMember<TIpuzText> kTexts[] = {{"title", &TIpuzDocument::Title},
                                              {"author", &TIpuzDocument::Author},
                                              {"copyright", &TIpuzDocument::Copyright},
                                              {"notes", &TIpuzDocument::Notes},
                                              {"language", &TIpuzDocument::Language}};

// The walk through the document that both passes share: where each event stands.
class TIpuzWalk : public nlohmann::json_sax<json> {
 public:
  bool parse_error(std::size_t position, const std::string&,
                   const nlohmann::detail::exception& ex) override {
    // nlohmann's message quotes the token it read, which may be a whole long string.
    std::string why = ex.what();
    if (why.starts_with("[json.exception.")) {
      why = why.substr(why.find("] ") + 2);
    }
    const size_t colon = why.find(": ");
    why = why.starts_with("parse error") && colon != std::string::npos ? why.substr(colon + 2) : why;
    throw EVekError(u"The ipuz file is not valid JSON at position " +
                    IntToStr(static_cast<long long>(position)) + u": " +
                    QuotedInput(Utf8ToUtf16(why)));
  }
  // Text input never produces binary values; accepting them just completes the interface.
  bool binary(binary_t&) override { return true; }

 protected:
  // One frame per open list or object, innermost last.
  struct TFrame {
    bool IsObject;
    std::string Key;   // the last key of an object
    // Starts at -1, so the first EnterValue makes the first element 0.
    int64_t Index = -1;  // the current element of an array
  };

  // Opens a list or object, refusing one nested deeper than an ipuz file has reason to.
  void Push(bool isObject) {
    if (FStack.size() >= kMaxIpuzDepth) {
      throw EVekError(u"The ipuz file nests lists and objects more than " +
                      IntToStr(static_cast<long long>(kMaxIpuzDepth)) + u" deep");
    }
    FStack.push_back({isObject, "", -1});
  }

  // Called for every value before it is handled: arrays count their elements.
  void EnterValue() {
    if (!FStack.empty() && !FStack.back().IsObject) {
      ++FStack.back().Index;
    }
  }
  size_t Depth() const { return FStack.size(); }
  // Depths are 1-based. In {"puzzle": [[0, "#"]]}, at "#" the depth is 3, KeyAt(1) is "puzzle",
  // IndexAt(2) is 0 (the row) and IndexAt(3) is 1 (the column).
  const std::string& KeyAt(size_t depth) const { return FStack[depth - 1].Key; }
  int64_t IndexAt(size_t depth) const { return FStack[depth - 1].Index; }
  bool ObjectAt(size_t depth) const { return FStack[depth - 1].IsObject; }

  std::vector<TFrame> FStack;
};

// The first pass: the JSON checked through, "kind" and "dimensions" taken (the last of each).
class TFirstPass : public TIpuzWalk {
 public:
  // The strings of the last top-level "kind", either one string or the strings directly in its
  // list.
  std::vector<std::u16string> Kinds;
  bool KindGiven = false;
  // Kept as doubles, so Dimension can refuse 2.5 rather than truncate it.
  std::optional<double> Width;
  std::optional<double> Height;
  // Set only when a container opens at depth 0; a top-level scalar leaves it false, and
  // ReadIpuzDocument then refuses the file.
  bool RootIsObject = false;

  // Null and booleans pass no number, so they never become a dimension, yet they still count as
  // array elements.
  bool null() override { return Scalar(std::nullopt); }
  bool boolean(bool) override { return Scalar(std::nullopt); }
  bool number_integer(number_integer_t v) override { return Scalar(static_cast<double>(v)); }
  bool number_unsigned(number_unsigned_t v) override { return Scalar(static_cast<double>(v)); }
  bool number_float(number_float_t v, const string_t&) override { return Scalar(v); }
  // Only strings can be kinds; a string under "dimensions" leaves the width or height unset.
  bool string(string_t& s) override {
    EnterValue();
    if (InKind()) {
      Kinds.push_back(Utf8ToUtf16(s));
    }
    return true;
  }
  bool start_object(std::size_t) override { return Open(true); }
  bool start_array(std::size_t) override { return Open(false); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }
  // A key only arrives inside an object, so FStack.back() exists. A repeated "kind" or
  // "dimensions" discards the earlier values, so the last one wins, as in the second pass.
  bool key(string_t& k) override {
    FStack.back().Key = k;
    if (Depth() == 1 && k == "kind") {
      Kinds.clear();
      KindGiven = true;
    }
    if (Depth() == 1 && k == "dimensions") {
      Width.reset();
      Height.reset();
    }
    return true;
  }

 private:
  // Strings inside an object under "kind", or nested deeper, are ignored.
  bool InKind() const {
    return (Depth() == 1 && KeyAt(1) == "kind") ||
           (Depth() == 2 && KeyAt(1) == "kind" && !ObjectAt(2));
  }
  // Example: {"dimensions": {"width": 10}}. At 10 the depth is 2, KeyAt(1) is "dimensions",
  // ObjectAt(2) holds and KeyAt(2) is "width", so Width becomes 10.
  bool Scalar(std::optional<double> number) {
    EnterValue();
    if (number && Depth() == 2 && KeyAt(1) == "dimensions" && ObjectAt(2)) {
      if (KeyAt(2) == "width") {
        Width = number;
      } else if (KeyAt(2) == "height") {
        Height = number;
      }
    }
    return true;
  }
  // The depth is tested before the push, so depth 0 means this is the root value.
  bool Open(bool isObject) {
    EnterValue();
    if (Depth() == 0) {
      RootIsObject = isObject;
    }
    Push(isObject);
    return true;
  }
  bool Close() {
    FStack.pop_back();
    return true;
  }
};

// The second pass: the grids and clues, refused as soon as they outgrow the dimensions.
class TSecondPass : public TIpuzWalk {
 public:
  // Needs doc.Width and doc.Height set from the first pass. For 10 × 8 there are 80 cells, so at
  // most 160 clues and at most 10 cells per clue.
  explicit TSecondPass(TIpuzDocument& doc) : FDoc(doc) {
    const size_t cells = static_cast<size_t>(doc.Width) * static_cast<size_t>(doc.Height);
    FMaxClues = 2 * cells;
    FMaxRun = static_cast<size_t>(std::max(doc.Width, doc.Height));
  }

  bool null() override { return Scalar(TIpuzText::Null, nullptr, std::nullopt); }
  bool boolean(bool) override { return Scalar(TIpuzText::Boolean, nullptr, std::nullopt); }
  bool number_integer(number_integer_t v) override {
    return Scalar(TIpuzText::Number, nullptr, static_cast<double>(v));
  }
  bool number_unsigned(number_unsigned_t v) override {
    return Scalar(TIpuzText::Number, nullptr, static_cast<double>(v));
  }
  bool number_float(number_float_t v, const string_t&) override {
    return Scalar(TIpuzText::Number, nullptr, v);
  }
  // Strings pass their text by pointer; every other scalar passes a null pointer.
  bool string(string_t& s) override { return Scalar(TIpuzText::Text, &s, std::nullopt); }
  bool start_object(std::size_t) override { return Open(true); }
  bool start_array(std::size_t) override { return Open(false); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }
  // StartMember resets the member before its value is read, so a duplicate key keeps only its last
  // value.
  bool key(string_t& k) override {
    FStack.back().Key = k;
    StartMember();
    return true;
  }

  // Hands the clues of every list, in order, to the document.
  void TakeClues() {
    if (FLists.size() == 1) {
      FDoc.Clues.swap(FLists.front());  // the usual file: one list, taken without a copy
    } else {
      FDoc.Clues.reserve(FClueCount);
      for (std::vector<TIpuzClueItem>& list : FLists) {
        std::move(list.begin(), list.end(), std::back_inserter(FDoc.Clues));
        std::vector<TIpuzClueItem>().swap(list);
      }
    }
    FLists.clear();
  }

 private:
  // The role of a value, decided from the keys and kinds of the containers around it.
  enum class TPlace { Ignored, Text, Block, Grid, Row, Cell, CellMember, CellShape, ClueList,
                      Clue, ClueMember, Coordinate, CellPoint, PointCoordinate, OrderPoint,
                      OrderCoordinate };

  TIpuzGrid* GridOf(const std::string& name) const { return MemberNamed(kGrids, name); }
  TIpuzText* TextOf(const std::string& name) const { return MemberNamed(kTexts, name); }

  // The document's member that the table names `name`; null for a name it does not hold.
  template <typename T, size_t N>
  T* MemberNamed(const TNamedMember<T> (&table)[N], const std::string& name) const {
    for (const TNamedMember<T>& member : table) {
      if (name == member.Name) {
        return &(FDoc.*member.Member);
      }
    }
    return nullptr;
  }

  // Where a value at the current depth stands; the depth counts the open containers.
  TPlace PlaceOfValue() const {
    const size_t d = Depth();
    if (d == 0) {
      return TPlace::Ignored;
    }
    const std::string& top = KeyAt(1);
    if (d == 1) {
      if (top == "block") {
        return TPlace::Block;
      }
      if (TextOf(top) != nullptr) {
        return TPlace::Text;
      }
      if (GridOf(top) != nullptr) {
        return TPlace::Grid;
      }
      return top == "clues" ? TPlace::ClueList : TPlace::Ignored;
    }
    // This member is checked first, as a list of [column, row] lists: depth 2 is a point, depth 3
    // one of its numbers.
    if (top == kIpuzSolutionOrderMember) {
      if (d == 2 && !ObjectAt(2)) {
        return TPlace::OrderPoint;
      }
      return d == 3 && !ObjectAt(2) && !ObjectAt(3) ? TPlace::OrderCoordinate : TPlace::Ignored;
    }
    if (GridOf(top) != nullptr) {
      if (d == 2 && !ObjectAt(2)) {
        return TPlace::Row;
      }
      if (d == 3 && !ObjectAt(2) && !ObjectAt(3)) {
        return TPlace::Cell;
      }
      // "puzzle" cells hold their content under "cell"; "solution" and "saved" cells hold it under
      // "value".
      if (d == 4 && ObjectAt(4) && KeyAt(4) == (top == "puzzle" ? "cell" : "value")) {
        return TPlace::CellMember;
      }
      // Example: {"style": {"shapebg": "circle"}} in a puzzle cell puts "circle" at depth 5.
      if (d == 5 && top == "puzzle" && ObjectAt(4) && KeyAt(4) == "style" && ObjectAt(5) &&
          KeyAt(5) == "shapebg") {
        return TPlace::CellShape;
      }
      return TPlace::Ignored;
    }
    // Depth 1 is the "clues" object, depth 2 a named list, depth 3 a clue, depth 4 a member of a
    // clue object. Depths 5 and 6 are the numbers of "location" and the points of "cells", and all
    // need FClueOpen.
    if (top == "clues") {
      if (d == 2) {
        return ObjectAt(2) ? TPlace::ClueList : TPlace::Ignored;
      }
      if (d == 3 && ObjectAt(2) && !ObjectAt(3)) {
        return TPlace::Clue;
      }
      if (d == 4 && ObjectAt(4) && FClueOpen) {
        return TPlace::ClueMember;
      }
      if (d == 5 && ObjectAt(4) && !ObjectAt(5) && FClueOpen) {
        if (KeyAt(4) == "location") {
          return TPlace::Coordinate;
        }
        if (KeyAt(4) == "cells") {
          return TPlace::CellPoint;
        }
      }
      if (d == 6 && ObjectAt(4) && KeyAt(4) == "cells" && !ObjectAt(6) && FClueOpen) {
        return TPlace::PointCoordinate;
      }
    }
    return TPlace::Ignored;
  }

  static TIpuzText::TKind ContainerKind(bool isObject) {
    return isObject ? TIpuzText::Object : TIpuzText::Array;
  }

  // A key inside an object: a member named again replaces what its earlier value gave.
  void StartMember() {
    const size_t d = Depth();
    const std::string& k = FStack.back().Key;
    if (d == 1) {
      if (TIpuzGrid* grid = GridOf(k)) {
        *grid = TIpuzGrid{};
      } else if (TIpuzText* text = TextOf(k)) {
        *text = TIpuzText{};
      } else if (k == "clues") {
        FLists.clear();
        FListOf.clear();
        FClueCount = 0;
      } else if (k == kIpuzSolutionOrderMember) {
        FDoc.SolutionOrderGiven = true;
        FDoc.SolutionOrder.clear();
        FDoc.SolutionOrderValid = true;
      }
    } else if (d == 2 && KeyAt(1) == "clues" && ObjectAt(2)) {
      StartClueList(k);
    } else if (d == 4 && KeyAt(1) == "clues" && FClueOpen) {
      TIpuzClueItem& clue = CurrentClue();
      if (k == "clue") {
        clue.Clue = TIpuzText{};
      } else if (k == "answer") {
        clue.Answer = TIpuzText{};
      } else if (k == "location") {
        clue.LocationGiven = false;
        clue.Location.clear();
        clue.LocationValid = true;
      } else if (k == "cells") {
        clue.CellsGiven = false;
        clue.Cells.clear();
        clue.CellsValid = true;
      }
    } else if (d == 4 && GridOf(KeyAt(1)) != nullptr && k == (KeyAt(1) == "puzzle" ? "cell" : "value")) {
      TIpuzCell& cell = CurrentCell();
      cell.Kind = TIpuzCell::Blank;
      cell.Value.clear();
    }
  }

  TIpuzGrid& CurrentGrid() const { return *GridOf(KeyAt(1)); }

  // Only meaningful after NewClue has run in the current list; the FClueOpen checks in
  // PlaceOfValue ensure that.
  TIpuzClueItem& CurrentClue() { return FLists[FCurrentList].back(); }

  // A list is kept from its first clue on, so empty lists cost nothing.
  void StartClueList(const std::string& name) {
    const auto at = FListOf.find(name);
    if (at == FListOf.end()) {
      FCurrentList = kNoList;
      FListName = name;
      return;
    }
    FClueCount -= FLists[at->second].size();
    FLists[at->second].clear();
    FCurrentList = at->second;
  }

  // FListName is only needed when the list is first created, so it can be moved out.
  TIpuzClueItem& NewClue() {
    if (FCurrentList == kNoList) {
      FCurrentList = FLists.size();
      FListOf.emplace(std::move(FListName), FCurrentList);
      FLists.emplace_back();
    }
    ++FClueCount;
    return FLists[FCurrentList].emplace_back();
  }

  // Cells are stored row-major. With width 10, row 2 column 3 is index 23. The Row and Cell checks
  // bound both indices before any call.
  TIpuzCell& CurrentCell() const {
    const size_t row = static_cast<size_t>(IndexAt(2));
    const size_t column = static_cast<size_t>(IndexAt(3));
    return CurrentGrid().Cells[row * static_cast<size_t>(FDoc.Width) + column];
  }

  // A non-text keeps its kind with an empty value, so later code can name what the file held
  // instead.
  void SetText(TIpuzText& target, TIpuzText::TKind kind, const std::string* s) {
    target.Kind = kind;
    target.Value = s != nullptr ? Utf8ToUtf16(*s) : u"";
  }

  // Only strings keep a value; the default case covers arrays.
  static void TakeCell(TIpuzCell& cell, TIpuzText::TKind kind, const std::string* s) {
    cell.Value.clear();
    switch (kind) {
      case TIpuzText::Text:
        cell.Kind = TIpuzCell::Text;
        cell.Value = Utf8ToUtf16(*s);
        break;
      case TIpuzText::Number:
        cell.Kind = TIpuzCell::Number;
        break;
      case TIpuzText::Null:
        cell.Kind = TIpuzCell::Null;
        break;
      case TIpuzText::Boolean:
        cell.Kind = TIpuzCell::Boolean;
        break;
      case TIpuzText::Object:
        cell.Kind = TIpuzCell::Object;
        break;
      default:
        cell.Kind = TIpuzCell::Array;
        break;
    }
  }

  // A member that holds something else than the reader needs there is refused, naming it.
  [[noreturn]] void WrongType(const std::u16string& member, TIpuzText::TKind kind,
                              const std::u16string& wanted) const {
    throw EVekError(u"The ipuz " + member + u" is " + IpuzKindName(kind) + u", not " + wanted);
  }

  // A point stores at most two numbers. A missing, fractional or third number marks the point
  // invalid without throwing, so extra numbers never grow memory. Example: [3, 2.5] stores 3 and
  // marks the point invalid.
  void TakeCoordinate(std::vector<int64_t>& point, bool& valid, std::optional<double> number) {
    const std::optional<int64_t> whole = number ? WholeNumber(*number) : std::nullopt;
    if (!whole) {
      valid = false;
    } else if (point.size() < 2) {
      point.push_back(*whole);
    } else {
      valid = false;  // more than [column, row]
    }
  }

  // A value that is not an array or object, or the start of one (`container`).
  void TakeValue(TIpuzText::TKind kind, const std::string* s, std::optional<double> number) {
    switch (PlaceOfValue()) {
      case TPlace::Text:
        SetText(*TextOf(KeyAt(1)), kind, s);
        break;
      case TPlace::Block:
        if (kind != TIpuzText::Text) {
          WrongType(u"\"block\"", kind, u"a text");
        }
        FDoc.Block = Utf8ToUtf16(*s);
        break;
      case TPlace::Grid:
        if (kind != TIpuzText::Array) {
          throw EVekError(u"The ipuz \"" + Utf8ToUtf16(KeyAt(1)) + u"\" is not a list of rows");
        }
        // The grid gets its full Width × Height cells when its list opens. A cell the file leaves
        // out keeps the default TIpuzCell, and a repeated grid key starts over.
        CurrentGrid() = TIpuzGrid{true, std::vector<TIpuzCell>(
                                            static_cast<size_t>(FDoc.Width) *
                                            static_cast<size_t>(FDoc.Height))};
        break;
      case TPlace::Row:
        if (kind != TIpuzText::Array) {
          throw EVekError(u"The ipuz \"" + Utf8ToUtf16(KeyAt(1)) + u"\" row " +
                          IntToStr(IndexAt(2)) + u" is not a list of cells");
        }
        // EnterValue has already run, so IndexAt(2) is this row's own index. With Height 8, the
        // ninth row has index 8 and is refused.
        if (IndexAt(2) >= FDoc.Height) {
          throw EVekError(u"The ipuz \"" + Utf8ToUtf16(KeyAt(1)) + u"\" has more rows than the " +
                          IntToStr(FDoc.Height) + u" of its \"dimensions\"");
        }
        break;
      case TPlace::Cell:
        if (IndexAt(3) >= FDoc.Width) {
          throw EVekError(u"The ipuz \"" + Utf8ToUtf16(KeyAt(1)) + u"\" row " +
                          IntToStr(IndexAt(2)) + u" has more cells than the " +
                          IntToStr(FDoc.Width) + u" of its \"dimensions\"");
        }
        TakeCell(CurrentCell(), kind, s);
        if (kind == TIpuzText::Object) {
          // TakeCell marked it an object; it reads as Blank until its "cell" or "value" member
          // arrives, and stays Blank if none does.
          CurrentCell().Kind = TIpuzCell::Blank;  // until its member is met, if ever
        }
        break;
      case TPlace::CellMember:
        TakeCell(CurrentCell(), kind, s);
        break;
      case TPlace::CellShape:
        // A shapebg that is not the text "circle" clears the mark; the last shapebg given wins.
        CurrentCell().Circled = kind == TIpuzText::Text && *s == "circle";
        break;
      case TPlace::OrderPoint:
        // Capped at Width × Height points, so a long list cannot outgrow the grid.
        if (FDoc.SolutionOrder.size() >= static_cast<size_t>(FDoc.Width) * FDoc.Height) {
          throw EVekError(u"The ipuz solution word has more cells than the grid");
        }
        // A point is appended even when it is no list, so the count of points stays right; the
        // flag records the fault.
        FDoc.SolutionOrder.emplace_back();
        if (kind != TIpuzText::Array) {
          FDoc.SolutionOrderValid = false;
        }
        break;
      case TPlace::OrderCoordinate:
        TakeCoordinate(FDoc.SolutionOrder.back(), FDoc.SolutionOrderValid, number);
        break;
      case TPlace::Clue:
        // The count covers every list, so the cap holds for the whole file.
        if (FClueCount >= FMaxClues) {
          throw EVekError(u"The ipuz file has more clues than its " + IntToStr(FDoc.Width) +
                          u" × " + IntToStr(FDoc.Height) + u" cells can hold");
        }
        // A clue that is no object is still kept, with IsObject false, for the caller to judge;
        // FClueOpen stays false, so nothing inside it is read.
        NewClue().IsObject = kind == TIpuzText::Object;
        FClueOpen = kind == TIpuzText::Object;
        // The depth once the clue object's own frame is pushed; Close ends the clue when it pops
        // that frame.
        FClueDepth = Depth() + 1;
        break;
      case TPlace::ClueMember:
        TakeClueMember(kind, s, number);
        break;
      case TPlace::Coordinate:
        TakeCoordinate(CurrentClue().Location, CurrentClue().LocationValid, number);
        break;
      case TPlace::CellPoint: {
        TIpuzClueItem& clue = CurrentClue();
        // FMaxRun is the longer side of the grid.
        if (clue.Cells.size() >= FMaxRun) {
          throw EVekError(u"The ipuz clue " + IntToStr(static_cast<long long>(FClueCount)) +
                          u" has more cells than a row or column of the grid");
        }
        clue.Cells.emplace_back();
        if (kind != TIpuzText::Array) {
          clue.CellsValid = false;
        }
        break;
      }
      case TPlace::PointCoordinate:
        TakeCoordinate(CurrentClue().Cells.back(), CurrentClue().CellsValid, number);
        break;
      case TPlace::ClueList:
        // Depth 1 is the "clues" value itself; depth 2 is each named list inside it.
        if (Depth() == 1 && kind != TIpuzText::Object) {
          WrongType(u"\"clues\"", kind, u"an object of clue lists such as {\"Clues\": [...]}");
        }
        if (Depth() == 2 && kind != TIpuzText::Array) {
          WrongType(u"clue list \"" + QuotedInput(Utf8ToUtf16(KeyAt(2))) + u"\"", kind,
                    u"a list of clues");
        }
        break;
      case TPlace::Ignored:
        break;
    }
  }

  // For "location" and "cells" only the container kind is recorded here; their numbers come
  // through Coordinate, CellPoint and PointCoordinate. Unknown clue keys are ignored.
  void TakeClueMember(TIpuzText::TKind kind, const std::string* s, std::optional<double>) {
    TIpuzClueItem& clue = CurrentClue();
    const std::string& k = KeyAt(4);
    if (k == "clue") {
      SetText(clue.Clue, kind, s);
    } else if (k == "answer") {
      SetText(clue.Answer, kind, s);
    } else if (k == "location") {
      clue.LocationGiven = true;
      clue.LocationValid = kind == TIpuzText::Array;
    } else if (k == "cells") {
      clue.CellsGiven = true;
      clue.CellsValid = kind == TIpuzText::Array;
    }
  }

  bool Scalar(TIpuzText::TKind kind, const std::string* s, std::optional<double> number) {
    EnterValue();
    TakeValue(kind, s, number);
    return true;
  }
  // TakeValue runs before Push, so PlaceOfValue sees only the enclosing containers, and a grid or
  // clue is set up before its contents arrive.
  bool Open(bool isObject) {
    EnterValue();
    TakeValue(ContainerKind(isObject), nullptr, std::nullopt);
    Push(isObject);
    return true;
  }
  bool Close() {
    // Popping the clue object's frame ends the clue, so a later depth-4 object elsewhere is not
    // taken as its member.
    if (FClueOpen && Depth() == FClueDepth) {
      FClueOpen = false;
    }
    FStack.pop_back();
    return true;
  }

  TIpuzDocument& FDoc;
  // The lists of "clues" in the order their names first appear; a name given again empties its
  // list, as other JSON readers take the last of duplicate keys (each clue is dropped at most
  // once, so this stays linear).
  std::vector<std::vector<TIpuzClueItem>> FLists;
  // A list name mapped to its index in FLists.
  std::map<std::string, size_t> FListOf;
  // FCurrentList holds this while the current list has no clue yet, and so no entry.
  static constexpr size_t kNoList = static_cast<size_t>(-1);
  size_t FCurrentList = kNoList;
  std::string FListName;  // of the current list while it has no clue
  size_t FClueCount = 0;
  // Both limits are fixed in the constructor from the dimensions.
  size_t FMaxClues;
  size_t FMaxRun;
  bool FClueOpen = false;
  size_t FClueDepth = 0;
};

// The byte-order marks and encodings a file that is not UTF-8 JSON shows at its start.
std::string_view CheckEncoding(std::string_view bytes) {
  const std::string_view bom = "\xEF\xBB\xBF";
  if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF") ||
      (bytes.size() >= 2 && (bytes[0] == '\0' || bytes[1] == '\0'))) {
    throw EVekError(u"The ipuz file is UTF-16 or UTF-32 text; ipuz files are UTF-8");
  }
  if (bytes.starts_with(bom)) {
    bytes.remove_prefix(bom.size());  // some editors write one; it is no part of the JSON
    if (bytes.starts_with(bom)) {
      throw EVekError(u"The ipuz file starts with two byte-order marks");
    }
  }
  // The offset counts from after a removed byte-order mark.
  const size_t bad = InvalidUtf8Offset(bytes);
  if (bad != std::string_view::npos) {
    throw EVekError(u"The ipuz file is not UTF-8: byte 0x" +
                    IntToHexDigits(static_cast<unsigned char>(bytes[bad]), 1) + u" at offset " +
                    IntToStr(static_cast<long long>(bad)) +
                    u" (a Latin-1 or Windows-1252 file must be saved as UTF-8 first)");
  }
  return bytes;
}

// Any one kind that begins with the arrow-word string is enough; a file with no kind is reported
// as "none".
void CheckKind(const TFirstPass& first) {
  for (const std::u16string& kind : first.Kinds) {
    if (kind.starts_with(kArrowWordKind)) {
      return;
    }
  }
  throw EVekError(u"This ipuz file holds no arrow-word puzzle (kind: " +
                  (first.Kinds.empty() ? u"none" : QuotedInput(JoinStrings(first.Kinds, u", "))) +
                  u")");
}

// A missing or non-whole value and one outside 1..kMaxFieldSize get the same message; 12.0 is
// taken as 12, while 0 and 2.5 are refused.
int Dimension(std::optional<double> value, const std::u16string& name) {
  const std::optional<int64_t> whole = value ? WholeNumber(*value) : std::nullopt;
  if (!whole || *whole < 1 || *whole > kMaxFieldSize) {
    throw EVekError(u"The ipuz \"dimensions\" need a \"" + name + u"\" between 1 and " +
                    IntToStr(kMaxFieldSize));
  }
  return static_cast<int>(*whole);
}

}  // namespace

const char16_t* IpuzKindName(TIpuzText::TKind kind) {
  switch (kind) {
    case TIpuzText::Number:
      return u"a number";
    case TIpuzText::Null:
      return u"null";
    case TIpuzText::Boolean:
      return u"true or false";
    case TIpuzText::Object:
      return u"an object";
    case TIpuzText::Array:
      return u"a list";
    case TIpuzText::Missing:
      return u"missing";
    default:
      return u"a text";
  }
}

// Blank arises only for a cell object without its "cell" or "value" member.
const char16_t* IpuzKindName(TIpuzCell::TKind kind) {
  switch (kind) {
    case TIpuzCell::Boolean:
      return IpuzKindName(TIpuzText::Boolean);
    case TIpuzCell::Object:
      return IpuzKindName(TIpuzText::Object);
    case TIpuzCell::Array:
      return IpuzKindName(TIpuzText::Array);
    case TIpuzCell::Number:
      return IpuzKindName(TIpuzText::Number);
    case TIpuzCell::Null:
      return IpuzKindName(TIpuzText::Null);
    case TIpuzCell::Text:
      return IpuzKindName(TIpuzText::Text);
    case TIpuzCell::Blank:
      return u"a cell object without its value";
    default:
      return IpuzKindName(TIpuzText::Missing);
  }
}

// Megabytes are whole 2^20-byte units rounded down, so a 3,500,000-byte file is reported as 3.
void CheckIpuzSize(uintmax_t bytes) {
  if (bytes > kMaxIpuzBytes) {
    throw EVekError(u"The ipuz file is " + IntToStr(static_cast<long long>(bytes >> 20)) +
                    u" MB; files over " + IntToStr(static_cast<long long>(kMaxIpuzBytes >> 20)) +
                    u" MB are not read");
  }
}

// The order matters. Size and encoding are checked first, then the first pass checks all the JSON
// before anything is allocated. The second pass can therefore fail only on content.
TIpuzDocument ReadIpuzDocument(std::string_view bytes) {
  CheckIpuzSize(bytes.size());
  const std::string_view text = CheckEncoding(bytes);
  TFirstPass first;
  json::sax_parse(text, &first);
  if (!first.RootIsObject) {
    throw EVekError(u"An ipuz file holds one JSON object");
  }
  CheckKind(first);
  TIpuzDocument doc;
  doc.Width = Dimension(first.Width, u"width");
  doc.Height = Dimension(first.Height, u"height");
  // Every cell of "puzzle" takes two bytes at least ("0,").
  const size_t cells = static_cast<size_t>(doc.Width) * static_cast<size_t>(doc.Height);
  // n cells need at least 2n − 1 bytes, the last one without a comma, hence the +1. Example: 3
  // cells in a 4-byte text would need 6 bytes, and 6 > 5, so the file is refused.
  if (2 * cells > text.size() + 1) {
    throw EVekError(u"The ipuz \"dimensions\" " + IntToStr(doc.Width) + u" × " +
                    IntToStr(doc.Height) + u" are more cells than the file of " +
                    IntToStr(static_cast<long long>(text.size())) + u" bytes holds");
  }
  TSecondPass second(doc);
  json::sax_parse(text, &second);
  // Moves the clues into the document in the order their list names first appeared.
  second.TakeClues();
  return doc;
}
