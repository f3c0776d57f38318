// Zoom and scrolling of the grid: clicks hit the cell drawn under them at every zoom and scroll
// position, Ctrl + wheel zooms about the pointer, and printing and exporting do not depend on
// the window's zoom.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QImage>
#include <QPrinter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QWheelEvent>

#include "field_view.h"
#include "grid_layout.h"
#include "main_menu.h"
#include "main_window_fixture.h"
#include "nelvo_qt_text.h"
#include "vek_files.h"

namespace {

class MainWindowZoomTest : public MainWindowTest {
 protected:
  TFieldView& View() { return *Window().FieldView(); }
  QWidget& Viewport() { return *View().viewport(); }

  // A grid too large to read at the window's size.
  void LargeGrid() {
    Open();
    Window().resize(900, 700);
    Puzzle().SetSize(40, 30);
    Window().FormResize();
    QCoreApplication::processEvents();
  }

  void Trigger(const char* action) { Window().Menu().Action(action)->trigger(); }

  // Where cell `cell`'s centre is on the visible area.
  QPoint OnViewport(TPoint cell) {
    const TRect r = CellRect(Puzzle(), cell);
    return Window().FieldArea()->mapTo(&Viewport(),
                                       QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
  }

  // A press at a point of the visible area, delivered to the widget under it as the window
  // system would.
  void ClickViewport(QPoint at) {
    QWidget* under = Viewport().childAt(at);
    ASSERT_EQ(under, Window().FieldArea());
    QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(&Viewport(), at));
  }

  // The cell under a point of the visible area by the hit test.
  TPoint CellUnder(QPoint at) {
    const QPoint p = Window().FieldArea()->mapFrom(&Viewport(), at);
    TPoint cell;
    int ix = -1;
    HitCell(Puzzle(), {p.x(), p.y()}, cell, ix);
    return cell;
  }

  // The grid widget leaves the wheel to the visible area it lies in.
  void Wheel(QPoint at, int delta, Qt::KeyboardModifiers modifiers) {
    QWheelEvent event(at, Viewport().mapToGlobal(at), {}, {0, delta}, Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&Viewport(), &event);
  }

  std::string Export(const QString& name) {
    FDialogs.FileNames = {PathOf(name)};
    FDialogs.ModalScript = [](QDialog&) { return int(QDialog::Accepted); };
    Trigger("aExport");
    return ReadFileBytes(QtToU16(PathOf(name)));
  }

  // The grid printed as shown, without the printing date.
  QString PrintAsShown(const QString& name) {
    FDialogs.PrinterSetup = [&](QPrinter& printer) {
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(PathOf(name));
      return true;
    };
    Child<QComboBox>("ePrintSheet")->setCurrentIndex(0);
    Button("bPrint")->click();
    return QString::fromLatin1(ReadFileBytes(QtToU16(PathOf(name))))
        .remove(QRegularExpression(R"(/CreationDate \([^)]*\))"));
  }
};

TEST_F(MainWindowZoomTest, ZoomEnlargesTheCellsAndScrollBarsReachTheWholeGrid) {
  LargeGrid();
  const double fit = Puzzle().CellSize();
  EXPECT_EQ(View().horizontalScrollBar()->maximum(), 0);
  EXPECT_EQ(View().verticalScrollBar()->maximum(), 0);
  for (int i = 0; i < 4; ++i) {
    Trigger("aZoomIn");
  }
  EXPECT_NEAR(Puzzle().CellSize() / fit, View().Zoom(), 0.1);
  EXPECT_GT(Puzzle().CellSize(), 2 * fit);
  // The last cell can be scrolled to, and the widget ends with the grid's margin.
  const TRect grid = GridRect(Puzzle());
  EXPECT_EQ(Window().FieldArea()->width(), grid.Right + 10);
  EXPECT_EQ(View().horizontalScrollBar()->maximum(),
            Window().FieldArea()->width() - Viewport().width());
  EXPECT_GT(View().verticalScrollBar()->maximum(), 0);
  // Zooming back gives the very layout the grid had.
  const TGridLayout zoomed = GetGridLayout(Puzzle());
  Trigger("aZoomOut");
  Trigger("aZoomIn");
  EXPECT_EQ(GetGridLayout(Puzzle()), zoomed);
  Trigger("aZoomReset");
  EXPECT_EQ(Puzzle().CellSize(), fit);
  EXPECT_EQ(View().horizontalScrollBar()->maximum(), 0);
}

// The cell toggled by a click is the one whose picture was under the pointer: the pixel there
// changes colour, at each zoom and scroll position.
TEST_F(MainWindowZoomTest, ClicksHitTheCellDrawnUnderThemAtAnyZoomAndScrollPosition) {
  LargeGrid();
  struct TCase {
    int zoomSteps;
    double scrollX, scrollY;  // parts of the scroll range
  };
  for (TCase c :
       {TCase{0, 0, 0}, TCase{3, 0, 0}, TCase{3, 0.5, 0.7}, TCase{6, 1, 1}, TCase{-2, 0, 0}}) {
    SCOPED_TRACE(testing::Message()
                 << "zoom " << c.zoomSteps << " scroll " << c.scrollX << "," << c.scrollY);
    Trigger("aZoomReset");
    View().ZoomBy(c.zoomSteps);
    QScrollBar* h = View().horizontalScrollBar();
    QScrollBar* v = View().verticalScrollBar();
    h->setValue(static_cast<int>(h->maximum() * c.scrollX));
    v->setValue(static_cast<int>(v->maximum() * c.scrollY));
    QCoreApplication::processEvents();
    // A few points spread over the visible area.
    for (QPointF part : {QPointF(0.5, 0.5), QPointF(0.1, 0.15), QPointF(0.9, 0.85)}) {
      const QPoint at(static_cast<int>(Viewport().width() * part.x()),
                      static_cast<int>(Viewport().height() * part.y()));
      const TPoint cell = CellUnder(at);
      if (cell.X < 0 || cell.X >= 40 || cell.Y < 0 || cell.Y >= 30) {
        continue;  // beside the grid
      }
      // Its centre, so no grid line is under the pointer.
      const QPoint centre = OnViewport(cell);
      ASSERT_TRUE(Viewport().rect().contains(centre));
      const QRgb before = Viewport().grab().toImage().pixel(centre);
      const bool wasText = Puzzle().Cells(cell.X, cell.Y)->CellType() == ct_text;
      ClickViewport(centre);
      EXPECT_NE(Puzzle().Cells(cell.X, cell.Y)->CellType() == ct_text, wasText);
      EXPECT_NE(Viewport().grab().toImage().pixel(centre), before);
    }
  }
}

TEST_F(MainWindowZoomTest, CtrlWheelZoomsAboutThePointerAndTheZoomKeysWork) {
  LargeGrid();
  const double fit = Puzzle().CellSize();
  // Zoomed far enough that the grid scrolls both ways, so the point can stay put.
  Trigger("aZoomIn");
  Trigger("aZoomIn");
  const QPoint at(Viewport().width() * 3 / 4, Viewport().height() / 3);
  const TPoint under = CellUnder(at);
  Wheel(at, 120, Qt::ControlModifier);
  Wheel(at, 240, Qt::ControlModifier);
  EXPECT_EQ(View().ZoomStep(), 5);
  EXPECT_EQ(CellUnder(at), under);
  // Halves of a notch add up to one step.
  Wheel(at, -60, Qt::ControlModifier);
  EXPECT_EQ(View().ZoomStep(), 5);
  Wheel(at, -60, Qt::ControlModifier);
  EXPECT_EQ(View().ZoomStep(), 4);
  EXPECT_EQ(CellUnder(at), under);
  // Without Ctrl the wheel scrolls.
  View().verticalScrollBar()->setValue(0);
  Wheel(at, -120, Qt::NoModifier);
  EXPECT_GT(View().verticalScrollBar()->value(), 0);
  EXPECT_EQ(View().ZoomStep(), 4);
  QTest::keyClick(Window().FieldArea(), Qt::Key_Equal, Qt::ControlModifier);
  EXPECT_EQ(View().ZoomStep(), 5);
  QTest::keyClick(Window().FieldArea(), Qt::Key_Minus, Qt::ControlModifier);
  QTest::keyClick(Window().FieldArea(), Qt::Key_Minus, Qt::ControlModifier);
  EXPECT_EQ(View().ZoomStep(), 3);
  QTest::keyClick(Window().FieldArea(), Qt::Key_0, Qt::ControlModifier);
  EXPECT_EQ(View().ZoomStep(), 0);
  EXPECT_EQ(Puzzle().CellSize(), fit);
}

// Solving a zoomed grid by keyboard, the cell the letters go to is always on the screen.
TEST_F(MainWindowZoomTest, TheSelectedCellIsScrolledIntoView) {
  Open();
  Window().resize(900, 700);
  WordSquare();
  Fill();
  Child<QToolButton>("bPlay")->click();
  ASSERT_EQ(Window().State(), TNelvoMain::kPlayState);
  View().ZoomBy(4);
  View().horizontalScrollBar()->setValue(0);
  View().verticalScrollBar()->setValue(0);
  ClickCell(0, 1);  // the clue of the second row's answer
  const TPoint first = Puzzle().CurCell();
  ASSERT_EQ(first, (TPoint{1, 1}));
  const auto shown = [&](TPoint cell) {
    const TRect r = CellRect(Puzzle(), cell);
    const QPoint centre = Window().FieldArea()->mapTo(
        &Viewport(), QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    return Viewport().rect().contains(centre);
  };
  for (int i = 0; i < 2; ++i) {
    QTest::keyClick(Window().FieldArea(), Qt::Key_Right);
    EXPECT_TRUE(shown(Puzzle().CurCell()));
  }
  EXPECT_NE(Puzzle().CurCell(), first);
  EXPECT_FALSE(shown(first));  // the view has moved on with the selection
}

TEST_F(MainWindowZoomTest, PrintAndExportAreTheSameAtEveryZoom) {
  Open();
  WordSquare();
  Fill();
  const TGridLayout screen = GetGridLayout(Puzzle());
  const std::string png = Export("fit.png");
  const QString pdf = PrintAsShown("fit.pdf");
  ASSERT_FALSE(png.empty());
  ASSERT_FALSE(pdf.isEmpty());
  View().ZoomBy(5);
  View().verticalScrollBar()->setValue(View().verticalScrollBar()->maximum());
  const TGridLayout zoomed = GetGridLayout(Puzzle());
  ASSERT_NE(zoomed, screen);
  EXPECT_EQ(Export("zoomed.png"), png);
  EXPECT_EQ(PrintAsShown("zoomed.pdf"), pdf);
  // The window keeps its own layout.
  EXPECT_EQ(GetGridLayout(Puzzle()), zoomed);
  EXPECT_TRUE(FDialogs.Errors().empty());
}

}  // namespace
