/*
 * Draws the puzzle in a widget and reports mouse presses as signals. paintEvent passes the tint,
 * the design faults and missing-clue marking to the grid's Draw. It then adds marks for clues that
 * did not fit, the solution word's box row and the key-cursor outline on top. The tint is tied to
 * a TGridContent snapshot taken when it was set and is dropped once the puzzle's content differs.
 * WithMeasureCanvas gives layout code a painter with the widget's resolution outside paint events.
 */
#include "field_widget.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "grid_draw.h"
#include "grid_layout.h"
#include "nelvo_puzzle.h"
#include "nelvo_solution_word.h"
#include "qt_canvas.h"
#include "solution_word_row.h"

TFieldWidget::TFieldWidget(TPuzzle& puzzle, QWidget* parent) : QWidget(parent), FPuzzle(puzzle) {
  // Click focus only: a mouse press gives the widget focus, Tab does not.
  setFocusPolicy(Qt::ClickFocus);
  setAutoFillBackground(true);
}

void TFieldWidget::WithMeasureCanvas(const std::function<void(TCanvas&)>& work) {
  // An image with this widget's resolution measures as the widget would.
  QImage image(1, 1, QImage::Format_RGB32);
  // QImage stores resolution per metre, so dots per inch are divided by 0.0254. For example, 96
  // dpi gives lround(3779.5) = 3780.
  const auto dotsPerMeter = [](int dpi) { return static_cast<int>(std::lround(dpi / 0.0254)); };
  image.setDotsPerMeterX(dotsPerMeter(logicalDpiX()));
  image.setDotsPerMeterY(dotsPerMeter(logicalDpiY()));
  // The painter, and the canvas wrapping it, live only until `work` returns, so `work` must not
  // keep the canvas.
  QPainter painter(&image);
  painter.setFont(font());
  TQtCanvas canvas(painter);
  work(canvas);
}

void TFieldWidget::SetTint(TCellTint cells) {
  FTint = std::move(cells);
  // The content at this moment, which Tint() compares against to tell whether the grid has changed
  // since.
  FTintedContent = TGridContent::Of(FPuzzle);
  update();
}

void TFieldWidget::SetFaults(TCellTint cells) {
  // Repaints only when the cells differ, since the design checks set them on every update.
  if (cells != FFaults) {
    FFaults = std::move(cells);
    update();
  }
}

const TCellTint& TFieldWidget::Tint() {
  // The tint is cleared lazily, on the first read after the content changed, so it vanishes at the
  // next repaint after an edit.
  if (!FTint.empty() && !(TGridContent::Of(FPuzzle) == FTintedContent)) {
    FTint.clear();
  }
  return FTint;
}

void TFieldWidget::SetKeyCursor(TPoint cell) {
  FKeyCursor = cell;
  update();
}

void TFieldWidget::SetWordRowWidth(int width) {
  FWordWidth = width;
  update();
}

void TFieldWidget::SetWordEmptyMark(const std::u16string& emptyMark) {
  if (emptyMark != FWordEmptyMark) {
    FWordEmptyMark = emptyMark;
    update();
  }
}

int TFieldWidget::WordBoxSide() const {
  const int letters = static_cast<int>(SolutionWordCells(FPuzzle).size());
  // With cell size 0 nothing is laid out yet, so the side is 0 without measuring.
  return FPuzzle.CellSize() > 0 ? ::WordBoxSide(FPuzzle, letters, FWordWidth) : 0;
}

TPoint TFieldWidget::WordCellAt(int x, int y) const {
  const std::vector<TPoint> word = SolutionWordCells(FPuzzle);
  const int at = WordBoxAt(FPuzzle, static_cast<int>(word.size()), WordBoxSide(), {x, y});
  // A negative index means no box is under the point; otherwise the index picks the matching
  // solution-word cell.
  return at < 0 ? TPoint{-1, -1} : word[at];
}

void TFieldWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setFont(font());
  TQtCanvas canvas(painter);
  TDrawOptions options;
  options.Tint = Tint();
  options.Faults = FFaults;
  options.MarkMissingClues = true;
  std::vector<TUnfittedClue> unfitted;
  // Draw collects the clues it could not fit into this vector, which lives only for this paint.
  options.Unfitted = &unfitted;
  Draw(FPuzzle, canvas, options);
  // A clue that a sheet could not show whole is marked where the user can mend it.
  DrawUnfittedMarks(FPuzzle, canvas, unfitted);
  const std::vector<TPoint> word = SolutionWordCells(FPuzzle);
  if (!word.empty() && FPuzzle.CellSize() > 0) {
    DrawWordRow(FPuzzle, canvas, word, WordBoxSide(), FWordEmptyMark);
  }
  // An off-grid cursor such as {-1, -1} draws nothing. The outline is inset by 2 pixels with a
  // 3-pixel pen so that it stays inside the cell.
  if (FPuzzle.LegalPosition(FKeyCursor) && FPuzzle.CellSize() > 0) {
    const TRect r = CellRect(FPuzzle, FKeyCursor);
    painter.setPen(QPen(palette().color(QPalette::Highlight), 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(r.Left + 2, r.Top + 2, r.Width() - 4, r.Height() - 4));
  }
}

void TFieldWidget::mousePressEvent(QMouseEvent* event) {
  event->accept();
  const QPoint pos = event->position().toPoint();
  emit MouseDown(event->button(), pos.x(), pos.y());
}

void TFieldWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  event->accept();
  const QPoint pos = event->position().toPoint();
  // Only the left button becomes DoubleClick; a second press of another button still reaches the
  // window as MouseDown.
  if (event->button() == Qt::LeftButton) {
    emit DoubleClick(pos.x(), pos.y());
  } else {
    emit MouseDown(event->button(), pos.x(), pos.y());
  }
}
