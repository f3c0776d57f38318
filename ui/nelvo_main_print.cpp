// Printing: the grid as shown, on one landscape page of a printer the user picks.
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>

#include "nelvo_dialogs.h"
#include "nelvo_main.h"
#include "print_layout.h"
#include "qt_canvas.h"
#include "vek_error.h"

void TNelvoMain::bPrintClick() {
  QPrinter printer(QPrinter::HighResolution);
  if (!FDialogs.SetupPrinter(this, printer)) {
    return;
  }
  printer.setPageOrientation(QPageLayout::Landscape);
  printer.setDocName("Puzzle");
  RunAndReport([&] {
    QPainter painter;
    if (!painter.begin(&printer)) {
      throw EVekError(u"The printer could not be started");
    }
    TQtCanvas canvas(painter);
    PrintPuzzle(*FPuzzle, canvas, {0, 0, printer.width(), printer.height()});
    painter.end();
  });
  FormResize();
}
