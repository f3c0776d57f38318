/*
 * Counts, in reading order, the entries holding a placed answer (a nonzero use count and a
 * solution) but an empty clue text.
 */
#include "nelvo_missing_clues.h"

#include "nelvo_clue_entries.h"
#include "nelvo_puzzle.h"

bool MissesClue(const TCrossWord& entry) {
  return entry.usedcount != 0 && !entry.Solution.empty() && entry.Description.empty();
}

int CountMissingClues(const TPuzzle& puzzle) {
  int count = 0;
  ForEachClueEntry(puzzle, TScanOrder::RowsFirst, [&](TPoint, int, const TCrossWord* entry) {
    count += MissesClue(*entry) ? 1 : 0;
  });
  return count;
}
