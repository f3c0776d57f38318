/*
 * Moves the four puzzle texts between a TPuzzleInfo and a JSON document; both directions walk the
 * same member list, so the names and their order cannot drift apart.
 */
#include "nelvo_puzzle_info.h"

#include <utility>

#include "vek_error.h"
#include "vek_json.h"

namespace {

// The members in the order they are written.
template <typename Info, typename Visit>
void ForEachMember(Info& info, Visit visit) {
  visit(u"Title", info.Title);
  visit(u"Author", info.Author);
  visit(u"Copyright", info.Copyright);
  visit(u"Notes", info.Notes);
}

}  // namespace

void WritePuzzleInfo(const TPuzzleInfo& info, TJsonValue& document) {
  ForEachMember(info, [&](const char16_t* name, const std::u16string& text) {
    // An empty text is not written, so a reader finds no member and keeps the empty default.
    if (!text.empty()) {
      document.SetValuesDecoded(name, text);
    }
  });
}

TPuzzleInfo ReadPuzzleInfo(const TJsonValue& document) {
  TPuzzleInfo info;
  ForEachMember(info, [&](const char16_t* name, std::u16string& text) {
    const TJsonValue* member = document.GetJsonValuesByName(name);
    if (member == nullptr) {
      return;
    }
    if (member->JSonType() != js_string) {
      throw EVekError(u"The member \"" + std::u16string(name) + u"\" is not a text");
    }
    text = document.GetValuesDecoded(name);
  });
  return info;
}
