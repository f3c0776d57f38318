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
  m.Add(TMainMenu::mp_view_zoom, "aZoomOut", tr("Zoom &Out"), QKeySequence::ZoomOut,
        [this] { pFieldView->ZoomBy(-1); });
  m.Add(TMainMenu::mp_view_zoom, "aZoomReset", tr("&Reset Zoom"), QKeySequence(tr("Ctrl+0")),
        [this] { pFieldView->ResetZoom(); });
}

void TNelvoMain::ZoomChanged() {
  UpdateActions();
  if (isVisible()) {
    statusBar()->showMessage(tr("Zoom %1%").arg(qRound(pFieldView->Zoom() * 100)), 3000);
  }
}

void TNelvoMain::ShowCurrentCell() {
  const TPoint cell = Puzzle().CurCell();
  if (cell == FShownCell) {
    return;
  }
  FShownCell = cell;
  if (cell.X < 0 || cell.Y < 0 || !(Puzzle().CellSize() > 0)) {
    return;
  }
  const TRect r = CellRect(Puzzle(), cell);
  pFieldView->ShowRect(QRect(r.Left, r.Top, r.Width(), r.Height()));
}
