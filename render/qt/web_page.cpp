#include "web_page.h"

#include <QFile>
#include <QPainter>
#include <QRegularExpression>
#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "grid_layout.h"
#include "nelvo_sheets.h"
#include "nelvo_solution_word.h"
#include "qt_outline_canvas.h"
#include "sheet_page.h"
#include "solution_word_row.h"
#include "web_puzzle_data.h"

namespace {

// The board is drawn with cells of this many pixels at 96 pixels per inch (about 17 mm, as on a
// sheet), so the clue texts break and shrink as they would in print; the page scales it.
constexpr int kBoardCell = 64;
// Room around the grid for the outer half of the frame.
constexpr int kBoardMargin = 3;

struct TBoard {
  QByteArray Svg;
  std::string Data;
  TWebBoard Size;
};

// The puzzle sheet's grid with the solution word's boxes under it, and where everything lies.
TBoard DrawBoard(const TPuzzle& puzzle, const TSheetOptions& options) {
  const std::unique_ptr<TPuzzle> sheet = MakeSheet(puzzle, TSheetKind::Puzzle);
  const std::vector<TPoint> word =
      options.SolutionWord ? SolutionWordCells(*sheet) : std::vector<TPoint>();
  const int letters = static_cast<int>(word.size());
  const TRect grid{kBoardMargin, kBoardMargin, kBoardMargin + sheet->FieldWidth() * kBoardCell,
                   kBoardMargin + sheet->FieldHeight() * kBoardCell};
  const int side = letters > 0 ? std::max(1, std::min(kBoardCell, grid.Width() / letters)) : 0;
  TBoard board;
  board.Size = {grid.Right + kBoardMargin,
                grid.Bottom + (letters > 0 ? WordRowHeight(side) : 0) + kBoardMargin, side};
  TDrawOptions drawing;
  drawing.GreyClueCells = options.GreyClueCells;
  const QSize size(board.Size.Width, board.Size.Height);
  board.Svg = PaintSvgAsQtDoes(size, QStringLiteral("Puzzle"), [&](QPainter& painter, QSize) {
    painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    TQtOutlineCanvas cv(painter);
    DoResize(*sheet, cv, grid);
    Draw(*sheet, cv, drawing);
    DrawGridFrame(*sheet, cv);
    if (letters > 0) {
      DrawWordRow(*sheet, cv, word, side);
    }
  });
  board.Data = WebPuzzleData(*sheet, board.Size);
  return board;
}

QString Resource(const QString& name) {
  QFile file(QStringLiteral(":/web/") + name);
  if (!file.open(QIODevice::ReadOnly)) {
    return {};
  }
  return QString::fromUtf8(file.readAll());
}

// The <svg> element of the generator's document, without the XML declaration before it.
QString InlineSvg(const QByteArray& svg) {
  const QString text = QString::fromUtf8(svg);
  const qsizetype start = text.indexOf(QStringLiteral("<svg"));
  return start < 0 ? text : text.mid(start);
}

// JSON inside a <script> element: "</" could end the element.
QString ScriptJson(const std::string& json) {
  return QString::fromStdString(json).replace(QStringLiteral("</"), QStringLiteral("<\\/"));
}

// Each {{NAME}} of the template replaced by its value in one pass, so that no value is read as
// a template itself.
QString Filled(const QString& page, const std::map<QString, QString>& values) {
  static const QRegularExpression placeholder(QStringLiteral("\\{\\{([A-Z_]+)\\}\\}"));
  QString out;
  qsizetype last = 0;
  for (auto it = placeholder.globalMatch(page); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    out += QStringView(page).mid(last, m.capturedStart() - last);
    const auto value = values.find(m.captured(1));
    out += value != values.end() ? value->second : QString();
    last = m.capturedEnd();
  }
  out += QStringView(page).mid(last);
  return out;
}

}  // namespace

QByteArray WebPage(const TPuzzle& puzzle, const TSheetOptions& options) {
  const TBoard board = DrawBoard(puzzle, options);
  const QString title = options.Title.isEmpty() ? QStringLiteral("Puzzle") : options.Title;
  const std::map<QString, QString> values{
      {QStringLiteral("DOCUMENT_TITLE"), title.toHtmlEscaped()},
      {QStringLiteral("TITLE"), options.Title.toHtmlEscaped()},
      {QStringLiteral("AUTHOR"), options.Author.toHtmlEscaped()},
      {QStringLiteral("LINE"), options.Line.toHtmlEscaped()},
      {QStringLiteral("COPYRIGHT"), options.Copyright.toHtmlEscaped()},
      {QStringLiteral("BOARD_WIDTH"), QString::number(board.Size.Width)},
      {QStringLiteral("BOARD_HEIGHT"), QString::number(board.Size.Height)},
      {QStringLiteral("BOARD"), InlineSvg(board.Svg)},
      {QStringLiteral("DATA"), ScriptJson(board.Data)},
      {QStringLiteral("STYLE"), Resource(QStringLiteral("page.css"))},
      {QStringLiteral("SCRIPT"), Resource(QStringLiteral("page.js"))},
  };
  return Filled(Resource(QStringLiteral("page.html")), values).toUtf8();
}
