/*
 * Implements solving over a TPuzzle by walking its answers. Answers are listed row-first through
 * ForEachClueEntry, and each one is resolved to its clue entry and its run of cells. Those cells
 * are then paired with the letters of the entry's Solution. SolutionLetters lays every answer's
 * letters on a [y][x] grid, which the reveals and the solution word check read. The reveals write
 * through WriteLetter, so a letter already right keeps its revealed mark as it was. CurrentAnswer
 * and AdjacentAnswer rebuild the answer list on every call and compare answers by clue position
 * and entry index.
 */
#include "nelvo_solving.h"

#include <algorithm>

#include "nelvo_clue_entries.h"
#include "nelvo_entry_cells.h"
#include "nelvo_letters.h"
#include "nelvo_puzzle.h"
#include "nelvo_solution_word.h"

namespace {

// Resolves an answer reference to its clue entry; a clue position with no cell gives null instead
// of being dereferenced.
const TCrossWord* EntryOf(const TPuzzle& puzzle, TAnswerRef answer) {
  const TCell* cell = puzzle.Cells(answer.Clue.X, answer.Clue.Y);
  return cell != nullptr ? cell->GetCrossWord(answer.Ix) : nullptr;
}

bool Contains(const std::vector<TPoint>& cells, TPoint p) {
  return std::find(cells.begin(), cells.end(), p) != cells.end();
}

// Called by CurrentAnswer only after Contains found the current cell, so the list is never empty
// there.
bool AllSelected(const TPuzzle& puzzle, const std::vector<TPoint>& cells) {
  return std::all_of(cells.begin(), cells.end(), [&puzzle](TPoint p) {
    return puzzle.Cells(p.X, p.Y)->CellState() == cs_selected;
  });
}

// Calls `visit(cell position, letter)` for every cell of the answer, with the answer's letter
// for it (empty past the end of a short answer).
template <class Visit>
void ForEachAnswerLetter(const TPuzzle& puzzle, TAnswerRef answer, Visit visit) {
  const TCrossWord* cw = EntryOf(puzzle, answer);
  if (cw == nullptr) {
    return;
  }
  // One element per cell of the run, as SplitLetters splits the Solution.
  TLongStringArray letters;
  SplitLetters(cw->Solution, letters);
  const std::vector<TPoint> cells = AnswerCells(puzzle, answer);
  for (size_t i = 0; i < cells.size(); ++i) {
    // A Solution shorter than the run gives empty letters for the remaining cells; letters beyond
    // the run's end are never visited.
    visit(cells[i], i < letters.size() ? letters[i] : std::u16string());
  }
}

// A letter the player had right stays the player's; any other is given away.
void WriteLetter(TPuzzle& puzzle, const TLetterGrid& letters, TPoint p) {
  TCell* cell = puzzle.Cells(p.X, p.Y);
  const std::u16string& right = letters[p.Y][p.X];
  // Non-text cells are skipped, and so is a cell that already holds the right letter, so its
  // revealed flag stays as it was.
  if (cell == nullptr || cell->CellType() != ct_text || cell->CellChar() == right) {
    return;
  }
  cell->SetCellChar(right);
  // An empty right letter clears the cell and its revealed mark: RevealLetter on a letter cell
  // that no answer covers erases what was typed there.
  cell->SetRevealed(!right.empty());
}

}  // namespace

std::vector<TAnswerRef> AnswersInOrder(const TPuzzle& puzzle) {
  std::vector<TAnswerRef> answers;
  // k is the entry's index within its clue cell, so a cell's entries follow one another in list
  // order.
  ForEachClueEntry(puzzle, TScanOrder::RowsFirst,
                   [&answers](TPoint pos, int k, const TCrossWord*) { answers.push_back({pos, k}); });
  return answers;
}

std::vector<TPoint> AnswerCells(const TPuzzle& puzzle, TAnswerRef answer) {
  const TCrossWord* cw = EntryOf(puzzle, answer);
  if (cw == nullptr) {
    return {};
  }
  const TCellRun run = EntryCells(puzzle, answer.Clue, *cw);
  return {run.begin(), run.end()};
}

TAnswerRef CurrentAnswer(const TPuzzle& puzzle) {
  const TPoint cur = puzzle.CurCell();
  TAnswerRef holding;
  // An answer whose every cell is selected (the one PlayCell highlighted) wins over one that
  // merely holds the cursor. At a crossing where the down answer is selected, the down answer is
  // returned even when the across answer comes first in reading order.
  for (const TAnswerRef& answer : AnswersInOrder(puzzle)) {
    const std::vector<TPoint> cells = AnswerCells(puzzle, answer);
    if (!Contains(cells, cur)) {
      continue;
    }
    if (AllSelected(puzzle, cells)) {
      return answer;
    }
    // The first holder in reading order is the fallback; when no answer holds the cell, the
    // default reference with Ix -1 is returned.
    if (!holding.Valid()) {
      holding = answer;
    }
  }
  return holding;
}

TAnswerRef AdjacentAnswer(const TPuzzle& puzzle, bool forward) {
  const std::vector<TAnswerRef> answers = AnswersInOrder(puzzle);
  if (answers.empty()) {
    return {};
  }
  const auto at = std::find(answers.begin(), answers.end(), CurrentAnswer(puzzle));
  // No current answer (an invalid reference) is never found in the list.
  if (at == answers.end()) {
    return forward ? answers.front() : answers.back();
  }
  const auto n = static_cast<long>(answers.size());
  // Adding n − 1 instead of subtracting 1 keeps the remainder non-negative. With n = 5, going back
  // from index 0 gives (0 + 4) % 5 = 4, and going forward from 4 gives (4 + 1) % 5 = 0.
  const long i = (at - answers.begin() + (forward ? 1 : n - 1)) % n;
  return answers[static_cast<size_t>(i)];
}

void SelectAnswer(TPuzzle& puzzle, TAnswerRef answer) {
  if (answer.Valid()) {
    puzzle.PlayCell(answer.Clue, answer.Ix);
  }
}

TLetterGrid SolutionLetters(const TPuzzle& puzzle) {
  // Sized from the field, with every cell starting empty; cells outside every run stay empty.
  TLetterGrid letters(static_cast<size_t>(puzzle.FieldHeight()),
                      std::vector<std::u16string>(static_cast<size_t>(puzzle.FieldWidth())));
  // Later answers overwrite earlier ones at crossings.
  for (const TAnswerRef& answer : AnswersInOrder(puzzle)) {
    ForEachAnswerLetter(puzzle, answer, [&letters](TPoint p, const std::u16string& letter) {
      letters[p.Y][p.X] = letter;
    });
  }
  return letters;
}

void RevealLetter(TPuzzle& puzzle) {
  const TPoint cur = puzzle.CurCell();
  if (!puzzle.LegalPosition(cur)) {
    return;
  }
  WriteLetter(puzzle, SolutionLetters(puzzle), cur);
  // Moves on even when the letter was already right and nothing was written.
  puzzle.NextSelectedCell();
}

void RevealAnswer(TPuzzle& puzzle) {
  // Computed once for the whole answer rather than once per cell.
  const TLetterGrid letters = SolutionLetters(puzzle);
  for (TPoint p : AnswerCells(puzzle, CurrentAnswer(puzzle))) {
    WriteLetter(puzzle, letters, p);
  }
}

void RevealPuzzle(TPuzzle& puzzle) {
  const TLetterGrid letters = SolutionLetters(puzzle);
  for (int y = 0; y < puzzle.FieldHeight(); ++y) {
    for (int x = 0; x < puzzle.FieldWidth(); ++x) {
      // Only cells some answer covers are written, so letters typed into uncovered cells stay.
      if (!letters[y][x].empty()) {
        WriteLetter(puzzle, letters, {x, y});
      }
    }
  }
}

bool IsSolved(const TPuzzle& puzzle) {
  const std::vector<TAnswerRef> answers = AnswersInOrder(puzzle);
  // A grid without answers starts false and so is never solved.
  bool right = !answers.empty();
  for (const TAnswerRef& answer : answers) {
    ForEachAnswerLetter(puzzle, answer, [&](TPoint p, const std::u16string& letter) {
      const std::u16string& typed = puzzle.Cells(p.X, p.Y)->CellChar();
      // Each crossing cell is compared with every answer's own letter, so answers that disagree at
      // a crossing can never all be right. A run longer than its Solution is never solved, since
      // its empty letter cannot equal a typed one.
      right = right && !typed.empty() && typed == letter;
    });
  }
  return right;
}

void ClearCheckMarks(TPuzzle& puzzle) {
  for (int y = 0; y < puzzle.FieldHeight(); ++y) {
    for (int x = 0; x < puzzle.FieldWidth(); ++x) {
      TCell* cell = puzzle.Cells(x, y);
      // Selected and unmarked cells are left alone.
      if (cell->CellState() == cs_ok || cell->CellState() == cs_error) {
        cell->SetCellState(cs_none);
      }
    }
  }
}

int RevealedLetters(const TPuzzle& puzzle) {
  int count = 0;
  for (const auto& row : puzzle.Field()) {
    for (const TCell* cell : row) {
      // Only text cells count; a revealed flag on any other cell is ignored.
      count += cell->CellType() == ct_text && cell->Revealed() ? 1 : 0;
    }
  }
  return count;
}

TWordCheck CheckSolutionWord(const TPuzzle& puzzle) {
  const std::vector<TPoint> cells = SolutionWordCells(puzzle);
  TWordCheck check;
  // No word gives NoWord with Letters and Filled both 0.
  if (cells.empty()) {
    return check;
  }
  const TLetterGrid right = SolutionLetters(puzzle);
  bool allRight = true;
  for (const TPoint& p : cells) {
    const std::u16string& typed = puzzle.Cells(p.X, p.Y)->CellChar();
    check.Filled += typed.empty() ? 0 : 1;
    // A cell no answer runs through has no right letter, so the word cannot be right.
    const std::u16string& letter = right[p.Y][p.X];
    allRight = allRight && !letter.empty() && typed == letter;
  }
  check.Letters = static_cast<int>(cells.size());
  // Unfinished wins over rightness: with 5 cells and 4 filled the verdict is Unfinished. With all
  // 5 filled and one wrong, it is Wrong.
  check.Verdict = check.Filled < check.Letters ? TWordVerdict::Unfinished
                  : allRight                   ? TWordVerdict::Right
                                               : TWordVerdict::Wrong;
  return check;
}
