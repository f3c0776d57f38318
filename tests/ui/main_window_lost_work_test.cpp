// Work the window must never lose: the design behind a solved puzzle, a file that was open
// before a new grid, a grid half made when the window closes, a good fill before a failed one,
// and an edit of the word list.
#include <QAction>
#include <QLabel>
#include <QSpinBox>
#include <mutex>

#include "generate_dialog.h"
#include "main_menu.h"
#include "main_window_fixture.h"
#include "nelvo_editcwl.h"

namespace {

// A fill that runs to its end once it is asked to stop: a job whose outcome arrives only after
// the window has asked it to stop.
class TFillPastStop : public TFillRun {
 public:
  using TFillRun::TFillRun;
  void Run() override {
    std::unique_lock<std::mutex> lock(FMutex);
    FStopped.wait(lock, [this] { return FStopAsked; });
    lock.unlock();
    TFillRun::Run();
  }
  void Stop() override {
    const std::lock_guard<std::mutex> lock(FMutex);
    FStopAsked = true;
    FStopped.notify_all();
  }

 private:
  std::mutex FMutex;
  std::condition_variable FStopped;
  bool FStopAsked = false;
};

class MainWindowLostWorkTest : public MainWindowTest {
 protected:
  QByteArray Bytes(const QString& name) const {
    QFile file(QDir::isAbsolutePath(name) ? name : PathOf(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  // The square, filled when `filled`, saved as square.plo.
  void SavedSquare(bool filled) {
    Open();
    WordSquare();
    if (filled) {
      Fill();
    }
    FDialogs.FileNames = {PathOf("square.plo")};
    Button("bSaveLayout")->click();
    ASSERT_FALSE(Window().Modified());
    FDialogs.Calls.clear();
  }

  // Ctrl+S as the user presses it; whether it asked for a file name.
  bool SaveAskedForAName() {
    const size_t before = FDialogs.CallsOf(TScriptedDialogs::dk_save).size();
    Window().Menu().Action("aSave")->trigger();
    return FDialogs.CallsOf(TScriptedDialogs::dk_save).size() > before;
  }

  // Whether square.plo holds every answer of the square, letters and all.
  bool SavedLayoutIsFilled() const {
    TPuzzle saved;
    saved.LoadLayoutFromFile(PathOf("square.plo").toStdU16String());
    return saved.Filled() && saved.Cells(1, 1)->CellChar() == u"C" &&
           saved.Cells(3, 3)->CellChar() == u"N";
  }

  std::vector<QString> Questions() const {
    std::vector<QString> texts;
    for (const auto& call : FDialogs.CallsOf(TScriptedDialogs::dk_confirm)) {
      texts.push_back(call.Text);
    }
    return texts;
  }
};

// Fault: Solve then Design emptied the grid as an undo step, and a Ctrl+S then wrote an empty
// layout over the filled one.
TEST_F(MainWindowLostWorkTest, LeavingSolveShowsTheDesignAsItWas) {
  SavedSquare(true);
  ChooseMode("bPlay");
  ASSERT_EQ(Letters(1), "");
  ChooseMode("bEdit");
  EXPECT_TRUE(Questions().empty());
  EXPECT_EQ(Letters(1) + Letters(2) + Letters(3), "CATARETEN");
  EXPECT_FALSE(Window().Modified());
  EXPECT_FALSE(SaveAskedForAName());
  EXPECT_TRUE(SavedLayoutIsFilled());

  // Letters typed while solving go, the design stays.
  ChooseMode("bPlay");
  ClickCell(0, 1);
  QTest::keyClicks(Window().FieldArea(), "DOG");
  FDialogs.ConfirmAnswers = {mr_no};  // the progress is not to be saved
  ChooseMode("bEdit");
  EXPECT_EQ(Letters(1), "CAT");
  EXPECT_FALSE(Window().Modified());
  EXPECT_FALSE(SaveAskedForAName());
  EXPECT_TRUE(SavedLayoutIsFilled());
}

// Fault: a new size kept the open file's name, so Save wrote the new grid over it.
TEST_F(MainWindowLostWorkTest, ANewSizeIsANewGridOfNoFile) {
  SavedSquare(true);
  const QByteArray layout = Bytes("square.plo");
  Edit("eFieldWidth")->setText("5");
  QTest::keyClick(Edit("eFieldWidth"), Qt::Key_Return);
  ASSERT_EQ(Puzzle().FieldWidth(), 5);
  EXPECT_TRUE(Questions().empty());  // the design was saved
  EXPECT_EQ(Window().windowTitle(), "Nelvo[*]");
  EXPECT_TRUE(SaveAskedForAName());  // cancelled
  EXPECT_EQ(Bytes("square.plo"), layout);

  // Unsaved work is asked about first; Cancel keeps it.
  ClickCell(1, 1);
  FDialogs.ConfirmAnswers = {mr_cancel};
  Edit("eFieldWidth")->setText("6");
  QTest::keyClick(Edit("eFieldWidth"), Qt::Key_Return);
  EXPECT_EQ(Questions().size(), 1u);
  EXPECT_EQ(Puzzle().FieldWidth(), 5);
  EXPECT_EQ(Puzzle().Cells(1, 1)->CellType(), ct_cross);
}

// Fault: closing the window during a fill stopped it, put what it had made into the grid and
// asked to save that under the open file's name.
TEST_F(MainWindowLostWorkTest, ClosingDuringAJobKeepsTheGridAsItWas) {
  SavedSquare(false);
  const QByteArray layout = Bytes("square.plo");
  Window().MakeFillRun = [](const TPuzzle& puzzle, bool, bool doclear) {
    TFillOptions options;
    options.DoClear = doclear;
    return std::make_unique<TFillPastStop>(puzzle, options);
  };
  FDialogs.ConfirmAnswers = {mr_yes};  // "Clear puzzle?"
  Button("bFill")->click();
  ASSERT_TRUE(Window().Filling());
  Window().close();
  WaitForFill();
  EXPECT_EQ(Questions().size(), 1u);  // only the fill's own
  EXPECT_FALSE(Window().isVisible());
  EXPECT_EQ(Letters(1), "");
  EXPECT_FALSE(Window().Modified());
  EXPECT_EQ(Bytes("square.plo"), layout);
}

// Fault: "Another fill" with a Min score no fill reaches emptied the good fill.
TEST_F(MainWindowLostWorkTest, AFailedAnotherFillKeepsTheFill) {
  WriteFile("nelvo.cwl",
            "Feline,CAT\r\nMineral,ORE\r\nLair,DEN\r\nFish,COD\r\nExist,ARE\r\nDigit,TEN\r\n");
  Open();
  WordSquare();
  FDialogs.ConfirmAnswers = {mr_yes};
  Button("bSmartFill")->click();
  WaitForFill();
  const QString filled = Letters(1) + Letters(2) + Letters(3);
  ASSERT_EQ(filled.size(), 9);
  Child<QSpinBox>("eMinScore")->setValue(51);  // every answer of this list scores 50
  FDialogs.ConfirmAnswers = {mr_yes};
  Child<QPushButton>("bAnotherFill")->click();
  WaitForFill();
  EXPECT_TRUE(Child<QLabel>("lSmartFill")->text().contains("no fill exists"));
  EXPECT_EQ(Letters(1) + Letters(2) + Letters(3), filled);
  EXPECT_TRUE(Puzzle().Filled());
  EXPECT_EQ(Window().History().Stack().count(), 1);
  EXPECT_FALSE(Window().FieldArea()->Tint().empty());
}

// Fault: the editor's changes could not be taken back.
TEST_F(MainWindowLostWorkTest, AWordListEditIsOneUndoStep) {
  Open();
  const int words = Puzzle().CWList()->Count();
  FDialogs.ModalScript = [](QDialog& dialog) {
    auto& editor = dynamic_cast<TEditCWL&>(dialog);
    editor.eDesc->setText("Moon of Jupiter");
    for (const char* answer : {"io", "europa"}) {
      editor.eSolution->setText(answer);
      QTest::keyClick(editor.eSolution, Qt::Key_Return);
    }
    editor.done(QDialog::Accepted);
    return dialog.result();
  };
  Button("bEditCWL")->click();
  ASSERT_EQ(Puzzle().CWList()->Count(), words + 2);
  QAction* undo = Window().History().UndoAction();
  EXPECT_EQ(undo->text(), "&Undo Edit Word List");
  EXPECT_FALSE(Window().Modified());  // the list is saved; the grid did not change
  const QString listFile = Window().CWLFileName();

  undo->trigger();
  EXPECT_EQ(Puzzle().CWList()->Count(), words);
  EXPECT_FALSE(Bytes(listFile).contains(",europa"));  // the file follows the list
  EXPECT_EQ(Child<QListWidget>("eHistogram")->count(), 1);  // three letters only
  Window().History().RedoAction()->trigger();
  EXPECT_EQ(Puzzle().CWList()->Count(), words + 2);
  EXPECT_TRUE(Bytes(listFile).contains(",europa"));
}

}  // namespace
