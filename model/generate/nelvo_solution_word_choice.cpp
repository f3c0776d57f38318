/*
 * Picks a cell for each letter of the word in turn. Among the unused cells holding that letter it
 * keeps the one whose nearest chosen cell is farthest by Manhattan distance. With no cell chosen
 * yet, every candidate scores the int maximum.
 */
#include "nelvo_solution_word_choice.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "nelvo_letters.h"
#include "vek_utils.h"

std::vector<TPoint> ChooseSolutionCells(const std::vector<std::u16string>& letters, int width,
                                        const std::u16string& word, TSeededRandom& random) {
  TLongStringArray wanted;
  SplitLetters(UpperCaseAscii(word), wanted);
  std::vector<char> taken(letters.size(), 0);
  std::vector<TPoint> chosen;
  for (const std::u16string& letter : wanted) {
    int best = -1;
    double bestDistance = -1;
    for (size_t i = 0; i < letters.size(); ++i) {
      if (taken[i] || letters[i].empty() || UpperCaseAscii(letters[i]) != letter) {
        continue;
      }
      const TPoint p{static_cast<int>(i) % width, static_cast<int>(i) / width};
      int nearest = std::numeric_limits<int>::max();
      for (TPoint q : chosen) {
        nearest = std::min(nearest, std::abs(p.X - q.X) + std::abs(p.Y - q.Y));
      }
      // Unit adds less than 1, so it only orders cells at the same whole distance: 3.7 never beats
      // 4.2.
      const double distance = nearest + random.Unit();
      if (distance > bestDistance) {
        best = static_cast<int>(i);
        bestDistance = distance;
      }
    }
    // One letter with no free cell empties the whole result.
    if (best < 0) {
      return {};
    }
    taken[best] = 1;
    chosen.push_back({best % width, best / width});
  }
  return chosen;
}
