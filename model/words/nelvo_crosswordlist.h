// A word list: TCrossWord objects kept grouped by answer length (sorted by CompareCrossWords).
// The puzzle's list owns its words and is released with FreeAll; candidate lists made by
// MatchWords are views of it that own nothing and are released with `delete`.
#pragma once

#include <string>

#include "nelvo_crossword.h"
#include "nelvo_types.h"
#include "nelvo_word_scores.h"
#include "vek_obj.h"
#include "vek_utils.h"

// By NumCells, then usedcount, then Description (ordinal on 16-bit units): negative, 0, positive.
int CompareCrossWords(const TCrossWord* a, const TCrossWord* b);

class TCrossWordList : public TVekList {
 public:
  TCrossWordList() = default;
  TVekList* CreateNew() const override { return new TCrossWordList; }
  std::u16string ClassName() const override { return u"TCrossWordList"; }

  // The word at `index`, or null outside 0..Count-1.
  TCrossWord* GetCrossWord(int index) const;
  // index < 0 inserts at the front, index >= Count appends; otherwise replaces (and frees) the
  // word there unless it is `cw` itself.
  void SetCrossWord(int index, TCrossWord* cw);

  // Sorts with CompareCrossWords; ties keep their order, so one file always gives one order.
  void SortCrossWords();
  void ClearUsedCount();
  // Whether the answer `s` fits the mask (an empty element is a free position).
  static bool DoesMatch(const TLongStringArray& wordmask, const std::u16string& s);
  // The first fitting word of the mask's length, its use count raised by 1; null if none.
  TCrossWord* MatchWord(const TLongStringArray& wordmask);
  // A new view of the fitting words of the mask's length that are not in use, ordered by
  // description. The caller deletes it; the words stay in this list.
  TCrossWordList* MatchWords(const TLongStringArray& wordmask) const;
  // The distinct solutions of the words whose description is exactly `dsc`, sorted and made
  // unique ignoring ASCII case.
  TStringList FindDescription(const std::u16string& dsc) const;
  // The last word whose Solution equals `sol` upper-cased; null if none.
  TCrossWord* GetCrossWordOnSolution(const std::u16string& sol) const;
  // Whether some word has exactly the Description and Solution of `cw`.
  bool InList(const TCrossWord* cw) const;
  // Takes every word whose Solution equals `s` exactly out of the list; frees none of them.
  void RemoveSolution(const std::u16string& s);
  // One line per answer length present: the length padded with blanks to 8 characters, then
  // the number of words of that length.
  TStringList Histogram() const;

  // The scores of the list's answers; views made by MatchWords start without any.
  TWordScores& Scores() { return scores_; }
  const TWordScores& Scores() const { return scores_; }

 private:
  TWordScores scores_;

  // The index of the first word of `n` cells or more; the list is grouped by ascending length.
  int FirstOfLength(int n) const;
};
