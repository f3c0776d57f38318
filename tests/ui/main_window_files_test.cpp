// The file commands, the command-line open and printing.
#include <QDir>
#include <QPrinter>
#include <QRegularExpression>

#include "main_window_fixture.h"
#include "nelvo_ipuz.h"

namespace {

// Adds a file reader and a helper that saves a filled puzzle on top of the shared window fixture.
class MainWindowFilesTest : public MainWindowTest {
 protected:
  // A file that cannot be opened reads as an empty array, so the byte comparisons below treat it
  // like an empty file and do not stop the test.
  static QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  // A filled square saved as a puzzle under `name`; the window stays open.
  void SavePuzzle(const QString& name) {
    // Builds the 4 x 4 word square and fills it (Yes to "Clear puzzle?"), so the saved puzzle has
    // clues for every slot.
    Open();
    WordSquare();
    Fill();
    FDialogs.FileNames = {PathOf(name)};
    Button("bSavePuzzle")->click();
    // In a void helper ASSERT_TRUE only leaves the helper, so the calling test goes on even if the
    // file is missing.
    ASSERT_TRUE(QFile::exists(PathOf(name)));
  }
};

// Three clicks with no scripted file names: the test checks only what each dialog was asked to
// show. The calls come back in click order, so the layout save comes first and the puzzle save
// second.
TEST_F(MainWindowFilesTest, SaveDialogsHaveTheirFiltersAndOptions) {
  Open();
  Button("bSaveLayout")->click();
  Button("bSavePuzzle")->click();
  Button("bLoadLayout")->click();
  const auto saved = FDialogs.CallsOf(TScriptedDialogs::dk_save);
  ASSERT_EQ(saved.size(), 2u);
  // Filters are label|pattern pairs, compared as exact text.
  EXPECT_EQ(saved[0].File.Filter, "Puzzle layouts|*.plo|All files|*.*");
  EXPECT_EQ(saved[0].File.DefaultExt, "plo");
  EXPECT_TRUE(saved[0].File.PromptOverwrite);
  EXPECT_EQ(saved[1].File.Filter, "Puzzles|*.pzl|All Files|*.*");
  EXPECT_EQ(saved[1].File.DefaultExt, "pzl");
  EXPECT_TRUE(saved[1].File.PromptOverwrite);
  const auto opened = FDialogs.CallsOf(TScriptedDialogs::dk_open);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].File.Filter, "Puzzle layouts|*.plo|ipuz puzzles|*.ipuz|All files|*.*");
  // No default extension yet; the next test shows that one appears once Load Puzzle has run.
  EXPECT_EQ(opened[0].File.DefaultExt, "");
  EXPECT_TRUE(opened[0].File.FileMustExist);
}

// The default extensions are "", pzl, pzl, pzl: Load Puzzle sets pzl, and the later Load Layout
// and word-list dialogs keep it instead of going back to none.
TEST_F(MainWindowFilesTest, TheOpenDialogKeepsADefaultExtensionOnceSet) {
  Open();
  Button("bLoadLayout")->click();
  Button("bLoadPuzzle")->click();
  Button("bLoadLayout")->click();
  Button("bLoadCWL")->click();
  const auto opened = FDialogs.CallsOf(TScriptedDialogs::dk_open);
  ASSERT_EQ(opened.size(), 4u);
  const char* expected[] = {"", "pzl", "pzl", "pzl"};
  for (size_t i = 0; i < opened.size(); ++i) {
    EXPECT_EQ(opened[i].File.DefaultExt, expected[i]) << i;
    EXPECT_TRUE(opened[i].File.FileMustExist) << i;
  }
  // The word-list dialog opens at the window's current word-list file.
  EXPECT_EQ(opened[3].File.FileName, Window().CWLFileName());
}

TEST_F(MainWindowFilesTest, SavePuzzleEmptiesTheLettersAndLoadLayoutDerivesTheEntriesAnew) {
  SavePuzzle("game.pzl");
  // Saving a puzzle empties the answer letters but keeps the clues, so Filled() stays true while
  // row 1 reads "".
  EXPECT_EQ(Letters(1), "");
  EXPECT_TRUE(Puzzle().Filled());

  // The grid is changed to 5 x 5 first, so width 4 can only come back from the file.
  Puzzle().SetSize(5, 5);
  FDialogs.FileNames = {PathOf("game.pzl")};
  FDialogs.ConfirmAnswers = {mr_no};  // the fill is not to be saved
  Button("bLoadLayout")->click();
  // Load Layout also reads a .pzl file, and the size edits follow the loaded grid.
  EXPECT_EQ(Puzzle().FieldWidth(), 4);
  EXPECT_EQ(Edit("eFieldWidth")->text(), "4");
  EXPECT_EQ(Edit("eFieldHeight")->text(), "4");
  EXPECT_EQ(Puzzle().Cells(0, 1)->CellType(), ct_cross);
  EXPECT_TRUE(Puzzle().Filled());  // the stored clues fit the shape

  FDialogs.FileNames = {PathOf("game.pzl")};
  Button("bLoadPuzzle")->click();
  EXPECT_TRUE(Puzzle().Filled());
  // Loading the same file as a puzzle gives the same filled grid and reports no error.
  EXPECT_TRUE(FDialogs.Errors().empty());
}

TEST_F(MainWindowFilesTest, AFileErrorIsShownAndNothingIsLost) {
  Open();
  WordSquare();
  // The JSON stops after an opening bracket, so reading it must fail.
  WriteFile("broken.plo", "{ \"Field\": [");
  // Names are handed out in order: the first goes to Load Layout and the second to Save Layout,
  // whose folder does not exist.
  FDialogs.FileNames = {PathOf("broken.plo"), PathOf("no/such/folder/x.plo")};
  Button("bLoadLayout")->click();
  Button("bSaveLayout")->click();
  ASSERT_EQ(FDialogs.Errors().size(), 2u);
  EXPECT_FALSE(FDialogs.Errors()[0].isEmpty());
  EXPECT_FALSE(FDialogs.Errors()[1].isEmpty());
  // Neither failure changes the 4 x 4 square or closes the window.
  EXPECT_EQ(Puzzle().FieldWidth(), 4);
  EXPECT_EQ(Puzzle().Cells(0, 1)->CellType(), ct_cross);
  EXPECT_TRUE(Window().isVisible());
}

TEST_F(MainWindowFilesTest, CommandLinePuzzleOpensInThePlayState) {
  SavePuzzle("game.pzl");
  // The first window is destroyed before the rename. Clearing Calls leaves only the dialogs of the
  // new window to check.
  FWindow.reset();
  // With the name in capitals, the play state can only come from an extension check that ignores
  // case.
  ASSERT_TRUE(QFile::rename(PathOf("game.pzl"), PathOf("GAME.PZL")));
  FDialogs.Calls.clear();

  Open({PathOf("GAME.PZL")});
  EXPECT_EQ(Window().State(), TNelvoMain::kPlayState);
  EXPECT_FALSE(PanelShown("pEdit"));
  EXPECT_TRUE(PanelShown("pPlay"));
  EXPECT_TRUE(Puzzle().Filled());
  EXPECT_TRUE(FDialogs.Calls.empty());
}

// The current folder is moved to the temp folder, so "game.pzl" is not found there and is found
// only next to ExePath().
TEST_F(MainWindowFilesTest, ABareNameIsFoundNextToTheProgram) {
  SavePuzzle("game.pzl");
  FWindow.reset();
  const QString saved = QDir::currentPath();
  QDir::setCurrent(QDir::tempPath());
  Open({"game.pzl"});
  // The current folder is put back right after Open, so later code and tests see it unchanged.
  QDir::setCurrent(saved);
  EXPECT_EQ(Window().State(), TNelvoMain::kPlayState);
  QString found;
  // Only the last part of the name counts: "elsewhere/game.pzl" is found as the program folder's
  // game.pzl, with native separators.
  EXPECT_TRUE(Window().FindFile("elsewhere/game.pzl", found));
  EXPECT_EQ(found, QDir::toNativeSeparators(PathOf("game.pzl")));
  EXPECT_FALSE(Window().FindFile("missing.pzl", found));
}

TEST_F(MainWindowFilesTest, CommandLineLayoutOpensInTheEditStateAsLoadLayoutDoes) {
  Open();
  WordSquare();
  Fill();
  FDialogs.FileNames = {PathOf("square.plo")};
  Button("bSaveLayout")->click();
  FWindow.reset();
  FDialogs.Calls.clear();

  Open({PathOf("square.plo")});
  EXPECT_EQ(Window().State(), TNelvoMain::kEditState);
  EXPECT_TRUE(PanelShown("pEdit"));
  EXPECT_EQ(Edit("eFieldWidth")->text(), "4");
  EXPECT_EQ(Edit("eFieldHeight")->text(), "4");
  EXPECT_EQ(Puzzle().Cells(0, 1)->CellType(), ct_cross);
  EXPECT_EQ(Letters(1), "CAT");
  EXPECT_TRUE(FDialogs.Calls.empty());
  // The grid opened from the command line is saved so it can be compared byte for byte with the
  // same file opened through the dialog.
  FDialogs.FileNames = {PathOf("from-command-line.plo")};
  Button("bSaveLayout")->click();

  // The same file through Load Layout gives the same grid.
  FWindow.reset();
  Open();
  // The first name goes to the load and the second to the save.
  FDialogs.FileNames = {PathOf("square.plo"), PathOf("from-dialog.plo")};
  Button("bLoadLayout")->click();
  Button("bSaveLayout")->click();
  EXPECT_EQ(ReadFile(PathOf("from-command-line.plo")), ReadFile(PathOf("from-dialog.plo")));

  // The open dialogs then start at the file named on the command line.
  FWindow.reset();
  Open({PathOf("square.plo")});
  Button("bLoadLayout")->click();
  // The last open dialog starts at the file named on the command line.
  EXPECT_EQ(FDialogs.CallsOf(TScriptedDialogs::dk_open).back().File.FileName, PathOf("square.plo"));
}

TEST_F(MainWindowFilesTest, CommandLineIpuzOpensThroughTheImporter) {
  Open();
  WordSquare();
  // blank.ipuz is saved before Fill, so it has no clue texts; square.ipuz is saved after Fill.
  SaveIpuzFile(Puzzle(), PathOf("blank.ipuz").toStdU16String());
  Fill();
  SaveIpuzFile(Puzzle(), PathOf("square.ipuz").toStdU16String());
  WriteFile("broken.ipuz", "{ \"kind\": [");
  FWindow.reset();
  FDialogs.Calls.clear();

  // A finished puzzle is opened for solving.
  Open({PathOf("square.ipuz")});
  EXPECT_EQ(Window().State(), TNelvoMain::kPlayState);
  EXPECT_TRUE(PanelShown("pPlay"));
  EXPECT_TRUE(Puzzle().Filled());
  EXPECT_EQ(Letters(1), "");
  EXPECT_TRUE(FDialogs.Calls.empty());

  // A grid whose clues have no texts yet stays in the edit state with its shape.
  Open({PathOf("blank.ipuz")});
  EXPECT_EQ(Window().State(), TNelvoMain::kEditState);
  EXPECT_EQ(Edit("eFieldWidth")->text(), "4");
  EXPECT_EQ(Puzzle().Cells(0, 1)->CellType(), ct_cross);
  EXPECT_TRUE(FDialogs.Calls.empty());

  // Each Open replaces FWindow, which destroys the previous window. The one error comes from the
  // cut-off ipuz file.
  Open({PathOf("broken.ipuz")});
  EXPECT_EQ(Window().State(), TNelvoMain::kEditState);
  EXPECT_EQ(FDialogs.Errors().size(), 1u);
}

// Each argument gets a new window. A word list, missing puzzle and layout files, and a .txt file
// that holds JSON all leave the edit state and show no dialog.
TEST_F(MainWindowFilesTest, WordListsMissingFilesAndUnknownArgumentsAreIgnored) {
  WriteFile("notes.txt", "{}");
  for (const QString& arg : {PathOf("nelvo.cwl"), PathOf("none.pzl"), PathOf("none.plo"),
                             PathOf("notes.txt")}) {
    Open({arg});
    EXPECT_EQ(Window().State(), TNelvoMain::kEditState) << arg.toStdString();
    EXPECT_TRUE(FDialogs.Calls.empty()) << arg.toStdString();
  }
}

TEST_F(MainWindowFilesTest, TheOpenDialogsFirstStartInTheExamplesFolder) {
  // The examples folder is made inside the program folder before the window opens.
  ASSERT_TRUE(QDir(PathOf("")).mkdir("examples"));
  Open();
  Button("bLoadLayout")->click();
  // The chosen file does not exist; choosing it is enough to move where the next open dialog
  // starts.
  FDialogs.FileNames = {PathOf("nothing.pzl")};
  Button("bLoadPuzzle")->click();
  Button("bLoadLayout")->click();
  const auto opened = FDialogs.CallsOf(TScriptedDialogs::dk_open);
  ASSERT_EQ(opened.size(), 3u);
  // canonicalFilePath resolves links, so the comparison still holds when the temp folder is
  // reached through a link.
  const QString examples = QFileInfo(PathOf("examples")).canonicalFilePath();
  EXPECT_EQ(opened[0].File.FileName, "");
  EXPECT_EQ(opened[0].File.StartFolder, examples);
  EXPECT_EQ(opened[1].File.StartFolder, examples);
  // Once a file was chosen, the dialogs start at it.
  EXPECT_EQ(opened[2].File.FileName, PathOf("nothing.pzl"));
}

TEST_F(MainWindowFilesTest, PrintsOneLandscapePageAndKeepsTheScreenLayout) {
  Open();
  WordSquare();
  Fill();
  // The screen geometry is recorded so the test can check that printing puts it back.
  const TRect screen = Puzzle().FieldRect();
  const double cellSize = Puzzle().CellSize();
  const QString pdf = PathOf("print.pdf");
  // Stands in for the print dialog and prints to a PDF file; returning true goes on with printing,
  // and false in the next test cancels it.
  FDialogs.PrinterSetup = [&](QPrinter& printer) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageOrientation(QPageLayout::Portrait);  // printing turns it anyway
    return true;
  };
  Button("bPrint")->click();
  EXPECT_TRUE(FDialogs.Errors().empty());
  EXPECT_EQ(Puzzle().FieldRect(), screen);
  EXPECT_EQ(Puzzle().CellSize(), cellSize);

  QFile file(pdf);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  EXPECT_TRUE(bytes.startsWith("%PDF"));
  // The page entry followed by a newline, a carriage return or a space is counted, so "/Type
  // /Pages" is left out; there must be exactly one page.
  EXPECT_EQ(
      bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 1);
  const QRegularExpression box(R"(/MediaBox \[0 0 ([0-9.]+) ([0-9.]+)\])");
  const auto match = box.match(QString::fromLatin1(bytes));
  ASSERT_TRUE(match.hasMatch());
  // A media box wider than it is high shows a landscape page, even though the printer was set to
  // portrait.
  EXPECT_GT(match.captured(1).toDouble(), match.captured(2).toDouble());
  // The job's name is the document's title, written in UTF-16.
  const QByteArray title = QByteArray("\xfe\xff\0P\0u\0z\0z\0l\0e", 14);
  EXPECT_TRUE(bytes.contains("/Title (" + title + ")")) << bytes.left(2000).toStdString();
}

// A print dialog that returns false must leave the screen layout as it was and write no PDF.
TEST_F(MainWindowFilesTest, CancellingThePrintDialogPrintsNothing) {
  Open();
  FDialogs.PrinterSetup = [](QPrinter&) { return false; };
  const TRect screen = Puzzle().FieldRect();
  Button("bPrint")->click();
  EXPECT_EQ(FDialogs.CallsOf(TScriptedDialogs::dk_print).size(), 1u);
  EXPECT_EQ(Puzzle().FieldRect(), screen);
  EXPECT_FALSE(QFile::exists(PathOf("print.pdf")));
}

}  // namespace

namespace {

// Rejected leaves no word-list file. Accepted writes it under the user data folder that SetUp
// points XDG_DATA_HOME to.
TEST_F(MainWindowTest, EditCwlSavesTheWordListOnlyWhenLeftWithOk) {
  Open();
  FDialogs.ModalScript = [](QDialog&) { return int(QDialog::Rejected); };
  Button("bEditCWL")->click();
  EXPECT_FALSE(QFile::exists(PathOf("userdata/test_ui/nelvo.cwl")));
  FDialogs.ModalScript = [](QDialog&) { return int(QDialog::Accepted); };
  Button("bEditCWL")->click();
  EXPECT_TRUE(QFile::exists(PathOf("userdata/test_ui/nelvo.cwl")));
  const auto modal = FDialogs.CallsOf(TScriptedDialogs::dk_modal);
  ASSERT_EQ(modal.size(), 2u);
  EXPECT_EQ(modal[0].Text, "EditCWL");
}

}  // namespace
