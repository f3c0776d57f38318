// The web page of nelvo-cli export: one HTML file that plays the puzzle in a browser.
#include <QString>

#include "cli_gui_application.h"
#include "cli_web_page_writer.h"
#include "vek_files.h"
#include "web_page.h"

namespace {

CliSheetOutcome WriteWebPage(const TPuzzle& puzzle, const CliSheetRequest& request) {
  TSheetOptions options;
  options.Title = QString::fromStdString(request.Title);
  options.Author = QString::fromStdString(request.Author);
  options.Line = QString::fromStdString(request.Line);
  options.Copyright = QString::fromStdString(request.Copyright);
  options.GreyClueCells = request.Grey;
  options.SolutionWord = request.SolutionWord;
  auto app = MakeGuiApplication();
  WriteFileAtomic(PathFromNative(request.Out), WebPage(puzzle, options).toStdString());
  return {.Warnings = {}, .Unfitted = 0, .Written = true};
}

const bool registered = RegisterCliWebPageWriter(WriteWebPage);

}  // namespace
