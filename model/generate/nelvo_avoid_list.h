// What a new puzzle of a series leaves out so it does not read like the ones before: every
// answer of 4 letters or more of the earlier puzzles, and every exact (clue, answer) pair. Short
// answers are too few to leave out, so only their pairs are.
//
// Earlier puzzles come as layout or puzzle files (.plo, .pzl), ipuz files, or plain lists: one
// answer a line, or "clue,answer" as a word-list line.
#pragma once

#include <string>
#include <unordered_set>

class TCrossWord;
class TPuzzle;

class TAvoidList {
 public:
  static constexpr int kLeastAvoidedLength = 4;

  // Adds the answers of a file; raises EVekError when it cannot be read.
  void AddFile(const std::u16string& path);
  // Adds the answers of the filled entries of a grid.
  void AddGrid(const TPuzzle& puzzle);
  void Add(const std::u16string& clue, const std::u16string& solution);

  bool Avoids(const TCrossWord& word) const;
  bool Avoids(const std::u16string& clue, const std::u16string& solution) const;
  // The answers left out, whatever their clue.
  int AnswerCount() const { return static_cast<int>(FAnswers.size()); }
  bool Empty() const { return FAnswers.empty() && FPairs.empty(); }

 private:
  std::unordered_set<std::u16string> FAnswers;  // upper case
  std::unordered_set<std::u16string> FPairs;    // clue, a line feed, the upper-case answer
};
