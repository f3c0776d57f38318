// The sheets of nelvo-cli export, drawn by the same Draw as the window.
#include <QByteArray>
#include <QString>

#include "cli_gui_application.h"
#include "cli_sheet_writer.h"
#include "puzzle_export.h"
#include "vek_error.h"
#include "vek_files.h"
#include "vek_utils.h"

namespace {

void WriteSheet(const TPuzzle& puzzle, const CliSheetRequest& request) {
  TSheetOptions options;
  options.Kind = request.Answer ? TSheetKind::Answer : TSheetKind::Puzzle;
  options.ImageSize = QSize(request.Width, request.Height);
  options.PageSize = request.Letter ? QPageSize::Letter : QPageSize::A4;
  options.Orientation = request.Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
  options.Title = QString::fromStdString(request.Title);
  options.Author = QString::fromStdString(request.Author);
  TSheetFormat format = TSheetFormat::Pdf;
  SheetFormatOf(QString::fromStdString(request.Out), format);

  auto app = MakeGuiApplication();
  const QByteArray bytes = SheetFile(puzzle, options, format);
  if (bytes.isEmpty()) {
    throw EVekError(u"could not draw '" + PathFromNative(request.Out) + u"'");
  }
  WriteFileAtomic(PathFromNative(request.Out), bytes.toStdString());
}

const bool registered = RegisterCliSheetWriter(WriteSheet);

}  // namespace
