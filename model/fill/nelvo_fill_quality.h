// How an editor judges a filled arrow-word at a glance: how many answers, how long they are, how
// many are short (2 or 3 letters) and how many long, whether anything repeats, and how well the
// list scores them. One number (Measure) orders fills of a grid and grids of a size.
#pragma once

#include <string>
#include <vector>

class TAnswerVariety;
class TPuzzle;

struct TFillQuality {
  int Answers = 0;
  double MeanLength = 0;
  double ShortPercent = 0;  // answers of 2 or 3 letters
  int Long7 = 0;            // answers of 7 letters or more
  int Long8 = 0;            // of 8 or more
  int Longest = 0;
  int Repeats = 0;  // answers repeating an earlier one (nelvo_answer_variety.h)
  double MeanScore = 0;

  // Higher is better: long answers and few short ones first, each answer of 8+ letters as much as
  // 0.15 letters of mean length, then the score; a repeat weighs as much as a letter of mean
  // length.
  double Measure() const;
};

// The figures of answers of these lengths (in letters) and scores.
TFillQuality MeasureAnswers(const std::vector<int>& lengths, const std::vector<int>& scores,
                            int repeats);

// The figures of the filled entries of `puzzle` (letters counted as the grid counts them: IJ is
// one), repeats judged by `variety`.
TFillQuality MeasureFill(const TPuzzle& puzzle, TAnswerVariety& variety);

// The words of the puzzle's list in use whose answer stands in no entry of the grid: left in use
// by earlier fills, so a new fill leaves them out (until the list's use counts are cleared).
int EarlierUses(const TPuzzle& puzzle);

// "answers N, mean length L, 2-3 letters P%, 7+ letters K, longest M, repeats R".
std::string QualityText(const TFillQuality& quality);
