// The sheets of nelvo-cli export, drawn by the same Draw as the window.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <string>
#include <string_view>
#include <vector>

#include "cli_gui_application.h"
#include "cli_sheet_writer.h"
#include "puzzle_export.h"
#include "vek_error.h"
#include "vek_files.h"
#include "vek_utils.h"

namespace {

// "clue "TEXT" (column C, row R) does not fit its cell", columns and rows counted from 1.
std::string UnfittedMessage(const TUnfittedClue& clue) {
  // Cells are counted from 0, so cell (0, 2) is reported as column 1, row 3.
  return "clue \"" + Utf16ToUtf8(clue.Text) + "\" (column " + std::to_string(clue.Cell.X + 1) +
         ", row " + std::to_string(clue.Cell.Y + 1) + ") does not fit its cell";
}

// Whether the grid has any answer letter to show on an answer sheet.
bool HasAnswers(const TPuzzle& puzzle) {
  // The loop returns on the first non-empty letter. A grid of only empty letters gives false.
  for (const auto& row : AnswerLetters(puzzle)) {
    for (const std::u16string& letter : row) {
      if (!letter.empty()) {
        return true;
      }
    }
  }
  return false;
}

TSheetOptions SheetOptions(const CliSheetRequest& request) {
  TSheetOptions options;
  // Every request other than Puzzle, including SmallSolution, draws the Answer kind. SmallSolution
  // is then marked by its own flag.
  options.Kind = request.Sheet == CliSheetRequest::Puzzle ? TSheetKind::Puzzle : TSheetKind::Answer;
  options.SmallSolution = request.Sheet == CliSheetRequest::SmallSolution;
  options.ImageSize = QSize(request.Width, request.Height);
  options.PageSize = request.Letter ? QPageSize::Letter : QPageSize::A4;
  // With Choose, the Orientation line below still sets Portrait, but ChooseOrientation is true.
  options.ChooseOrientation = request.Orientation == CliSheetRequest::Choose;
  options.Orientation = request.Orientation == CliSheetRequest::Landscape
                            ? QPageLayout::Landscape
                            : QPageLayout::Portrait;
  options.Both = request.Both;
  options.GreyClueCells = request.Grey;
  options.SolutionWord = request.SolutionWord;
  // A width of 0 means the request is not grid-only.
  options.GridOnlyWidthMm = request.GridOnly ? request.GridWidthMm : 0;
  options.GreyOnly = request.GreyOnly;
  options.OutlineText = request.OutlineText;
  // request.Date counts seconds since the epoch and is read as UTC.
  options.Date = QDateTime::fromSecsSinceEpoch(request.Date, Qt::UTC);
  options.Title = QString::fromStdString(request.Title);
  options.Author = QString::fromStdString(request.Author);
  options.Line = QString::fromStdString(request.Line);
  options.Copyright = QString::fromStdString(request.Copyright);
  return options;
}

CliSheetOutcome WriteSheet(const TPuzzle& puzzle, const CliSheetRequest& request) {
  const TSheetOptions options = SheetOptions(request);
  TSheetFormat format = TSheetFormat::Pdf;
  // The format starts as Pdf and is handed to SheetFormatOf together with OUT's name.
  SheetFormatOf(QString::fromStdString(request.Out), format);

  // app lives until the function returns, so the Qt application exists throughout drawing.
  auto app = MakeGuiApplication();
  TUnfittedClues unfitted;
  const QByteArray bytes = SheetFile(puzzle, options, format, &unfitted);
  // An empty result means the drawing failed. Nothing is written and the error names OUT.
  if (bytes.isEmpty()) {
    throw EVekError(u"could not draw '" + QuotedPath(PathFromNative(request.Out)) + u"'");
  }
  CliSheetOutcome outcome;
  // An answer sheet is drawn when the sheet is not Puzzle or when both sheets are asked for. Only
  // then does a grid without answers give this warning.
  if ((request.Sheet != CliSheetRequest::Puzzle || request.Both) && !HasAnswers(puzzle)) {
    outcome.Warnings.push_back("the answer sheet shows no letters: the grid has no answers yet");
  }
  for (const TUnfittedClue& clue : unfitted) {
    outcome.Warnings.push_back(UnfittedMessage(clue));
  }
  outcome.Unfitted = static_cast<int>(unfitted.size());
  // In strict mode, any unfitted clue returns the warnings before the write. Written is not set on
  // this path.
  if (request.Strict && outcome.Unfitted > 0) {
    return outcome;
  }
  WriteFileAtomic(PathFromNative(request.Out),
                  std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
  outcome.Written = true;
  return outcome;
}

// The writer is registered during static initialisation, before main runs.
const bool registered = RegisterCliSheetWriter(WriteSheet);

}  // namespace
