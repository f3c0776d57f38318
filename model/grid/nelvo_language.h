// The language a puzzle is written in. It chooses how clue words break on the sheets, which word
// list the program offers for the puzzle and how ipuz readers are told the puzzle's language.
// A puzzle says nothing about it unless it is Dutch: English is what every older file is.
#pragma once

#include <optional>
#include <string>
#include <string_view>

class TJsonValue;

enum class TLanguage { English, Dutch };

// The two-letter code of the language: "en" or "nl".
std::u16string LanguageCode(TLanguage language);
// The language of a code, in any case and with or without a region ("nl", "NL", "nl-BE",
// "en_US"); nullopt for a language the program does not know.
std::optional<TLanguage> LanguageOfCode(std::u16string_view code);

// The document member "Language", written only for a puzzle that is not English, so files
// without it stay as they were.
void WriteLanguage(TLanguage language, TJsonValue& document);
// English when the member is absent; a member that is not the code of a known language raises
// EVekError naming it.
TLanguage ReadLanguage(const TJsonValue& document);
