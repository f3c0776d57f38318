#include "nelvo_sheets.h"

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
  for (int y = 0; y < puzzle.FieldHeight(); ++y) {
    for (int x = 0; x < puzzle.FieldWidth(); ++x) {
      const TCell* cell = puzzle.Cells(x, y);
      for (int k = 0; k < cell->CrossWords->Count(); ++k) {
        const TCrossWord* entry = cell->GetCrossWord(k);
        TLongStringArray solution;
        SplitLetters(entry->Solution, solution);
        TPoint p{x, y};
        const TPoint step = puzzle.MakeDPos(entry->Direction, p);
        for (size_t i = 0; i < solution.size() && i < static_cast<size_t>(entry->NumCells); ++i) {
          const TCell* target = puzzle.Cells(p.X, p.Y);
          if (target != nullptr && target->CellType() == ct_text) {
            letters[p.Y][p.X] = solution[i];
          }
          p = {p.X + step.X, p.Y + step.Y};
        }
      }
    }
  }
  return letters;
}

std::unique_ptr<TPuzzle> MakeSheet(const TPuzzle& puzzle, TSheetKind kind) {
  TPuzzleSetup setup;
  setup.ReadDefaultList = false;
  auto sheet = std::make_unique<TPuzzle>(setup);
  // The document form copies the grid without the states of play.
  std::unique_ptr<TJsonValue> document(puzzle.AsJson());
  sheet->SetAsJson(document.get());
  const TLetterGrid answers = kind == TSheetKind::Answer ? AnswerLetters(puzzle) : TLetterGrid();
  for (int y = 0; y < sheet->FieldHeight(); ++y) {
    for (int x = 0; x < sheet->FieldWidth(); ++x) {
      TCell* cell = sheet->Cells(x, y);
      cell->SetCellChar(kind == TSheetKind::Answer && cell->CellType() == ct_text ? answers[y][x]
                                                                                  : u"");
    }
  }
  return sheet;
}
