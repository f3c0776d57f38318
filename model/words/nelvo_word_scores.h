// How good each answer of a word list is: a score from 0 to 100, higher is better. An answer
// never scored has the default score, so a list without scores treats every answer alike.
#pragma once

#include <cstddef>
#include <string_view>

#include "vek_text_map.h"

class TWordScores {
 public:
  static constexpr int kMinScore = 0;
  static constexpr int kMaxScore = 100;
  static constexpr int kDefaultScore = 50;

  // The score of `answer` (as the list spells it), or kDefaultScore.
  int Of(std::u16string_view answer) const;
  // Gives `answer` a score, clamped to kMinScore..kMaxScore; a later call wins.
  void Set(std::u16string_view answer, int score);
  std::size_t Count() const { return scores_.Count(); }
  void Clear() { scores_.Clear(); }
  // Room for `count` answers, for a reader that knows how many it will set.
  void Reserve(std::size_t count) { scores_.Reserve(count); }
  // The same answers with the same scores.
  bool operator==(const TWordScores& other) const;

 private:
  TVekTextMap scores_;
};
