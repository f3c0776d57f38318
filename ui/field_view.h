// The field area as the window shows it: the grid widget inside a scroll area, and the zoom.
// At zoom 1 the grid fits the area, as it always has; zooming in lays the grid out in an area
// that many times larger (the same layout, only larger cells), so a grid too large to read
// at the window's size is read by scrolling. The widget is moved, never the drawing, so a click
// still lands on the widget's own pixels and hits the cell drawn there.
#pragma once

#include <QPoint>
#include <QRect>
#include <QScrollArea>
#include <QSize>

class TFieldWidget;
class TPuzzle;

class TFieldView : public QScrollArea {
  Q_OBJECT

 public:
  TFieldView(TPuzzle& puzzle, QWidget* parent = nullptr);

  TFieldWidget* Field() const { return FField; }

  // The rectangle, in the field widget's pixels, the grid is laid out in: the visible area
  // (without scroll bars) times the zoom.
  QRect LayoutArea() const;
  // The grid has been laid out, reaching `extent` (its right and bottom edge with the margin):
  // the widget grows to it, or fills the visible area when that is larger.
  void SetGridExtent(QSize extent);

  // The zoom as a factor of the fitting size; steps of a quarter, from about a half to nine.
  double Zoom() const;
  int ZoomStep() const { return FZoomStep; }
  bool CanZoomIn() const;
  bool CanZoomOut() const;
  // Zooms by `steps` (negative: out), keeping the grid point under `anchor` (a point of the
  // visible area) where it is; a point outside the area means its centre.
  void ZoomBy(int steps, QPoint anchor = {-1, -1});
  void ResetZoom();
  // Scrolls as little as needed to show `rect`, a rectangle of the field widget.
  void ShowRect(const QRect& rect);

 signals:
  // The layout area changed (the window's size or the zoom): the grid is to be laid out anew.
  void AreaChanged();
  void ZoomChanged();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  void SetZoomStep(int step, QPoint anchor);

  TPuzzle& FPuzzle;
  TFieldWidget* FField = nullptr;
  int FZoomStep = 0;
  int FWheelRest = 0;  // wheel turns short of a notch, kept for the next event
};
