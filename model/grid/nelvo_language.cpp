/*
 * Maps the language enum to and from its code, and reads and writes the optional "Language"
 * member. English writes no member, and a document without the member reads as English.
 */
#include "nelvo_language.h"

#include "vek_error.h"
#include "vek_json.h"
#include "vek_utils.h"

namespace {

constexpr char16_t kMember[] = u"Language";

}  // namespace

std::u16string LanguageCode(TLanguage language) {
  return language == TLanguage::Dutch ? u"nl" : u"en";
}

std::optional<TLanguage> LanguageOfCode(std::u16string_view code) {
  // Only the part before the first "-" or "_" counts: "nl-BE" gives "nl". With no separator, end
  // is npos and substr takes the whole code.
  const size_t end = code.find_first_of(u"-_");
  if (end != std::u16string_view::npos && end + 1 == code.size()) {
    return std::nullopt;  // a region separator with no region
  }
  const std::u16string primary = LowerCaseAscii(std::u16string(code.substr(0, end)));
  if (primary == u"nl") {
    return TLanguage::Dutch;
  }
  if (primary == u"en") {
    return TLanguage::English;
  }
  return std::nullopt;
}

void WriteLanguage(TLanguage language, TJsonValue& document) {
  if (language != TLanguage::English) {
    document.SetValuesDecoded(kMember, LanguageCode(language));
  }
}

TLanguage ReadLanguage(const TJsonValue& document) {
  const TJsonValue* member = document.GetJsonValuesByName(kMember);
  if (member == nullptr) {
    return TLanguage::English;
  }
  // A member that is not a string is treated like an unknown code and raises.
  const std::optional<TLanguage> language = member->JSonType() == js_string
                                                ? LanguageOfCode(document.GetValuesDecoded(kMember))
                                                : std::nullopt;
  if (!language) {
    // The message lists only the two known codes, matching the two enum values.
    throw EVekError(u"The member \"Language\" is not \"en\" or \"nl\"");
  }
  return *language;
}
