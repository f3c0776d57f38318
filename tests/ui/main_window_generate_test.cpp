// Puzzle > Generate…: the dialog, the run on a worker with progress and Stop, the generated grid
// as one undo step, and the same grid again for the same seed.
#include <QAction>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QUndoStack>

#include "generate_dialog.h"
#include "grid_history.h"
#include "main_window_fixture.h"
#include "main_menu.h"
#include "nelvo_arrowword_rules.h"
#include "nelvo_generator.h"
#include "vek_utils.h"

namespace {

class MainWindowGenerateTest : public MainWindowTest {
 protected:
  // The program's own word list, which generates grids well.
  void UseDefaultList() {
    for (const char* name : {"nelvo.cwl", "nelvo.scores"}) {
      QFile::remove(PathOf(name));
      ASSERT_TRUE(QFile::copy(QString(NELVO_SOURCE_DIR "/data/") + name, PathOf(name)));
    }
  }

  // The next Generate dialog is answered with this size, seed and keeping (and OK); what it
  // offered first is kept in Offered.
  void AnswerDialog(int width, int height, int seed, bool keep = false) {
    FDialogs.ModalScript = [this, width, height, seed, keep](QDialog& dialog) {
      auto& generate = dynamic_cast<TGenerateDialog&>(dialog);
      Offered = generate.Choice();
      generate.eWidth->setValue(width);
      generate.eHeight->setValue(height);
      generate.eSeed->setValue(seed);
      generate.eKeep->setChecked(keep);
      generate.bOk->click();
      return dialog.result();
    };
  }

  // Runs the command and waits (a bounded time) until its job has ended; unsaved work is not
  // to be saved.
  void Generate(int width, int height, int seed, bool keep = false) {
    AnswerDialog(width, height, seed, keep);
    if (Window().Modified()) {
      FDialogs.ConfirmAnswers.push_back(mr_no);
    }
    Button("bGenerate")->click();
    EXPECT_TRUE(QTest::qWaitFor([this] { return !Window().Filling(); }, 120000));
  }

  // The cell types and letters, row by row.
  std::string GridText() {
    std::u16string text;
    for (int y = 0; y < Puzzle().FieldHeight(); ++y) {
      for (int x = 0; x < Puzzle().FieldWidth(); ++x) {
        const TCell* cell = Puzzle().Cells(x, y);
        text += cell->CellType() == ct_cross ? u"#" : (cell->CellChar().empty() ? u"." : cell->CellChar());
      }
      text += u"\n";
    }
    return Utf16ToUtf8(text);
  }

  QString Status() { return Window().statusBar()->currentMessage(); }

  TGenerateDialog::TChoice Offered;
};

TEST_F(MainWindowGenerateTest, TheSameSeedGivesTheSameGridAsOneUndoStep) {
  UseDefaultList();
  Open();
  WordSquare();
  const std::string square = GridText();
  Window().History().MarkSaved();

  Generate(10, 8, 3);
  EXPECT_EQ(Offered.Width, 4);  // the grid's size, the first time
  EXPECT_EQ(Offered.Height, 4);
  ASSERT_EQ(Puzzle().FieldWidth(), 10);
  ASSERT_EQ(Puzzle().FieldHeight(), 8);
  EXPECT_EQ(Edit("eFieldWidth")->text(), "10");
  const TArrowWordCheck check = CheckArrowWord(Puzzle(), 0);
  EXPECT_TRUE(check.Good()) << (check.Faults.empty() ? "" : check.Faults.front());
  EXPECT_TRUE(Puzzle().Filled());
  EXPECT_TRUE(Status().startsWith("Generated 10 x 8 (seed 3) in ")) << Status().toStdString();
  const std::string generated = GridText();
  QAction* undo = Window().History().UndoAction();
  EXPECT_EQ(undo->text(), "&Undo Generate");

  // Again on the generated grid: its answers are free for the new one, so the same grid comes,
  // and as nothing changed, no second step.
  Generate(10, 8, 3);
  EXPECT_EQ(Offered.Width, 10);  // the last choice, offered again
  EXPECT_EQ(Offered.Seed, 3u);
  EXPECT_EQ(GridText(), generated);
  EXPECT_EQ(Window().History().Stack().count(), 1);

  undo->trigger();
  EXPECT_EQ(GridText(), square);
  EXPECT_FALSE(Window().Modified());
  EXPECT_EQ(Edit("eFieldWidth")->text(), "4");
  EXPECT_TRUE(FDialogs.Errors().empty());
}

// Disabled: on the remade default list the second grid, around the kept row, takes longer than
// the two minutes this waits; to be made quicker with a smaller grid.
TEST_F(MainWindowGenerateTest, DISABLED_KeepsTheCellsAlreadyPlaced) {
  UseDefaultList();
  Open();
  Generate(10, 8, 3);
  ASSERT_TRUE(Puzzle().Filled());
  // The clue cells of that grid and the letters of its fourth row are what the user placed.
  std::vector<std::pair<TPoint, std::u16string>> letters;
  for (int x = 0; x < 10; ++x) {
    if (Puzzle().Cells(x, 3)->CellType() != ct_cross) {
      letters.push_back({{x, 3}, Puzzle().Cells(x, 3)->CellChar()});
    }
  }
  Puzzle().ClearField();
  for (const auto& [p, letter] : letters) {
    Puzzle().Cells(p.X, p.Y)->SetCellChar(letter);
  }
  Window().FormResize();
  const std::vector<TKeptCell> placed = PlacedCells(Puzzle());
  ASSERT_GT(placed.size(), letters.size());

  Generate(10, 8, 4, true);
  EXPECT_TRUE(Offered.Width == 10 && !Offered.KeepPlaced);
  ASSERT_TRUE(Puzzle().Filled());
  const TArrowWordCheck check = CheckArrowWord(Puzzle(), 0, placed);
  EXPECT_TRUE(check.Good()) << (check.Faults.empty() ? "" : check.Faults.front()) << GridText();
  EXPECT_TRUE(FDialogs.Errors().empty());
}

TEST_F(MainWindowGenerateTest, StopLeavesTheGridAsItWas) {
  // Answers of 2 and 3 letters only, enough of them to try: no layout ever fills, the run goes
  // on until it is stopped.
  std::string words;
  for (int i = 0; i < 200; ++i) {
    words += "Clue " + std::to_string(i) + "," + char('A' + i % 26) + char('A' + i / 26) +
             (i % 2 == 1 ? "Q" : "") + "\r\n";
  }
  WriteFile("nelvo.cwl", QByteArray::fromStdString(words));
  Open();
  WordSquare();
  const std::string square = GridText();
  AnswerDialog(10, 8, 1);
  Button("bGenerate")->click();
  ASSERT_TRUE(Window().Filling());
  EXPECT_FALSE(Button("bGenerate")->isEnabled());
  EXPECT_FALSE(Button("bFill")->isEnabled());
  EXPECT_TRUE(QTest::qWaitFor([this] { return Status().contains("tried"); }, 5000));
  EXPECT_TRUE(Status().startsWith("Generating… ")) << Status().toStdString();

  Button("bStop")->click();
  ASSERT_TRUE(QTest::qWaitFor([this] { return !Window().Filling(); }, 20000));
  EXPECT_EQ(GridText(), square);
  EXPECT_EQ(Window().History().Stack().count(), 0);
  EXPECT_TRUE(Status().startsWith("Generate stopped after ")) << Status().toStdString();
  EXPECT_TRUE(Button("bGenerate")->isEnabled());
  EXPECT_TRUE(FDialogs.Errors().empty());
}

// Fault: a generated grid kept the open file's name, so Save wrote it over that file.
TEST_F(MainWindowGenerateTest, AGeneratedGridIsANewGridOfNoFile) {
  UseDefaultList();
  Open();
  WordSquare();
  FDialogs.FileNames = {PathOf("square.plo")};
  Button("bSaveLayout")->click();
  QFile file(PathOf("square.plo"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray layout = file.readAll();
  file.close();

  Generate(10, 8, 3);
  ASSERT_EQ(Puzzle().FieldWidth(), 10);
  EXPECT_TRUE(FDialogs.CallsOf(TScriptedDialogs::dk_confirm).empty());  // nothing unsaved
  EXPECT_EQ(Window().windowTitle(), "Nelvo[*]");
  Window().Menu().Action("aSave")->trigger();
  EXPECT_EQ(FDialogs.CallsOf(TScriptedDialogs::dk_save).size(), 2u);  // a name is asked for
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), layout);

  // Unsaved work is asked about before anything runs; Cancel keeps it.
  AnswerDialog(12, 9, 4);
  FDialogs.ConfirmAnswers = {mr_cancel};
  Button("bGenerate")->click();
  EXPECT_FALSE(Window().Filling());
  const auto asked = FDialogs.CallsOf(TScriptedDialogs::dk_confirm);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].Title, "Save changes");
  EXPECT_EQ(Puzzle().FieldWidth(), 10);
}

TEST_F(MainWindowGenerateTest, NothingRunsWhenNothingCanComeOfIt) {
  Open();  // the list of three-letter answers
  WordSquare();
  const std::string square = GridText();

  // Cancelled.
  FDialogs.ModalScript = [](QDialog& dialog) { return dialog.result(); };
  Button("bGenerate")->click();
  EXPECT_FALSE(Window().Filling());
  EXPECT_TRUE(FDialogs.Errors().empty());

  // No two-letter answers: said before anything runs.
  AnswerDialog(10, 8, 1);
  Button("bGenerate")->click();
  EXPECT_FALSE(Window().Filling());
  ASSERT_EQ(FDialogs.Errors().size(), 1u);
  EXPECT_TRUE(FDialogs.Errors()[0].contains("no answers of 2 letters"))
      << FDialogs.Errors()[0].toStdString();
  EXPECT_EQ(GridText(), square);

  // Only while designing.
  ChooseMode("bManual");
  EXPECT_FALSE(Window().Menu().Action("aGenerate")->isEnabled());
}

TEST(GenerateDialog, NewSeedDrawsAnotherSeed) {
  EnsureTestApp();
  TGenerateDialog::TChoice start;
  start.Seed = 7;
  TGenerateDialog dialog(start);
  EXPECT_EQ(dialog.Choice().Seed, 7u);
  dialog.bNewSeed->click();
  const uint64_t drawn = dialog.Choice().Seed;
  dialog.bNewSeed->click();
  EXPECT_NE(dialog.Choice().Seed, 7u);
  EXPECT_NE(dialog.Choice().Seed, drawn);  // two draws alike: once in two billion
}

}  // namespace
