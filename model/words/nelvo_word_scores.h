// How good each answer of a word list is: a score from 0 to 100, higher is better. An answer
// never scored has the default score, so a list without scores treats every answer alike.
#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>

class TWordScores {
 public:
  static constexpr int kMinScore = 0;
  static constexpr int kMaxScore = 100;
  static constexpr int kDefaultScore = 50;

  // The score of `answer` (as the list spells it), or kDefaultScore.
  int Of(const std::u16string& answer) const;
  // Gives `answer` a score, clamped to kMinScore..kMaxScore; a later call wins.
  void Set(const std::u16string& answer, int score);
  std::size_t Count() const { return scores_.size(); }
  void Clear() { scores_.clear(); }
  bool operator==(const TWordScores&) const = default;

 private:
  std::unordered_map<std::u16string, int> scores_;
};
