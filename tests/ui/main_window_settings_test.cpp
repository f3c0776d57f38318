// What the window keeps between runs: File > Open Recent (order, cap, reopening, a file that is
// gone, clearing) and the window's geometry. Each test's settings live in its own folder.
#include <QAction>
#include <QMenu>
#include <QToolBar>

#include "main_menu.h"
#include "main_window_fixture.h"
#include "nelvo_qt_text.h"
#include "user_settings.h"

namespace {

class MainWindowSettingsTest : public MainWindowTest {
 protected:
  // A layout file of the word square, named `name`.
  QString Layout(const QString& name) {
    WordSquare();
    Puzzle().SaveToFile(QtToU16(PathOf(name)));
    return PathOf(name);
  }

  void LoadLayoutByDialog(const QString& path) {
    FDialogs.FileNames = {path};
    Button("bLoadLayout")->click();
  }

  // The entries of File > Open Recent as the menu shows them when opened.
  QStringList MenuTexts() {
    auto* menu = Child<QMenu>("mRecent");
    emit menu->aboutToShow();
    QStringList texts;
    for (QAction* action : menu->actions()) {
      if (action->objectName().startsWith("aRecent")) {
        texts << action->text();
      }
    }
    return texts;
  }

  void OpenEntry(int number) {
    emit Child<QMenu>("mRecent")->aboutToShow();
    Window().Menu().Action(QString("aRecent%1").arg(number))->trigger();
  }

  QStringList Paths() {
    QStringList paths;
    for (const TRecentFile& file : RecentFiles()) {
      paths << file.Path;
    }
    return paths;
  }
};

TEST_F(MainWindowSettingsTest, RecentFilesAreMostRecentFirstOnceEachAndCapped) {
  Open();
  EXPECT_TRUE(MenuTexts().isEmpty());
  for (int i = 1; i <= kMaxRecentFiles + 2; ++i) {
    LoadLayoutByDialog(Layout(QString("grid%1.plo").arg(i)));
  }
  ASSERT_EQ(Paths().size(), kMaxRecentFiles);
  EXPECT_EQ(Paths().first(), PathOf("grid12.plo"));
  EXPECT_EQ(Paths().last(), PathOf("grid3.plo"));
  // Opened again, a file moves to the front instead of showing twice.
  LoadLayoutByDialog(PathOf("grid7.plo"));
  EXPECT_EQ(Paths().size(), kMaxRecentFiles);
  EXPECT_EQ(Paths().count(PathOf("grid7.plo")), 1);
  EXPECT_EQ(MenuTexts().mid(0, 3), (QStringList{"&1 grid7.plo", "&2 grid12.plo", "&3 grid11.plo"}));
  // Saved files join too, a puzzle as a puzzle.
  FDialogs.FileNames = {PathOf("saved.plo")};
  Button("bSaveLayout")->click();
  Fill();
  FDialogs.FileNames = {PathOf("saved.pzl")};
  Button("bSavePuzzle")->click();
  EXPECT_EQ(RecentFiles().mid(0, 2),
            (QList<TRecentFile>{{PathOf("saved.pzl"), true}, {PathOf("saved.plo"), false}}));
  // The list is the user's, not the window's: the next run shows it.
  FWindow.reset();
  FDialogs.ConfirmAnswers.clear();
  Open();
  EXPECT_EQ(MenuTexts().size(), kMaxRecentFiles);
  EXPECT_EQ(MenuTexts().first(), "&1 saved.pzl");
}

// A hand-edited store: a count far beyond what is ever written, and an entry of another type.
TEST_F(MainWindowSettingsTest, AHandEditedRecentListIsReadWithinBounds) {
  Open();
  const QString layout = Layout("a.plo");
  {
    const auto settings = OpenUserSettings();
    settings->setValue("RecentFiles/size", 2000000000);
    settings->setValue("RecentFiles/1/Path", layout);
    settings->setValue("RecentFiles/1/Kind", "layout");
    settings->setValue("RecentFiles/2/Path", QStringList{"x", "y"});
    settings->setValue("RecentFiles/3/Path", PathOf("b.pzl"));
    settings->setValue("RecentFiles/3/Kind", "puzzle");
  }
  EXPECT_EQ(RecentFiles(), (QList<TRecentFile>{{layout, false}, {PathOf("b.pzl"), true}}));
  EXPECT_EQ(MenuTexts(), (QStringList{"&1 a.plo", "&2 b.pzl"}));

  // Another program changes the store: the menu shows its list at the next opening.
  OpenUserSettings()->setValue("RecentFiles/size", 1);
  EXPECT_EQ(MenuTexts(), (QStringList{"&1 a.plo"}));
}

TEST_F(MainWindowSettingsTest, EntriesOfTheSameNameShowTheirFolders) {
  Open();
  QDir(FDir.path()).mkdir("other");
  LoadLayoutByDialog(Layout("grid.plo"));
  LoadLayoutByDialog(Layout("other/grid.plo"));
  LoadLayoutByDialog(Layout("a&b.plo"));
  EXPECT_EQ(MenuTexts(),
            (QStringList{"&1 a&&b.plo", "&2 " + QDir::toNativeSeparators(PathOf("other/grid.plo")),
                         "&3 " + QDir::toNativeSeparators(PathOf("grid.plo"))}));
}

TEST_F(MainWindowSettingsTest, ALayoutReopensToEditAndAPuzzleToPlay) {
  Open();
  const QString layout = Layout("square.plo");
  LoadLayoutByDialog(layout);
  Fill();
  FDialogs.FileNames = {PathOf("square.pzl")};
  Button("bSavePuzzle")->click();
  // A new grid of another size, unsaved.
  Puzzle().SetSize(6, 5);
  Window().FormResize();

  FDialogs.ConfirmAnswers = {mr_cancel};
  OpenEntry(1);  // the puzzle: the unsaved grid is asked about, and stays
  EXPECT_EQ(Puzzle().FieldWidth(), 6);
  FDialogs.ConfirmAnswers = {mr_no};
  OpenEntry(1);
  EXPECT_EQ(Window().State(), TNelvoMain::kPlayState);
  EXPECT_EQ(Puzzle().FieldWidth(), 4);
  EXPECT_EQ(Window().windowTitle(), "square.pzl[*] - Nelvo");

  OpenEntry(2);  // the layout, from the play state
  EXPECT_EQ(Window().State(), TNelvoMain::kEditState);
  EXPECT_EQ(Window().windowTitle(), "square.plo[*] - Nelvo");
  EXPECT_EQ(Letters(1), "");
  EXPECT_TRUE(FDialogs.Errors().empty());
}

TEST_F(MainWindowSettingsTest, AFileThatIsGoneIsReportedAndLeavesTheList) {
  Open();
  const QString gone = Layout("gone.plo");
  LoadLayoutByDialog(gone);
  LoadLayoutByDialog(Layout("kept.plo"));
  Puzzle().SetSize(6, 5);  // unsaved: nothing is asked, as nothing is opened
  QFile::remove(gone);
  OpenEntry(2);
  ASSERT_EQ(FDialogs.Errors().size(), 1u);
  EXPECT_TRUE(FDialogs.Errors()[0].contains(QDir::toNativeSeparators(gone)));
  EXPECT_TRUE(FDialogs.Errors()[0].contains("no longer exists"));
  EXPECT_TRUE(FDialogs.CallsOf(TScriptedDialogs::dk_confirm).empty());
  EXPECT_EQ(Puzzle().FieldWidth(), 6);
  EXPECT_EQ(Paths(), QStringList{PathOf("kept.plo")});
  EXPECT_EQ(MenuTexts(), QStringList{"&1 kept.plo"});
}

TEST_F(MainWindowSettingsTest, ClearListEmptiesTheMenu) {
  Open();
  LoadLayoutByDialog(Layout("square.plo"));
  ASSERT_EQ(MenuTexts().size(), 1);
  ASSERT_TRUE(Window().Menu().Action("aClearRecent")->isEnabled());
  Window().Menu().Action("aClearRecent")->trigger();
  EXPECT_TRUE(MenuTexts().isEmpty());
  EXPECT_TRUE(RecentFiles().isEmpty());
  EXPECT_FALSE(Window().Menu().Action("aClearRecent")->isEnabled());
}

// The open and save dialogs start where the user last chose a file, in this run and the next,
// until that folder is gone.
TEST_F(MainWindowSettingsTest, TheDialogsStartInTheLastFolderUsed) {
  Open();
  QDir(FDir.path()).mkdir("work");
  LoadLayoutByDialog(Layout("work/square.plo"));
  const QString examples = FDialogs.CallsOf(TScriptedDialogs::dk_open).at(0).File.StartFolder;
  FWindow.reset();
  Open();
  Button("bLoadLayout")->click();
  FDialogs.FileNames.clear();
  Button("bSaveLayout")->click();
  for (auto kind : {TScriptedDialogs::dk_open, TScriptedDialogs::dk_save}) {
    const TFileDialogRequest asked = FDialogs.CallsOf(kind).back().File;
    EXPECT_EQ(asked.FileName, "");
    EXPECT_EQ(asked.StartFolder, PathOf("work"));
  }
  // A folder that is gone is not offered.
  QDir(PathOf("work")).removeRecursively();
  FWindow.reset();
  Open();
  Button("bLoadLayout")->click();
  EXPECT_EQ(FDialogs.CallsOf(TScriptedDialogs::dk_open).back().File.StartFolder, examples);
}

TEST_F(MainWindowSettingsTest, TheWindowComesBackAsItWasClosed) {
  Open();
  EXPECT_TRUE(Window().isMaximized());  // the first run
  Window().showNormal();
  Window().setGeometry(40, 50, 900, 640);
  Window().Menu().ToolBar()->hide();
  QCoreApplication::processEvents();
  const QRect closed = Window().geometry();
  EXPECT_TRUE(Window().close());
  FWindow.reset();
  Open();
  EXPECT_FALSE(Window().isMaximized());
  EXPECT_EQ(Window().geometry(), closed);
  EXPECT_TRUE(Window().Menu().ToolBar()->isHidden());
}

}  // namespace
