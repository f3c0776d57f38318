/*
 * Tests TEditCrossWord, the dialog that edits one TCrossWord. SetCw binds a word, or nullptr to
 * clear and disable the fields, and OK is enabled only while the letter count of the typed answer
 * equals the word's cell count. A parameterised suite runs that rule over a table of typed
 * answers; the other tests cover how a word is shown, changing the cell count, closing without OK
 * and pressing Enter. The word is written back only on OK, and EnsureTestApp in SetUp makes the
 * application object the widgets need.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include "dialogs_test_support.h"
#include "nelvo_crossword.h"
#include "nelvo_editcrossword.h"

namespace {

class EditCrossWordTest : public ::testing::Test {
 protected:
  void SetUp() override { EnsureTestApp(); }
};

// One row of the OK rule: the cell count, the text typed, whether OK is enabled, and the Solution
// expected after OK (empty when OK stays disabled).
struct OkRuleCase {
  const char* name;
  int numCells;
  const char16_t* typed;
  bool okEnabled;
  const char16_t* stored;  // the Solution after OK
};

class OkRuleTest : public EditCrossWordTest, public ::testing::WithParamInterface<OkRuleCase> {};

// The letters are counted on the text as typed; the answer is stored upper-cased.
TEST_P(OkRuleTest, OkFollowsTheLetterCountOfTheTypedAnswer) {
  const OkRuleCase c = GetParam();
  TCrossWord cw;
  cw.NumCells = c.numCells;
  TEditCrossWord dialog;
  dialog.SetCw(&cw);
  dialog.eSolution->insert(QString::fromStdU16String(c.typed));  // as typed, accents too
  EXPECT_EQ(dialog.bOk->isEnabled(), c.okEnabled);
  // The click runs in both branches; a disabled button ignores it, so the word stays untouched in
  // the else branch.
  dialog.bOk->click();
  if (c.okEnabled) {
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(cw.Solution, c.stored);
    EXPECT_EQ(cw.NumCells, c.numCells);
  } else {
    EXPECT_TRUE(cw.Solution.empty());
  }
}

// IJ counts as one letter: VIJF is V, IJ, F, three letters, in either case, so lower-case vijf
// fits three cells but not four. Only ASCII letters are upper-cased, so été is stored as éTé. The
// last argument names each instance after its case.
INSTANTIATE_TEST_SUITE_P(
    Cases, OkRuleTest,
    ::testing::Values(OkRuleCase{"EmptyNeverFits", 4, u"", false, u""},
                      OkRuleCase{"Mars", 4, u"MARS", true, u"MARS"},
                      OkRuleCase{"TooShort", 4, u"MAR", false, u""},
                      OkRuleCase{"UpperIJIsOneLetter", 3, u"VIJF", true, u"VIJF"},
                      OkRuleCase{"LowerIjIsOneLetterToo", 3, u"vijf", true, u"VIJF"},
                      OkRuleCase{"LowerIjDoesNotFitFourCells", 4, u"vijf", false, u""},
                      OkRuleCase{"OnlyAsciiIsUpperCased", 3, u"été", true, u"éTé"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditCrossWordTest, ShowsTheWordWithAsciiLowerCasedAnswer) {
  TCrossWord cw;
  cw.Description = u"Hoofdstad";
  cw.Solution = u"ÉTÉ";
  cw.NumCells = 3;
  TEditCrossWord dialog;
  EXPECT_EQ(dialog.windowTitle(), "Edit Crossword");
  EXPECT_TRUE(dialog.bOk->isDefault());
  dialog.SetCw(&cw);
  EXPECT_EQ(dialog.eDescription->text(), "Hoofdstad");
  // Showing lower-cases only ASCII letters: ÉTÉ appears as ÉtÉ.
  EXPECT_EQ(dialog.eSolution->text(), QString::fromStdU16String(u"ÉtÉ"));
  EXPECT_EQ(dialog.NumCells(), 3);
  EXPECT_TRUE(dialog.eSolution->isEnabled());
  // The cell count stays read-only unless SetDoNumCells(true) came first, as in the next test.
  EXPECT_FALSE(dialog.eNumCells->isEnabled());
  EXPECT_TRUE(dialog.bOk->isEnabled());

  dialog.SetCw(nullptr);
  EXPECT_EQ(dialog.eDescription->text(), "");
  EXPECT_EQ(dialog.NumCells(), 0);
  EXPECT_FALSE(dialog.eDescription->isEnabled());
  EXPECT_FALSE(dialog.eSolution->isEnabled());
  EXPECT_FALSE(dialog.eNumCells->isEnabled());
}

TEST_F(EditCrossWordTest, ChangingOnlyTheNumberKeepsTheOkState) {
  TCrossWord cw;
  cw.NumCells = 4;
  TEditCrossWord dialog;
  dialog.SetDoNumCells(true);
  dialog.SetCw(&cw);
  EXPECT_TRUE(dialog.eNumCells->isEnabled());
  QTest::keyClicks(dialog.eSolution, "MARS");
  // MARS has four letters, yet OK stays enabled at five cells; the OK state is recomputed on
  // answer edits: Backspace gives MAR (3) and disables it, typing SS gives MARSS (5) and enables
  // it.
  dialog.SetNumCells(5);
  EXPECT_TRUE(dialog.bOk->isEnabled());
  QTest::keyClick(dialog.eSolution, Qt::Key_Backspace);
  EXPECT_FALSE(dialog.bOk->isEnabled());
  QTest::keyClicks(dialog.eSolution, "SS");
  EXPECT_TRUE(dialog.bOk->isEnabled());
  dialog.bOk->click();
  EXPECT_EQ(cw.NumCells, 5);
}

TEST_F(EditCrossWordTest, ClosingWithoutOkStoresNothing) {
  TCrossWord cw;
  cw.NumCells = 4;
  TEditCrossWord dialog;
  dialog.SetCw(&cw);
  QTest::keyClicks(dialog.eDescription, "Planet");
  QTest::keyClicks(dialog.eSolution, "MARS");
  // Closing rejects the dialog, so neither typed field reaches the word.
  dialog.close();
  EXPECT_NE(dialog.result(), QDialog::Accepted);
  EXPECT_TRUE(cw.Description.empty());
  EXPECT_TRUE(cw.Solution.empty());
}

TEST_F(EditCrossWordTest, EnterPressesOk) {
  TCrossWord cw;
  cw.NumCells = 2;
  TEditCrossWord dialog;
  dialog.SetCw(&cw);
  dialog.show();
  // The dialog is shown and exposed before typing so that Return reaches the default OK button.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  QTest::keyClicks(dialog.eSolution, "ab");
  QTest::keyClick(dialog.eSolution, Qt::Key_Return);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(cw.Solution, u"AB");
}

}  // namespace
