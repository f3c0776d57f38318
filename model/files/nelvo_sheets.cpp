/*
 * Builds the two export sheets from a puzzle. AnswerLetters first takes each letter cell's own
 * letter, then lays every clue entry's solution, split into grid letters, over that entry's cells.
 * MakeSheet passes the puzzle through its document form into a new puzzle that reads no word list,
 * then sets each cell's letter to empty or to the answer. The answers are read from the original
 * puzzle before the copy's letters are cleared.
 */
#include "nelvo_sheets.h"

#include "nelvo_clue_entries.h"
#include "nelvo_entry_cells.h"
#include "nelvo_letters.h"
#include "vek_json.h"

TLetterGrid AnswerLetters(const TPuzzle& puzzle) {
  TLetterGrid letters(static_cast<size_t>(puzzle.FieldHeight()),
                      std::vector<std::u16string>(static_cast<size_t>(puzzle.FieldWidth())));
  for (int y = 0; y < puzzle.FieldHeight(); ++y) {
    for (int x = 0; x < puzzle.FieldWidth(); ++x) {
      const TCell* cell = puzzle.Cells(x, y);
      if (cell->CellType() == ct_text) {
        letters[y][x] = cell->CellChar();
      }
    }
  }
  TLongStringArray solution;
  // Later entries in row-first order overwrite crossing cells. A 4-letter solution over a run of 5
  // cells leaves the fifth cell with its earlier letter, and letters beyond the run are dropped.
  ForEachClueEntry(puzzle, TScanOrder::RowsFirst, [&](TPoint pos, int, const TCrossWord* entry) {
    SplitLetters(entry->Solution, solution);
    const TCellRun cells = EntryCells(puzzle, pos, *entry);
    for (int i = 0; i < cells.size() && i < static_cast<int>(solution.size()); ++i) {
      const TPoint p = cells[i];
      if (puzzle.Cells(p.X, p.Y)->CellType() == ct_text) {
        letters[p.Y][p.X] = solution[i];
      }
    }
  });
  return letters;
}

std::unique_ptr<TPuzzle> MakeSheet(const TPuzzle& puzzle, TSheetKind kind) {
  TPuzzleSetup setup;
  setup.ReadDefaultList = false;
  auto sheet = std::make_unique<TPuzzle>(setup);
  // The document form copies the grid without the states of play.
  std::unique_ptr<TJsonValue> document(puzzle.AsJson());
  sheet->SetAsJson(document.get());
  // Worked out only for the answer sheet, so the empty grid of the puzzle sheet is never indexed.
  const TLetterGrid answers = kind == TSheetKind::Answer ? AnswerLetters(puzzle) : TLetterGrid();
  for (int y = 0; y < sheet->FieldHeight(); ++y) {
    for (int x = 0; x < sheet->FieldWidth(); ++x) {
      TCell* cell = sheet->Cells(x, y);
      // Clue cells fail the test too and also get an empty letter.
      cell->SetCellChar(kind == TSheetKind::Answer && cell->CellType() == ct_text ? answers[y][x]
                                                                                  : u"");
    }
  }
  return sheet;
}
