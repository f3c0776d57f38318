/*
 * Tests TEditCWL, the word-list editor, against a TCrossWordList it changes in place. The fixture
 * builds words with NumCells from LetterCount, sorts the list and hands it to the editor;
 * TScriptedDialogs answers the editor's questions from scripted answers and records each call.
 * Typing a description selects its line in the description list and fills the solution list with
 * its answers. The tests cover adding and deleting answers, scores, the text filter and score
 * range, and leaving with or without keeping the changes, where Cancel, Escape and closing must
 * restore the same word objects in the same order.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "dialogs_test_support.h"
#include "nelvo_crosswordlist.h"
#include "nelvo_editcwl.h"
#include "nelvo_letters.h"
#include "scripted_dialogs.h"
#include "vek_confirm.h"

namespace {

using Word = std::pair<const char16_t*, const char16_t*>;  // description, solution

class EditCWLTest : public ::testing::Test {
 protected:
  void SetUp() override { EnsureTestApp(); }
  // ClearAll frees the words the list owns, so each test starts empty and nothing leaks.
  void TearDown() override { FWords.ClearAll(); }

  // Words are appended, then sorted, and only then handed to the editor, so its lines are built
  // from the sorted order.
  void Load(std::initializer_list<Word> words) {
    for (const auto& [desc, sol] : words) {
      auto* cw = new TCrossWord;
      cw->Description = desc;
      cw->Solution = sol;
      cw->NumCells = LetterCount(cw->Solution);
      FWords.Add(cw);
    }
    FWords.SortCrossWords();
    FEditor.SetCWList(&FWords);
  }

  // Reads the visible lines of a view through its model; the overload below reads a list widget's
  // items.
  static QStringList Lines(const QListView* list) {
    QStringList out;
    for (int i = 0; i < list->model()->rowCount(); ++i) {
      out << list->model()->index(i, 0).data().toString();
    }
    return out;
  }

  static QStringList Lines(const QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i) {
      out << list->item(i)->text();
    }
    return out;
  }

  // The words of the list as "description/SOLUTION", in list order.
  QStringList Words() const {
    QStringList out;
    for (int i = 0; i < FWords.Count(); ++i) {
      const TCrossWord* cw = FWords.GetCrossWord(i);
      out << QString::fromStdU16String(cw->Description + u"/" + cw->Solution);
    }
    return out;
  }

  QString SelectedDesc() const {
    const auto selected = FEditor.eDescList->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? QString("<none>") : selected.first().data().toString();
  }

  // Typing key by key fires the field's edit signals as a user's typing would; clearing first
  // replaces earlier text.
  void Type(QLineEdit* field, const QString& text) {
    field->clear();
    QTest::keyClicks(field, text);
  }

  // Members are built in declaration order: the application object first, then the list and the
  // dialogs the editor is given, then the editor itself.
  TTestAppFirst FApp;
  TCrossWordList FWords;  // stands for the puzzle's list: owns the words
  TScriptedDialogs FDialogs;
  TEditCWL FEditor{FDialogs};
};

TEST_F(EditCWLTest, DescriptionListIsUniqueAndSortedIgnoringCase) {
  // Five words, four lines once case is ignored: alpha/AA (2 letters) comes before Alpha/AAA (3)
  // in list order, so alpha is shown; the empty description sorts first.
  Load({{u"beta", u"BB"}, {u"Alpha", u"AAA"}, {u"alpha", u"AA"}, {u"", u"XY"}, {u"Gamma", u"G"}});
  // The first spelling in list order (by answer length) is the one shown.
  EXPECT_EQ(Lines(FEditor.eDescList), (QStringList{"", "alpha", "beta", "Gamma"}));
  EXPECT_EQ(FEditor.windowTitle(), "EditCWL");
}

TEST_F(EditCWLTest, ClickingADescriptionShowsItsSolutions) {
  Load({{u"Planet", u"VENUS"}, {u"Planet", u"MARS"}, {u"God of war", u"MARS"}});
  FEditor.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&FEditor));
  // The unique lines sorted are God of war, Planet, so row 1 is Planet; its answers are listed
  // sorted, MARS before VENUS.
  const QRect line = FEditor.eDescList->visualRect(FEditor.eDescList->model()->index(1, 0));
  QTest::mouseClick(FEditor.eDescList->viewport(), Qt::LeftButton, {}, line.center());
  EXPECT_EQ(FEditor.eDesc->text(), "Planet");
  EXPECT_EQ(Lines(FEditor.eSol), (QStringList{"MARS", "VENUS"}));
}

TEST_F(EditCWLTest, DescriptionsAreMatchedExactlyButSelectedIgnoringCase) {
  Load({{u"Planet", u"MARS"}});
  // "planet" selects the Planet line, matched ignoring case, but no answers show, because answers
  // belong only to the exact spelling.
  Type(FEditor.eDesc, "planet");
  EXPECT_TRUE(Lines(FEditor.eSol).isEmpty());
  EXPECT_EQ(SelectedDesc(), "Planet");
  EXPECT_EQ(FEditor.eDesc->text(), "planet");  // selecting the line does not retype the field

  // CERES is added under the typed spelling "planet", a new word, while the description list still
  // holds a single line for both spellings.
  Type(FEditor.eSolution, "ceres");
  QTest::mouseClick(FEditor.bAddSol, Qt::LeftButton);
  EXPECT_EQ(Lines(FEditor.eSol), (QStringList{"CERES"}));
  EXPECT_EQ(Words(), (QStringList{"Planet/MARS", "planet/CERES"}));
  EXPECT_EQ(Lines(FEditor.eDescList), (QStringList{"Planet"}));

  // A prefix of a description selects no line.
  Type(FEditor.eDesc, "Plan");
  EXPECT_EQ(SelectedDesc(), "<none>");
}

TEST_F(EditCWLTest, EnterInTheSolutionFieldAddsANewDescription) {
  Load({{u"Planet", u"MARS"}, {u"Star", u"SUN"}});
  Type(FEditor.eDesc, "Moon");
  Type(FEditor.eSolution, "phobos");
  // Return adds the upper-cased answer and clears the field; the list is re-sorted by answer
  // length (SUN 3, MARS 4, PHOBOS 6), the description lines alphabetically.
  QTest::keyClick(FEditor.eSolution, Qt::Key_Return);
  EXPECT_EQ(Lines(FEditor.eSol), (QStringList{"PHOBOS"}));
  EXPECT_EQ(FEditor.eSolution->text(), "");
  EXPECT_EQ(Words(), (QStringList{"Star/SUN", "Planet/MARS", "Moon/PHOBOS"}));
  EXPECT_EQ(Lines(FEditor.eDescList), (QStringList{"Moon", "Planet", "Star"}));
  EXPECT_EQ(FEditor.result(), 0);  // Enter does not close the editor

  Type(FEditor.eSolution, "Deimos");
  // The keypad Enter key adds as Return does; DEIMOS sorts before PHOBOS.
  QTest::keyClick(FEditor.eSolution, Qt::Key_Enter);
  EXPECT_EQ(Lines(FEditor.eSol), (QStringList{"DEIMOS", "PHOBOS"}));
  EXPECT_EQ(Words().size(), 4);
}

TEST_F(EditCWLTest, PlusWithoutANewSolutionAddsNothing) {
  Load({{u"Planet", u"MARS"}, {u"Planet", u"VENUS"}});
  Type(FEditor.eDesc, "Planet");
  // With the solution field empty, the button adds nothing.
  QTest::mouseClick(FEditor.bAddSol, Qt::LeftButton);
  EXPECT_EQ(Words().size(), 2);

  // The duplicate check ignores case: mArS matches MARS, nothing is added and the field keeps the
  // typed text.
  Type(FEditor.eSolution, "mArS");  // already shown, in another case
  QTest::mouseClick(FEditor.bAddSol, Qt::LeftButton);
  EXPECT_EQ(Lines(FEditor.eSol), (QStringList{"MARS", "VENUS"}));
  EXPECT_EQ(FEditor.eSolution->text(), "mArS");
  EXPECT_EQ(Words().size(), 2);
}

TEST_F(EditCWLTest, StoringSortsTheListAlsoWhenNothingWasAdded) {
  Load({{u"a", u"ABC"}, {u"b", u"XYZ"}});
  // A use count changed since the list was last sorted: the saved order must follow it.
  FWords.GetCrossWord(0)->usedcount = 1;
  Type(FEditor.eDesc, "b");
  QTest::mouseClick(FEditor.bAddSol, Qt::LeftButton);
  EXPECT_EQ(Words(), (QStringList{"b/XYZ", "a/ABC"}));
}

TEST_F(EditCWLTest, EmptyDescriptionMakesAWordAndAnEmptyLine) {
  Load({{u"Planet", u"MARS"}});
  // With no description typed, XY becomes a word with an empty description, first by its two
  // letters.
  Type(FEditor.eSolution, "xy");
  QTest::mouseClick(FEditor.bAddSol, Qt::LeftButton);
  EXPECT_EQ(Words(), (QStringList{"/XY", "Planet/MARS"}));
  EXPECT_EQ(Lines(FEditor.eDescList), (QStringList{"", "Planet"}));
}

TEST_F(EditCWLTest, DeleteRemovesOnlyTheWordOfTheShownDescription) {
  Load({{u"Planet", u"MARS"}, {u"Planet", u"VENUS"}, {u"God of war", u"MARS"}, {u"Bar", u"Mars"}});
  Type(FEditor.eDesc, "Planet");
  FEditor.eSol->setCurrentRow(0);
  ASSERT_EQ(FEditor.eSol->currentItem()->text(), "MARS");
  // Only Planet/MARS goes: God of war/MARS has another description and Bar/Mars another spelling
  // of the answer.
  QTest::keyClick(FEditor.eSol, Qt::Key_Delete);
  // God of war keeps its MARS; LeakSanitizer checks the word taken out is freed.
  EXPECT_EQ(Words(), (QStringList{"Bar/Mars", "God of war/MARS", "Planet/VENUS"}));
  EXPECT_EQ(Lines(FEditor.eSol), (QStringList{"VENUS"}));
  EXPECT_EQ(Lines(FEditor.eDescList), (QStringList{"Bar", "God of war", "Planet"}));

  QTest::keyClick(FEditor.eSol, Qt::Key_Delete);  // nothing is selected now: nothing happens
  EXPECT_EQ(Words().size(), 3);

  // The Delete button does what the key does.
  FEditor.eSol->setCurrentRow(0);
  ASSERT_NE(FEditor.bDeleteSol, nullptr);
  QTest::mouseClick(FEditor.bDeleteSol, Qt::LeftButton);
  EXPECT_EQ(Words(), (QStringList{"Bar/Mars", "God of war/MARS"}));
}

TEST_F(EditCWLTest, TheFilterNarrowsTheDescriptionList) {
  Load({{u"Planet", u"MARS"}, {u"Star", u"SUN"}, {u"Dwarf planet", u"CERES"}});
  QLineEdit* filter = FEditor.eDescFilter;
  // The filter matches anywhere in a description, ignoring case: PLAN keeps Planet and Dwarf
  // planet.
  Type(filter, "PLAN");
  EXPECT_EQ(Lines(FEditor.eDescList), (QStringList{"Dwarf planet", "Planet"}));
  // Typing a description still finds its line among the shown ones.
  Type(FEditor.eDesc, "Planet");
  EXPECT_EQ(SelectedDesc(), "Planet");
  filter->clear();
  EXPECT_EQ(Lines(FEditor.eDescList).size(), 3);
}

TEST_F(EditCWLTest, OkKeepsTheChanges) {
  Load({{u"Planet", u"MARS"}});
  Type(FEditor.eDesc, "Planet");
  Type(FEditor.eSolution, "venus");
  QTest::keyClick(FEditor.eSolution, Qt::Key_Return);
  FEditor.show();
  // OK accepts and the edits made before it stay in the list.
  QTest::mouseClick(FEditor.bOk, Qt::LeftButton);
  EXPECT_EQ(FEditor.result(), QDialog::Accepted);
  EXPECT_EQ(Words(), (QStringList{"Planet/MARS", "Planet/VENUS"}));
}

TEST_F(EditCWLTest, CancelEscapeAndClosingPutTheListBackAsItWas) {
  // The same edits are made and undone three times, once for each way of leaving; ClearAll starts
  // each round from an empty list.
  for (const char* how : {"Cancel", "Escape", "close"}) {
    SCOPED_TRACE(how);
    FWords.ClearAll();
    // Equal keys in an order no sort would make again.
    FWords.Scores().Set(u"SUN", 80);
    Load({{u"Planet", u"VENUS"}, {u"Planet", u"MARS"}, {u"Star", u"SUN"}, {u"Moon", u"IO"}});
    const QStringList before = Words();
    // The word pointers are kept so that after discarding, the very same objects must be back in
    // their old positions.
    std::vector<TCrossWord*> words;
    for (int i = 0; i < FWords.Count(); ++i) {
      words.push_back(FWords.GetCrossWord(i));
    }
    FEditor.show();
    Type(FEditor.eDesc, "Planet");
    FEditor.eSol->setCurrentRow(0);
    QTest::keyClick(FEditor.eSol, Qt::Key_Delete);  // MARS
    Type(FEditor.eSolution, "earth");
    QTest::keyClick(FEditor.eSolution, Qt::Key_Return);
    FEditor.eSol->setCurrentRow(0);
    QTest::keyClick(FEditor.eSol, Qt::Key_Delete);  // EARTH, added and deleted
    Type(FEditor.eDesc, "Star");
    FEditor.eSol->setCurrentRow(0);
    // A score is stored in the list's scores at once, so discarding must also put SUN back to 80.
    FEditor.eScore->setValue(5);
    Type(FEditor.eSolution, "vega");
    QTest::keyClick(FEditor.eSolution, Qt::Key_Return);
    ASSERT_NE(Words(), before);
    ASSERT_EQ(FWords.Scores().Of(u"SUN"), 5);

    const auto leave = [&] {
      if (std::string(how) == "Cancel") {
        QTest::mouseClick(FEditor.bCancel, Qt::LeftButton);
      } else if (std::string(how) == "Escape") {
        QTest::keyClick(&FEditor, Qt::Key_Escape);
      } else {
        FEditor.close();
      }
    };
    // Fault: the changes went without a question. "No" goes on editing.
    FDialogs.Calls.clear();
    // The first question is answered No: the editor stays open and the edited score stays.
    FDialogs.ConfirmAnswers = {mr_no};
    leave();
    ASSERT_EQ(FDialogs.CallsOf(TScriptedDialogs::dk_confirm).size(), 1u);
    EXPECT_EQ(FDialogs.Calls[0].Text, "Discard changes?");
    EXPECT_EQ(FDialogs.Calls[0].Flags, cb_yes + cb_no);
    EXPECT_TRUE(FEditor.isVisible());
    EXPECT_EQ(FWords.Scores().Of(u"SUN"), 5);

    // Yes discards: the dialog is rejected, the words, their order and SUN's 80 come back, and
    // VEGA, never scored before, has the default score again.
    FDialogs.ConfirmAnswers = {mr_yes};
    leave();
    EXPECT_FALSE(FEditor.isVisible());
    EXPECT_EQ(FEditor.result(), QDialog::Rejected);
    EXPECT_EQ(Words(), before);  // LeakSanitizer checks EARTH and VEGA are freed
    for (int i = 0; i < FWords.Count(); ++i) {
      EXPECT_EQ(FWords.GetCrossWord(i), words[i]);
    }
    EXPECT_EQ(FWords.Scores().Of(u"SUN"), 80);
    EXPECT_EQ(FWords.Scores().Of(u"VEGA"), TWordScores::kDefaultScore);
  }
}

TEST_F(EditCWLTest, LeavingWithoutChangesAsksNothing) {
  Load({{u"Planet", u"MARS"}});
  FEditor.show();
  Type(FEditor.eDesc, "Planet");
  // + with an existing description and an empty solution changes nothing, so Edited stays false
  // and Escape leaves without a question.
  QTest::mouseClick(FEditor.bAddSol, Qt::LeftButton);  // nothing new: the list stays as it was
  EXPECT_FALSE(FEditor.Edited());
  QTest::keyClick(&FEditor, Qt::Key_Escape);
  EXPECT_FALSE(FEditor.isVisible());
  EXPECT_TRUE(FDialogs.Calls.empty());
}

TEST_F(EditCWLTest, TheSelectedSolutionsScoreIsShownAndEdited) {
  Load({{u"Planet", u"MARS"}, {u"Planet", u"VENUS"}, {u"God of war", u"MARS"}});
  FWords.Scores().Set(u"VENUS", 72);
  Type(FEditor.eDesc, "Planet");
  // The score box stays disabled until a solution row is current.
  EXPECT_FALSE(FEditor.eScore->isEnabled());  // no solution selected
  FEditor.eSol->setCurrentRow(1);
  ASSERT_EQ(FEditor.eSol->currentItem()->text(), "VENUS");
  EXPECT_TRUE(FEditor.eScore->isEnabled());
  EXPECT_EQ(FEditor.eScore->value(), 72);
  FEditor.eSol->setCurrentRow(0);
  EXPECT_EQ(FEditor.eScore->value(), TWordScores::kDefaultScore);
  // MARS had no score, so the default was shown; the count of one (VENUS) proves showing it stored
  // nothing.
  EXPECT_EQ(FWords.Scores().Count(), 1u);  // showing a score sets none
  FEditor.eScore->setValue(91);
  // A score belongs to the answer: 91 set for MARS under Planet shows again for MARS under God of
  // war.
  EXPECT_EQ(FWords.Scores().Of(u"MARS"), 91);  // the answer's score, whatever its clue
  Type(FEditor.eDesc, "God of war");
  FEditor.eSol->setCurrentRow(0);
  EXPECT_EQ(FEditor.eScore->value(), 91);
}

TEST_F(EditCWLTest, TheScoreRangeNarrowsTheDescriptionList) {
  Load({{u"Planet", u"MARS"}, {u"Planet", u"VENUS"}, {u"Star", u"SUN"}, {u"moon", u"IO"},
        {u"Moon", u"LUNA"}});
  FWords.Scores().Set(u"MARS", 90);
  FWords.Scores().Set(u"SUN", 20);
  FWords.Scores().Set(u"IO", 10);
  FEditor.SetCWList(&FWords);
  // From 60 up only MARS (90) falls in range, so only Planet is listed.
  FEditor.eScoreFrom->setValue(60);
  EXPECT_EQ(Lines(FEditor.eDescList), (QStringList{"Planet"}));
  FEditor.eScoreFrom->setValue(0);
  FEditor.eScoreTo->setValue(30);
  EXPECT_EQ(Lines(FEditor.eDescList), (QStringList{"moon", "Star"}));  // IO, by either case
  // Filter and score range both apply: of moon and Star only Star contains "st".
  Type(FEditor.eDescFilter, "st");
  EXPECT_EQ(Lines(FEditor.eDescList), (QStringList{"Star"}));
  // A solution added within the range shows its description.
  Type(FEditor.eDescFilter, "");
  Type(FEditor.eDesc, "Comet");
  // HALLEY's score of 25 is set before the answer is added, so Comet falls in the range.
  FWords.Scores().Set(u"HALLEY", 25);
  Type(FEditor.eSolution, "halley");
  QTest::keyClick(FEditor.eSolution, Qt::Key_Return);
  // With the top lowered to 29 the list holds Comet (HALLEY 25), moon (IO 10) and Star (SUN 20).
  FEditor.eScoreTo->setValue(29);
  EXPECT_EQ(Lines(FEditor.eDescList), (QStringList{"Comet", "moon", "Star"}));
}

}  // namespace
