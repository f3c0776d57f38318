// The scores file of a word list: one "ANSWER;SCORE" line per answer, UTF-8, lines ending with
// LF, CR LF or CR. It lies beside the word-list file under the same name with the extension
// ".scores" (nelvo.cwl, nelvo.scores). The word-list file itself stays as it is.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "vek_text_map.h"

class TCrossWordList;

struct TScoresFile {
  // How many warnings are kept; the rest are only counted, so a file of millions of bad lines
  // costs no more memory than a good one.
  static constexpr size_t kWarningsKept = 20;

  // Every answer named, once, as the list spells it (ASCII letters upper-cased), with the score
  // of its last line.
  TVekTextMap Scores;
  // The first kWarningsKept warnings, one per line that was left aside or changed, naming the
  // line (counted from 1).
  std::vector<std::u16string> Warnings;
  size_t WarningCount = 0;  // all of them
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
TScoresFile ParseScoresFile(std::string_view bytes);

// The scores file of `list`: every different answer once, by length then answer, with its
// score; UTF-8, LF. An answer no line can name (empty, or holding ';' or a line end) is left
// out.
std::string EncodeScoresFile(const TCrossWordList& list);

// Gives the answers of `scores` their score in `list`.
TScoresApplied ApplyScores(TScoresFile scores, TCrossWordList& list);
