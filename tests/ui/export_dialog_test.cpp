// The export dialog offers what its format can use and keeps the choices of an accepted export
// for the next one.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

#include "dialogs_test_support.h"
#include "nelvo_export_dialog.h"
#include "user_settings.h"

TEST(ExportDialog, KeepsTheChoicesOfAnAcceptedExport) {
  EnsureTestApp();
  OpenUserSettings()->remove("Export");
  {
    TExportDialog first(TExportDialog::ef_pdf);
    EXPECT_EQ(first.eOrientation->currentText(), "To fit the grid");
    EXPECT_TRUE(first.Options().ChooseOrientation);
    first.eSheet->setCurrentText("Puzzle and solution");
    first.ePage->setCurrentText("Letter");
    first.eOrientation->setCurrentText("Landscape");
    first.eGrey->setChecked(true);
    first.eTitle->setText("Weekend");
    first.eAuthor->setText("A. Maker");
    first.eLine->setText("No. 12");
    first.eCopyright->setText("(c) Nelvo");
    first.accept();
  }
  TExportDialog again(TExportDialog::ef_pdf);
  const TSheetOptions options = again.Options();
  EXPECT_TRUE(options.Both);
  EXPECT_EQ(options.PageSize, QPageSize::Letter);
  EXPECT_FALSE(options.ChooseOrientation);
  EXPECT_EQ(options.Orientation, QPageLayout::Landscape);
  EXPECT_TRUE(options.GreyClueCells);
  EXPECT_EQ(options.Title, "Weekend");
  EXPECT_EQ(options.Author, "A. Maker");
  EXPECT_EQ(options.Line, "No. 12");
  EXPECT_EQ(options.Copyright, "(c) Nelvo");

  // An image has no third sheet choice and keeps its own size; a cancelled dialog stores none.
  {
    TExportDialog image(TExportDialog::ef_png);
    EXPECT_EQ(image.eSheet->count(), 2);
    EXPECT_EQ(image.eSheet->currentIndex(), 0);
    image.eWidth->setValue(900);
    image.reject();
  }
  TExportDialog image(TExportDialog::ef_png);
  EXPECT_EQ(image.eWidth->value(), TSheetOptions().ImageSize.width());
  EXPECT_EQ(image.eTitle->text(), "Weekend");
}

// The solution-word switch: on for a grid with a word and kept as chosen; off and disabled for
// a grid without one, whatever was kept.
TEST(ExportDialog, SolutionWordSwitchFollowsTheGrid) {
  EnsureTestApp();
  OpenUserSettings()->remove("Export");
  {
    TExportDialog first(TExportDialog::ef_pdf, true);
    ASSERT_NE(first.eSolutionWord, nullptr);
    EXPECT_TRUE(first.eSolutionWord->isEnabled());
    EXPECT_TRUE(first.Options().SolutionWord);
    first.eSolutionWord->setChecked(false);
    first.accept();
  }
  TExportDialog again(TExportDialog::ef_svg, true);
  EXPECT_FALSE(again.Options().SolutionWord);

  TExportDialog without(TExportDialog::ef_pdf, false);
  EXPECT_FALSE(without.eSolutionWord->isEnabled());
  EXPECT_FALSE(without.eSolutionWord->isChecked());
  without.accept();
  TExportDialog withAgain(TExportDialog::ef_png, true);
  EXPECT_FALSE(withAgain.eSolutionWord->isChecked());  // the disabled switch stored nothing
  EXPECT_EQ(TExportDialog(TExportDialog::ef_ipuz, true).eSolutionWord, nullptr);
}
