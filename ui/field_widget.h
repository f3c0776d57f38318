// The grid widget of the main window: it draws the puzzle with the grid's one Draw through the
// Qt canvas and hands mouse presses to the window, which routes them by its state. It takes the
// focus on a click so that leaving a size field for the grid applies it. It lives in the field
// view (field_view.h), which sizes it for the zoom and scrolls it.
#pragma once

#include <QWidget>
#include <functional>
#include <string>

#include "grid_draw.h"
#include "nelvo_grid_content.h"

class TPuzzle;
class TCanvas;

class TFieldWidget : public QWidget {
  Q_OBJECT

 public:
  explicit TFieldWidget(TPuzzle& puzzle, QWidget* parent = nullptr);

  // Runs `work` with a canvas of this widget's resolution (for laying the grid out outside a
  // paint event, where no painter may be opened on the widget).
  void WithMeasureCanvas(const std::function<void(TCanvas&)>& work);

  // Tints `cells` until the grid's letters, entries or shape next change.
  void SetTint(TCellTint cells);
  // The cells tinted now (none once the grid has changed).
  const TCellTint& Tint();
  // The cells of design mistakes, drawn in their own colours until set again.
  void SetFaults(TCellTint cells);
  const TCellTint& Faults() const { return FFaults; }
  // The cell the keyboard works on while designing, outlined; {-1, -1} for none.
  void SetKeyCursor(TPoint cell);
  // The solution word's row of boxes under the grid (solution_word_row.h), for a grid laid out
  // in an area `width` wide; a box of an empty cell shows `emptyMark`.
  void SetWordRowWidth(int width);
  void SetWordEmptyMark(const std::u16string& emptyMark);
  // The side of the word's boxes with the present layout (0 without a word).
  int WordBoxSide() const;
  // The solution-word cell whose box is under (x, y); {-1, -1} for none.
  TPoint WordCellAt(int x, int y) const;

 signals:
  void MouseDown(Qt::MouseButton button, int x, int y);
  // The second press of a double click, in place of its MouseDown.
  void DoubleClick(int x, int y);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  TPuzzle& FPuzzle;
  TCellTint FTint;
  TGridContent FTintedContent;  // the grid when the tint was set
  TCellTint FFaults;
  TPoint FKeyCursor{-1, -1};
  int FWordWidth = 0;
  std::u16string FWordEmptyMark;
};
