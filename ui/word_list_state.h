// The word list as one value: its words in order, with their use counts, and its scores. An
// edit of the whole list (the word-list editor) is kept as the state before and after, so it
// is one undo step like any change of the grid.
#pragma once

#include <string>
#include <vector>

#include "nelvo_crossword.h"
#include "nelvo_word_scores.h"

class TCrossWordList;

struct TWordListState {
  struct TWord {
    std::u16string Description;
    std::u16string Solution;
    int NumCells = 0;
    int UsedCount = 0;
    bool operator==(const TWord&) const = default;
  };
  std::vector<TWord> Words;
  TWordScores Scores;

  static TWordListState Take(const TCrossWordList& list);
  // The list's words are freed and made anew from this state.
  void Restore(TCrossWordList& list) const;
  bool operator==(const TWordListState&) const = default;
};
