/*
 * Works out the figures an editor reads off a fill. MeasureFill walks the filled entries in
 * row-first order and collects letter counts, list scores and (clue, solution) pairs. CountRepeats
 * turns the pairs into a repeat count, and MeasureAnswers reduces all three into one TFillQuality,
 * whose Measure ranks fills. EarlierUses compares the list's words in use with the pairs standing
 * in the grid.
 */
#include "nelvo_fill_quality.h"

#include <algorithm>
#include <cstdio>
#include <unordered_set>
#include <utility>
#include <vector>

#include "nelvo_answer_variety.h"
#include "nelvo_clue_entries.h"
#include "nelvo_letters.h"
#include "nelvo_puzzle.h"

double TFillQuality::Measure() const {
  constexpr int kLongEnough = 12;  // more answers of 8+ letters add nothing an editor asks for
  // Example: mean length 5, 20% short, 10 answers of 8+, mean score 50 and no repeats give 50 - 4
  // + 15 + 10 - 0 = 71. With Long8 capped, 15 long answers count the same as 12.
  return 10.0 * MeanLength - 0.2 * ShortPercent + 1.5 * std::min(Long8, kLongEnough) +
         0.2 * MeanScore - 10.0 * Repeats;
}

TFillQuality MeasureAnswers(const std::vector<int>& lengths, const std::vector<int>& scores,
                            int repeats) {
  TFillQuality quality;
  quality.Answers = static_cast<int>(lengths.size());
  quality.Repeats = repeats;
  // With no answers every figure except Repeats stays zero, and nothing is divided by a zero
  // count.
  if (lengths.empty()) {
    return quality;
  }
  long long letters = 0;
  int shortOnes = 0;
  for (int length : lengths) {
    letters += length;
    shortOnes += length <= 3 ? 1 : 0;
    quality.Long7 += length >= 7 ? 1 : 0;
    quality.Long8 += length >= 8 ? 1 : 0;
    quality.Longest = std::max(quality.Longest, length);
  }
  long long score = 0;
  for (int s : scores) {
    score += s;
  }
  quality.MeanLength = static_cast<double>(letters) / quality.Answers;
  quality.ShortPercent = 100.0 * shortOnes / quality.Answers;
  // The mean score is taken over the scores' own count, which need not equal the number of
  // lengths. No scores give 0.
  quality.MeanScore = scores.empty() ? 0 : static_cast<double>(score) / scores.size();
  return quality;
}

TFillQuality MeasureFill(const TPuzzle& puzzle, TAnswerVariety& variety) {
  std::vector<std::pair<std::u16string, std::u16string>> answers;
  std::vector<int> lengths;
  std::vector<int> scores;
  ForEachClueEntry(puzzle, TScanOrder::RowsFirst, [&](TPoint, int, const TCrossWord* entry) {
    // An entry without a solution is left out of every figure, so an empty grid measures as zero
    // answers.
    if (entry->Solution.empty()) {
      return;
    }
    lengths.push_back(LetterCount(entry->Solution));
    scores.push_back(puzzle.CWList()->Scores().Of(entry->Solution));
    answers.emplace_back(entry->Description, entry->Solution);
  });
  return MeasureAnswers(lengths, scores, CountRepeats(answers, variety));
}

int EarlierUses(const TPuzzle& puzzle) {
  std::unordered_set<std::u16string> standing;
  ForEachClueEntry(puzzle, TScanOrder::RowsFirst, [&](TPoint, int, const TCrossWord* entry) {
    if (!entry->Solution.empty()) {
      // The line end keeps clue and answer apart in the key, so an entry matches only when both
      // its clue and its answer are the same.
      standing.insert(entry->Description + u'\n' + entry->Solution);
    }
  });
  int earlier = 0;
  const TCrossWordList& list = *puzzle.CWList();
  for (int i = 0; i < list.Count(); ++i) {
    const TCrossWord* word = list.GetCrossWord(i);
    // Each list entry counts on its own, so two in-use entries with the same clue and answer that
    // stand nowhere add 2.
    earlier += word->usedcount != 0 &&
                       !standing.contains(word->Description + u'\n' + word->Solution)
                   ? 1
                   : 0;
  }
  return earlier;
}

std::string QualityText(const TFillQuality& quality) {
  char text[160];
  // snprintf cuts the text at 160 bytes and never writes past the buffer.
  std::snprintf(text, sizeof text,
                "answers %d, mean length %.2f, 2-3 letters %.0f%%, 7+ letters %d, longest %d, "
                "repeats %d",
                quality.Answers, quality.MeanLength, quality.ShortPercent, quality.Long7,
                quality.Longest, quality.Repeats);
  return text;
}
