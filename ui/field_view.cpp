#include "field_view.h"

#include <QResizeEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "field_widget.h"
#include "nelvo_puzzle.h"

namespace {

// Each step zooms by a quarter; the range keeps cells from vanishing and from growing past
// any use (a whole cell filling the screen).
constexpr double kZoomFactor = 1.25;
constexpr int kMinZoomStep = -3;
constexpr int kMaxZoomStep = 10;
constexpr int kWheelNotch = 120;

}  // namespace

TFieldView::TFieldView(TPuzzle& puzzle, QWidget* parent) : QScrollArea(parent), FPuzzle(puzzle) {
  setFrameShape(QFrame::NoFrame);
  setWidgetResizable(false);
  setMinimumSize(200, 150);
  FField = new TFieldWidget(puzzle);
  setWidget(FField);
  // The widget's own background shows where the grid does not reach.
  setBackgroundRole(FField->backgroundRole());
}

QRect TFieldView::LayoutArea() const {
  const QSize visible = maximumViewportSize();
  return {0, 0, static_cast<int>(std::lround(visible.width() * Zoom())),
          static_cast<int>(std::lround(visible.height() * Zoom()))};
}

void TFieldView::SetGridExtent(QSize extent) {
  FField->resize(extent.expandedTo(maximumViewportSize()));
}

double TFieldView::Zoom() const {
  return std::pow(kZoomFactor, FZoomStep);
}

bool TFieldView::CanZoomIn() const {
  return FZoomStep < kMaxZoomStep;
}

bool TFieldView::CanZoomOut() const {
  return FZoomStep > kMinZoomStep;
}

void TFieldView::ZoomBy(int steps, QPoint anchor) {
  SetZoomStep(std::clamp(FZoomStep + steps, kMinZoomStep, kMaxZoomStep), anchor);
}

void TFieldView::ResetZoom() {
  SetZoomStep(0, {-1, -1});
}

void TFieldView::ShowRect(const QRect& rect) {
  ensureVisible(rect.center().x(), rect.center().y(), rect.width() / 2, rect.height() / 2);
}

void TFieldView::SetZoomStep(int step, QPoint anchor) {
  if (step == FZoomStep) {
    return;
  }
  if (!viewport()->rect().contains(anchor)) {
    anchor = viewport()->rect().center();
  }
  // The grid point under the anchor, in cells, before and after the new layout.
  const QPoint scroll(horizontalScrollBar()->value(), verticalScrollBar()->value());
  const QPoint before = anchor + scroll;
  const TRect oldField = FPuzzle.FieldRect();
  const double oldCell = FPuzzle.CellSize();
  FZoomStep = step;
  emit AreaChanged();
  const double newCell = FPuzzle.CellSize();
  if (oldCell > 0 && newCell > 0) {
    const double gx = (before.x() - oldField.Left) / oldCell;
    const double gy = (before.y() - oldField.Top) / oldCell;
    const TRect newField = FPuzzle.FieldRect();
    horizontalScrollBar()->setValue(static_cast<int>(std::lround(newField.Left + gx * newCell)) -
                                    anchor.x());
    verticalScrollBar()->setValue(static_cast<int>(std::lround(newField.Top + gy * newCell)) -
                                  anchor.y());
  }
  emit ZoomChanged();
}

void TFieldView::resizeEvent(QResizeEvent* event) {
  QScrollArea::resizeEvent(event);
  emit AreaChanged();
}

void TFieldView::wheelEvent(QWheelEvent* event) {
  if (!event->modifiers().testFlag(Qt::ControlModifier)) {
    FWheelRest = 0;
    QScrollArea::wheelEvent(event);
    return;
  }
  event->accept();
  // Fine-grained wheels and touch pads send parts of a notch; they add up to whole steps.
  FWheelRest += event->angleDelta().y();
  const int steps = FWheelRest / kWheelNotch;
  FWheelRest -= steps * kWheelNotch;
  if (steps != 0) {
    ZoomBy(steps, event->position().toPoint());
  }
}
