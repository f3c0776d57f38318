/*
 * Checks an arrow-word grid rule by rule; each check appends one readable line per broken rule to
 * the shared TArrowWordCheck and counts cells and entries into its Figures. CheckArrowWordLayout
 * runs the shape checks in order: frame, derivation against a fresh grid, entries and coverage,
 * then shares. CheckShares must come after CheckEntries, since it reads the counts that one fills.
 * CheckArrowWord adds the fill checks on top: answers against the word list, then the kept cells.
 */
#include "nelvo_arrowword_rules.h"

#include <algorithm>
#include <set>
#include <unordered_set>

#include "nelvo_answer_variety.h"
#include "nelvo_clue_entries.h"
#include "nelvo_letters.h"
#include "nelvo_puzzle.h"

namespace {

std::string At(TPoint p) { return std::to_string(p.X) + "," + std::to_string(p.Y); }

bool IsClue(const TPuzzle& puzzle, int x, int y) {
  // Only ct_cross cells count as clue cells; every other cell type is a letter cell to these
  // checks.
  return puzzle.GetCells(x, y)->CellType() == ct_cross;
}

void CheckFrame(const TPuzzle& puzzle, TArrowWordCheck& check) {
  for (int x = 0; x < puzzle.FieldWidth(); ++x) {
    // Even x must be a clue cell and odd x a letter cell: for a width of 5, x = 0, 2, 4 are clues
    // and 1, 3 letters.
    if (IsClue(puzzle, x, 0) != (x % 2 == 0)) {
      check.Faults.push_back("the top row breaks the frame at " + At({x, 0}));
    }
  }
  // Starts at y = 1 because the corner was already checked with the top row.
  for (int y = 1; y < puzzle.FieldHeight(); ++y) {
    if (IsClue(puzzle, 0, y) != (y % 2 == 0)) {
      check.Faults.push_back("the left column breaks the frame at " + At({0, y}));
    }
  }
}

// The entries the cell types give, as a fresh grid of the same shape derives them.
void CheckDerivation(const TPuzzle& puzzle, TArrowWordCheck& check) {
  // A fresh puzzle with no default list gets only the cell types, so ConfigureCells derives the
  // entries from the shape alone.
  TPuzzleSetup setup;
  setup.ReadDefaultList = false;
  TPuzzle fresh(setup);
  fresh.SetSize(puzzle.FieldWidth(), puzzle.FieldHeight());
  for (int y = 0; y < puzzle.FieldHeight(); ++y) {
    for (int x = 0; x < puzzle.FieldWidth(); ++x) {
      fresh.GetCells(x, y)->SetCellType(puzzle.GetCells(x, y)->CellType());
    }
  }
  fresh.ConfigureCells();
  for (int y = 0; y < puzzle.FieldHeight(); ++y) {
    for (int x = 0; x < puzzle.FieldWidth(); ++x) {
      const TCell* have = puzzle.GetCells(x, y);
      const TCell* want = fresh.GetCells(x, y);
      // Entries are compared by count, then pairwise in order by direction and length, so the same
      // entries in another order also count as a fault.
      bool same = have->CrossWords->Count() == want->CrossWords->Count();
      for (int k = 0; same && k < have->CrossWords->Count(); ++k) {
        same = have->GetCrossWord(k)->Direction == want->GetCrossWord(k)->Direction &&
               have->GetCrossWord(k)->NumCells == want->GetCrossWord(k)->NumCells;
      }
      if (!same) {
        check.Faults.push_back("the entries of " + At({x, y}) + " are not those its shape gives");
      }
    }
  }
}

// The cells of an entry, or an empty list when it leaves the grid or crosses a clue cell.
std::vector<TPoint> EntryCells(const TPuzzle& puzzle, TPoint pos, const TCrossWord& entry) {
  std::vector<TPoint> cells;
  TPoint p = pos;
  const TPoint step = puzzle.MakeDPos(entry.Direction, p);
  for (int i = 0; i < entry.NumCells; ++i, p = {p.X + step.X, p.Y + step.Y}) {
    // Every cell is tested before it is added, so an entry that leaves the grid or meets a clue
    // cell gives an empty list, never a partial one.
    if (!puzzle.LegalPosition(p) || IsClue(puzzle, p.X, p.Y)) {
      return {};
    }
    cells.push_back(p);
  }
  return cells;
}

void CheckEntries(const TPuzzle& puzzle, int minLength, TArrowWordCheck& check) {
  // Entries shorter than 2 letters always fault, whatever smaller `minLength` the caller passes.
  minLength = std::max(minLength, 2);
  const int width = puzzle.FieldWidth();
  std::vector<int> coverage(static_cast<size_t>(width) * puzzle.FieldHeight(), 0);
  // Each entry's cells as row-major indexes; inserting a list that is already there means two
  // entries run over the same cells.
  std::set<std::vector<int>> covered;
  ForEachClueEntry(puzzle, TScanOrder::RowsFirst, [&](TPoint pos, int, const TCrossWord* entry) {
    ++check.Figures.Entries;
    const std::vector<TPoint> cells = EntryCells(puzzle, pos, *entry);
    // An entry that leaves the grid or crosses a clue cell gets the same fault text as a short
    // one, and neither adds to coverage.
    if (entry->NumCells < minLength || cells.empty()) {
      check.Faults.push_back("an entry of " + At(pos) + " is shorter than " +
                             std::to_string(minLength) + " letters");
      return;
    }
    std::vector<int> indexes;
    for (TPoint p : cells) {
      indexes.push_back(p.Y * width + p.X);
      // coverage counts the entries over each cell; the loop below reads it for the letter-cell
      // rules.
      ++coverage[indexes.back()];
    }
    if (!covered.insert(indexes).second) {
      check.Faults.push_back("an entry of " + At(pos) + " runs over the cells of another");
    }
  });
  for (int y = 0; y < puzzle.FieldHeight(); ++y) {
    for (int x = 0; x < width; ++x) {
      const TCell* cell = puzzle.GetCells(x, y);
      // Clue cells are counted apart and skipped, so only letter cells enter LetterCells and
      // CheckedTwice.
      if (cell->CellType() == ct_cross) {
        ++check.Figures.ClueCells;
        if (cell->CrossWords->Count() == 0) {
          check.Faults.push_back("the clue cell " + At({x, y}) + " starts no entry");
        }
        continue;
      }
      ++check.Figures.LetterCells;
      const int entries = coverage[static_cast<size_t>(y) * width + x];
      if (entries == 0) {
        check.Faults.push_back("the letter cell " + At({x, y}) + " lies in no entry");
      }
      // A cell in two or more entries counts once.
      check.Figures.CheckedTwice += entries >= 2 ? 1 : 0;
    }
  }
}

void CheckShares(TArrowWordCheck& check) {
  const TArrowWordFigures& f = check.Figures;
  // Integer percents avoid a division: of 25 cells, 8 clue cells give 800 > 25 * 30 = 750, a
  // fault; 7 give 700, none.
  if (f.ClueCells * 100 > f.Cells * kMaxCluePercent) {
    check.Faults.push_back("more than 30 % of the cells are clue cells");
  }
  // Likewise 17 of 20 letter cells checked twice give 1700, not below 20 * 85 = 1700, so they
  // pass; 16 would fault.
  if (f.CheckedTwice * 100 < f.LetterCells * kMinCheckedTwicePercent) {
    check.Faults.push_back("fewer than 85 % of the letter cells lie in two entries");
  }
}

void CheckAnswers(const TPuzzle& puzzle, int minScore, TArrowWordCheck& check) {
  // Each list word keyed as clue, line feed, answer; an entry counts as answered only when this
  // exact pair is in the list.
  std::unordered_set<std::u16string> words;
  for (int i = 0; i < puzzle.CWList()->Count(); ++i) {
    const TCrossWord* word = puzzle.CWList()->GetCrossWord(i);
    words.insert(word->Description + u'\n' + word->Solution);
  }
  std::unordered_set<std::u16string> answers;
  TAnswerVariety variety(*puzzle.CWList());
  std::unordered_set<int> keys;
  long long total = 0;
  int count = 0;
  check.Figures.MinScore = 0;
  ForEachClueEntry(puzzle, TScanOrder::RowsFirst, [&](TPoint pos, int, const TCrossWord* entry) {
    TLongStringArray letters;
    SplitLetters(entry->Solution, letters);
    const std::vector<TPoint> cells = EntryCells(puzzle, pos, *entry);
    // An entry lies in its cells only when it is in use, splits into as many letters as it has
    // cells, and every cell's char equals its letter.
    bool inCells = entry->usedcount != 0 && letters.size() == cells.size() && !cells.empty();
    for (size_t i = 0; inCells && i < cells.size(); ++i) {
      inCells = puzzle.GetCells(cells[i].X, cells[i].Y)->CellChar() == letters[i];
    }
    if (!inCells || !words.contains(entry->Description + u'\n' + entry->Solution)) {
      check.Faults.push_back("an entry of " + At(pos) + " holds no word of the list in its cells");
      return;
    }
    // An answer seen before faults here and skips the variety test, so one repeat gives one fault,
    // not two.
    if (!answers.insert(entry->Solution).second) {
      check.Faults.push_back("an answer of " + At(pos) + " stands twice in the grid");
    } else {
      bool repeats = false;
      // Every key is inserted even after a repeat is found, so later entries are tested against
      // all keys seen; insert comes first in the || so it is never skipped.
      for (int key : variety.KeysOf(entry->Solution, entry->Description)) {
        repeats = !keys.insert(key).second || repeats;
      }
      if (repeats) {
        check.Faults.push_back("an answer of " + At(pos) +
                               " repeats the clue, the root or a near-twin clue of another");
      }
    }
    // The score is taken even for entries that faulted above, so MinScore and MeanScore cover
    // every answered entry.
    const int score = puzzle.CWList()->Scores().Of(entry->Solution);
    if (score < minScore) {
      check.Faults.push_back("an answer of " + At(pos) + " scores below the least score");
    }
    // The first answered entry sets MinScore outright; a min against the starting 0 would
    // otherwise stay 0.
    check.Figures.MinScore = count == 0 ? score : std::min(check.Figures.MinScore, score);
    total += score;
    ++count;
  });
  // With no answered entry the mean stays 0 instead of dividing by zero.
  check.Figures.MeanScore = count > 0 ? static_cast<double>(total) / count : 0;
}

void CheckKept(const TPuzzle& puzzle, const std::vector<TKeptCell>& kept,
               TArrowWordCheck& check) {
  for (const TKeptCell& k : kept) {
    // A kept position outside the grid gives a null cell, and so a fault, instead of a read out of
    // range.
    const TCell* cell = puzzle.LegalPosition(k.Pos) ? puzzle.GetCells(k.Pos.X, k.Pos.Y) : nullptr;
    // A kept clue needs only a ct_cross cell; a kept letter needs a letter cell whose char equals
    // it exactly.
    const bool same = cell != nullptr && (cell->CellType() == ct_cross) == k.Clue &&
                      (k.Clue || cell->CellChar() == k.Letter);
    if (!same) {
      check.Faults.push_back("the kept cell " + At(k.Pos) + " is not as it was kept");
    }
  }
}

}  // namespace

TArrowWordCheck CheckArrowWordLayout(const TPuzzle& puzzle, int minLength) {
  TArrowWordCheck check;
  // Cells is set first because CheckShares compares the clue cells against it.
  check.Figures.Cells = puzzle.FieldWidth() * puzzle.FieldHeight();
  CheckFrame(puzzle, check);
  CheckDerivation(puzzle, check);
  CheckEntries(puzzle, minLength, check);
  CheckShares(check);
  return check;
}

TArrowWordCheck CheckArrowWord(const TPuzzle& puzzle, int minScore,
                               const std::vector<TKeptCell>& kept, int minLength) {
  // The fill checks add to the layout's faults and figures instead of starting a check of their
  // own.
  TArrowWordCheck check = CheckArrowWordLayout(puzzle, minLength);
  CheckAnswers(puzzle, minScore, check);
  CheckKept(puzzle, kept, check);
  return check;
}
