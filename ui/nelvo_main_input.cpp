// Mouse presses on the grid and keys, routed by the document's mode; the word picker's events.
#include <QDialog>
#include <QPushButton>
#include <QStatusBar>

#include "clue_text_dialog.h"
#include "field_view.h"
#include "field_widget.h"
#include "grid_history.h"
#include "grid_layout.h"
#include "nelvo_entry_cells.h"
#include "nelvo_main.h"
#include "nelvo_puzzle.h"
#include "nelvo_qt_text.h"
#include "nelvo_solving.h"
#include "nelvo_wordlist.h"

namespace {

// The cells of an answer on the screen, as the field area shows them.
QRect AnswerOnScreen(const TPuzzle& puzzle, const QWidget& field, TAnswerRef answer) {
  // Each cell's rectangle starts at the field's origin plus its index times the cell size, one
  // pixel wider and taller than the size, so neighbours touch; with cs 20.5 and X 3 it starts 61
  // pixels in and is 21 wide. The union is then mapped to screen coordinates for the picker.
  const TRect r = puzzle.FieldRect();
  const double cs = puzzle.CellSize();
  QRect cells;
  for (TPoint p : AnswerCells(puzzle, answer)) {
    const QPoint topLeft(r.Left + static_cast<int>(p.X * cs), r.Top + static_cast<int>(p.Y * cs));
    cells |= QRect(topLeft, QSize(static_cast<int>(cs) + 1, static_cast<int>(cs) + 1));
  }
  return QRect(field.mapToGlobal(cells.topLeft()), cells.size());
}

// Virtual-key codes of the key table.
enum : int {
  // The letters 65 to 90 are the same numbers as the uppercase letters, which PlayKeyDown relies
  // on to write the key itself into a cell.
  vk_back = 8,
  vk_return = 13,
  vk_space = 32,
  vk_prior = 33,
  vk_next = 34,
  vk_left = 37,
  vk_up = 38,
  vk_right = 39,
  vk_down = 40,
  vk_delete = 46,
  vk_a = 65,
  vk_z = 90,
};

}  // namespace

// ---- keys ----

int TNelvoMain::VirtualKeyOf(int qtKey) {
  // Qt's letter keys run in a row, so Key_C maps to vk_a + 2, 67; a key outside the table gives
  // -1, which matches no case of the key handlers.
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) {
    return vk_a + (qtKey - Qt::Key_A);
  }
  switch (qtKey) {
    case Qt::Key_Space:
      return vk_space;
    case Qt::Key_Backspace:
      return vk_back;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return vk_return;
    case Qt::Key_Delete:
      return vk_delete;
    case Qt::Key_PageUp:
      return vk_prior;
    case Qt::Key_PageDown:
      return vk_next;
    case Qt::Key_Left:
      return vk_left;
    case Qt::Key_Up:
      return vk_up;
    case Qt::Key_Right:
      return vk_right;
    case Qt::Key_Down:
      return vk_down;
    default:
      return -1;
  }
}

// The key is passed by reference: a handler that uses it sets it to 0, and a key left unchanged
// goes on to the focused control. While a job runs, keys do nothing.
void TNelvoMain::FormKeyDown(int& key) {
  if (Filling()) {
    return;
  }
  switch (FDoc->Mode()) {
    case TNelvoDocument::md_hand_fill:
      // Letters typed into the grid while filling it by hand are part of the layout; a run of
      // them is one step.
      History().RecordTyping(tr("Typing"), [&] { PlayKeyDown(key); });
      break;
    case TNelvoDocument::md_solve: {
      // Progress is marked only when a key changed the grid, so moving the cursor alone leaves it
      // unmarked.
      const TGridSnapshot before = TGridSnapshot::Take(Puzzle());
      PlayKeyDown(key);
      if (TGridSnapshot::Take(Puzzle()) != before) {
        MarkProgressChanged();
      }
      break;
    }
    case TNelvoDocument::md_design:
      // Only the grid's keys: a focused button keeps its Space.
      if ((pField->hasFocus() || pFieldView->hasFocus()) && DesignKeyDown(key)) {
        key = 0;
      }
      break;
  }
}

// Returns true when the key was the grid's. Space is taken even when the cursor is off the grid,
// so it never reaches a button while the grid has focus.
bool TNelvoMain::DesignKeyDown(int key) {
  TPuzzle& p = Puzzle();
  TPoint cell = FKeyCursor;
  const bool placed = p.LegalPosition(cell);
  switch (key) {
    case vk_space:
      if (placed) {
        ToggleCell(cell);
      }
      return true;
    case vk_return:
      // Return only opens the clue editor on a clue cell; elsewhere it goes back to the focused
      // control.
      if (placed && p.Cells(cell.X, cell.Y)->CellType() == ct_cross) {
        WriteCluesCommand(cell);
        return true;
      }
      return false;
    case vk_left:
    case vk_right:
    case vk_up:
    case vk_down:
      // The first arrow press with the cursor off the grid puts it on the top-left cell; a move
      // that would leave the grid keeps the cursor where it was.
      if (!placed) {
        cell = {0, 0};
      } else {
        // From (2, 3), Left gives (1, 3) and Down gives (2, 4).
        cell.X += key == vk_left ? -1 : key == vk_right ? 1 : 0;
        cell.Y += key == vk_up ? -1 : key == vk_down ? 1 : 0;
      }
      if (p.LegalPosition(cell)) {
        FKeyCursor = cell;
        pField->SetKeyCursor(cell);
      }
      return true;
    default:
      return false;  // left to the focused control
  }
}

void TNelvoMain::ToggleCell(TPoint cell) {
  // The clue entries that still fit keep their clues and answers.
  History().Record(tr("Toggle Cell"), [&] { Puzzle().ToggleCellKeepingClues(cell); });
  Repaint();
}

void TNelvoMain::PlayKeyDown(int& key) {
  TPuzzle& p = Puzzle();
  // A letter key's code is written as the letter, so 67 puts "C" into the current cell.
  if (key >= vk_a && key <= vk_z) {
    p.SetCurCellContent(std::u16string(1, static_cast<char16_t>(key)));
  } else {
    switch (key) {
      case vk_space:
        p.SetCurCellContent(u" ");
        break;
      case vk_delete:
        p.ClearCellContent(p.CurCell());
        break;
      case vk_back:
        // Backspace clears only when there was a previous cell to step back to.
        if (p.PrevSelectedCell()) {
          p.ClearCellContent(p.CurCell());
        }
        break;
      case vk_right:
      case vk_down:
        p.NextSelectedCell();
        break;
      case vk_left:
      case vk_up:
        p.PrevSelectedCell();
        break;
      case vk_next: {
        // Starts from the cell after the current one, so the entry the cursor is in is not found
        // again; Page Up starts from the current cell.
        TPoint cp = p.NextCell(p.CurCell());
        if (p.FindNextCrossWord(cp.X, cp.Y)) {
          p.PlayCell(cp, 0);
        }
        break;
      }
      case vk_prior: {
        TPoint cp = p.CurCell();
        if (p.FindPrevCrossWord(cp.X, cp.Y)) {
          p.PlayCell(cp, 0);
        }
        break;
      }
      default:
        // Returning here skips the reset below, so the key stays with the control.
        return;  // not a key of the table: left to the focused control
    }
  }
  key = 0;
  Repaint();
}

// ---- mouse ----

void TNelvoMain::pFieldMouseDown(Qt::MouseButton button, int x, int y) {
  if (Filling()) {
    return;
  }
  History().EndTyping();  // a click ends a run of typing
  TPoint cellPos;
  // HitCell sets the entry index along with the cell position.
  int ix = -1;
  switch (FDoc->Mode()) {
    case TNelvoDocument::md_design:
      if (HitCell(Puzzle(), {x, y}, cellPos, ix) != nullptr) {
        ToggleCell(cellPos);
      }
      break;
    case TNelvoDocument::md_solve:
      PlayMouseDown(x, y);
      break;
    case TNelvoDocument::md_hand_fill:
      ManualMouseDown(button, x, y);
      break;
  }
}

void TNelvoMain::PlayMouseDown(int x, int y) {
  TPoint cellPos;
  int ix = -1;
  if (HitCell(Puzzle(), {x, y}, cellPos, ix) != nullptr) {
    Puzzle().PlayCell(cellPos, ix);
    Repaint();
    return;
  }
  // A box of the solution word stands for its cell.
  const TPoint wordCell = pField->WordCellAt(x, y);
  // A negative X means no solution-word box was under the mouse.
  if (wordCell.X >= 0) {
    Puzzle().PlayCell(wordCell, 0);
    Repaint();
  }
}

void TNelvoMain::ManualMouseDown(Qt::MouseButton button, int x, int y) {
  TPoint cellPos;
  int ix = -1;
  TCell* cell = HitCell(Puzzle(), {x, y}, cellPos, ix);
  // Clicks that miss the grid or land on a text cell are ignored.
  if (cell == nullptr || cell->CellType() == ct_text) {
    return;
  }
  TCrossWord* entry = cell->Crossword(ix);
  if (entry == nullptr) {
    return;
  }
  // A hand-edited file may hold an entry longer than the grid has cells for: no word fits it.
  if (EntryCells(Puzzle(), cellPos, *entry).size() != entry->NumCells) {
    statusBar()->showMessage(tr("This answer runs past the edge of the grid: no word fits it"));
    return;
  }
  if (button == Qt::LeftButton) {
    // With a nonzero use count the entry is passed to FillSolution as its own word, as one undo
    // step, and the picker stays closed.
    if (entry->usedcount != 0) {
      History().Record(tr("Place Word"),
                       [&] { Puzzle().FillSolution(cellPos, entry, entry); });
    } else {
      // The picker takes the candidate list over.
      FWordList->SetCwl(std::unique_ptr<TCrossWordList>(Puzzle().FillCell(cellPos, ix)),
                        Puzzle().CWList()->Scores());
      FWordList->SetCp(cellPos);
      FWordList->SetIx(ix);
      FWordList->SetNumCells(entry->NumCells);
      if (FWordList->Cwl() != nullptr) {
        FWordList->ShowBeside(AnswerOnScreen(Puzzle(), *pField, {cellPos, ix}));
      }
    }
    Repaint();
  } else if (button == Qt::RightButton) {
    // A blank array of the entry's length, given to ClearSolution.
    const TLongStringArray wm(static_cast<size_t>(entry->NumCells));
    History().Record(tr("Take Word Out"), [&] {
      // The list's word for this answer gets its use count reset, so it is free again; an answer
      // not in the list is only cleared from the grid.
      if (TCrossWord* word = Puzzle().CWList()->GetCrossWordOnSolution(entry->Solution)) {
        word->usedcount = 0;
      }
      Puzzle().ClearSolution(cellPos, entry, wm);
    });
    Repaint();
  }
}

void TNelvoMain::pFieldDoubleClick(int x, int y) {
  TPoint cellPos;
  int ix = -1;
  const TCell* cell = HitCell(Puzzle(), {x, y}, cellPos, ix);
  // A double click acts only in hand-fill mode, on a clue cell whose entry already holds a word.
  if (Filling() || FDoc->Mode() != TNelvoDocument::md_hand_fill || cell == nullptr ||
      cell->CellType() != ct_cross) {
    return;
  }
  const TCrossWord* entry = cell->Crossword(ix);
  if (entry != nullptr && entry->usedcount != 0) {
    WriteCluesCommand(cellPos);
  }
}

void TNelvoMain::WriteCluesCommand(TPoint cellPos) {
  TCell* cell = Puzzle().Cells(cellPos.X, cellPos.Y);
  // A cell with no entries has no clue to write.
  if (cell == nullptr || cell->CrossWords->Count() == 0) {
    return;
  }
  TClueTextDialog dialog(*cell, this);
  if (FDialogs.ExecModal(dialog) != QDialog::Accepted) {
    return;
  }
  const std::vector<std::u16string> clues = dialog.Clues();
  History().Record(tr("Write Clue"), [&] {
    // The dialog's clues are taken in the cell's entry order, one per entry, all in one undo step.
    for (int i = 0; i < cell->CrossWords->Count(); ++i) {
      cell->Crossword(i)->Description = clues[static_cast<size_t>(i)];
    }
  });
  Repaint();
}

// ---- the word picker ----

void TNelvoMain::WordListSelectCrossWord() {
  TCrossWord* chosen = FWordList->Cw();
  const TPoint cp = FWordList->Cp();
  TCell* cell = Puzzle().Cells(cp.X, cp.Y);
  // The entry is looked up again from the grid by the picker's cell and index, and nothing is
  // placed when either it or the choice is missing.
  TCrossWord* entry = cell != nullptr ? cell->Crossword(FWordList->Ix()) : nullptr;
  if (chosen == nullptr || entry == nullptr) {
    return;
  }
  const auto place = [&] { Puzzle().FillSolution(cp, entry, chosen); };
  // The flag is set by WordListAddCrossWord and used up by the next placement, which joins the
  // previous step rather than adding one.
  if (FJoinNextPlacement) {
    FJoinNextPlacement = false;
    History().JoinLast(place);
  } else {
    History().Record(tr("Place Word"), place);
  }
  Repaint();
}

void TNelvoMain::WordListAddCrossWord(std::unique_ptr<TCrossWord> cw) {
  // After release the list holds the word, and the unique_ptr no longer owns it.
  Puzzle().AddCrossWord(cw.release());  // the word list owns its words
  // The list is written back only when it has a known file.
  if (!FDoc->WordListFile().isEmpty()) {
    SaveWordList();
  }
  WordListSelectCrossWord();
  // The picker places the chosen word once more when this returns: one step for the user.
  FJoinNextPlacement = true;
}
