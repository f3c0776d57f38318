#include "nelvo_ipuz_solution_word.h"

#include "nelvo_solution_word.h"
#include "vek_json.h"
#include "vek_utils.h"

namespace {

constexpr char16_t kOrderMember[] = u"org.nelvo:solutionword";
constexpr char16_t kCircled[] = u"{\"cell\": 0, \"style\": {\"shapebg\": \"circle\"}}";

bool InGrid(TPoint p, int width, int height) {
  return p.X >= 0 && p.Y >= 0 && p.X < width && p.Y < height;
}

bool IsCircled(const TJsonValue* cell) {
  const TJsonValue* shape = TJsonValue::GetJsonValuesByName(cell, u"style.shapebg");
  return shape != nullptr && shape->JSonType() == js_string && shape->Str() == u"circle";
}

}  // namespace

std::u16string WriteIpuzSolutionWord(const TPuzzle& puzzle,
                                     std::vector<std::vector<std::u16string>>& puzzleRows) {
  const std::vector<TPoint> cells = SolutionWordCells(puzzle);
  if (cells.empty()) {
    return u"";
  }
  std::vector<std::u16string> pairs;
  for (const TPoint& p : cells) {
    puzzleRows[static_cast<size_t>(p.Y)][static_cast<size_t>(p.X)] = kCircled;
    pairs.push_back(u"[" + IntToStr(p.X) + u", " + IntToStr(p.Y) + u"]");
  }
  return u"  \"" + std::u16string(kOrderMember) + u"\": [" + JoinStrings(pairs, u", ") + u"],\n";
}

std::vector<TPoint> ReadIpuzSolutionWord(const TJsonValue* root, int width, int height) {
  std::vector<TPoint> cells;
  // The member's name holds a dot, which a path would take for a step into an object.
  const TJsonObject* members = TJsonValue::JsonObject(root);
  const int order = members != nullptr ? members->GetMembers(kOrderMember) : -1;
  if (order >= 0) {
    for (const TPoint& p : CellPairs(members->GetJsonValues(order))) {
      if (InGrid(p, width, height)) {
        cells.push_back(p);
      }
    }
    return cells;
  }
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const std::u16string path = u"puzzle[" + IntToStr(y) + u"," + IntToStr(x) + u"]";
      if (IsCircled(TJsonValue::GetJsonValuesByName(root, path))) {
        cells.push_back({x, y});
      }
    }
  }
  return cells;
}
