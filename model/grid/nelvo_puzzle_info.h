// The texts that name a puzzle beside its grid: title, author, copyright and notes. ipuz files
// carry them, the layout and puzzle files keep them, and sheets are headed with them.
#pragma once

#include <string>

class TJsonValue;

// Each member has its initializer, so that a caller may name only those it has:
// {.Title = ..., .Author = ...}. An empty text is one the puzzle does not have.
struct TPuzzleInfo {
  std::u16string Title{};
  std::u16string Author{};
  std::u16string Copyright{};
  std::u16string Notes{};
  friend bool operator==(const TPuzzleInfo&, const TPuzzleInfo&) = default;
};

// The document members "Title", "Author", "Copyright" and "Notes", each written only when it is
// not empty, so files without them stay as they were.
void WritePuzzleInfo(const TPuzzleInfo& info, TJsonValue& document);
// The members that are present; a member that is not a text raises EVekError naming it.
TPuzzleInfo ReadPuzzleInfo(const TJsonValue& document);
