#include "nelvo_word_scores.h"

#include <algorithm>

int TWordScores::Of(const std::u16string& answer) const {
  auto found = scores_.find(answer);
  return found == scores_.end() ? kDefaultScore : found->second;
}

void TWordScores::Set(const std::u16string& answer, int score) {
  scores_[answer] = std::clamp(score, kMinScore, kMaxScore);
}
