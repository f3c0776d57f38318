// "Load Scores": a scored list of the user's own applied to the word list in use, which is then
// saved with its scores.
#include "main_window_fixture.h"

#include "main_menu.h"

namespace {

using MainWindowScoresTest = MainWindowTest;

TEST_F(MainWindowScoresTest, LoadScoresScoresTheListSavesItAndSaysWhatItDid) {
  Open();
  WriteFile("mine.txt", "cat;90\nTEN;20\nDOG;70\nbroken\n");
  FDialogs.FileNames = {PathOf("mine.txt")};
  Window().Menu().Action("aLoadScores")->trigger();

  EXPECT_EQ(Puzzle().CWList()->Scores().Of(u"CAT"), 90);
  EXPECT_EQ(Puzzle().CWList()->Scores().Of(u"TEN"), 20);
  EXPECT_EQ(Puzzle().CWList()->Scores().Of(u"ARE"), TWordScores::kDefaultScore);
  const auto infos = FDialogs.CallsOf(TScriptedDialogs::dk_info);
  ASSERT_EQ(infos.size(), 1u);
  EXPECT_EQ(infos[0].Title, "Load Scores");
  EXPECT_EQ(infos[0].Text,
            "mine.txt scored 2 answers of the word list; 1 of its words is not in the list.\n\n"
            "mine.txt:\nscores line 4: not ANSWER;SCORE: broken");
  QFile saved(PathOf("userdata/test_ui/nelvo.scores"));  // beside the user's own list
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  EXPECT_EQ(saved.readAll(), "ARE;50\nCAT;90\nTEN;20\n");

  // The next start reads the list with its scores.
  Open();
  EXPECT_EQ(Puzzle().CWList()->Scores().Of(u"CAT"), 90);
}

TEST_F(MainWindowScoresTest, LoadScoresCancelledOrUnreadableChangesNothing) {
  Open();
  Window().Menu().Action("aLoadScores")->trigger();  // the file dialog cancelled
  EXPECT_TRUE(FDialogs.CallsOf(TScriptedDialogs::dk_info).empty());
  FDialogs.FileNames = {PathOf("none.txt")};
  Window().Menu().Action("aLoadScores")->trigger();
  EXPECT_EQ(FDialogs.CallsOf(TScriptedDialogs::dk_error).size(), 1u);
  EXPECT_TRUE(FDialogs.CallsOf(TScriptedDialogs::dk_info).empty());
  EXPECT_EQ(Puzzle().CWList()->Scores().Count(), 0u);
  EXPECT_FALSE(QFile::exists(PathOf("userdata/test_ui/nelvo.scores")));
}

}  // namespace
