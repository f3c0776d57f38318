/*
 * Keeps answer scores in a text map keyed by the answer as the list spells it; an answer missing
 * from the map reads as the default.
 */
#include "nelvo_word_scores.h"

#include <algorithm>

int TWordScores::Of(std::u16string_view answer) const {
  const TVekTextMap::TValue* score = scores_.Find(answer);
  return score == nullptr ? kDefaultScore : *score;
}

void TWordScores::Set(std::u16string_view answer, int score) {
  // Insert yields the answer's slot, new or existing, so the clamped score replaces any earlier
  // one; 130 is stored as 100.
  scores_.Insert(answer, 0) = std::clamp(score, kMinScore, kMaxScore);
}

bool TWordScores::operator==(const TWordScores& other) const {
  // Equal counts, together with every entry found with the same score, mean the same set of
  // answers on both sides.
  if (Count() != other.Count()) {
    return false;
  }
  bool same = true;
  scores_.ForEach([&](std::u16string_view answer, TVekTextMap::TValue score) {
    const TVekTextMap::TValue* theirs = other.scores_.Find(answer);
    same = same && theirs != nullptr && *theirs == score;
  });
  return same;
}
