#include "nelvo_word_scores.h"

#include <algorithm>

int TWordScores::Of(std::u16string_view answer) const {
  const TVekTextMap::TValue* score = scores_.Find(answer);
  return score == nullptr ? kDefaultScore : *score;
}

void TWordScores::Set(std::u16string_view answer, int score) {
  scores_.Insert(answer, 0) = std::clamp(score, kMinScore, kMaxScore);
}
