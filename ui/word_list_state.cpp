/*
 * Copies a word list's words, use counts and scores into a plain value, and rebuilds a list from
 * it, so two states can be compared and put back.
 */
#include "word_list_state.h"

#include "nelvo_crosswordlist.h"

TWordListState TWordListState::Take(const TCrossWordList& list) {
  TWordListState state;
  state.Words.reserve(static_cast<size_t>(list.Count()));
  for (int i = 0; i < list.Count(); ++i) {
    const TCrossWord* word = list.GetCrossWord(i);
    state.Words.push_back({word->Description, word->Solution, word->NumCells, word->usedcount});
  }
  state.Scores = list.Scores();
  return state;
}

void TWordListState::Restore(TCrossWordList& list) const {
  // The list is emptied first and the words added in stored order, so a restore gives back the
  // order Take saw.
  list.ClearAll();
  for (const TWord& word : Words) {
    auto* cw = new TCrossWord;
    cw->Description = word.Description;
    cw->Solution = word.Solution;
    cw->NumCells = word.NumCells;
    cw->usedcount = word.UsedCount;
    list.Add(cw);
  }
  list.Scores() = Scores;
}
