/*
 * Collects answers and clue-answer pairs to leave out of a new puzzle, keyed by the ASCII
 * upper-cased answer so that letter case does not tell them apart. Grid files feed their entries
 * through AddGrid, plain files line by line through Add; Avoids builds the same keys and tests
 * both sets.
 */
#include "nelvo_avoid_list.h"

#include "nelvo_clue_entries.h"
#include "nelvo_crossword.h"
#include "nelvo_ipuz.h"
#include "nelvo_letters.h"
#include "nelvo_puzzle.h"
#include "vek_files.h"
#include "vek_utils.h"

namespace {

bool EndsWith(const std::u16string& text, std::u16string_view ending) {
  return text.size() >= ending.size() &&
         std::u16string_view(text).substr(text.size() - ending.size()) == ending;
}

std::u16string Trimmed(const std::u16string& text) {
  const size_t first = text.find_first_not_of(u" \t\r");
  if (first == std::u16string::npos) {
    return u"";
  }
  // find_last_not_of cannot fail here, because `first` found a non-blank character: "  ab " gives
  // first 2 and last 3, so a length of 2.
  return text.substr(first, text.find_last_not_of(u" \t\r") - first + 1);
}

}  // namespace

void TAvoidList::Add(const std::u16string& clue, const std::u16string& solution) {
  const std::u16string answer = UpperCaseAscii(solution);
  if (answer.empty()) {
    return;
  }
  // Answers of fewer than kLeastAvoidedLength letters go into FPairs only, and only when they come
  // with a clue.
  if (LetterCount(answer) >= kLeastAvoidedLength) {
    FAnswers.insert(answer);
  }
  if (!clue.empty()) {
    FPairs.insert(clue + u'\n' + answer);
  }
}

void TAvoidList::AddGrid(const TPuzzle& puzzle) {
  ForEachClueEntry(puzzle, TScanOrder::RowsFirst, [&](TPoint, int, const TCrossWord* entry) {
    Add(entry->Description, entry->Solution);
  });
}

void TAvoidList::AddFile(const std::u16string& path) {
  const std::u16string lower = LowerCaseAscii(path);
  // The extension is compared lower-cased, so ".PLO" and ".plo" both load as a grid.
  if (EndsWith(lower, u".plo") || EndsWith(lower, u".pzl") || IsIpuzFileName(path)) {
    TPuzzleSetup setup;
    setup.ReadDefaultList = false;
    TPuzzle puzzle(setup);
    if (IsIpuzFileName(path)) {
      LoadIpuzFile(puzzle, path);
    } else {
      puzzle.LoadFromFile(path);
    }
    AddGrid(puzzle);
    return;
  }
  for (const std::u16string& line : SplitString(Utf8ToUtf16(ReadFileBytes(path)), u"\n")) {
    const std::u16string text = Trimmed(line);
    // The last comma splits the line, so a clue keeps its own commas: "a, b,XY" gives the clue "a,
    // b" and the answer "XY".
    const size_t comma = text.rfind(u',');
    if (comma == std::u16string::npos) {
      // A blank line trims to empty, and Add drops it.
      Add(u"", text);
    } else {
      Add(Trimmed(text.substr(0, comma)), Trimmed(text.substr(comma + 1)));
    }
  }
}

bool TAvoidList::Avoids(const TCrossWord& word) const {
  return Avoids(word.Description, word.Solution);
}

bool TAvoidList::Avoids(const std::u16string& clue, const std::u16string& solution) const {
  const std::u16string answer = UpperCaseAscii(solution);
  return FAnswers.contains(answer) || FPairs.contains(clue + u'\n' + answer);
}
