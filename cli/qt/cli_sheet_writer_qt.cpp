// The sheets of nelvo-cli export, drawn by the same Draw as the window.
#include <QByteArray>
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
  return "clue \"" + Utf16ToUtf8(clue.Text) + "\" (column " + std::to_string(clue.Cell.X + 1) +
         ", row " + std::to_string(clue.Cell.Y + 1) + ") does not fit its cell";
}

// Whether the grid has any answer letter to show on an answer sheet.
bool HasAnswers(const TPuzzle& puzzle) {
  for (const auto& row : AnswerLetters(puzzle)) {
    for (const std::u16string& letter : row) {
      if (!letter.empty()) {
        return true;
      }
    }
  }
  return false;
}

std::vector<std::string> WriteSheet(const TPuzzle& puzzle, const CliSheetRequest& request) {
  TSheetOptions options;
  options.Kind = request.Answer ? TSheetKind::Answer : TSheetKind::Puzzle;
  options.ImageSize = QSize(request.Width, request.Height);
  options.PageSize = request.Letter ? QPageSize::Letter : QPageSize::A4;
  options.ChooseOrientation = request.Orientation == CliSheetRequest::Choose;
  options.Orientation = request.Orientation == CliSheetRequest::Landscape
                            ? QPageLayout::Landscape
                            : QPageLayout::Portrait;
  options.Both = request.Both;
  options.GreyClueCells = request.Grey;
  options.SolutionWord = request.SolutionWord;
  options.Title = QString::fromStdString(request.Title);
  options.Author = QString::fromStdString(request.Author);
  options.Line = QString::fromStdString(request.Line);
  options.Copyright = QString::fromStdString(request.Copyright);
  TSheetFormat format = TSheetFormat::Pdf;
  SheetFormatOf(QString::fromStdString(request.Out), format);

  auto app = MakeGuiApplication();
  TUnfittedClues unfitted;
  const QByteArray bytes = SheetFile(puzzle, options, format, &unfitted);
  if (bytes.isEmpty()) {
    throw EVekError(u"could not draw '" + QuotedPath(PathFromNative(request.Out)) + u"'");
  }
  WriteFileAtomic(PathFromNative(request.Out),
                  std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
  std::vector<std::string> messages;
  if ((request.Answer || request.Both) && !HasAnswers(puzzle)) {
    messages.push_back("the answer sheet shows no letters: the grid has no answers yet");
  }
  for (const TUnfittedClue& clue : unfitted) {
    messages.push_back(UnfittedMessage(clue));
  }
  return messages;
}

const bool registered = RegisterCliSheetWriter(WriteSheet);

}  // namespace
