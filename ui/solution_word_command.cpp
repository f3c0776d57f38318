#include "solution_word_command.h"

#include <QAction>
#include <QCursor>
#include <QObject>

#include "field_widget.h"
#include "grid_history.h"
#include "grid_layout.h"
#include "main_menu.h"
#include "nelvo_main.h"
#include "nelvo_solution_word.h"

namespace {

// The cell under the mouse pointer when it is over the grid, else the current cell.
TPoint TargetCell(TNelvoMain& window) {
  TFieldWidget* field = window.FieldArea();
  const QPoint pos = field->mapFromGlobal(QCursor::pos());
  TPoint cell;
  int ix = -1;
  if (field->rect().contains(pos) && HitCell(window.Puzzle(), {pos.x(), pos.y()}, cell, ix)) {
    return cell;
  }
  return window.Puzzle().CurCell();
}

void MarkSolutionCell(TNelvoMain& window) {
  if (window.State() == TNelvoMain::kPlayState || window.Filling()) {
    return;
  }
  const TPoint cell = TargetCell(window);
  window.History().Record(QObject::tr("Mark Solution Cell"),
                          [&] { ToggleSolutionCell(window.Puzzle(), cell); });
  window.FormResize();  // the grid makes room for the word's row, or takes it back
}

}  // namespace

void AddSolutionWordCommand(TNelvoMain& window) {
  window.Menu().Add(TMainMenu::mp_puzzle_mode, QStringLiteral("aSolutionCell"),
                    QObject::tr("Mar&k Solution Cell"), QKeySequence(Qt::CTRL | Qt::Key_M),
                    [&window] { MarkSolutionCell(window); });
}
