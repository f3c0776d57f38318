// Zoom and scrolling: View > Zoom In, Zoom Out and Reset Zoom (also Ctrl + wheel over the grid),
// and the selected cell kept in view while a zoomed grid is solved or edited by keyboard.
#include <QAction>
#include <QStatusBar>

#include "field_view.h"
#include "grid_layout.h"
#include "main_menu.h"
#include "nelvo_main.h"
#include "nelvo_puzzle.h"

void TNelvoMain::AddZoomCommands() {
  TMainMenu& m = Menu();
  QAction* zoomIn = m.Add(TMainMenu::mp_view_zoom, "aZoomIn", tr("Zoom &In"), QKeySequence::ZoomIn,
                          [this] { pFieldView->ZoomBy(1); });
  // Ctrl and the key that carries "+" without Shift on most keyboards.
  zoomIn->setShortcuts({QKeySequence::ZoomIn, QKeySequence(tr("Ctrl+="))});
  QAction* zoomOut = m.Add(TMainMenu::mp_view_zoom, "aZoomOut", tr("Zoom &Out"),
                           QKeySequence::ZoomOut, [this] { pFieldView->ZoomBy(-1); });
  QAction* reset = m.Add(TMainMenu::mp_view_zoom, "aZoomReset", tr("&Reset Zoom"),
                         QKeySequence(tr("Ctrl+0")), [this] { pFieldView->ResetZoom(); });
  for (QAction* action : {zoomIn, zoomOut, reset}) {
    m.KeepDuringFill(action);
  }
  ZoomChanged();
}

void TNelvoMain::ZoomChanged() {
  Menu().Action("aZoomIn")->setEnabled(pFieldView->CanZoomIn());
  Menu().Action("aZoomOut")->setEnabled(pFieldView->CanZoomOut());
  Menu().Action("aZoomReset")->setEnabled(pFieldView->ZoomStep() != 0);
  if (isVisible()) {
    statusBar()->showMessage(tr("Zoom %1%").arg(qRound(pFieldView->Zoom() * 100)), 3000);
  }
}

void TNelvoMain::ShowCurrentCell() {
  const TPoint cell = FPuzzle->CurCell();
  if (cell == FShownCell) {
    return;
  }
  FShownCell = cell;
  if (cell.X < 0 || cell.Y < 0 || !(FPuzzle->CellSize() > 0)) {
    return;
  }
  const TRect r = CellRect(*FPuzzle, cell);
  pFieldView->ShowRect(QRect(r.Left, r.Top, r.Width(), r.Height()));
}
