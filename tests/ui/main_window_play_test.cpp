// The play state, the key table, the manual state's clicks and Check.
#include "main_window_fixture.h"
#include "nelvo_wordlist.h"

namespace {

class MainWindowPlayTest : public MainWindowTest {
 protected:
  // A filled square, then Play: the player's empty grid.
  void StartPlaying() {
    // A filled grid is needed before Play, because Play on a grid that is not ready goes to the
    // Load puzzle path instead (see the next test). An ASSERT failing here ends only this helper,
    // not the calling test.
    Open();
    WordSquare();
    Fill();
    ASSERT_TRUE(Puzzle().Filled());
    Child<QToolButton>("bPlay")->click();
    ASSERT_EQ(Window().State(), TNelvoMain::kPlayState);
  }

  // Keys are taken as int so the int Key of a TKeyCase can be passed straight in. With no widget
  // given, the key goes to the field area, where the grid handles typing.
  void Type(int qtKey, QWidget* to = nullptr) {
    QTest::keyClick(to != nullptr ? to : Window().FieldArea(), static_cast<Qt::Key>(qtKey));
  }
};

// Only Open is done here, so the grid is not filled and not ready. Play then shows one open dialog
// for a .pzl file that must exist, followed by one error titled "Error".
TEST_F(MainWindowPlayTest, PlayWithoutAPuzzleOffersLoadingOneThenRefuses) {
  Open();
  Child<QToolButton>("bPlay")->click();
  const auto opened = FDialogs.CallsOf(TScriptedDialogs::dk_open);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].File.Filter, "Puzzles|*.pzl|ipuz puzzles|*.ipuz|All files|*.*");
  EXPECT_EQ(opened[0].File.DefaultExt, "pzl");
  EXPECT_TRUE(opened[0].File.FileMustExist);
  ASSERT_EQ(FDialogs.CallsOf(TScriptedDialogs::dk_error).size(), 1u);
  EXPECT_EQ(FDialogs.Errors()[0], "Puzzle is not ready");
  EXPECT_EQ(FDialogs.CallsOf(TScriptedDialogs::dk_error)[0].Title, "Error");
  // The mode stays as it was, and the panels too.
  EXPECT_EQ(Window().State(), TNelvoMain::kEditState);
  EXPECT_TRUE(Child<QToolButton>("bEdit")->isChecked());
  EXPECT_TRUE(PanelShown("pEdit"));
  EXPECT_TRUE(PanelShown("pPlay"));
}

// The file stops in the middle of its JSON, so loading it fails. The error shown must be the
// loader's own, titled "Nelvo", not the not-ready message. Both panels stay shown.
TEST_F(MainWindowPlayTest, AFailedLoadEndsPlayWithItsOwnError) {
  Open();
  WriteFile("broken.pzl", "{ \"Field\": [");
  FDialogs.FileNames = {PathOf("broken.pzl")};
  Child<QToolButton>("bPlay")->click();
  const auto errors = FDialogs.CallsOf(TScriptedDialogs::dk_error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].Text, "Puzzle is not ready");
  EXPECT_EQ(errors[0].Title, "Nelvo");
  EXPECT_TRUE(PanelShown("pEdit"));
  EXPECT_TRUE(PanelShown("pPlay"));
}

// Play hides the edit panel and shows an empty grid. Back in Edit, the three rows read CAT, ARE
// and TEN again, so the design comes back as it was.
TEST_F(MainWindowPlayTest, PlayAfterAFillShowsThePlayPanelAndAnEmptyGrid) {
  StartPlaying();
  EXPECT_FALSE(PanelShown("pEdit"));
  EXPECT_TRUE(PanelShown("pPlay"));
  EXPECT_EQ(Letters(1) + Letters(2) + Letters(3), "");
  // Edit shows the fill again, as it was before playing.
  Child<QToolButton>("bEdit")->click();
  EXPECT_TRUE(PanelShown("pEdit"));
  EXPECT_TRUE(PanelShown("pPlay"));
  EXPECT_EQ(Edit("eFieldWidth")->text(), "4");
  EXPECT_EQ(Edit("eFieldHeight")->text(), "4");
  EXPECT_TRUE(Puzzle().Filled());
  EXPECT_EQ(Letters(1) + Letters(2) + Letters(3), "CATARETEN");
}

TEST_F(MainWindowPlayTest, TypedAnswersWithIJAndCheck) {
  StartPlaying();
  ClickCell(0, 1);  // the first row's clue
  EXPECT_EQ(Puzzle().Cells(1, 1)->CellState(), cs_selected);
  EXPECT_EQ(Puzzle().CurCell(), (TPoint{1, 1}));
  Type(Qt::Key_I);
  Type(Qt::Key_J);  // one letter, IJ
  Type(Qt::Key_A);
  EXPECT_EQ(Letters(1), "IJA");
  Type(Qt::Key_Backspace);  // back to the second cell and empty it
  EXPECT_EQ(Letters(1), "IJ");
  Type(Qt::Key_Left);
  Type(Qt::Key_C);
  Type(Qt::Key_A);
  Type(Qt::Key_T);
  EXPECT_EQ(Letters(1), "CAT");
  Button("bCheck")->click();
  EXPECT_EQ(Puzzle().Cells(1, 1)->CellState(), cs_ok);
  EXPECT_EQ(Puzzle().Cells(1, 2)->CellState(), cs_error);  // column's second cell: empty
}

// Answering No drops the typed progress. The scan covers all 16 cells of the 4x4 square, so no
// Check colour may survive on any of them.
TEST_F(MainWindowPlayTest, CheckColoursLeaveTheGridWithEdit) {
  StartPlaying();
  ClickCell(0, 1);
  for (int key : {Qt::Key_C, Qt::Key_A, Qt::Key_T}) {
    Type(key);
  }
  Button("bCheck")->click();
  ASSERT_EQ(Puzzle().Cells(1, 1)->CellState(), cs_ok);
  ASSERT_EQ(Puzzle().Cells(1, 2)->CellState(), cs_error);
  FDialogs.ConfirmAnswers = {mr_no};  // the fill is not to be saved
  Child<QToolButton>("bEdit")->click();
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) {
      const TCellState state = Puzzle().Cells(x, y)->CellState();
      EXPECT_TRUE(state != cs_ok && state != cs_error) << x << "," << y;
    }
  }
}

struct TKeyCase {
  const char* Name;
  int Key;
  const char* Field;  // the size field's text afterwards
};

class KeyTableTest : public MainWindowPlayTest, public ::testing::WithParamInterface<TKeyCase> {};

// Here a current cell is set and the width field holds the focus. Each key must edit the field,
// never the grid, so row 1 keeps CAT and the current cell stays (1,1).
TEST_P(KeyTableTest, InTheManualStateKeysTypedIntoASizeFieldStayThere) {
  const TKeyCase& c = GetParam();
  Open();
  WordSquare();
  Fill();
  ChooseMode("bManual");
  Puzzle().SetCurCell({1, 1});
  QLineEdit* width = Edit("eFieldWidth");
  width->setText("4");
  width->setFocus();
  Type(c.Key, width);
  EXPECT_EQ(width->text(), c.Field);
  EXPECT_EQ(Letters(1), "CAT");
  EXPECT_EQ(Puzzle().CurCell(), (TPoint{1, 1}));
}

// For example, Backspace empties "4" to "", and the digit 5 turns "4" into "45". Each Name becomes
// the name of its test case.
INSTANTIATE_TEST_SUITE_P(Keys, KeyTableTest,
                         ::testing::Values(TKeyCase{"Letter", Qt::Key_A, "4"},
                                           TKeyCase{"Space", Qt::Key_Space, "4"},
                                           TKeyCase{"Backspace", Qt::Key_Backspace, ""},
                                           TKeyCase{"Right", Qt::Key_Right, "4"},
                                           TKeyCase{"Digit", Qt::Key_5, "45"}),
                         [](const auto& info) { return std::string(info.param.Name); });

// Typing 7, Space and 3 leaves "73", so a space is never added to the size field.
TEST_F(MainWindowPlayTest, InTheEditStateKeysGoToTheFocusedField) {
  Open();
  QLineEdit* width = Edit("eFieldWidth");
  width->setText("");
  width->setFocus();
  Type(Qt::Key_7, width);
  Type(Qt::Key_Space, width);
  Type(Qt::Key_3, width);
  EXPECT_EQ(width->text(), "73");
}

// PageDown goes from the row-1 clue to the row-2 clue. It selects that clue's cells and makes
// (1,2) current. After Right moves to (2,2), PageUp finds the clue before that cell, which is row
// 2's own clue, so the current cell goes back to (1,2).
TEST_F(MainWindowPlayTest, PageKeysJumpFromClueToClue) {
  StartPlaying();
  ClickCell(0, 1);  // the first row's clue: its cells are selected, the first is current
  EXPECT_EQ(Puzzle().Cells(2, 1)->CellState(), cs_selected);
  Type(Qt::Key_PageDown);  // the next clue after the current cell: the second row's
  EXPECT_EQ(Puzzle().Cells(2, 1)->CellState(), cs_none);
  EXPECT_EQ(Puzzle().Cells(2, 2)->CellState(), cs_selected);
  EXPECT_EQ(Puzzle().CurCell(), (TPoint{1, 2}));
  Type(Qt::Key_Right);
  EXPECT_EQ(Puzzle().CurCell(), (TPoint{2, 2}));
  Type(Qt::Key_PageUp);  // the clue before the current cell
  EXPECT_EQ(Puzzle().CurCell(), (TPoint{1, 2}));
}

// The picker opens only for a clue cell that has an entry. For the entry at (0,1) it records the
// clue position, entry index 0 and length 3, and offers all six words of the default list.
TEST_F(MainWindowPlayTest, ManualClicksOpenThePickerAndEmptySlots) {
  Open();
  WordSquare();
  ChooseMode("bManual");
  TWordList* picker = Window().WordPicker();

  ClickCell(2, 2);  // a letter cell: nothing
  ClickCell(0, 0);  // a clue cell without entries: nothing
  EXPECT_TRUE(picker->isHidden());

  ClickCell(0, 1);  // an unfilled entry: the picker with its candidates
  EXPECT_FALSE(picker->isHidden());
  ASSERT_NE(picker->Cwl(), nullptr);
  EXPECT_EQ(picker->Cwl()->Count(), 6);
  EXPECT_EQ(picker->Cp(), (TPoint{0, 1}));
  EXPECT_EQ(picker->Ix(), 0);
  EXPECT_EQ(picker->NumCells(), 3);

  // Placing a word, then a right click takes it out again, crossing letters included.
  TCrossWord* entry = Puzzle().Cells(0, 1)->Crossword(0);
  TCrossWord* cat = picker->Cwl()->GetCrossWord(0);
  // FillSolution places the word directly, without the picker's list. The answer is copied first
  // so that the list word can still be found by its solution once the right click has emptied the
  // entry.
  Puzzle().FillSolution({0, 1}, entry, cat);
  EXPECT_EQ(Letters(1), QString::fromStdU16String(cat->Solution));
  ASSERT_NE(entry->usedcount, 0);
  const std::u16string solution = cat->Solution;
  ClickCell(0, 1, Qt::RightButton);
  EXPECT_EQ(Letters(1), "");
  EXPECT_EQ(entry->usedcount, 0);
  EXPECT_TRUE(entry->Solution.empty());
  EXPECT_EQ(Puzzle().CWList()->GetCrossWordOnSolution(solution)->usedcount, 0);

  // A left click on a filled entry writes its own answer again.
  Puzzle().FillSolution({0, 1}, entry, Puzzle().CWList()->GetCrossWordOnSolution(u"TEN"));
  // One letter of the placed TEN is emptied. A left click on the filled entry then writes its
  // whole answer back.
  Puzzle().Cells(2, 1)->SetCellChar(u"");
  ClickCell(0, 1);
  EXPECT_EQ(Letters(1), "TEN");
}

// Loading a new list must drop the picker's candidates from the old list and hide the picker. The
// open dialog starts at the current list's file name.
TEST_F(MainWindowPlayTest, LoadingAWordListReleasesThePickersCandidates) {
  Open();
  WordSquare();
  ChooseMode("bManual");
  ClickCell(0, 1);
  ASSERT_NE(Window().WordPicker()->Cwl(), nullptr);
  WriteFile("other.cwl", kDeadEndWords);
  FDialogs.FileNames = {PathOf("other.cwl")};
  Button("bLoadCWL")->click();
  EXPECT_EQ(Window().WordPicker()->Cwl(), nullptr);
  EXPECT_TRUE(Window().WordPicker()->isHidden());
  EXPECT_EQ(Window().CWLFileName(), PathOf("other.cwl"));
  EXPECT_EQ(Child<QListWidget>("eHistogram")->item(0)->text(), "3       3");
  const auto opened = FDialogs.CallsOf(TScriptedDialogs::dk_open);
  EXPECT_EQ(opened[0].File.Filter, "Crossword Lists|*.cwl|All files|*.*");
  EXPECT_EQ(opened[0].File.FileName, PathOf("nelvo.cwl"));
}

}  // namespace

namespace {

// The entry dialog's answers are scripted before Insert is pressed in the picker's list. The new
// word is placed in capitals and takes its clue text, which makes six words seven. The word is
// stored as typed in the user's own list file.
TEST_F(MainWindowPlayTest, ANewWordMadeInThePickerJoinsTheListIsSavedAndPlaced) {
  Open();
  WordSquare();
  ChooseMode("bManual");
  ClickCell(0, 1);
  TWordList* picker = Window().WordPicker();
  ASSERT_FALSE(picker->isHidden());
  AnswerEntryDialog("Rodent", "rat");
  QTest::keyClick(picker->eWordList, Qt::Key_Insert);
  EXPECT_TRUE(picker->isHidden());
  EXPECT_EQ(Letters(1), "RAT");
  EXPECT_EQ(Puzzle().Cells(0, 1)->Crossword(0)->Description, u"Rodent");
  EXPECT_EQ(Puzzle().CWList()->Count(), 7);
  QFile saved(PathOf("userdata/test_ui/nelvo.cwl"));  // the user's own list
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  EXPECT_TRUE(saved.readAll().contains("Rodent,rat"));
}

}  // namespace
