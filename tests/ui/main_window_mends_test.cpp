// Work the user must not lose: clue texts of a saved layout, a layout overwritten by a puzzle,
// the user's own word list, and a word list replaced by a file without words; and a hand-edited
// entry longer than the grid, which must not stop the window.
#include <QAction>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStatusBar>

#include "main_window_fixture.h"

namespace {

class MainWindowMendsTest : public MainWindowTest {
 protected:
  QString UserWordList() const {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/nelvo.cwl";
  }
  int WordCount() { return Puzzle().CWList()->Count(); }
};

TEST_F(MainWindowMendsTest, LoadLayoutBringsBackTheCluesOfAFilledLayout) {
  Open();
  WordSquare();
  Fill();
  ASSERT_TRUE(Puzzle().Filled());
  const std::u16string clue = Puzzle().Cells(0, 1)->Crossword(0)->Description;
  FDialogs.FileNames = {PathOf("square.plo")};
  Button("bSaveLayout")->click();
  Puzzle().SetSize(6, 5);

  FDialogs.FileNames = {PathOf("square.plo")};
  Button("bLoadLayout")->click();
  EXPECT_TRUE(Puzzle().Filled());
  EXPECT_EQ(Puzzle().Cells(0, 1)->Crossword(0)->Description, clue);
  EXPECT_EQ(Puzzle().Cells(0, 1)->Crossword(0)->Solution, u"CAT");
  EXPECT_EQ(Letters(1), "CAT");
  EXPECT_EQ(Edit("eFieldWidth")->text(), "4");
}

TEST_F(MainWindowMendsTest, SavePuzzleOffersThePzlNameAndNeverWritesOverALayout) {
  Open();
  WordSquare();
  Fill();
  FDialogs.FileNames = {PathOf("square.plo")};
  Button("bSaveLayout")->click();
  QFile layout(PathOf("square.plo"));
  ASSERT_TRUE(layout.open(QIODevice::ReadOnly));
  const QByteArray layoutBytes = layout.readAll();
  layout.close();

  FDialogs.FileNames = {PathOf("square.plo")};  // the user accepts the layout's own name
  Button("bSavePuzzle")->click();
  const auto saves = FDialogs.CallsOf(TScriptedDialogs::dk_save);
  ASSERT_EQ(saves.size(), 2u);
  EXPECT_EQ(saves[1].File.FileName, PathOf("square.pzl"));
  ASSERT_TRUE(layout.open(QIODevice::ReadOnly));
  EXPECT_EQ(layout.readAll(), layoutBytes);
  ASSERT_EQ(FDialogs.Errors().size(), 1u);
  EXPECT_TRUE(FDialogs.Errors()[0].contains(".plo"));
  EXPECT_EQ(Letters(1), "CAT");  // the grid was not emptied either
}

TEST_F(MainWindowMendsTest, AnEditedWordListIsKeptInTheUsersDataFolder) {
  Open();
  FDialogs.ModalScript = [](QDialog&) { return int(QDialog::Accepted); };
  QFile::remove(PathOf("nelvo.cwl"));
  Button("bEditCWL")->click();
  EXPECT_FALSE(QFile::exists(PathOf("nelvo.cwl")));  // never next to the program
  ASSERT_TRUE(QFile::exists(UserWordList()));

  // The next start reads the user's list, not the shipped one.
  WriteFile("nelvo.cwl", "Shipped,ONLY\r\n");
  QFile user(UserWordList());
  ASSERT_TRUE(user.open(QIODevice::WriteOnly));
  user.write("Mine,OWN\r\nAlso mine,WORD\r\n");
  user.close();
  Open();
  EXPECT_EQ(WordCount(), 2);
  EXPECT_EQ(Window().CWLFileName(), UserWordList());
}

// The Dutch list is shipped as the English one is: an edit of it goes to the user's own copy,
// which a Dutch grid is then filled from.
TEST_F(MainWindowMendsTest, AnEditedDutchListIsKeptInTheUsersDataFolder) {
  // Line ends of LF alone, which the program never writes: a list saved over it would show.
  const QByteArray shipped = ",ijs\n,vijf\n";
  WriteFile("nelvo-nl.cwl", shipped);
  Open();
  Child<QAction>("aLanguageDutch")->trigger();
  ASSERT_EQ(QFileInfo(Window().CWLFileName()).fileName(), "nelvo-nl.cwl");
  FDialogs.ModalScript = [](QDialog&) { return int(QDialog::Accepted); };
  Button("bEditCWL")->click();
  QFile shippedFile(PathOf("nelvo-nl.cwl"));
  ASSERT_TRUE(shippedFile.open(QIODevice::ReadOnly));
  EXPECT_EQ(shippedFile.readAll(), shipped);  // never over the shipped list
  const QString userCopy =
      QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/nelvo-nl.cwl";
  ASSERT_TRUE(QFile::exists(userCopy));

  WriteFile("nelvo-nl.cwl", ",alleen\r\n");
  Open();
  Child<QAction>("aLanguageDutch")->trigger();
  EXPECT_EQ(Window().CWLFileName(), userCopy);
  EXPECT_EQ(WordCount(), 2);
}

TEST_F(MainWindowMendsTest, LoadCwlWithoutAWordKeepsTheListAndSaysWhyInOneBox) {
  Open();
  ASSERT_EQ(WordCount(), 6);
  QByteArray bad;
  for (int i = 0; i < 12; ++i) {
    bad += "no comma here\r\n";
  }
  WriteFile("bad.cwl", bad);
  FDialogs.FileNames = {PathOf("bad.cwl")};
  Button("bLoadCWL")->click();
  EXPECT_EQ(WordCount(), 6);
  ASSERT_EQ(FDialogs.Errors().size(), 1u);
  const QString text = FDialogs.Errors()[0];
  EXPECT_TRUE(text.contains("bad.cwl")) << text.toStdString();
  EXPECT_TRUE(text.contains("1, 2, 3, 4, 5, 6, 7, 8, 9, 10")) << text.toStdString();
  EXPECT_FALSE(text.contains("11")) << text.toStdString();
  EXPECT_TRUE(text.contains("12")) << text.toStdString();  // the count of faulty lines
  EXPECT_TRUE(text.contains("no solution")) << text.toStdString();
  EXPECT_EQ(Window().CWLFileName(), PathOf("nelvo.cwl"));

  // A file with some good lines replaces the list and names its faulty lines in one box too.
  WriteFile("some.cwl", "Good,WORD\r\nbad line\r\n");
  FDialogs.FileNames = {PathOf("some.cwl")};
  Button("bLoadCWL")->click();
  EXPECT_EQ(WordCount(), 1);
  ASSERT_EQ(FDialogs.Errors().size(), 2u);
  EXPECT_TRUE(FDialogs.Errors()[1].contains("some.cwl"));
}

}  // namespace

TEST_F(MainWindowMendsTest, HandFillLeavesAnEntryLongerThanTheGridAlone) {
  Open();
  WordSquare();
  TCrossWord* entry = Puzzle().Cells(1, 0)->GetCrossWord(0);
  ASSERT_NE(entry, nullptr);
  entry->NumCells = 2'000'000'000;  // as a hand-edited file may claim
  ChooseMode("bManual");
  ClickCell(1, 0);
  ClickCell(1, 0, Qt::RightButton);
  EXPECT_EQ(entry->Solution, u"");
  EXPECT_EQ(Window().statusBar()->currentMessage(),
            "This answer runs past the edge of the grid: no word fits it");
}
