/*
 * Tests the word picker TWordList against TScriptedDialogs. The fixture owns five words and hands
 * the picker non-owning lists of them. It logs each select event with the chosen word and the
 * lines shown at that moment. The tests cover how lines are grouped and ordered, choosing by
 * double-click and by keyboard, adding a word through a scripted edit dialog, filter patterns, and
 * the picker dropping its list when it hides.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <string>
#include <vector>

#include "dialogs_test_support.h"
#include "nelvo_crosswordlist.h"
#include "nelvo_editcrossword.h"
#include "nelvo_wordlist.h"
#include "scripted_dialogs.h"

namespace {

// One line per distinct answer in ordinal order, so MARS sorts before Mars and its two clues share
// a line; 50 is the score shown when none is set.
const QStringList kLines{"APE (50): clue", "MARS (50): clue; clue", "Mars (50): clue",
                         "ZEUS (50): clue"};

class WordListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureTestApp();
    // Five words but four answers: MARS twice and Mars once, so exact duplicates merge while a
    // difference in case keeps lines apart.
    for (const char16_t* sol : {u"ZEUS", u"APE", u"MARS", u"Mars", u"MARS"}) {
      auto* cw = new TCrossWord;
      cw->Description = u"clue";
      cw->Solution = sol;
      cw->NumCells = 4;
      FWords.Add(cw);
    }
    // The lines are copied at select time because the picker clears them once it hides.
    FPicker.OnSelectCrossWord = [this](QObject*) {
      Events.push_back("select");
      Chosen = FPicker.Cw();
      LinesAtSelect = Lines();
    };
  }
  // FWords owns every word, including any a handler took over, and clearing it frees them.
  void TearDown() override { FWords.ClearAll(); }

  // A candidate list of every word, as the puzzle hands one out.
  std::unique_ptr<TCrossWordList> View() {
    // A new list holding the same pointers as FWords; giving it to the picker hands over the list,
    // not the words.
    auto view = std::make_unique<TCrossWordList>();
    for (int i = 0; i < FWords.Count(); ++i) {
      view->Add(FWords.GetCrossWord(i));
    }
    return view;
  }

  QStringList Lines() const {
    QStringList out;
    for (int i = 0; i < FPicker.eWordList->count(); ++i) {
      out << FPicker.eWordList->item(i)->text();
    }
    return out;
  }

  void Open(std::unique_ptr<TCrossWordList> cwl, int numCells = 4) {
    FPicker.SetCwl(std::move(cwl));
    FPicker.SetCp({2, 3});
    // numCells reaches the edit dialog that Insert opens, where the cell count is shown and cannot
    // be changed.
    FPicker.SetIx(1);
    FPicker.SetNumCells(numCells);
    FPicker.show();
    // Mouse and key tests need the window on screen; this fails the test rather than sending
    // events to a hidden widget.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&FPicker));
  }

  // A real double-click: the first press selects the line under the mouse.
  void DoubleClickAt(QPoint pos) {
    QTest::mouseClick(FPicker.eWordList->viewport(), Qt::LeftButton, {}, pos);
    QTest::mouseDClick(FPicker.eWordList->viewport(), Qt::LeftButton, {}, pos);
  }

  // Members are built in declaration order, so the app object comes first and FDialogs exists
  // before FPicker is built with it.
  TTestAppFirst FApp;
  TCrossWordList FWords;  // stands for the puzzle's list: owns the words
  TScriptedDialogs FDialogs;
  TWordList FPicker{FDialogs};
  std::vector<std::string> Events;
  // A non-null marker, so a test can tell a select that chose nothing (nullptr) from one that
  // never came.
  TCrossWord* Chosen = reinterpret_cast<TCrossWord*>(1);
  QStringList LinesAtSelect;
};

TEST_F(WordListTest, ShowsAnswersInOrdinalOrderAndReleasesReplacedLists) {
  FPicker.SetCwl(View());
  EXPECT_EQ(Lines(), kLines);  // one line per answer
  EXPECT_EQ(FPicker.Cw(), nullptr);
  // Row 3 is the last line, ZEUS.
  FPicker.eWordList->setCurrentRow(3);
  EXPECT_EQ(FPicker.Cw()->Solution, u"ZEUS");
  EXPECT_EQ(FPicker.windowTitle(), "Word list");

  FPicker.SetCwl(std::make_unique<TCrossWordList>());  // a slot nothing fits: empty, but not null
  EXPECT_NE(FPicker.Cwl(), nullptr);
  EXPECT_TRUE(Lines().isEmpty());
  FPicker.SetCwl(nullptr);
  EXPECT_EQ(FPicker.Cwl(), nullptr);
  EXPECT_EQ(FWords.Count(), 5);  // releasing views freed no word
}

TEST_F(WordListTest, DoubleClickPlacesTheLineAndHides) {
  Open(View());
  const QRect line = FPicker.eWordList->visualItemRect(FPicker.eWordList->item(3));
  DoubleClickAt(line.center());
  EXPECT_EQ(Events, std::vector<std::string>{"select"});
  ASSERT_NE(Chosen, nullptr);
  EXPECT_EQ(Chosen->Solution, u"ZEUS");
  EXPECT_FALSE(FPicker.isVisible());
  // Hiding after a choice drops the list, so the picker keeps no pointer into the words.
  EXPECT_EQ(FPicker.Cwl(), nullptr);
  EXPECT_TRUE(Lines().isEmpty());
}

TEST_F(WordListTest, DoubleClickWithNothingSelectedChoosesNothingAndHides) {
  Open(View());
  DoubleClickAt(QPoint(5, FPicker.eWordList->viewport()->height() - 3));  // below the lines
  EXPECT_EQ(Events, std::vector<std::string>{"select"});
  // Chosen started as the marker, so nullptr shows select ran with nothing current.
  EXPECT_EQ(Chosen, nullptr);
  EXPECT_FALSE(FPicker.isVisible());
  EXPECT_EQ(FPicker.Cwl(), nullptr);
}

TEST_F(WordListTest, InsertWithOkAddsTheWordSelectsItAndPlacesIt) {
  TCrossWord* added = nullptr;
  // Ownership arrives through the unique_ptr; moving it into FWords lets TearDown free it.
  FPicker.OnAddCrossWord = [&](QObject*, std::unique_ptr<TCrossWord> cw) {
    Events.push_back("add");
    added = cw.get();
    FWords.Add(cw.release());  // the handler takes the word over
  };
  bool checkedDialog = false;
  // The edit dialog opens blank, with the slot's cell count fixed and OK disabled while both
  // fields are empty; the script fills them and presses OK, and the dialog's result goes back to
  // the picker.
  FDialogs.ModalScript = [&](QDialog& d) {
    auto& dialog = static_cast<TEditCrossWord&>(d);
    EXPECT_EQ(dialog.eDescription->text(), "");
    EXPECT_EQ(dialog.eSolution->text(), "");
    EXPECT_EQ(dialog.NumCells(), 4);
    EXPECT_FALSE(dialog.eNumCells->isEnabled());
    EXPECT_FALSE(dialog.bOk->isEnabled());
    QTest::keyClicks(dialog.eDescription, "Planet");
    QTest::keyClicks(dialog.eSolution, "MARS");
    EXPECT_TRUE(dialog.bOk->isEnabled());
    dialog.bOk->click();
    checkedDialog = true;
    return dialog.result();
  };
  Open(View());
  QTest::keyClick(FPicker.eWordList, Qt::Key_Insert);

  ASSERT_TRUE(checkedDialog);
  // The word is added before it is selected, so the select handler already sees it merged into the
  // lines.
  EXPECT_EQ(Events, (std::vector<std::string>{"add", "select"}));
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->Description, u"Planet");
  EXPECT_EQ(added->Solution, u"MARS");
  EXPECT_EQ(added->NumCells, 4);
  EXPECT_EQ(Chosen, added);  // first of its answer's clues, selected
  // The new clue comes first on MARS's line, and the line keeps its place among the others.
  EXPECT_EQ(LinesAtSelect, (QStringList{"APE (50): clue", "MARS (50): Planet; clue; clue",
                                        "Mars (50): clue", "ZEUS (50): clue"}));
  EXPECT_FALSE(FPicker.isVisible());
  EXPECT_EQ(FPicker.Cwl(), nullptr);
}

TEST_F(WordListTest, InsertClosedWithoutOkMakesNoWordAndStaysOpen) {
  FPicker.OnAddCrossWord = [&](QObject*, std::unique_ptr<TCrossWord>) { Events.push_back("add"); };
  // A solution is typed but the dialog is closed instead of accepted, so the picker must add
  // nothing and stay open.
  FDialogs.ModalScript = [](QDialog& d) {
    QTest::keyClicks(static_cast<TEditCrossWord&>(d).eSolution, "MARS");
    d.close();
    return d.result();
  };
  Open(View());
  QTest::keyClick(&FPicker, Qt::Key_Insert);
  EXPECT_TRUE(Events.empty());
  EXPECT_TRUE(FPicker.isVisible());
  EXPECT_EQ(Lines(), kLines);
  EXPECT_EQ(FWords.Count(), 5);
}

TEST_F(WordListTest, NewWordNobodyTakesOverIsFreedWithThePicker) {
  // No OnAddCrossWord handler is set here, so the new word stays with the picker.
  FDialogs.ModalScript = [](QDialog& d) {
    auto& dialog = static_cast<TEditCrossWord&>(d);
    QTest::keyClicks(dialog.eSolution, "ab");
    dialog.bOk->click();
    return dialog.result();
  };
  Open(View(), 2);
  QTest::keyClick(FPicker.eWordList, Qt::Key_Insert);
  ASSERT_NE(Chosen, nullptr);
  // The typed solution comes back in upper case.
  EXPECT_EQ(Chosen->Solution, u"AB");
  EXPECT_EQ(FWords.Count(), 5);  // LeakSanitizer checks the word is freed all the same
}

TEST_F(WordListTest, ClosingHidesAndReleasesTheList) {
  Open(View());
  // Closing releases the list just as a choice does, but sends no select.
  FPicker.close();
  EXPECT_FALSE(FPicker.isVisible());
  EXPECT_EQ(FPicker.Cwl(), nullptr);
  EXPECT_TRUE(Lines().isEmpty());
  EXPECT_TRUE(Events.empty());
}

TEST_F(WordListTest, BestScoreFirstWithScoreAndClues) {
  TWordScores scores;
  // Keys are case-sensitive: MARS gets 70 while Mars keeps 50, giving the order 90, 70, 50, 10.
  scores.Set(u"ZEUS", 90);
  scores.Set(u"MARS", 70);
  scores.Set(u"APE", 10);
  // Word 2 is the first MARS, so its clue leads MARS's line.
  FWords.GetCrossWord(2)->Description = u"Planet";
  FPicker.SetCwl(View(), scores);
  EXPECT_EQ(Lines(), (QStringList{"ZEUS (90): clue", "MARS (70): Planet; clue", "Mars (50): clue",
                                  "APE (10): clue"}));
  FPicker.eWordList->setCurrentRow(1);
  // Row 1 is MARS; Cw gives the answer's first word, word 2, not the later MARS.
  EXPECT_EQ(FPicker.Cw(), FWords.GetCrossWord(2));  // the answer's first clue in the list
  EXPECT_EQ(scores.Of(u"ZEUS"), 90);  // the picker's own copy; the list's scores stay
}

TEST_F(WordListTest, FilterTakesPatterns) {
  // IJ counts as one letter in patterns, as the ?s and m?n cases below show.
  for (const char16_t* sol : {u"IJS", u"MIJN"}) {
    auto* cw = new TCrossWord;
    cw->Description = u"clue";
    cw->Solution = sol;
    cw->NumCells = 3;
    FWords.Add(cw);
  }
  FPicker.SetCwl(View());
  const struct {
    const char* Pattern;
    QStringList Shown;
  } cases[] = {
      {"", {"APE", "IJS", "MARS", "MIJN", "Mars", "ZEUS"}},
      {"ar", {"MARS", "Mars"}},  // no pattern: the answers holding the text, any case
      {"m?rs", {"MARS", "Mars"}},
      {"?e*", {"ZEUS"}},
      {"?a*", {"MARS", "Mars"}},
      {"*s", {"IJS", "MARS", "Mars", "ZEUS"}},
      {"?s", {"IJS"}},  // IJ is one letter
      {"??s", {}},
      {"m?n", {"MIJN"}},
      {"ijs", {"IJS"}},
      {"*", {"APE", "IJS", "MARS", "MIJN", "Mars", "ZEUS"}},
      {"z*s", {"ZEUS"}},
  };
  // Filtering hides lines rather than removing them, so only visible lines are counted, each cut
  // to the answer before its first space.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Pattern);
    FPicker.eFilter->setText(c.Pattern);
    QStringList shown;
    for (int i = 0; i < FPicker.eWordList->count(); ++i) {
      if (!FPicker.eWordList->item(i)->isHidden()) {
        shown << FPicker.eWordList->item(i)->text().section(' ', 0, 0);
      }
    }
    EXPECT_EQ(shown, c.Shown);
  }
}

TEST_F(WordListTest, KeyboardChoosesAndPlaces) {
  Open(View());
  FPicker.ShowBeside(QRect(10, 10, 40, 10));
  // ShowBeside gives the filter the focus, so typed keys go there.
  ASSERT_TRUE(FPicker.eFilter->hasFocus());
  QTest::keyClicks(FPicker.eFilter, "*s");  // MARS, Mars, ZEUS
  // From no row, Down goes to MARS, Mars, then ZEUS, and Up goes back to Mars.
  QTest::keyClick(FPicker.eFilter, Qt::Key_Down);
  QTest::keyClick(FPicker.eFilter, Qt::Key_Down);
  QTest::keyClick(FPicker.eFilter, Qt::Key_Down);
  QTest::keyClick(FPicker.eFilter, Qt::Key_Up);
  QTest::keyClick(FPicker.eFilter, Qt::Key_Return);
  EXPECT_EQ(Events, std::vector<std::string>{"select"});
  ASSERT_NE(Chosen, nullptr);
  EXPECT_EQ(Chosen->Solution, u"Mars");
  EXPECT_FALSE(FPicker.isVisible());

  Open(View());
  QTest::keyClicks(FPicker.eFilter, "z*");
  QTest::keyClick(FPicker.eFilter, Qt::Key_Enter);  // nothing chosen: the best match
  ASSERT_NE(Chosen, nullptr);
  EXPECT_EQ(Chosen->Solution, u"ZEUS");

  Open(View());
  QTest::keyClicks(FPicker.eFilter, "xyz");
  QTest::keyClick(FPicker.eFilter, Qt::Key_Return);  // nothing matches: nothing placed
  EXPECT_TRUE(FPicker.isVisible());
  QTest::keyClick(&FPicker, Qt::Key_Escape);
  EXPECT_FALSE(FPicker.isVisible());
  EXPECT_EQ(FPicker.Cwl(), nullptr);
  // Only the two placements sent select; the unmatched Return and Escape sent none.
  EXPECT_EQ(Events.size(), 2u);
}

TEST(CompareSolutionsTest, IsOrdinalAndCaseSensitive) {
  TCrossWord a, b;
  a.Solution = u"Z";
  b.Solution = u"a";
  // Comparison is by code unit: Z (0x5A) comes before a (0x61), and a prefix comes before a longer
  // answer.
  EXPECT_EQ(CompareSolutions(&a, &b), -1);
  EXPECT_EQ(CompareSolutions(&b, &a), 1);
  EXPECT_EQ(CompareSolutions(&a, &a), 0);
  b.Solution = u"ZA";
  EXPECT_EQ(CompareSolutions(&a, &b), -1);
}

}  // namespace
