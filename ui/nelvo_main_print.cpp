// Printing: the grid as shown, on one landscape page of a printer the user picks, or the puzzle
// or answer sheet, centred on the page as the user set it up.
#include <QComboBox>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>

#include "design_checks.h"
#include "nelvo_dialogs.h"
#include "nelvo_main.h"
#include "print_layout.h"
#include "puzzle_export.h"
#include "qt_canvas.h"
#include "vek_error.h"

namespace {

// The choices of ePrintSheet, in order.
enum TPrintChoice { pc_as_shown, pc_puzzle_sheet, pc_answer_sheet };

}  // namespace

void TNelvoMain::PrintCommand() {
  if (!FDesignChecks->MayGoOn(this, FDialogs, tr("Print"), tr("Print"))) {
    return;
  }
  QPrinter printer(QPrinter::HighResolution);
  if (!FDialogs.SetupPrinter(this, printer)) {
    return;
  }
  const int choice = ePrintSheet->currentIndex();
  if (choice == pc_as_shown) {
    printer.setPageOrientation(QPageLayout::Landscape);
  }
  printer.setDocName(tr("Puzzle"));
  RunAndReport([&] {
    QPainter painter;
    if (!painter.begin(&printer)) {
      throw EVekError(u"The printer could not be started");
    }
    if (choice == pc_as_shown) {
      TQtCanvas canvas(painter);
      PrintPuzzle(Puzzle(), canvas, {0, 0, printer.width(), printer.height()});
    } else {
      TSheetOptions sheet;
      sheet.Kind = choice == pc_answer_sheet ? TSheetKind::Answer : TSheetKind::Puzzle;
      PaintSheet(Puzzle(), sheet, painter, QSize(printer.width(), printer.height()));
    }
    painter.end();
  });
  FormResize();
}
