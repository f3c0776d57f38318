// The scores file of a word list: one "ANSWER;SCORE" line per answer, UTF-8, lines ending with
// LF or CR LF. It lies beside the word-list file under the same name with the extension
// ".scores" (nelvo.cwl, nelvo.scores). The word-list file itself stays as it is.
#pragma once

#include <string>
#include <utility>
#include <vector>

class TCrossWordList;

struct TScoresFile {
  // Answers as the list spells them (ASCII letters upper-cased), in file order: a later line
  // for the same answer wins when they are applied.
  std::vector<std::pair<std::u16string, int>> Scores;
  // One per line that was left aside or changed, naming the line (counted from 1).
  std::vector<std::u16string> Warnings;
};

// What applying a scores file did: how many different answers of the list it scored, and how
// many different answers it names that the list does not hold.
struct TScoresApplied {
  int Scored = 0;
  int Missing = 0;
};

// The scores file that belongs to the word-list file `wordListFile`.
std::u16string ScoresFileFor(const std::u16string& wordListFile);

// Reads the bytes of a scores file. A malformed line is a warning and is skipped; a score out
// of range is a warning and is clamped; blank lines are skipped silently. Text that is not
// valid UTF-8 is read as Windows-1252.
TScoresFile ParseScoresFile(const std::string& bytes);

// The scores file of `list`: every different answer once, by length then answer, with its
// score; UTF-8, LF. An answer no line can name (empty, or holding ';' or a line end) is left
// out.
std::string EncodeScoresFile(const TCrossWordList& list);

// Gives the answers of `scores` their score in `list`.
TScoresApplied ApplyScores(const TScoresFile& scores, TCrossWordList& list);
